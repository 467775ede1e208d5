// The overlap and crossing tests behind the check's legibility findings: where meeting at an
// end, touching and lying outside an arc's sweep stop counting, and turned boxes whose
// bounding rectangles overlap while they do not.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "document/check/geometry.h"

namespace {

// Fixes which contacts between segments, arcs and turned boxes count. The builders turn plain
// sizes and degrees into the half-sizes, unit axes and radians the geometry code takes, and tables
// of named cases are run through each predicate. Segments and arcs must pass properly through each
// other, so a shared end or a tangent is no crossing, whereas a box is already hit by a segment
// running along its edge. The last test covers the making of arcs from tenths of a degree and the
// y flip between sheet and plane.
constexpr double pi = std::numbers::pi;

Segment seg(double ax, double ay, double bx, double by) { return {{ax, ay}, {bx, by}}; }
// The last argument is an extent counted from the start, not an end angle: start 90 with sweep 90
// runs from 90 to 180 degrees.
ArcPath arc(double cx, double cy, double r, double startDegrees, double sweepDegrees) {
  return {{cx, cy}, r, startDegrees * pi / 180, sweepDegrees * pi / 180};
}
// A box of the given size about (cx, cy), turned counter-clockwise by degrees.
TurnedBox box(double cx, double cy, double width, double height, double degrees = 0) {
  const double a = degrees * pi / 180;
  // The second axis is the first turned a quarter turn, so both stay unit length and
  // perpendicular; the sizes are halved because the box is measured from its centre.
  return {{cx, cy}, {std::cos(a), std::sin(a)}, {-std::sin(a), std::cos(a)}, width / 2, height / 2};
}

TEST(CheckGeometryTest, SegmentsCrossOnlyThroughEachOther) {
  struct Case {
    const char* what;
    Segment s, t;
    bool cross;
  };
  // Each segment must have ends strictly on both sides of the other. The T starts at y = 0, on the
  // line, and fails; starting at y = -1 passes.
  const Case cases[] = {
      {"an X", seg(0, 0, 100, 100), seg(0, 100, 100, 0), true},
      {"a T: one ends on the other", seg(0, 0, 100, 0), seg(50, 0, 50, 100), false},
      {"end to end", seg(0, 0, 100, 0), seg(100, 0, 100, 100), false},
      {"overlapping on one line", seg(0, 0, 100, 0), seg(50, 0, 150, 0), false},
      {"parallel", seg(0, 0, 100, 0), seg(0, 10, 100, 10), false},
      {"would cross if longer", seg(0, 0, 100, 0), seg(50, 1, 50, 100), false},
      {"one unit past the end", seg(0, 0, 100, 0), seg(50, -1, 50, 100), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(segmentsCross(c.s, c.t), c.cross) << c.what;
    EXPECT_EQ(segmentsCross(c.t, c.s), c.cross) << c.what << " (swapped)";
  }
}

TEST(CheckGeometryTest, SegmentsAndArcsCrossInsideTheSweep) {
  const ArcPath quarter = arc(0, 0, 100, 0, 90);  // from (100, 0) to (0, 100)
  struct Case {
    const char* what;
    Segment s;
    bool cross;
  };
  // The tangent at y = 100 meets the circle in the single point (0, 100). The last segment does
  // pass through the circle, but at (100, 0), exactly where the sweep begins, and an arc's end
  // does not count.
  const Case cases[] = {
      {"through the middle of the sweep", seg(0, 0, 200, 200), true},
      {"through the circle outside the sweep", seg(0, 0, -200, -200), false},
      {"touching the circle", seg(-50, 100, 50, 100), false},
      {"ending on the arc", seg(0, 0, 70.710678, 70.710678), false},
      {"through the arc's end", seg(50, 0, 150, 0), false},
  };
  for (const Case& c : cases) EXPECT_EQ(segmentCrossesArc(c.s, quarter), c.cross) << c.what;
  EXPECT_TRUE(segmentCrossesArc(seg(-200, 0, 200, 0), arc(0, 0, 100, 0, 360))) << "whole circle";
}

TEST(CheckGeometryTest, ArcsCrossWhereBothSweepsReach) {
  struct Case {
    const char* what;
    ArcPath a, b;
    bool cross;
  };
  // Circles of radius 100 with centres 100 apart meet at (50, 86.6) and (50, -86.6): 60 and 300
  // degrees on the first, 120 and 240 on the second. A sweep from 180 to 270 on the first holds
  // neither.
  const Case cases[] = {
      {"two circles", arc(0, 0, 100, 0, 360), arc(100, 0, 100, 0, 360), true},
      {"the upper crossing within both", arc(0, 0, 100, 0, 90), arc(100, 0, 100, 90, 90), true},
      {"crossings outside one sweep", arc(0, 0, 100, 180, 90), arc(100, 0, 100, 0, 360), false},
      {"touching circles", arc(0, 0, 100, 0, 360), arc(200, 0, 100, 0, 360), false},
      {"one inside the other", arc(0, 0, 100, 0, 360), arc(10, 0, 50, 0, 360), false},
      {"concentric", arc(0, 0, 100, 0, 360), arc(0, 0, 100, 0, 90), false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(arcsCross(c.a, c.b), c.cross) << c.what;
    EXPECT_EQ(arcsCross(c.b, c.a), c.cross) << c.what << " (swapped)";
  }
}

TEST(CheckGeometryTest, BoxesOnSegmentsArcsAndEachOther) {
  const TurnedBox diamond = box(0, 0, 100, 100, 45);  // corners 70.7 out on the axes
  EXPECT_TRUE(boxHitsSegment(box(0, 0, 100, 40), seg(-10, 0, 10, 0))) << "inside";
  EXPECT_TRUE(boxHitsSegment(box(0, 0, 100, 40), seg(-200, 20, 200, 20))) << "along an edge";
  EXPECT_FALSE(boxHitsSegment(box(0, 0, 100, 40), seg(-200, 21, 200, 21))) << "just above";
  // The diamond is where |x| + |y| is at most 70.7. The point (40, 40) gives 80 and is outside,
  // though within the bounding rectangle; (40, 30) gives 70 and is just inside.
  EXPECT_FALSE(boxHitsSegment(diamond, seg(40, 40, 100, 40))) << "past a turned corner";
  EXPECT_TRUE(boxHitsSegment(diamond, seg(40, 30, 100, 30))) << "into a turned edge";

  const ArcPath quarter = arc(0, 0, 100, 0, 90);
  // The arc meets no edge of this box, so testing the edges alone would miss it.
  EXPECT_TRUE(boxHitsArc(box(0, 0, 300, 300), quarter)) << "the whole arc inside the box";
  EXPECT_FALSE(boxHitsArc(box(0, 0, 40, 40), quarter)) << "inside the circle, clear of it";
  EXPECT_TRUE(boxHitsArc(box(70, 70, 20, 20), quarter)) << "on the arc";
  EXPECT_FALSE(boxHitsArc(box(70, -70, 20, 20), quarter)) << "on the circle outside the sweep";
  EXPECT_TRUE(boxHitsArc(box(70, -70, 20, 20), arc(0, 0, 100, 0, 360))) << "on a circle";

  EXPECT_TRUE(boxesOverlap(box(0, 0, 100, 40), box(90, 30, 100, 40)));
  EXPECT_FALSE(boxesOverlap(box(0, 0, 100, 40), box(101, 0, 100, 40)));
  // The bounding rectangles of these two overlap; the boxes themselves do not.
  EXPECT_FALSE(boxesOverlap(diamond, box(65, 65, 40, 40)));
  // The nearest corner is (25, 25), with a sum of 50 against the diamond's 70.7; for the box above
  // it is (45, 45), with a sum of 90.
  EXPECT_TRUE(boxesOverlap(diamond, box(45, 45, 40, 40)));
}

TEST(CheckGeometryTest, ArcsFromTenthsOfADegree) {
  // Equal start and end angles mean a full turn, not an empty arc.
  const ArcPath whole = arcBetweenTenths({0, 0}, 100, 900, 900);
  EXPECT_NEAR(whole.sweep, 2 * pi, 1e-9);
  // The end is smaller than the start, so a turn is added: 600 - 3000 + 3600 = 1200 tenths, or 120
  // degrees.
  const ArcPath acrossZero = arcBetweenTenths({0, 0}, 100, 3000, 600);  // 300 to 60 degrees
  EXPECT_NEAR(acrossZero.sweep, pi / 3 * 2, 1e-9);
  // Sheet points have y downwards; the plane has it upwards.
  const Vec p = planePoint({10, 20});
  EXPECT_EQ(p.y, -20);
  EXPECT_EQ(sheetPoint(p), (Point{10, 20}));
}

}  // namespace
