// Large pictures on memory of their own: painted and compared, they are the images Qt makes,
// for odd widths and one-byte pixels too.
#include "export/large_image.h"

#include <gtest/gtest.h>

#include <QPainter>

namespace {

QImage painted(QImage image) {
  image.fill(0);
  QPainter painter(&image);
  painter.setPen(QPen(QColor(200, 30, 40), 3));
  painter.drawLine(0, 0, image.width() - 1, image.height() - 1);
  painter.drawEllipse(QRect(QPoint(0, 0), image.size() / 2));
  return image;
}

TEST(LargeImage, PaintsAsAQtImage) {
  for (const QSize size : {QSize(1850, 2498), QSize(37, 5), QSize(1, 1)}) {
    const QImage image = largeImage(size, QImage::Format_RGB32);
    ASSERT_EQ(image.size(), size);
    ASSERT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(painted(image), painted(QImage(size, QImage::Format_RGB32))) << size.width();
  }
}

TEST(LargeImage, IndexedRowsOfAnOddWidth) {
  QImage indexed = largeImage(QSize(37, 5), QImage::Format_Indexed8);
  ASSERT_EQ(indexed.format(), QImage::Format_Indexed8);
  EXPECT_EQ(indexed.bytesPerLine() % 4, 0);
  indexed.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(9, 9, 9)});
  const auto index = [](int x, int y) { return uint((x * 5 + y) % 3); };
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 37; ++x) indexed.setPixel(x, y, index(x, y));
  // Rows that overlapped would have overwritten the ends of the earlier ones.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 37; ++x)
      ASSERT_EQ(indexed.pixelIndex(x, y), int(index(x, y))) << x << "," << y;
}

TEST(LargeImage, EmptySizeGivesAnEmptyImage) {
  EXPECT_TRUE(largeImage(QSize(0, 10), QImage::Format_RGB32).isNull());
}

}  // namespace
