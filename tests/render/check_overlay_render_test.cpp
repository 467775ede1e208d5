// The check's overlay painted into a canvas image: the ghost of a missing diameter in the
// light colour with nothing of it black, the numbered circle moved off the mark, its leader
// and the dot at the mark.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "document/check/overlay.h"
#include "document/drawing.h"
#include "platform/qt_surface.h"
#include "shapes/circle.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

QRgb qtRgb(Colour c) { return qRgb(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

int countIn(const QImage& image, const QRect& area, QRgb colour) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (image.pixel(x, y) == colour) ++n;
  return n;
}

TEST(CheckOverlayRender, GhostCircleAndNumberWhereTheFindingIs) {
  TDrawing key;
  key.layout.fixCanvasScale(740, 999);  // 25 units a pixel
  auto circle = std::make_unique<TCircle>(5000, 5000, 1000);
  TCircle& c = *circle;
  key.place(std::move(circle));
  c.startDiameter();
  c.layoutArrow(1, insideArrow, key.layout);
  c.measureDiameter(5000, 5000, key.layout);

  CheckResult result;
  result.sameDrawing = true;
  CheckFinding missing;
  missing.number = 1;
  missing.verdict = Verdict::Missing;
  missing.keySlot = 0;
  missing.mark = {5000, 5000};
  missing.marker = {6500, 5000};
  result.findings.push_back(missing);

  QImage image(740, 999, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    QtSurface surface(painter, DeviceMetrics{96, 96, 740, 999});
    setScreenMapping(surface, key.layout.canvasScale);
    drawCheckOverlay(surface, key, result);
  }
  const QRgb ghost = qtRgb(checkGhostColour), finding = qtRgb(checkFindingColour);
  // The diameter runs through the centre (200, 200) at 45 degrees across the 80-pixel circle.
  EXPECT_GT(countIn(image, QRect(170, 170, 60, 60), ghost), 30);
  EXPECT_EQ(countIn(image, image.rect(), qRgb(0, 0, 0)), 0) << "nothing of the ghost is black";
  // The circle of radius 7 pixels round (260, 200), two pixels wide, with its number inside.
  EXPECT_GT(countIn(image, QRect(264, 192, 6, 16), finding), 6);
  EXPECT_GT(countIn(image, QRect(250, 192, 6, 16), finding), 6);
  EXPECT_GT(countIn(image, QRect(257, 196, 6, 8), finding), 3);
  // The leader along the middle towards the mark, and the dot on the mark.
  EXPECT_GT(countIn(image, QRect(215, 199, 30, 3), finding), 20);
  EXPECT_GT(countIn(image, QRect(198, 198, 5, 5), finding), 3);
}

}  // namespace
