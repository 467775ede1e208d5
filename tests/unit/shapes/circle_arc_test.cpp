// Tests of circles and arcs: drawing, picking, and the layout, turning, swinging and
// measuring of their diameter and radius dimensions.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/recording_surface.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/units.h"
#include "tests/unit/shapes/shape_test_support.h"

namespace {

class CircleTest : public LayoutTest {
 protected:
  TCircle circle{5000, 5000, 1000};
};

// One step of the Hand tool on a diameter, as the drawing table runs it.
void dragDiameter(TCircle& c, std::int16_t px, std::int16_t py, const LayoutContext& layout) {
  const double s = c.dragSlope(px, py);
  if (s == c.dimAngle) return;
  c.followDiameterEnd(directionAngle(c.anchor.x, c.anchor.y, px, py));
  c.setTextAngleFromDirection(s);
  c.layoutDiameter();
  c.refreshAnnotation(layout);
}

TEST_F(CircleTest, DrawsAnUnfilledOutline) {
  RecordingSurface dc;
  EXPECT_EQ(circle.draw(dc, layout), 1);
  ASSERT_EQ(dc.primitives().size(), 1u);
  const RecordedCall call = dc.primitives()[0];
  EXPECT_EQ(call.op, "ellipse");
  EXPECT_EQ(call.args, (std::vector<int>{4000, 4000, 6000, 6000}));
  EXPECT_EQ(call.brush, Brush::Hollow);
}

TEST_F(CircleTest, PickAcceptsClicksWithinToleranceOfTheOutline) {
  struct Case {
    std::int16_t px, py, expected;
  };
  const Case cases[] = {
      {6120, 5000, 0},     // 120 outside the outline, direction 0
      {5000, 3880, 900},   // 120 outside, straight above
      {4120, 5000, 1800},  // 120 inside
      {6121, 5000, -1},    // one unit too far out
      {4121, 5000, -1},    // one unit too far in
      {5000, 5000, -1},    // the centre
  };
  for (const Case& c : cases) {
    EXPECT_EQ(circle.pickOnCircle(c.px, c.py, layout), c.expected) << c.px << "," << c.py;
  }
}

TEST_F(CircleTest, NewDiameterRunsAt45DegreesWithoutTerminatorsOrText) {
  circle.startDiameter();
  EXPECT_EQ(circle.hasDimension, 1);
  EXPECT_EQ(circle.dimStart, (Point{4293, 5707}));
  EXPECT_EQ(circle.dimEnd, (Point{5707, 4293}));
  EXPECT_EQ(circle.outerStart, circle.dimStart);
  EXPECT_EQ(circle.outerEnd, circle.dimEnd);
  EXPECT_EQ(circle.textAngle, 450);
  EXPECT_NEAR(circle.dimAngle, -std::numbers::pi / 4, 1e-6);
  EXPECT_EQ(circle.diameterDirection, 450);
  EXPECT_EQ(circle.arrow1Shown + circle.arrow2Shown + circle.textShown, 0);
  EXPECT_EQ(circle.textPlacement, -1);
}

TEST_F(CircleTest, MeasuringWithoutDimensionChangesNothing) {
  EXPECT_EQ(circle.measureDiameter(6000, 5000, layout), -1);
  EXPECT_EQ(circle.textShown, 0);
  EXPECT_EQ(circle.textPlacement, -1);
  EXPECT_EQ(circle.value, 0);
}

TEST_F(CircleTest, DiameterInWholeMillimetres) {
  struct Case {
    std::int16_t radius, expected;
  };
  const Case cases[] = {{1000, 20}, {1234, 25}, {1224, 24}, {1225, 25}};
  for (const Case& c : cases) {
    TCircle sized(5000, 5000, c.radius);
    sized.startDiameter();
    EXPECT_EQ(sized.measureDiameter(5000, 5000, layout), c.expected) << c.radius;
    EXPECT_EQ(sized.value, c.expected);
    EXPECT_EQ(sized.textAngle, 450);
  }
}

TEST_F(CircleTest, ClickChoosesPlacementInsideOrBeyondAnEnd) {
  // dimStart (4293, 5707), dimEnd (5707, 4293): length 2000, midpoint the centre.
  struct Case {
    std::int16_t px, py, placement, align;
    Point textPos;
  };
  const Case cases[] = {
      {6000, 5000, 4, 6, {5317, 4611}},  // exactly half the length away: still inside
      {4000, 5000, 3, 6, {4611, 5317}},
      {6001, 5000, 2, 0, {5707, 4223}},  // one unit further: beyond the nearer end
      {3999, 5000, 1, 2, {4223, 5707}},
      {5000, 5000, 3, 6, {4611, 5317}},  // the centre: equally near both ends goes to dimStart
      {6000, 6000, 2, 0, {5707, 4223}},  // beyond, equally far from both ends: after end 2
  };
  for (const Case& c : cases) {
    circle.startDiameter();
    EXPECT_EQ(circle.measureDiameter(c.px, c.py, layout), 20);
    EXPECT_EQ(circle.textPlacement, c.placement) << c.px;
    EXPECT_EQ(circle.textAlign, c.align) << c.px;
    EXPECT_EQ(circle.textPos, c.textPos) << c.px;
    EXPECT_EQ(circle.textShown, 1);
  }
}

TEST_F(CircleTest, VerticalDragPutsDimStartAboveAndKeepsTheArrowOnTheHandledEnd) {
  // The handled end starts as dimEnd (upper right) and carries the arrow. Dragged above
  // the centre it becomes the upper end, dimStart; dragged below, the lower end, dimEnd.
  struct Case {
    std::int16_t px, py, direction;
    int arrowEnd;
  };
  const Case cases[] = {{5000, 3000, 900, 1}, {5000, 7000, 2700, 2}};
  for (const Case& c : cases) {
    TCircle dragged(5000, 5000, 1000);
    dragged.startDiameter();
    dragged.layoutArrow(2, insideArrow, layout);
    dragDiameter(dragged, c.px, c.py, layout);
    EXPECT_EQ(dragged.dimStart, (Point{5000, 4000})) << c.py;
    EXPECT_EQ(dragged.dimEnd, (Point{5000, 6000})) << c.py;
    EXPECT_EQ(dragged.textAngle, 900) << c.py;
    EXPECT_EQ(dragged.diameterDirection, c.direction);
    EXPECT_EQ(dragged.arrow1Shown, c.arrowEnd == 1 ? 1 : 0) << c.py;
    EXPECT_EQ(dragged.arrow2Shown, c.arrowEnd == 2 ? 1 : 0) << c.py;
    EXPECT_EQ(dragged.terminatorKind(c.arrowEnd), insideArrow);
  }
}

TEST_F(CircleTest, GrabTakesTheOppositeEndByPlainDifference) {
  struct Case {
    std::int16_t before, px, py, after;
  };
  const Case cases[] = {
      {450, 4000, 6000, 2250},  // press at direction 2250
      {450, 5643, 4234, 450},   // press at 500: the handled end
      {50, 6000, 5017, 1850},   // press at 3590: plain difference 3540 flips it
      {450, 5574, 4181, 450},   // press at 550: a difference of exactly 100 keeps it
      {450, 5820, 4428, 2250},  // press at 349: a difference of -101 flips it
  };
  for (const Case& c : cases) {
    circle.diameterDirection = c.before;
    circle.grabDiameter(c.px, c.py);
    EXPECT_EQ(circle.diameterDirection, c.after) << c.before << " at " << c.px << "," << c.py;
  }
}

TEST_F(CircleTest, DragSlopeIsVerticalAboveAndBelowTheCentre) {
  EXPECT_DOUBLE_EQ(circle.dragSlope(5000, 100), std::numbers::pi / 2);
  EXPECT_DOUBLE_EQ(circle.dragSlope(5000, 9000), std::numbers::pi / 2);
  EXPECT_NEAR(circle.dragSlope(6000, 4000), -std::numbers::pi / 4, 1e-12);
  EXPECT_NEAR(circle.dragSlope(4000, 4000), std::numbers::pi / 4, 1e-12);
}

class ArcTest : public LayoutTest {};

// The point at direction d (tenths) on radius 1000 around (5000, 5000), checked by hand.
struct Direction {
  std::int16_t tenths, px, py;
};
constexpr Direction at1800{1800, 4000, 5000}, at3300{3300, 5866, 5500}, at300{300, 5866, 4500},
    at1700{1700, 4015, 4826}, at1900{1900, 4015, 5174}, at3500{3500, 5985, 5174},
    at100{100, 5985, 4826};

TEST_F(ArcTest, ConstructionComputesEndPointsAndDrawsBetweenThem) {
  TArc arc(5000, 5000, 1000, 0, 900);
  EXPECT_EQ(arc.arcStart, (Point{6000, 5000}));
  EXPECT_EQ(arc.arcEnd, (Point{5000, 4000}));
  RecordingSurface dc;
  EXPECT_EQ(arc.draw(dc, layout), 1);
  EXPECT_EQ(dc.transcript(), "arc 4000 4000 6000 6000 6000 5000 5000 4000\n");
}

TEST_F(ArcTest, RadiusDimensionStartsAtTheMiddleOfTheSweep) {
  struct Case {
    std::int16_t start, end, middle;
    Point dimEnd;
  };
  const Case cases[] = {
      {3000, 600, 0, {6000, 5000}},  // through 0
      {300, 1200, 750, {5259, 4034}},
      {0, 1800, 900, {5000, 4000}},
  };
  for (const Case& c : cases) {
    TArc arc(5000, 5000, 1000, c.start, c.end);
    arc.placeRadiusAtMiddle();
    EXPECT_EQ(arc.requestedDirection, c.middle) << c.start;
    EXPECT_EQ(arc.radiusDirectionTenths(), c.middle) << c.start;
    EXPECT_EQ(arc.dimStart, (Point{5000, 5000})) << c.start;
    EXPECT_EQ(arc.dimEnd, c.dimEnd) << c.start;
    EXPECT_EQ(arc.outerEnd, arc.dimEnd);
    EXPECT_EQ(arc.centreFirst, 1);
    EXPECT_EQ(arc.hasDimension, 1);
  }
}

TEST_F(ArcTest, PickHitsOnlyAlongTheSweep) {
  struct Case {
    std::int16_t start, end;
    Direction at;
    bool hit;
  };
  const Case cases[] = {
      {3000, 600, at1800, false}, {3000, 600, at3300, true}, {3000, 600, at300, true},
      {300, 1200, at3300, false}, {300, 1200, at300, true},
  };
  for (const Case& c : cases) {
    TArc arc(5000, 5000, 1000, c.start, c.end);
    EXPECT_EQ(arc.pickOnArc(c.at.px, c.at.py, layout), c.hit ? c.at.tenths : -1)
        << c.start << ".." << c.end << " at " << c.at.tenths;
  }
  TArc arc(5000, 5000, 1000, 3000, 600);
  EXPECT_EQ(arc.pickOnArc(6120, 5000, layout), 0);
  EXPECT_EQ(arc.pickOnArc(6121, 5000, layout), -1);
  EXPECT_EQ(arc.pickOnArc(3880, 5000, layout), -1);  // on the circle's radius but not on the arc
}

TEST_F(ArcTest, ClampKeepsTheDirectionWithinTheArc) {
  struct Case {
    std::int16_t start, end;
    Direction at;
    std::int16_t expected;
  };
  const Case cases[] = {
      {3000, 600, at1700, 600},   // in the gap, nearer end 600
      {3000, 600, at1900, 3000},  // in the gap, nearer end 3000
      {3000, 600, at1800, 3000},  // the gap's middle goes to the start
      {3000, 600, at3300, 3300},
      {300, 1200, at3500, 1200},  // plain comparison, not the nearer end across 0
      {300, 1200, at100, 300},
      {300, 1200, at1700, 1200},
  };
  for (const Case& c : cases) {
    TArc arc(5000, 5000, 1000, c.start, c.end);
    EXPECT_EQ(arc.clampToArc(c.at.px, c.at.py), c.expected) << c.start << " at " << c.at.tenths;
    EXPECT_EQ(arc.requestedDirection, c.at.tenths);
  }
}

TEST_F(ArcTest, LayoutKeepsDimStartLeftOrLowerAndTheSlopeAlongTheLine) {
  struct Case {
    std::int16_t direction;
    Point dimStart, dimEnd;
    std::int16_t centreFirst, textAngle;
  };
  const Case cases[] = {
      {450, {5000, 5000}, {5707, 4293}, 1, 450},   {1350, {4293, 4293}, {5000, 5000}, 0, -450},
      {900, {5000, 5000}, {5000, 4000}, 1, 900},   {2700, {5000, 6000}, {5000, 5000}, 0, 900},
      {3150, {5000, 5000}, {5707, 5707}, 1, -450},
  };
  for (const Case& c : cases) {
    TArc arc(5000, 5000, 1000, 0, 0);
    arc.setRadiusDirection(c.direction);
    arc.layoutRadius();
    EXPECT_EQ(arc.dimStart, c.dimStart) << c.direction;
    EXPECT_EQ(arc.dimEnd, c.dimEnd) << c.direction;
    EXPECT_EQ(arc.centreFirst, c.centreFirst) << c.direction;
    EXPECT_EQ(arc.textAngle, c.textAngle) << c.direction;
    EXPECT_NEAR(arc.dimAngle,
                std::atan2(arc.dimEnd.y - arc.dimStart.y, arc.dimEnd.x - arc.dimStart.x), 1e-3)
        << c.direction;
  }
}

TEST_F(ArcTest, SwingPastTheVerticalKeepsTheArrowAtTheArcEnd) {
  TArc arc(5000, 5000, 1000, 0, 1800);
  arc.placeRadiusAtMiddle();
  arc.setRadiusDirection(450);
  arc.layoutRadius();
  arc.layoutArrow(2, insideArrow, layout);  // dimEnd is the arc point
  const std::int16_t b = arc.clampToArc(4293, 4293);
  ASSERT_EQ(b, 1350);
  arc.setRadiusDirection(b);
  arc.layoutRadius();
  arc.refreshAnnotation(layout);
  EXPECT_EQ(arc.dimStart, (Point{4293, 4293}));
  EXPECT_EQ(arc.dimEnd, (Point{5000, 5000}));
  EXPECT_EQ(arc.centreFirst, 0);
  EXPECT_EQ(arc.arrow1Shown, 1);
  EXPECT_EQ(arc.arrow1Kind, insideArrow);
  EXPECT_EQ(arc.arrow2Shown, 0);
  // Base 240 along the line from the tip at the arc point, corners 55 across.
  EXPECT_EQ(arc.arrow1Corners[0], (Point{4502, 4424}));
  EXPECT_EQ(arc.arrow1Corners[1], (Point{4424, 4502}));
}

TEST_F(ArcTest, MeasuringWithoutDimensionChangesNothing) {
  TArc arc(5000, 5000, 1000, 0, 900);
  EXPECT_EQ(arc.measureRadius(5000, 5000, layout), -1);
  EXPECT_EQ(arc.textShown, 0);
  EXPECT_EQ(arc.textPlacement, -1);
}

TEST_F(ArcTest, RadiusInWholeMillimetres) {
  TArc arc(5000, 5000, 1234, 0, 900);
  arc.placeRadiusAtMiddle();
  EXPECT_EQ(arc.measureRadius(5300, 4700, layout), 12);
  EXPECT_EQ(arc.textAngle, 450);
}

TEST_F(ArcTest, ClickChoosesPlacementOnOrBeyondTheLine) {
  // dimStart the centre, dimEnd (5707, 4293): length 1000, midpoint (5353, 4647).
  struct Case {
    std::int16_t px, py, placement, align;
    Point textPos;
  };
  const Case cases[] = {
      {5852, 4647, 0, 6, {5317, 4611}},  // 499 from the midpoint
      {5853, 4647, 2, 0, {5707, 4223}},  // exactly half the length: outside
      {4853, 4647, 1, 2, {4930, 5000}},
      {6000, 5293, 2, 0, {5707, 4223}},  // beyond, equally far from both ends: after end 2
  };
  for (const Case& c : cases) {
    TArc arc(5000, 5000, 1000, 0, 900);
    arc.placeRadiusAtMiddle();
    EXPECT_EQ(arc.measureRadius(c.px, c.py, layout), 10);
    EXPECT_EQ(arc.textPlacement, c.placement) << c.px;
    EXPECT_EQ(arc.textAlign, c.align) << c.px;
    EXPECT_EQ(arc.textPos, c.textPos) << c.px;
    EXPECT_EQ(arc.textShown, 1);
  }
}

}  // namespace

// Only a radius takes the letter R: its cycle has four steps, a circle's keeps three, and
// an unknown prefix goes back to none on both.
TEST_F(ArcTest, PrefixCycleOfARadiusAddsTheLetterR) {
  struct Case {
    std::uint8_t before, arcAfter, circleAfter;
  };
  const Case cases[] = {
      {0, squarePrefix, squarePrefix},
      {squarePrefix, diameterPrefix, diameterPrefix},
      {diameterPrefix, radiusPrefix, 0},
      {radiusPrefix, 0, 0},
      {65, 0, 0},
      {176, 0, 0},
  };
  for (const Case& c : cases) {
    TArc arc(5000, 5000, 1000, 0, 900);
    TCircle circle(5000, 5000, 1000);
    TShape& arcShape = arc;  // through the base, as the table calls it
    TShape& circleShape = circle;
    arcShape.prefixChar = c.before;
    circleShape.prefixChar = c.before;
    arcShape.cyclePrefix();
    circleShape.cyclePrefix();
    EXPECT_EQ(arc.prefixChar, c.arcAfter) << int(c.before);
    EXPECT_EQ(circle.prefixChar, c.circleAfter) << int(c.before);
  }
  EXPECT_EQ(radiusPrefix, 'R');
}
