// Palette pictures written as PNG: read back, every pixel and the resolution are the
// picture's own, in the fewest bits per pixel that hold its colours.
#include "export/palette_png.h"

#include <gtest/gtest.h>

#include <QImage>

#include "export/palette_image.h"

namespace {

// White with count - 1 other colours dotted over it; an odd width leaves the last byte of
// each packed row partly filled.
QImage picture(int count, int width) {
  QImage image(width, 23, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int i = 0; i < count - 1; ++i)
    image.setPixel((i * 7) % width, (i * 3) % 23, qRgb(i % 256, i / 256, 7));
  image.setDotsPerMeterX(5906);
  image.setDotsPerMeterY(3780);
  return image;
}

int bitDepth(const QByteArray& png) { return png.size() > 24 ? int(uchar(png.at(24))) : -1; }

TEST(PalettePng, ReadsBackAsThePicture) {
  struct Case {
    int colours;
    int bits;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 4}, Case{16, 4},
                       Case{17, 8}, Case{256, 8}}) {
    for (int width : {37, 40, 1}) {
      if (c.colours > width * 23) continue;
      const QImage image = picture(c.colours, width);
      const std::optional<QImage> palette = paletteImage(image);
      ASSERT_TRUE(palette);
      const QByteArray png = palettePng(*palette);
      EXPECT_EQ(bitDepth(png), c.bits) << c.colours << " colours";
      const QImage read = QImage::fromData(png, "PNG");
      ASSERT_FALSE(read.isNull()) << c.colours << " colours, " << width << " wide";
      EXPECT_EQ(read.convertToFormat(QImage::Format_RGB32), image)
          << c.colours << " colours, " << width << " wide";
      EXPECT_EQ(read.dotsPerMeterX(), 5906);
      EXPECT_EQ(read.dotsPerMeterY(), 3780);
    }
  }
}

TEST(PalettePng, NothingForAnImageWithoutColours) {
  EXPECT_TRUE(palettePng(QImage()).isEmpty());
  EXPECT_TRUE(palettePng(QImage(4, 4, QImage::Format_Indexed8)).isEmpty());
}

}  // namespace
