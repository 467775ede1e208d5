// Plane geometry of DXF entities: the arbitrary-axis rule, similarities and their mirrors,
// bulges, the chord-error rule.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "document/dxf/read/geometry.h"

namespace {

void expectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-12) << what;
  EXPECT_NEAR(got.y, want.y, 1e-12) << what;
}

TEST(DxfGeometry, ArbitraryAxisRule) {
  const Affine2 up = ocsToWorld({0, 0, 1}, 5.0);
  expectNear(up.apply({3, 4}), {3, 4}, "extrusion up is the world itself");
  const Affine2 down = ocsToWorld({0, 0, -1}, 5.0);
  expectNear(down.apply({3, 4}), {-3, 4}, "seen from below, x turns round");
  // Along world x: the entity's x axis is world y, its y axis world z (seen edge-on), and
  // its elevation lies along world x.
  const Affine2 side = ocsToWorld({2, 0, 0}, 5.0);
  expectNear(side.apply({3, 4}), {5, 3}, "extrusion along x");
  // Nearly up (within 1/64) still takes world y for the cross product.
  const Affine2 tilted = ocsToWorld({0.01, 0, 1}, 0.0);
  EXPECT_GT(tilted.a, 0.99);
  EXPECT_NEAR(tilted.c, 0.0, 1e-12);
}

TEST(DxfGeometry, SimilaritiesAndMirrors) {
  Similarity s;
  ASSERT_TRUE(asSimilarity(rotation(30) * scaling(2, 2), s));
  EXPECT_NEAR(s.scale, 2.0, 1e-12);
  EXPECT_NEAR(s.rotationDegrees, 30.0, 1e-12);
  EXPECT_FALSE(s.mirrored);
  ASSERT_TRUE(asSimilarity(scaling(-1, 1), s));
  EXPECT_TRUE(s.mirrored);
  EXPECT_FALSE(asSimilarity(scaling(1, 2), s));
  EXPECT_FALSE(asSimilarity(scaling(0, 0), s));
  // A mirrored arc runs the other way round: its ends change places.
  const ArcGeometry mirrored = mapArc({{0, 0}, 10, 0, 90}, scaling(-1, 1), Similarity{1, 0, true});
  EXPECT_NEAR(mirrored.startDegrees, -90.0, 1e-12);
  EXPECT_NEAR(mirrored.endDegrees, 0.0, 1e-12);
}

TEST(DxfGeometry, BulgesAsArcs) {
  struct Case {
    const char* name;
    double bulge;
    Vec2 centre;
    double radius, start, end;
  } cases[] = {
      {"half circle to the right", 1.0, {5, 0}, 5, 180, 0},
      {"half circle to the left", -1.0, {5, 0}, 5, 0, 180},
      {"quarter counter-clockwise",
       std::tan(std::numbers::pi / 8),
       {5, 5},
       std::sqrt(50.0),
       -135,
       -45},
      {"three quarters", std::tan(3 * std::numbers::pi / 8), {5, -5}, std::sqrt(50.0), 135, 45},
  };
  for (const Case& c : cases) {
    ArcGeometry a;
    ASSERT_TRUE(bulgeArc({0, 0}, {10, 0}, c.bulge, a)) << c.name;
    EXPECT_NEAR(a.centre.x, c.centre.x, 1e-9) << c.name;
    EXPECT_NEAR(a.centre.y, c.centre.y, 1e-9) << c.name;
    EXPECT_NEAR(a.radius, c.radius, 1e-9) << c.name;
    EXPECT_NEAR(a.startDegrees, c.start, 1e-9) << c.name;
    EXPECT_NEAR(a.endDegrees, c.end, 1e-9) << c.name;
  }
  ArcGeometry none;
  EXPECT_FALSE(bulgeArc({1, 1}, {1, 1}, 0.5, none));
}

TEST(DxfGeometry, ChordErrorRule) {
  const double pi = std::numbers::pi;
  EXPECT_EQ(chordSegments(pi, 10.0, 0.1), 12);  // ceil(pi / 0.28303)
  EXPECT_EQ(chordSegments(2 * pi, 100.0, 0.1), 71);
  EXPECT_EQ(chordSegments(2 * pi, 100.0, 0.2), 50);
  EXPECT_EQ(chordSegments(2 * pi, 0.05, 0.1), 1);  // smaller than the error
  EXPECT_EQ(chordSegments(0.0, 10.0, 0.1), 1);
  EXPECT_EQ(chordSegments(2 * pi, 1e300, 0.1), maxSegmentsPerCurve);
  EXPECT_EQ(chordSegments(std::nan(""), 10.0, 0.1), 1);
}

}  // namespace
