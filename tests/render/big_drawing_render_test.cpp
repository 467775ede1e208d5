// A full drawing table (500 slots: lines, circles, arcs, dash-dot and dashed lines, texts
// and 80 dimensions with every terminator kind) drawn through the QPainter surface as the
// canvas and as the printed sheet, pixel for pixel against pictures kept from an earlier
// build: what the surface saves in pens, fonts and line walking must not change a pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "document/drawing.h"
#include "platform/qt_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

const std::string dataDir = ZELBANJE_SOURCE_DIR "/tests/data/render/";
constexpr int canvasWidth = 1850;
constexpr int canvasHeight = 2498;
constexpr int sheetDpi = 150;

class BigDrawingRender : public ::testing::Test {
 protected:
  void SetUp() override {
    drawing.layout.fixCanvasScale(canvasWidth, canvasHeight);
    std::ifstream in(dataDir + "big500.zel", std::ios::binary);
    ASSERT_TRUE(in) << "no " << dataDir << "big500.zel";
    ASSERT_EQ(drawing.readDimensioningFile(in, data).status, DimensioningReadStatus::Ok);
    ASSERT_EQ(drawing.count, 500);
  }

  // A white image of the given resolution, as zelbanje-export makes them: the resolution
  // sizes the text.
  static QImage white(int width, int height, int dpi = 96) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    const int dotsPerMetre = int(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    return image;
  }

  // The number of pixels that differ from the kept picture (all of them when it is missing
  // or of another size).
  static long differingPixels(const QImage& drawn, const std::string& keptName) {
    const QImage kept =
        QImage(QString::fromStdString(dataDir + keptName)).convertToFormat(QImage::Format_RGB32);
    if (kept.size() != drawn.size()) return long(drawn.width()) * drawn.height();
    long differing = 0;
    for (int y = 0; y < drawn.height(); ++y) {
      const auto* a = reinterpret_cast<const QRgb*>(drawn.constScanLine(y));
      const auto* b = reinterpret_cast<const QRgb*>(kept.constScanLine(y));
      for (int x = 0; x < drawn.width(); ++x) differing += (a[x] & 0xFFFFFF) != (b[x] & 0xFFFFFF);
    }
    return differing;
  }

  TDrawing drawing;
  DrawingData data;
};

TEST_F(BigDrawingRender, CanvasPixelsAreTheKeptOnes) {
  QImage image = white(canvasWidth, canvasHeight);
  {
    QPainter painter(&image);
    QtSurface surface(painter, DeviceMetrics{96, 96, canvasWidth, canvasHeight});
    setScreenMapping(surface, drawing.layout.canvasScale);
    drawing.drawAll(surface, Dimensions::Drawn);
  }
  EXPECT_EQ(differingPixels(image, "big500_canvas.png"), 0);
}

// The sheet at 150 dots per inch: thick and thin printer pens, smoothed text, the frame and
// the title block.
TEST_F(BigDrawingRender, SheetPixelsAreTheKeptOnes) {
  const int width = 1240, height = 1754;  // A4 at 150 dots per inch
  QImage image = white(width, height, sheetDpi);
  {
    QPainter painter(&image);
    QtSurface surface(painter, DeviceMetrics{sheetDpi, sheetDpi, width, height},
                      TextSmoothing::Smoothed);
    setPrinterMapping(surface);
    EXPECT_NE(drawing.printSheet(surface, Dimensions::Drawn, nullptr, data), 0);
  }
  EXPECT_EQ(differingPixels(image, "big500_sheet.png"), 0);
}

// Drawn twice in XOR the whole drawing leaves the white image it started from.
TEST_F(BigDrawingRender, DrawnTwiceInXorLeavesNothing) {
  QImage image = white(canvasWidth, canvasHeight);
  {
    QPainter painter(&image);
    QtSurface surface(painter, DeviceMetrics{96, 96, canvasWidth, canvasHeight});
    setScreenMapping(surface, drawing.layout.canvasScale);
    surface.setMixMode(MixMode::XorPen);
    for (int i = 0; i < drawing.count; ++i)
      if (drawing.slots[i].kind != ShapeKind::Text)
        drawing.drawSlot(i, surface, Dimensions::LeftOut);
    for (int i = 0; i < drawing.count; ++i)
      if (drawing.slots[i].kind != ShapeKind::Text)
        drawing.drawSlot(i, surface, Dimensions::LeftOut);
  }
  QImage blank = white(canvasWidth, canvasHeight);
  EXPECT_EQ(image, blank);
}

}  // namespace
