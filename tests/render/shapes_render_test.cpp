// Every kind of shape with a full dimension painted through the QPainter surface in the
// canvas mapping, as the rendering pass paints it: red figures, black dimensions and
// patterned lines, numbers at their text positions.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/qt_surface.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/layout_context.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "shapes/units.h"

namespace {

constexpr int canvasWidth = 740;
constexpr int canvasHeight = 500;
const QRgb white = qRgb(255, 255, 255);
const QRgb black = qRgb(0, 0, 0);
const QRgb red = qRgb(255, 0, 0);

// Shape kinds as the drawing table numbers them, for the pen choice of the pass.
enum Kind { line = 0, circle = 1, arc = 2, dashDot = 3, dashed = 4, angle = 5, text = 6 };

struct Placed {
  Kind kind;
  std::unique_ptr<TShape> shape;
};

// The dimensioned drawing: each shape laid out as the tools leave it.
class Scene {
 public:
  Scene() {
    layout.fixCanvasScale(canvasWidth, canvasHeight);
    addLine();
    addCircle();
    addArc();
    addAngle();
    shapes.push_back(
        {dashDot, std::make_unique<TPatternLine>(ShapeKind::DashDotLine, 7000, 7000, 12000, 7000)});
    shapes.push_back(
        {dashed, std::make_unique<TPatternLine>(ShapeKind::DashedLine, 7000, 8500, 12000, 9500)});
    // "Vaja ŠOLA" in code page 1250.
    shapes.push_back({text, std::make_unique<TText>(13000, 9000, 0, 50, "Vaja \x8aOLA")});
  }

  // Paints as the rendering pass does; numbers = false leaves out only the numbers.
  void paint(DrawingSurface& dc, bool numbers) {
    setScreenMapping(dc, layout.canvasScale);
    const int onePixel = int(layout.canvasScale.unitsPerPixel);
    const Pen dimPen{PenStyle::Solid, onePixel, rgb(0, 0, 0)};
    const Pen shapePen{PenStyle::Solid, onePixel, rgb(255, 0, 0)};
    dc.selectBrush(Brush::Hollow);
    for (const auto& [kind, shape] : shapes) {
      if (kind == dashDot || kind == dashed)
        layout.linePattern.patternCount = kind == dashDot ? 4 : 2;
      dc.selectPen(kind == dashDot || kind == dashed ? dimPen : shapePen);
      shape->draw(dc, layout);
      dc.selectPen(dimPen);
      if (kind == line)
        static_cast<TLine&>(*shape).drawLinearDim(dc);
      else if (kind == angle)
        static_cast<TAngle&>(*shape).drawAngleDim(dc);
      else
        shape->drawDimLine(dc);
      shape->drawArrow(1, dc, layout);
      shape->drawArrow(2, dc, layout);
      if (numbers) shape->drawText(dc, layout);
    }
  }

  TShape& of(Kind kind) {
    for (auto& placed : shapes)
      if (placed.kind == kind) return *placed.shape;
    throw std::logic_error("no such shape");
  }

  LayoutContext layout;
  std::vector<Placed> shapes;

 private:
  // An oblique line with an aligned dimension, inside arrows, the number on the line.
  void addLine() {
    auto l = std::make_unique<TLine>(1500, 4500, 5500, 2500, 1);
    l->orderEndpoints();
    l->orientation = alignedDimension;
    l->chooseSide(layout.defaultDimOffset, layout);
    l->layoutLinearDim(layout);
    l->layoutArrow(1, insideArrow, layout);
    l->layoutArrow(2, insideArrow, layout);
    const Point middle{std::int16_t((l->dimStart.x + l->dimEnd.x) / 2),
                       std::int16_t((l->dimStart.y + l->dimEnd.y) / 2)};
    l->measureLine(middle.x, middle.y, layout);
    shapes.push_back({line, std::move(l)});
  }
  // A diameter with outside arrows and the diameter sign, the number beyond end 2.
  void addCircle() {
    auto c = std::make_unique<TCircle>(9000, 3500, 1500);
    c->startDiameter();
    c->layoutArrow(1, outsideArrow, layout);
    c->layoutArrow(2, outsideArrow, layout);
    c->prefixChar = diameterPrefix;
    c->measureDiameter(std::int16_t(c->outerEnd.x + 100), std::int16_t(c->outerEnd.y - 100),
                       layout);
    shapes.push_back({circle, std::move(c)});
  }
  // An upper half arc with a radius dimension ending in a dot on the arc.
  void addArc() {
    auto a = std::make_unique<TArc>(14000, 4000, 1800, 0, 1800);
    a->placeRadiusAtMiddle();
    const int arcEnd = a->dimStart == a->anchor ? 2 : 1;
    a->layoutArrow(arcEnd, dotWithTail, layout);
    a->measureRadius(a->anchor.x, std::int16_t(a->anchor.y - 900), layout);
    shapes.push_back({arc, std::move(a)});
  }
  // An angle of about 40 degrees with arrows and the degree sign.
  void addAngle() {
    auto g = std::make_unique<TAngle>(2000, 10500, 5500, 10500, 4500, 8400);
    g->layoutAngle(layout);
    g->layoutAngleArrow(1, insideArrow, layout);
    g->layoutAngleArrow(2, insideArrow, layout);
    g->measureAngle(3500, 10000, layout);
    shapes.push_back({angle, std::move(g)});
  }
};

QImage render(Scene& scene, bool numbers) {
  QImage image(canvasWidth, canvasHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  QtSurface surface(painter, DeviceMetrics{96, 96, canvasWidth, canvasHeight});
  scene.paint(surface, numbers);
  return image;
}

// The scene's canvas scale, for finding its units among the pixels.
CanvasScale sceneScale() {
  LayoutContext layout;
  layout.fixCanvasScale(canvasWidth, canvasHeight);
  return layout.canvasScale;
}

int toPixels(int units) { return unitsToPixels(sceneScale(), units); }

QPoint pixelOf(Point p) { return QPoint(toPixels(p.x), toPixels(p.y)); }

// Whether a pixel of the colour lies within one pixel of p.
bool near(const QImage& image, QPoint p, QRgb colour) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.pixel(p.x() + dx, p.y() + dy) == colour) return true;
  return false;
}

QPoint along(Point a, Point b, double t) {
  return QPoint(int(std::lround(toPixels(a.x) + t * (toPixels(b.x) - toPixels(a.x)))),
                int(std::lround(toPixels(a.y) + t * (toPixels(b.y) - toPixels(a.y)))));
}

QPoint onCircle(Point centre, int r, double degrees) {
  const double a = degrees * std::acos(-1.0) / 180.0;
  return pixelOf({std::int16_t(centre.x + std::lround(r * std::cos(a))),
                  std::int16_t(centre.y - std::lround(r * std::sin(a)))});
}

class ShapesRender : public testing::Test {
 protected:
  void SetUp() override {
    full = render(scene, true);
    bare = render(scene, false);
  }

  Scene scene;
  QImage full;
  QImage bare;
};

TEST_F(ShapesRender, EveryShapeIsDimensioned) {
  for (const auto& [kind, shape] : scene.shapes) {
    if (kind == dashDot || kind == dashed || kind == text) continue;
    EXPECT_EQ(shape->hasDimension, 1) << kind;
    EXPECT_EQ(shape->textShown, 1) << kind;
  }
  const std::int16_t oblique = scene.of(line).textAngle;
  EXPECT_TRUE(oblique != 0 && oblique != 900) << oblique;
  ASSERT_TRUE(full.save("/work/render-check.png"));
}

TEST_F(ShapesRender, OnlyRedBlackAndWhitePixels) {
  int others = 0;
  for (int y = 0; y < full.height(); ++y)
    for (int x = 0; x < full.width(); ++x) {
      const QRgb p = full.pixel(x, y);
      if (p != white && p != black && p != red) ++others;
    }
  EXPECT_EQ(others, 0);
}

TEST_F(ShapesRender, FiguresAreRedAndDimensionsBlack) {
  const auto& l = static_cast<const TLine&>(scene.of(line));
  for (double t : {0.2, 0.5, 0.8}) {
    EXPECT_TRUE(near(full, along(l.anchor, l.endPoint, t), red)) << "line at " << t;
    EXPECT_TRUE(near(full, along(l.dimStart, l.dimEnd, t == 0.5 ? 0.3 : t), black))
        << "dimension line at " << t;
    EXPECT_FALSE(near(full, along(l.dimStart, l.dimEnd, t == 0.5 ? 0.3 : t), red)) << t;
  }
  EXPECT_TRUE(near(full, along(l.anchor, l.ext1End, 0.5), black));
  EXPECT_TRUE(near(full, along(l.endPoint, l.ext2End, 0.5), black));

  const auto& c = static_cast<const TCircle&>(scene.of(circle));
  for (double degrees : {10.0, 100.0, 160.0, 300.0})
    EXPECT_TRUE(near(full, onCircle(c.anchor, c.radius, degrees), red)) << degrees;
  EXPECT_TRUE(near(full, along(c.dimStart, c.dimEnd, 0.3), black));
  EXPECT_TRUE(near(full, along(c.dimEnd, c.outerEnd, 0.6), black));  // the outside arrow's tail

  const auto& a = static_cast<const TArc&>(scene.of(arc));
  for (double degrees : {20.0, 60.0, 150.0})
    EXPECT_TRUE(near(full, onCircle(a.anchor, a.radius, degrees), red)) << degrees;
  EXPECT_FALSE(
      near(full, onCircle(a.anchor, a.radius, 270.0), red));  // the lower half is not drawn
  EXPECT_TRUE(near(full, along(a.dimStart, a.dimEnd, 0.5), black));

  const auto& g = static_cast<const TAngle&>(scene.of(angle));
  EXPECT_TRUE(near(full, along(g.anchor, g.ray1End, 0.5), black));
  EXPECT_TRUE(near(full, along(g.anchor, g.ray2End, 0.5), black));
  EXPECT_TRUE(near(full, onCircle(g.anchor, g.radius, 10.0), black));  // the dimension arc
}

TEST_F(ShapesRender, PatternedLinesAreBlackDashesWithGaps) {
  // Dash-dot from x 7000: dash to 7400, gap, dot 7501..7532, gap, dash from 7633.
  const auto y = std::int16_t(7000);
  EXPECT_TRUE(near(full, pixelOf({7200, y}), black));
  EXPECT_FALSE(near(full, pixelOf({7450, y}), black));
  EXPECT_TRUE(near(full, pixelOf({7516, y}), black));
  EXPECT_FALSE(near(full, pixelOf({7580, y}), black));
  EXPECT_TRUE(near(full, pixelOf({7800, y}), black));
  EXPECT_FALSE(near(full, pixelOf({7200, y}), red));
  // Dashed, slanted by one in five: a gap at 7401..7501 along x.
  EXPECT_TRUE(near(full, pixelOf({7200, 8540}), black));
  EXPECT_FALSE(near(full, pixelOf({7450, 8590}), black));
  EXPECT_TRUE(near(full, pixelOf({7700, 8640}), black));
}

TEST_F(ShapesRender, NumbersAppearAtTheirTextPositions) {
  for (const Kind kind : {line, circle, arc, angle}) {
    const QPoint at = pixelOf(scene.of(kind).textPos);
    // What the numbers add: the pixels that differ from the picture without them.
    QRect changed;
    int count = 0;
    for (int y = 0; y < full.height(); ++y)
      for (int x = 0; x < full.width(); ++x)
        if (full.pixel(x, y) != bare.pixel(x, y) && (QPoint(x, y) - at).manhattanLength() < 60) {
          changed |= QRect(x, y, 1, 1);
          ++count;
        }
    EXPECT_GT(count, 25) << "kind " << kind;
    // Glyphs of 4 mm are about 16 pixels tall; the number hugs its reference point.
    EXPECT_LE((changed.center() - at).manhattanLength(), 30) << "kind " << kind;
    int dark = 0;
    for (int y = changed.top(); y <= changed.bottom(); ++y)
      for (int x = changed.left(); x <= changed.right(); ++x)
        if (full.pixel(x, y) == black && bare.pixel(x, y) != black) ++dark;
    EXPECT_GT(dark, 15) << "kind " << kind;
  }
}

TEST_F(ShapesRender, TextOfTheDrawingIsWritten) {
  const QPoint at = pixelOf(scene.of(text).anchor);
  int dark = 0;
  for (int y = at.y() - 25; y <= at.y(); ++y)
    for (int x = at.x(); x <= at.x() + 120; ++x)
      if (full.pixel(x, y) == black) ++dark;
  EXPECT_GT(dark, 40);
}

}  // namespace
