// The dimension annotation of the shape base: metrics, construction, terminators, number
// placement and writing, hit distance and the side swap.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

#include "platform/recording_surface.h"
#include "shape_test_support.h"
#include "shapes/layout_context.h"
#include "shapes/pattern_line.h"
#include "shapes/shape.h"

namespace {

// Pins down how a shape lays out, draws, places and edits its dimension annotation. Most tests set
// the end points and angle directly, have the shape derive terminators or the number's position
// from them, and then read the fields back or draw into a recording surface whose calls are
// compared. Order matters: the dimension flag must be set before a terminator is laid out, and
// derived points stay where they were until they are refreshed. Y grows downwards, so "above"
// means a smaller y and a line running upwards has a negative angle. Expected coordinates follow
// from the layout metrics checked in the first test.
std::string bytes(std::initializer_list<int> values) {
  std::string result;
  for (int v : values) result.push_back(char(v));
  return result;
}

// A shape with a horizontal dimension line, ready for terminators and a number.
class AnnotationTest : public CanvasTest {
 protected:
  // Puts the outer ends on the dimension ends, the state before a terminator adds a tail.
  // Terminator flags, corners and text fields are left alone, so a second call moves the line
  // without moving what was derived from it.
  void layOut(Point start, Point end, double angle) {
    shape.dimStart = start;
    shape.dimEnd = end;
    shape.outerStart = start;
    shape.outerEnd = end;
    shape.dimAngle = angle;
    shape.hasDimension = 1;
  }
  // Google Test builds a new fixture object for each test, so this shape starts without an
  // annotation every time.
  BareShape shape;
};

// A fresh context holds the metrics unitFactor gives; the first layout then derives the
// canvas scale, the number height and the line pattern.
TEST_F(LayoutTest, MetricsStartFromUnitFactorAndFollowTheFirstLayout) {
  EXPECT_EQ(layout.defaultDimOffset, -580);
  EXPECT_EQ(layout.extensionOvershoot, 170);
  EXPECT_EQ(layout.arrowLeader, 750);
  EXPECT_EQ(layout.arrowHalfWidth, 55);
  EXPECT_EQ(layout.arrowLength, 240);
  EXPECT_EQ(layout.pickTolerance, 200);
  EXPECT_EQ(layout.dotRadius, 50);
  EXPECT_EQ(layout.circlePickTolerance, 120);
  EXPECT_EQ(layout.arcPickTolerance, 120);
  EXPECT_EQ(layout.textGap, 50);
  EXPECT_EQ(layout.dimTextHeight, 0);
  EXPECT_EQ(layout.canvasScale.canvasPixelWidth, 0);
  EXPECT_EQ(layout.linePattern.patternLengths[0], 0);
  EXPECT_EQ(layout.linePattern.patternCount, 0);
  EXPECT_TRUE(layout.dimFontsPending);

  layout.fixCanvasScale(740, 400);
  EXPECT_EQ(layout.canvasScale.canvasPixelWidth, 740);
  EXPECT_EQ(layout.canvasScale.canvasPixelHeight, 400);
  EXPECT_DOUBLE_EQ(layout.canvasScale.unitsPerPixel, 25.0);
  EXPECT_EQ(layout.dimTextHeight, -400);
  const std::int16_t lengths[] = {400, 100, 30, 100};
  const std::int16_t pens[] = {1, 0, 1, 0};
  // Length and pen state with the same index belong together: 400 with state 1, 100 with 0, 30
  // with 1, 100 with 0.
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(layout.linePattern.patternLengths[i], lengths[i]);
    EXPECT_EQ(layout.linePattern.patternPenStates[i], pens[i]);
  }
}

TEST_F(LayoutTest, AFreshShapeHasNoAnnotation) {
  BareShape first;
  // -1 has to stand for "no placement" because 0 is a real mode, the one beside the middle of the
  // line.
  EXPECT_EQ(first.textPlacement, -1);
  EXPECT_EQ(first.hasDimension, 0);
  EXPECT_EQ(first.prefixChar, 0);
}

TEST_F(AnnotationTest, ResetKeepsCoordinatesAndPrefix) {
  layOut({1000, 2000}, {3000, 2000}, 0.0);
  shape.layoutArrow(1, outsideArrow, layout);
  shape.textShown = 1;
  shape.textPlacement = 2;
  shape.textAlign = 0;
  shape.prefixChar = diameterPrefix;
  shape.suffixChar = degreeSign;
  shape.resetAnnotation();
  EXPECT_EQ(shape.hasDimension, 0);
  EXPECT_EQ(shape.arrow1Shown, 0);
  EXPECT_EQ(shape.arrow1Kind, 0);
  EXPECT_EQ(shape.textShown, 0);
  EXPECT_EQ(shape.textPlacement, -1);
  EXPECT_EQ(shape.prefixChar, diameterPrefix);
  EXPECT_EQ(shape.suffixChar, degreeSign);
  EXPECT_EQ(shape.dimStart, (Point{1000, 2000}));
  // layoutArrow moved the outer end by arrowLeader, 1000 - 750 = 250, and the reset leaves it
  // there. Clearing the flags is what hides the annotation, not clearing its points.
  EXPECT_EQ(shape.outerStart, (Point{250, 2000}));
}

TEST_F(AnnotationTest, CyclePrefixRunsSquareDiameterNone) {
  // The fresh shape has prefix 0, so the first step gives the square, and the fourth shows that
  // the cycle closes.
  const std::uint8_t sequence[] = {squarePrefix, diameterPrefix, 0, squarePrefix};
  for (std::uint8_t expected : sequence) {
    shape.cyclePrefix();
    EXPECT_EQ(shape.prefixChar, expected);
  }
  // A value outside the cycle falls back to no prefix instead of entering the cycle at some step.
  shape.prefixChar = 65;
  shape.cyclePrefix();
  EXPECT_EQ(shape.prefixChar, 0);
}

TEST_F(AnnotationTest, TextAngleFromDirectionNeverStoresMinusNinetyDegrees) {
  // The text angle is the direction in tenths of a degree with its sign turned. Straight down
  // would give -900 and is stored as 900, the same as straight up. 0.3 radians is 17.19 degrees,
  // so -171.9 is rounded to -172, where truncation would give -171.
  const struct {
    double radians;
    std::int16_t tenths;
  } cases[] = {{std::numbers::pi / 2, 900},
               {-std::numbers::pi / 2, 900},
               {-std::numbers::pi / 4, 450},
               {0.3, -172},
               {0.0, 0}};
  for (const auto& c : cases) {
    shape.setTextAngleFromDirection(c.radians);
    EXPECT_EQ(shape.textAngle, c.tenths) << c.radians;
    // dimAngle keeps the direction exactly as passed, even where the text angle was folded from
    // -900 to 900.
    EXPECT_EQ(shape.dimAngle, c.radians);
  }
}

TEST_F(AnnotationTest, DimLineAndTerminatorKindReadBack) {
  std::int16_t x1 = 7, y1 = 7, x2 = 7, y2 = 7;
  EXPECT_EQ(shape.getDimLine(x1, y1, x2, y2), 0);
  layOut({1000, 2000}, {3000, 2500}, 0.0);
  EXPECT_EQ(shape.getDimLine(x1, y1, x2, y2), 1);
  EXPECT_EQ(x1, 1000);
  EXPECT_EQ(y1, 2000);
  EXPECT_EQ(x2, 3000);
  EXPECT_EQ(y2, 2500);
  shape.layoutArrow(1, dotWithTail, layout);
  shape.layoutArrow(2, insideArrow, layout);
  EXPECT_EQ(shape.terminatorKind(1), dotWithTail);
  EXPECT_EQ(shape.terminatorKind(2), insideArrow);
}

// The expected corners are listed in array order, and outer is the outer end on the same side as
// end.
struct TerminatorCase {
  const char* name;
  int end;
  std::int16_t kind;
  double angle;
  Point corner1, corner2, outer;
};

// With arrowLength 240, arrowHalfWidth 55 and arrowLeader 750, an inside arrow at end 1 has its
// base at 1000 + 240 = 1240 and corners at 2000 - 55 and 2000 + 55. An outside arrow has its base
// at 1000 - 240 = 760 and its tail end at 1000 - 750 = 250. A dot with tail gets the same points
// as an outside arrow.
TEST_F(AnnotationTest, TerminatorCornersAndTails) {
  const double up = -std::numbers::pi / 2;
  // Horizontal: dimStart (1000, 2000), dimEnd (3000, 2000). Upwards: dimEnd (1000, 500).
  const TerminatorCase cases[] = {
      {"inside end 1", 1, insideArrow, 0.0, {1240, 1945}, {1240, 2055}, {1000, 2000}},
      {"outside end 1", 1, outsideArrow, 0.0, {760, 1945}, {760, 2055}, {250, 2000}},
      {"dot end 1", 1, dotWithTail, 0.0, {760, 1945}, {760, 2055}, {250, 2000}},
      {"inside end 2", 2, insideArrow, 0.0, {2760, 1945}, {2760, 2055}, {3000, 2000}},
      {"outside end 2", 2, outsideArrow, 0.0, {3240, 1945}, {3240, 2055}, {3750, 2000}},
      {"dot end 2", 2, dotWithTail, 0.0, {3240, 1945}, {3240, 2055}, {3750, 2000}},
      {"inside end 1 up", 1, insideArrow, up, {945, 1760}, {1055, 1760}, {1000, 2000}},
      {"outside end 1 up", 1, outsideArrow, up, {945, 2240}, {1055, 2240}, {1000, 2750}},
      {"dot end 1 up", 1, dotWithTail, up, {945, 2240}, {1055, 2240}, {1000, 2750}},
      {"inside end 2 up", 2, insideArrow, up, {945, 740}, {1055, 740}, {1000, 500}},
      {"outside end 2 up", 2, outsideArrow, up, {945, 260}, {1055, 260}, {1000, -250}},
  };
  for (const auto& c : cases) {
    // A new shape per case keeps the opposite end untouched, which the last check in the loop
    // relies on.
    BareShape s;
    s.dimStart = {1000, 2000};
    s.dimEnd = c.angle == 0.0 ? Point{3000, 2000} : Point{1000, 500};
    s.dimAngle = c.angle;
    s.hasDimension = 1;
    s.layoutArrow(c.end, c.kind, layout);
    const Point* corners = c.end == 1 ? s.arrow1Corners : s.arrow2Corners;
    EXPECT_EQ(corners[0], c.corner1) << c.name;
    EXPECT_EQ(corners[1], c.corner2) << c.name;
    EXPECT_EQ(c.end == 1 ? s.outerStart : s.outerEnd, c.outer) << c.name;
    EXPECT_EQ(c.end == 1 ? s.arrow1Kind : s.arrow2Kind, c.kind) << c.name;
    EXPECT_EQ(c.end == 1 ? s.arrow1Shown : s.arrow2Shown, 1) << c.name;
    EXPECT_EQ(c.end == 1 ? s.arrow2Shown : s.arrow1Shown, 0) << c.name;
  }
}

TEST_F(AnnotationTest, NoTerminatorWithoutDimensionLine) {
  shape.dimStart = {1000, 2000};
  // Without hasDimension the call changes nothing: outerStart stays at the origin although
  // dimStart is set.
  shape.layoutArrow(1, outsideArrow, layout);
  EXPECT_EQ(shape.arrow1Shown, 0);
  EXPECT_EQ(shape.outerStart, (Point{}));
  RecordingSurface dc;
  // Having nothing to draw counts as success, so callers get 1 and the surface receives no call.
  EXPECT_EQ(shape.drawArrow(1, dc, layout), 1);
  EXPECT_EQ(shape.drawDimLine(dc), 1);
  EXPECT_TRUE(dc.calls.empty());
}

TEST_F(AnnotationTest, DotIsFilledInItsWidenedRectangleWithTail) {
  layOut({1000, 2000}, {3000, 2000}, 0.0);
  shape.layoutArrow(1, dotWithTail, layout);
  RecordingSurface dc;
  EXPECT_EQ(shape.drawArrow(1, dc, layout), 1);
  // With dotRadius 50 around (1000, 2000), the left and top edges lie 50 away but the right and
  // bottom edges 60. The tail runs from the dimension end to the outer end.
  EXPECT_EQ(dc.transcript(),
            "selectBrush 4\n"
            "ellipse 950 1950 1060 2060\n"
            "polyline 1000 2000 250 2000\n");
  EXPECT_EQ(dc.currentBrush(), Brush::Black);  // left selected for the next terminator
}

TEST_F(AnnotationTest, ArrowheadsAndTails) {
  layOut({1000, 2000}, {3000, 2000}, 0.0);
  shape.layoutArrow(1, insideArrow, layout);
  shape.layoutArrow(2, outsideArrow, layout);
  RecordingSurface dc;
  shape.drawArrow(1, dc, layout);
  shape.drawArrow(2, dc, layout);
  shape.drawArrow(2, dc, TerminatorTails::Omitted, layout);  // an angle dimension: no tail
  // The brush is selected anew for each terminator. The inside arrow has no tail, and the last two
  // heads are identical, so Omitted drops the polyline and nothing else.
  EXPECT_EQ(dc.transcript(),
            "selectBrush 4\n"
            "polygon 1000 2000 1240 1945 1240 2055\n"
            "selectBrush 4\n"
            "polygon 3000 2000 3240 1945 3240 2055\n"
            "polyline 3000 2000 3750 2000\n"
            "selectBrush 4\n"
            "polygon 3000 2000 3240 1945 3240 2055\n");
}

TEST_F(AnnotationTest, DrawArrowReturnsTheLastCallsResult) {
  layOut({1000, 2000}, {3000, 2000}, 0.0);
  shape.layoutArrow(1, outsideArrow, layout);
  RecordingSurface dc;
  dc.failAfter = 1;  // the arrowhead succeeds, the tail fails
  EXPECT_EQ(shape.drawArrow(1, dc, layout), 0);
  RecordingSurface angleDc;
  // The same budget of one successful drawing call is enough here: without a tail the arrowhead is
  // the last call, and its result is returned. Selecting the brush does not use up the budget.
  angleDc.failAfter = 1;
  EXPECT_EQ(shape.drawArrow(1, angleDc, TerminatorTails::Omitted, layout), 1);
}

TEST_F(AnnotationTest, DrawDimLineIsOnePolyline) {
  layOut({1000, 2000}, {3000, 2500}, 0.0);
  RecordingSurface dc;
  EXPECT_EQ(shape.drawDimLine(dc), 1);
  // The end points alone decide the line; the angle of 0.0 passed above does not match its slope
  // and has no effect.
  EXPECT_EQ(dc.transcript(), "polyline 1000 2000 3000 2500\n");
}

TEST_F(AnnotationTest, PlacementModes) {
  // The odd 3001 exposes the handling of half units: the midpoint 2000.5 becomes 2000, and in mode
  // 4 (2000 + 3001) / 2 = 2500.5 becomes 2500. Modes 3 and 4 also move the number up by textGap:
  // (1500 + 500) / 2 - 50 = 950.
  const struct {
    std::int16_t mode;
    Point expected;
  } cases[] = {
      {0, {2000, 450}},  // midpoint (2000, 500), 50 above
      {1, {950, 450}},   // beyond end 1, 50 up
      {2, {3051, 450}},  // beyond end 2, 50 up
      {3, {1500, 950}},  // midway between anchor and dimStart
      {4, {2500, 950}},  // midway between anchor and dimEnd
      {-1, {11, 22}},    // none: unchanged
      {5, {11, 22}},
  };
  for (const auto& c : cases) {
    BareShape s;
    s.anchor = {2000, 1500};
    s.dimStart = {1000, 500};
    s.dimEnd = {3001, 500};
    s.dimAngle = 0.0;
    s.hasDimension = 1;
    // A recognisable start value shows that modes -1 and 5 leave the position alone.
    s.textPos = {11, 22};
    s.textPlacement = c.mode;
    s.placeText(layout);
    EXPECT_EQ(s.textPos, c.expected) << c.mode;
  }
}

TEST_F(AnnotationTest, PlacementBesideAnObliqueLineTruncates) {
  // 50 * sin 45 degrees = 35.36: truncated, not rounded.
  layOut({0, 2000}, {2000, 0}, -std::numbers::pi / 4);
  // layOut does not set the text angle, so it is matched to the line's direction by hand.
  shape.textAngle = 450;
  shape.textPlacement = 0;
  shape.placeText(layout);
  // The midpoint is (1000, 1000) and 1000 - 35.36 = 964.64, which is cut to 964. Truncating the
  // offset first would give 965, so the cut has to come after the subtraction.
  EXPECT_EQ(shape.textPos, (Point{964, 964}));
}

TEST_F(AnnotationTest, PlacementBeyondTheEndsOfAVerticalLine) {
  layOut({1420, 5000}, {1420, 3000}, -std::numbers::pi / 2);
  shape.textPlacement = 2;
  shape.placeText(layout);
  // The line runs upwards, so "beyond end 2" is 3000 - 50 = 2950, and the sideways gap goes left,
  // 1420 - 50 = 1370. End 1 below uses the same side, with 5000 + 50 = 5050.
  EXPECT_EQ(shape.textPos, (Point{1370, 2950}));
  shape.textPlacement = 1;
  shape.placeText(layout);
  EXPECT_EQ(shape.textPos, (Point{1370, 5050}));
}

TEST_F(AnnotationTest, RefreshBringsTerminatorsAndNumberAlong) {
  layOut({1000, 2000}, {3000, 2000}, 0.0);
  shape.layoutArrow(2, outsideArrow, layout);
  shape.textShown = 1;
  shape.textPlacement = 0;
  shape.placeText(layout);
  // Moves the line up by 1000 while the corners and the number still belong to the old position;
  // refreshAnnotation has to bring them along.
  layOut({1000, 1000}, {3000, 1000}, 0.0);
  shape.refreshAnnotation(layout);
  EXPECT_EQ(shape.arrow2Corners[0], (Point{3240, 945}));
  EXPECT_EQ(shape.outerEnd, (Point{3750, 1000}));
  // The refresh lays out terminators that are already shown and does not add one at the bare end.
  EXPECT_EQ(shape.arrow1Shown, 0);
  EXPECT_EQ(shape.textPos, (Point{2000, 950}));
}

TEST_F(AnnotationTest, SwapSidesMirrorsPlacementAndTerminators) {
  // Placements 1 and 2 change places, as do 3 and 4, while 0 and -1 stay. The alignment swaps
  // between 0 and 2 only together with placements 1 and 2: the last case keeps alignment 0 because
  // its placement is -1.
  const struct {
    std::int16_t placement, align, swappedPlacement, swappedAlign;
  } cases[] = {{1, 2, 2, 0}, {2, 0, 1, 2}, {3, 6, 4, 6},
               {4, 6, 3, 6}, {0, 6, 0, 6}, {-1, 0, -1, 0}};
  for (const auto& c : cases) {
    BareShape s;
    s.arrow1Kind = dotWithTail;
    s.arrow1Shown = 1;
    s.textPlacement = c.placement;
    s.textAlign = c.align;
    s.swapSides();
    EXPECT_EQ(s.textPlacement, c.swappedPlacement) << c.placement;
    EXPECT_EQ(s.textAlign, c.swappedAlign) << c.placement;
    EXPECT_EQ(s.arrow1Kind, 0);
    EXPECT_EQ(s.arrow1Shown, 0);
    EXPECT_EQ(s.arrow2Kind, dotWithTail);
    EXPECT_EQ(s.arrow2Shown, 1);
  }
}

TEST_F(AnnotationTest, HitDistanceUsesTheMiddleBeyondHalfTheLength) {
  // -1 means there is no dimension to hit, which keeps it apart from the distance 0 of a direct
  // hit.
  EXPECT_EQ(shape.hitDistance(0, 0, false), -1);
  layOut({1000, 1000}, {3000, 1000}, 0.0);
  shape.layoutArrow(1, outsideArrow, layout);
  shape.layoutArrow(2, outsideArrow, layout);  // outer ends (250, 1000) and (3750, 1000)
  EXPECT_EQ(shape.hitDistance(2000, 800, false), 200);
  EXPECT_EQ(shape.hitDistance(3000, 1000, false), 0);     // exactly half the length away
  // Up to half the length from the middle the distance to the line counts, beyond that the
  // distance to the middle. Here the middle is (2000, 1000) and the root of 1000² + 150² is 1011,
  // more than the half length of 1000, so the result is 1011 and not 150.
  EXPECT_EQ(shape.hitDistance(3000, 1150, false), 1011);  // just past the end: from the middle
  EXPECT_EQ(shape.hitDistance(4000, 1000, false), 2000);  // on the prolongation
  EXPECT_EQ(shape.hitDistance(3500, 1000, false), 1500);
  // With true the line is measured between the outer ends, 250 to 3750. Half its length is 1750,
  // so a point 1500 from the middle now gets its distance to the line.
  EXPECT_EQ(shape.hitDistance(3500, 1000, true), 0);  // within the tails
  EXPECT_EQ(shape.hitDistance(3500, 1030, true), 30);
}

// Provides a number that is ready to be written, with the fields set by hand so that these tests
// do not depend on measuring or on placeText.
class DimensionNumberTest : public AnnotationTest {
 protected:
  void SetUp() override {
    AnnotationTest::SetUp();
    layOut({1000, 500}, {3001, 500}, 0.0);
    shape.textShown = 1;
    shape.textPos = {2000, 450};
    shape.textAlign = 6;
  }
  RecordedCall onlyText() const {
    const auto written = dc.primitives();
    // A fatal ASSERT cannot be used in a function that returns a value, so the count is checked
    // without stopping, and an empty call is returned rather than reading the front of an empty
    // list.
    EXPECT_EQ(written.size(), 1u);
    return written.empty() ? RecordedCall{} : written.front();
  }
  RecordingSurface dc;
};

TEST_F(DimensionNumberTest, NothingWrittenBeforeMeasuring) {
  shape.textShown = 0;
  EXPECT_EQ(shape.drawText(dc, layout), 1);
  EXPECT_TRUE(dc.calls.empty());
  // The lasting fonts are not created until a number is really written.
  EXPECT_TRUE(layout.dimFontsPending);
}

TEST_F(DimensionNumberTest, PrefixNumberAndSuffixBytes) {
  // Prefix and suffix are single raw bytes around the decimal digits, and 0 adds no byte, while
  // the value 0 still writes "0". The lowest 16-bit value is included because its positive
  // counterpart does not fit in 16 bits.
  const struct {
    std::uint8_t prefix;
    std::int16_t value;
    std::uint8_t suffix;
    std::string expected;
  } cases[] = {
      {diameterPrefix, 25, 0, bytes({102, '2', '5'})},
      {0, 45, degreeSign, bytes({'4', '5', 176})},
      {squarePrefix, -5, 0, bytes({127, '-', '5'})},
      {0, 0, 0, "0"},
      {diameterPrefix, -32768, degreeSign, bytes({102, '-', '3', '2', '7', '6', '8', 176})},
  };
  for (const auto& c : cases) {
    // A new surface per case keeps the count at one text, while shape and layout carry over from
    // case to case.
    RecordingSurface surface;
    shape.prefixChar = c.prefix;
    shape.value = c.value;
    shape.suffixChar = c.suffix;
    EXPECT_EQ(shape.drawText(surface, layout), 1);
    const auto written = surface.primitives();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_EQ(written[0].text, c.expected);
  }
}

TEST_F(DimensionNumberTest, HorizontalNumberInTheLastingFont) {
  shape.value = 40;
  EXPECT_EQ(shape.drawText(dc, layout), 1);
  const RecordedCall text = onlyText();
  EXPECT_EQ(text.args, (std::vector<int>{2000, 450}));
  // drawText adds 8 to the shape's own alignment; the vertical test, with alignment 0, gets a
  // plain 8.
  EXPECT_EQ(text.align, 6u | 8u);
  EXPECT_EQ(text.font.face, "GreekMathSymbols");
  EXPECT_EQ(text.font.height, -400);
  EXPECT_EQ(text.font.escapement, 0);
  EXPECT_EQ(text.font.weight, 400);
  EXPECT_EQ(text.font.charSet, 1);
  // The first number written creates both lasting fonts, the vertical one included, although this
  // text needs just the horizontal one.
  EXPECT_FALSE(layout.dimFontsPending);
  EXPECT_EQ(layout.dimFontVertical.escapement, 900);
  EXPECT_EQ(layout.dimFontVertical.height, -400);
}

TEST_F(DimensionNumberTest, VerticalNumberStaysInTheVerticalFont) {
  shape.textAngle = 900;
  shape.textAlign = 0;
  shape.drawText(dc, layout);
  EXPECT_EQ(onlyText().font.escapement, 900);
  EXPECT_EQ(onlyText().align, 8u);
  // The vertical font remains selected after the write, unlike the temporary font of an oblique
  // number.
  EXPECT_EQ(dc.currentFont(), layout.dimFontVertical);
}

TEST_F(DimensionNumberTest, ObliqueNumberUsesATemporaryFontThenHorizontal) {
  shape.textAngle = -266;
  shape.drawText(dc, layout);
  EXPECT_EQ(onlyText().font.escapement, -266);
  EXPECT_EQ(onlyText().font.height, -400);
  EXPECT_EQ(onlyText().font.face, "GreekMathSymbols");
  ASSERT_FALSE(dc.calls.empty());
  // Ending with a font selection means the temporary font is not left selected on the surface; the
  // horizontal lasting font takes its place.
  EXPECT_EQ(dc.calls.back().op, "selectFont");
  EXPECT_EQ(dc.currentFont(), layout.dimFontHorizontal);
}

TEST_F(DimensionNumberTest, LastingFontsKeepTheHeightOfTheirFirstUse) {
  shape.drawText(dc, layout);
  // Changing the height after the first write does not rebuild the lasting fonts. They belong to
  // the layout, so even a new surface gets the old height of -400.
  layout.dimTextHeight = -200;
  RecordingSurface later;
  shape.drawText(later, layout);
  EXPECT_EQ(later.primitives().at(0).font.height, -400);
}

TEST_F(DimensionNumberTest, ReturnsTheResultOfTheWrite) {
  // No drawing call may succeed, so the text write itself fails and its 0 is passed on.
  dc.failAfter = 0;
  EXPECT_EQ(shape.drawText(dc, layout), 0);
}

}  // namespace
