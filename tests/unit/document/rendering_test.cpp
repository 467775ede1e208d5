// The rendering pass: slot order, each dimension right after its figure, the red figure pen
// and the black dimension pen, and what is left out without dimensions.
#include "shapes/angle.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "table_fixture.h"

namespace {

using Lines = std::vector<std::string>;

constexpr Colour red = rgb(255, 0, 0);
constexpr Colour black = rgb(0, 0, 0);

class RenderingTest : public TableTest {
 protected:
  RecordingSurface dc;

  // Colour of the pen in force at each primitive.
  std::vector<Colour> penColours() const {
    std::vector<Colour> colours;
    for (const auto& call : dc.primitives()) colours.push_back(call.pen.colour);
    return colours;
  }
  // A circle at (5000, 5000), radius 1000, with its diameter, an inside arrow at end 1 and
  // its number.
  TCircle& dimensionedCircle() {
    TCircle& circle = put<TCircle>(5000, 5000, 1000);
    circle.startDiameter();
    circle.layoutArrow(1, insideArrow, layout);
    circle.measureDiameter(5000, 5000, layout);
    return circle;
  }
};

TEST_F(RenderingTest, EmptyTableDrawsNothing) {
  drawing.drawAll(dc, Dimensions::Drawn);
  EXPECT_TRUE(dc.primitives().empty());
}

TEST_F(RenderingTest, FiguresInRedAndPatternedLinesInTheThinBlackPen) {
  put<TLine>(1000, 1000, 3000, 1000, 1);
  put<TCircle>(5000, 5000, 1000);
  put<TPatternLine>(ShapeKind::DashDotLine, 0, 2000, 2000, 2000);
  put<TText>(1000, 6000, 0, 35, "A");
  put<TPatternLine>(ShapeKind::DashedLine, 0, 3000, 1200, 3000);

  drawing.drawAll(dc, Dimensions::Drawn);

  const Lines expected = {"polyline 1000 1000 3000 1000", "ellipse 4000 4000 6000 6000",
                          // dash-dot: long dash, gap, short dash, gap
                          "moveTo 0 2000", "lineTo 400 2000", "moveTo 501 2000", "lineTo 532 2000",
                          "moveTo 633 2000", "lineTo 1034 2000", "moveTo 1135 2000",
                          "lineTo 1166 2000", "moveTo 1267 2000", "lineTo 1668 2000",
                          "moveTo 1769 2000", "lineTo 1800 2000", "moveTo 1901 2000",
                          "lineTo 2000 2000", "textOut 1000 6000 \"A\"",
                          // dashed right after dash-dot: only the first two pattern entries
                          "moveTo 0 3000", "lineTo 400 3000", "moveTo 501 3000", "lineTo 902 3000",
                          "moveTo 1003 3000", "lineTo 1200 3000"};
  EXPECT_EQ(drawn(dc), expected);

  std::vector<Colour> colours = {red, red};
  colours.insert(colours.end(), 14, black);
  colours.push_back(red);
  colours.insert(colours.end(), 6, black);
  EXPECT_EQ(penColours(), colours);
  for (const auto& call : dc.primitives()) {
    EXPECT_EQ(call.pen.style, PenStyle::Solid);
    EXPECT_EQ(call.pen.width, 25);  // one pixel in units
  }
  EXPECT_EQ(dc.primitives()[1].brush, Brush::Hollow);
  EXPECT_EQ(layout.linePattern.patternCount, 2);
}

TEST_F(RenderingTest, PenWidthIsOnePixelCutTowardZero) {
  layout.fixCanvasScale(720, 400);  // 25.69 units per pixel
  put<TLine>(1000, 1000, 3000, 1000, 1);
  drawing.drawAll(dc, Dimensions::Drawn);
  ASSERT_EQ(dc.primitives().size(), 1u);
  EXPECT_EQ(dc.primitives()[0].pen.width, 25);
}

TEST_F(RenderingTest, SurfaceGetsItsPenBackAndClosedFiguresStayHollow) {
  const Pen own{PenStyle::Dotted, 3, rgb(0, 0, 255)};
  dc.selectPen(own);
  dimensionedCircle();
  drawing.drawAll(dc, Dimensions::Drawn);
  EXPECT_EQ(dc.currentPen(), own);
  EXPECT_EQ(dc.primitives().front().brush, Brush::Hollow);
}

TEST_F(RenderingTest, DimensionFollowsItsFigureInTheDimensionPen) {
  dimensionedCircle();
  drawing.drawAll(dc, Dimensions::Drawn);
  EXPECT_EQ(drawn(dc),
            (Lines{"ellipse 4000 4000 6000 6000", "polyline 4293 5707 5707 4293",
                   "polygon 4293 5707 4424 5498 4502 5576", "textOut 4611 5317 \"20\""}));
  EXPECT_EQ(penColours(), (std::vector<Colour>{red, black, black, black}));
}

TEST_F(RenderingTest, WithoutDimensionsOnlyTheFiguresAppear) {
  dimensionedCircle();
  const std::int16_t angle = drawing.addAngleDimension({3000, 3000}, {4000, 3000}, {3000, 2000});
  ASSERT_EQ(angle, 1);
  drawing.drawAll(dc, Dimensions::LeftOut);
  EXPECT_EQ(drawn(dc), (Lines{"ellipse 4000 4000 6000 6000"}));
}

TEST_F(RenderingTest, FreeLinearDimensionShowsOnlyItsDimension) {
  // A line of the drawing with a dimension, then a free dimension of the same geometry.
  for (int i = 0; i < 2; ++i) {
    const std::int16_t slot = drawing.addLinearDimension({2000, 3080}, {6000, 3080});
    ASSERT_NE(drawing.shapeAt(slot), nullptr);
    static_cast<TLine&>(*drawing.shapeAt(slot)).fromDrawing = std::int16_t(i == 0);
    drawing.applyLineUp(slot, {0, 0});
  }
  drawing.drawAll(dc, Dimensions::Drawn);
  const Lines dimension = {"polyline 2000 2500 6000 2500", "polyline 2000 3080 2000 2330",
                           "polyline 6000 3080 6000 2330"};
  Lines expected = {"polyline 2000 3080 6000 3080"};
  expected.insert(expected.end(), dimension.begin(), dimension.end());
  expected.insert(expected.end(), dimension.begin(), dimension.end());
  EXPECT_EQ(drawn(dc), expected);
  EXPECT_EQ(penColours(), (std::vector<Colour>{red, black, black, black, black, black, black}));
}

TEST_F(RenderingTest, AngleIsDrawnWholeInTheDimensionPen) {
  drawing.addAngleDimension({3000, 3000}, {4000, 3000}, {3000, 2000});
  drawing.drawAll(dc, Dimensions::Drawn);
  EXPECT_EQ(drawn(dc), (Lines{"arc 2000 2000 4000 4000 4000 3000 3000 2000",
                              "polyline 3000 3000 4170 3000", "polyline 3000 3000 3000 1830"}));
  EXPECT_EQ(penColours(), (std::vector<Colour>{black, black, black}));
}

TEST_F(RenderingTest, SlotResultIsTheLastDrawingCall) {
  put<TText>(1000, 6000, 0, 35, "A");
  dimensionedCircle();
  drawing.dimPen = Pen{PenStyle::Solid, 25, black};
  drawing.shapePen = Pen{PenStyle::Solid, 25, red};
  dc.failAfter = 0;
  EXPECT_EQ(drawing.drawSlot(0, dc, Dimensions::LeftOut), 0);  // the text's own output failed
  EXPECT_EQ(drawing.drawSlot(0, dc, Dimensions::Drawn),
            1);  // a text has no number: the last step succeeds
  EXPECT_EQ(drawing.drawSlot(1, dc, Dimensions::Drawn), 0);  // the circle's number failed
}

}  // namespace
