// Tests of the angle dimension: construction and layout, terminators along the arc, the
// value and placement of the number, picking and drawing.
#include "shapes/angle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/recording_surface.h"
#include "shapes/shape_kind.h"
#include "tests/unit/shapes/shape_test_support.h"

namespace {

// A right angle at (3000, 3000): the first ray to the right, the second straight up.
class AngleTest : public LayoutTest {
 protected:
  void SetUp() override {
    LayoutTest::SetUp();
    angle = std::make_unique<TAngle>(3000, 3000, 4000, 3000, 3000, 2000);
  }
  TAngle& laidOut() {
    angle->layoutAngle(layout);
    return *angle;
  }
  TAngle& withOutsideArrows() {
    TAngle& a = laidOut();
    a.layoutAngleArrow(1, outsideArrow, layout);
    a.layoutAngleArrow(2, outsideArrow, layout);
    return a;
  }
  std::unique_ptr<TAngle> angle;
};

TEST_F(AngleTest, ConstructionTakesRadiusAndDirectionsFromThePoints) {
  EXPECT_EQ(angle->anchor, (Point{3000, 3000}));
  EXPECT_EQ(angle->radius, 1000);
  EXPECT_EQ(angle->startAngle, 0);
  EXPECT_EQ(angle->endAngle, 900);
  EXPECT_EQ(angle->suffixChar, degreeSign);
  EXPECT_EQ(angle->prefixChar, 0);
  EXPECT_EQ(angle->hasDimension, 0);
}

// A first point 35355 units away keeps the low 16 bits of the radius, as files with such
// angles were always written; the layout and number placement that follow stay defined
// (the sanitizer build checks every narrowing on the way).
TEST_F(AngleTest, FarPointsNarrowTheRadiusTheDefinedWay) {
  TAngle far(0, 0, 25000, 25000, -25000, 25000);
  EXPECT_EQ(far.radius, -30181);
  EXPECT_EQ(far.startAngle, 3150);
  EXPECT_EQ(far.endAngle, 2250);
  far.layoutAngle(layout);
  for (Point click : {Point{0, 30000}, Point{20000, 100}, Point{-32000, -32000}}) {
    far.measureAngle(click.x, click.y, layout);
    EXPECT_EQ(far.radius, -30181);
  }
}

TEST_F(AngleTest, LayoutPlacesArcEndsAndRadialLines) {
  // The second point only gives the direction; the arc uses the first point's radius.
  TAngle a(3000, 3000, 4000, 3000, 3000, 2500);
  a.layoutAngle(layout);
  EXPECT_EQ(a.dimStart, (Point{4000, 3000}));
  EXPECT_EQ(a.dimEnd, (Point{3000, 2000}));
  EXPECT_EQ(a.ray1End, (Point{4170, 3000}));
  EXPECT_EQ(a.ray2End, (Point{3000, 1830}));
  EXPECT_EQ(a.outerStart, a.dimStart);
  EXPECT_EQ(a.outerEnd, a.dimEnd);
  EXPECT_EQ(a.hasDimension, 1);
}

TEST_F(AngleTest, TerminatorsLieAlongTheArc) {
  struct Case {
    int end;
    std::int16_t kind;
    Point corner1, corner2, outer;
  };
  const Case cases[] = {
      // Bases at (3972, 2767), (3972, 3233), (3233, 2028), (2767, 2028).
      {1, insideArrow, {4027, 2767}, {3917, 2767}, {4000, 3000}},
      {1, outsideArrow, {4027, 3233}, {3917, 3233}, {3800, 3600}},
      {1, dotWithTail, {4027, 3233}, {3917, 3233}, {3800, 3600}},
      {2, insideArrow, {3233, 1973}, {3233, 2083}, {3000, 2000}},
      {2, outsideArrow, {2767, 1973}, {2767, 2083}, {2400, 2200}},
  };
  for (const Case& c : cases) {
    TAngle a(3000, 3000, 4000, 3000, 3000, 2000);
    a.layoutAngle(layout);
    a.layoutAngleArrow(c.end, c.kind, layout);
    const Point* corners = c.end == 1 ? a.arrow1Corners : a.arrow2Corners;
    EXPECT_EQ(corners[0], c.corner1) << c.end << "/" << c.kind;
    EXPECT_EQ(corners[1], c.corner2) << c.end << "/" << c.kind;
    EXPECT_EQ(c.end == 1 ? a.outerStart : a.outerEnd, c.outer) << c.end << "/" << c.kind;
    EXPECT_EQ(a.terminatorKind(c.end), c.kind);
    EXPECT_EQ(c.end == 1 ? a.arrow1Shown : a.arrow2Shown, 1);
    EXPECT_EQ(c.end == 1 ? a.outerEnd : a.outerStart, c.end == 1 ? a.dimEnd : a.dimStart)
        << "the other end stays";
  }
}

TEST_F(AngleTest, TerminatorNeedsADimensionAndARadius) {
  angle->layoutAngleArrow(1, outsideArrow, layout);
  EXPECT_EQ(angle->arrow1Shown, 0);

  TAngle& a = laidOut();
  a.radius = 0;
  a.layoutAngleArrow(1, outsideArrow, layout);
  EXPECT_EQ(a.arrow1Shown, 0);
  EXPECT_EQ(a.outerStart, a.dimStart);
}

TEST_F(AngleTest, MeasuringInsideWritesTheDegreesAlongTheChord) {
  TAngle& a = laidOut();
  EXPECT_EQ(a.measureAngle(3500, 2500, layout), 90);  // direction 450
  EXPECT_EQ(a.value, 90);
  EXPECT_EQ(a.textPlacement, 0);
  EXPECT_EQ(a.textAlign, 6);
  EXPECT_EQ(a.textAngle, -450);
  EXPECT_EQ(a.textPos, (Point{3756, 2243}));
  EXPECT_EQ(a.textShown, 1);
}

TEST_F(AngleTest, MeasuringOverATailPlacesTheNumberThere) {
  struct Case {
    std::int16_t px, py, placement, textAngle;
    Point textPos;
  };
  const Case cases[] = {
      {3940, 3342, 1, 716, {3881, 3294}},  // direction 3400, mid-direction 3415
      {2826, 2015, 2, 184, {2660, 1985}},  // direction 1000, mid-direction 1085
      {3799, 3602, 1, 716, {3881, 3294}},  // direction 3230: one tenth past the tail's end
      {2398, 2201, 2, 184, {2660, 1985}},  // direction 1270: one tenth past the tail's end
  };
  for (const Case& c : cases) {
    TAngle& a = withOutsideArrows();
    ASSERT_EQ(a.measureAngle(3500, 2500, layout), 90);
    EXPECT_EQ(a.measureAngle(c.px, c.py, layout), 90) << c.px;
    EXPECT_EQ(a.textPlacement, c.placement) << c.px;
    EXPECT_EQ(a.textAngle, c.textAngle) << c.px;
    EXPECT_EQ(a.textPos, c.textPos) << c.px;
    EXPECT_EQ(a.textAlign, 6);
  }
}

TEST_F(AngleTest, NumberOfASweepThroughZeroStaysOverItsArc) {
  // Half the sum of two directions across 0 points away from the arc; the number must
  // still stand over the arc's middle (or the tail's), not on the opposite side.
  struct Case {
    Point p1, p2;
    std::int16_t kind1, kind2, px, py, value, placement, textAngle;
    Point textPos;
  };
  const Case cases[] = {
      // clang-format off
      // 300 to 50 degrees, clicked at direction 0: mid-direction 3550.
      {{3500, 3866}, {3643, 2234}, outsideArrow, outsideArrow, 4000, 3000, 110, 0, 850, {3926, 3080}},
      // 270 to 350 degrees, the second tail reaching past 0, clicked on it at direction 3550.
      {{3000, 4000}, {3985, 3174}, insideArrow, outsideArrow, 3996, 3087, 80, 2, -815, {4058, 2841}},
      // clang-format on
  };
  for (const Case& c : cases) {
    TAngle a(3000, 3000, c.p1.x, c.p1.y, c.p2.x, c.p2.y);
    a.layoutAngle(layout);
    a.layoutAngleArrow(1, c.kind1, layout);
    a.layoutAngleArrow(2, c.kind2, layout);
    EXPECT_EQ(a.measureAngle(c.px, c.py, layout), c.value) << c.placement;
    EXPECT_EQ(a.textPlacement, c.placement);
    EXPECT_EQ(a.textAngle, c.textAngle) << c.placement;
    EXPECT_EQ(a.textPos, c.textPos) << c.placement;
  }
}

TEST_F(AngleTest, ClickBesideTheAngleWithoutTailPlacesNothing) {
  struct Case {
    bool outsideArrows;
    std::int16_t px, py;
  };
  const Case cases[] = {
      {false, 3940, 3342},  // direction 3400, but end 1 has no tail
      {false, 2826, 2015},  // direction 1000, but end 2 has no tail
      {true, 2060, 3342},   // direction 2000, beyond both tails
      {true, 3798, 3603},   // direction 3229: two tenths past the first tail's end
  };
  for (const Case& c : cases) {
    TAngle& a = c.outsideArrows ? withOutsideArrows() : laidOut();
    EXPECT_EQ(a.measureAngle(c.px, c.py, layout), 0) << c.px;
    EXPECT_EQ(a.textShown, 0);
    EXPECT_EQ(a.textPlacement, -1);
    EXPECT_EQ(a.value, 90);  // measured all the same; it is written to the file
  }
  TAngle bare(3000, 3000, 4000, 3000, 3000, 2000);
  EXPECT_EQ(bare.measureAngle(3500, 2500, layout), -1);
  EXPECT_EQ(bare.textShown, 0);
}

TEST_F(AngleTest, ValueIsRoundedBeforeTheFullTurnIsAdded) {
  struct Case {
    std::int16_t start, end, value;
  };
  const Case cases[] = {
      {0, 455, 46}, {3000, 600, 120}, {3000, 605, 120}, {0, 1205, 121}, {700, 700, 0},
  };
  for (const Case& c : cases) {
    TAngle& a = laidOut();
    a.textShown = 0;
    a.startAngle = c.start;
    a.endAngle = c.end;
    a.layoutAngle(layout);
    // Direction 0 lies inside every one of these sweeps.
    EXPECT_EQ(a.measureAngle(4000, 3000, layout), c.value) << c.start << ".." << c.end;
    EXPECT_EQ(a.textPlacement, 0) << c.start << ".." << c.end;
  }
}

TEST_F(AngleTest, HitDistanceCountsTailsOnlyWithOuterEnds) {
  struct Case {
    std::int16_t px, py;
    bool useOuter;
    std::int16_t expected;
  };
  const Case cases[] = {
      {3778, 2222, false, 100},  // direction 450, 1100 from the vertex: off the arc
      {3778, 2222, true, 100},
      {4034, 3376, false, 378},   // direction 3400, over the tail: nearer end dimStart
      {4034, 3376, true, 100},    // the tail's sweep counts: off the arc
      {2154, 3308, false, 1558},  // direction 2000: nearer of dimStart, dimEnd
      {2154, 3308, true, 1135},   // nearer of the tails' ends
  };
  TAngle& a = withOutsideArrows();
  for (const Case& c : cases) {
    EXPECT_EQ(a.angleHitDistance(c.px, c.py, c.useOuter), c.expected)
        << c.px << "," << c.py << " outer " << c.useOuter;
  }
  TAngle bare(3000, 3000, 4000, 3000, 3000, 2000);
  EXPECT_EQ(bare.angleHitDistance(3778, 2222, false), -1);
}

TEST_F(AngleTest, DrawsArcFromTailToTailAndBothRadialLines) {
  RecordingSurface dc;
  EXPECT_EQ(angle->drawAngleDim(dc), 1);
  EXPECT_EQ(angle->draw(dc, layout), 1);
  EXPECT_TRUE(dc.primitives().empty());

  TAngle& a = withOutsideArrows();
  EXPECT_EQ(a.drawAngleDim(dc), 1);
  EXPECT_EQ(dc.transcript(),
            "arc 2000 2000 4000 4000 3800 3600 2400 2200\n"
            "polyline 3000 3000 4170 3000\n"
            "polyline 3000 3000 3000 1830\n");
}

TEST_F(AngleTest, TerminatorsAreDrawnWithoutStraightTails) {
  TAngle& a = laidOut();
  a.layoutAngleArrow(1, outsideArrow, layout);
  a.layoutAngleArrow(2, dotWithTail, layout);
  RecordingSurface dc;
  a.drawArrow(1, dc, layout);
  a.drawArrow(2, dc, layout);
  const auto drawn = dc.primitives();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_EQ(drawn[0].op, "polygon");
  EXPECT_EQ(drawn[0].args, (std::vector<int>{4000, 3000, 4027, 3233, 3917, 3233}));
  EXPECT_EQ(drawn[1].op, "ellipse");
}

}  // namespace
