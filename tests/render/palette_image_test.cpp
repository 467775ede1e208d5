// The palette form of exported pictures: the same pixels and resolution with one byte per
// pixel while there are at most 256 colours, and no palette beyond that.
#include "export/palette_image.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

QImage colours(int count) {
  QImage image(40, 30, QImage::Format_RGB32);
  image.fill(Qt::white);
  for (int i = 0; i < count - 1; ++i)
    image.setPixel(i % 40, i / 40 % 30, qRgb(i % 256, i / 256, 7));
  image.setDotsPerMeterX(5906);
  image.setDotsPerMeterY(3780);
  return image;
}

TEST(PaletteImage, KeepsEveryPixelUpTo256Colours) {
  for (int count : {1, 3, 255, 256}) {
    const QImage image = colours(count);
    const std::optional<QImage> palette = paletteImage(image);
    ASSERT_TRUE(palette) << count << " colours";
    EXPECT_EQ(palette->format(), QImage::Format_Indexed8);
    EXPECT_EQ(palette->colorCount(), count);
    EXPECT_EQ(palette->convertToFormat(QImage::Format_RGB32), image) << count << " colours";
    EXPECT_EQ(palette->dotsPerMeterX(), 5906);
    EXPECT_EQ(palette->dotsPerMeterY(), 3780);
  }
}

TEST(PaletteImage, NoneBeyond256Colours) { EXPECT_FALSE(paletteImage(colours(257))); }

}  // namespace
