// The snap rule on a small drawing of every kind: which points count, the nearest within
// the tolerance, its exact edge, and the order that settles ties.
#include "document/snapping.h"

#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "table_fixture.h"

namespace {

// Drawing with overlapping ends and centres, so that the tests can tell the distance rule from the
// tie rule. The number beside each shape is its slot, and the cases refer to it.
class SnappingTest : public TableTest {
 protected:
  // Order matters here: a tie goes to the lower slot, so adding a shape anywhere but at the end
  // renumbers the expected slots below.
  SnappingTest() {
    put<TLine>(1000, 1000, 5000, 1000, 1);  // 0
    put<TLine>(1000, 1100, 5000, 1100, 0);  // 1: free dimension
    put<TCircle>(8000, 8000, 500);          // 2
    put<TArc>(12000, 5000, 1000, 0, 900);   // 3: ends (13000,5000), (12000,4000)
    put<TPatternLine>(ShapeKind::DashDotLine, 3000, 3000, 3000, 6000);  // 4
    put<TPatternLine>(ShapeKind::DashedLine, 3000, 6000, 6000, 6000);   // 5: starts where 4 ends
    put<TAngle>(9000, 2000, 9500, 2000, 9000, 1500);                    // 6
    put<TText>(10000, 2000, 0, 300, "A");                               // 7
    put<TArc>(15000, 10000, 100, 0, 900);  // 8: ends (15100,10000), (15000,9900)
    put<TLine>(1150, 1000, 1150, 500, 1);  // 9
    put<TCircle>(5000, 1000, 300);         // 10: centre on 0's end 2
  }
};

TEST_F(SnappingTest, NearestSnapPointWithinTheToleranceTiesToTheFirst) {
  struct Case {
    const char* what;
    Point p;
    bool found;
    // In a row with found false, the slot, kind and target are fillers that the loop never
    // compares.
    int slot;
    SnapPointKind kind;
    Point target;
  };
  using K = SnapPointKind;
  // Worked ties: (1075, 1000) is 75 from the end of slot 0 and 75 from that of slot 9, so slot 0
  // wins. Within a shape end 1 goes before end 2 and end 2 before the centre: (14900, 9950) is 100
  // across and 50 up or down from both end 2 and the centre of slot 8. The tolerance is a round
  // distance that includes its edge: 120 and 160 give exactly 200, 120 and 161 a little more.
  const Case cases[] = {
      {"line end 1", {1010, 990}, true, 0, K::End1, {1000, 1000}},
      {"line end 2", {4900, 1050}, true, 0, K::End2, {5000, 1000}},
      {"free dimension ends are not snap points", {5000, 1150}, true, 0, K::End2, {5000, 1000}},
      {"nearer higher slot wins", {1100, 1000}, true, 9, K::End1, {1150, 1000}},
      {"equal distance: lower slot", {1075, 1000}, true, 0, K::End1, {1000, 1000}},
      {"line end and a circle centre on it: lower slot",
       {5000, 1000},
       true,
       0,
       K::End2,
       {5000, 1000}},
      {"circle centre", {8100, 8100}, true, 2, K::Centre, {8000, 8000}},
      {"circle outline is not a snap point", {8500, 8000}, false, 0, K::End1, {}},
      {"arc end 1", {13050, 5000}, true, 3, K::End1, {13000, 5000}},
      {"arc end 2", {12000, 4100}, true, 3, K::End2, {12000, 4000}},
      {"arc centre", {11900, 5000}, true, 3, K::Centre, {12000, 5000}},
      {"dash-dot end 1", {3000, 3199}, true, 4, K::End1, {3000, 3000}},
      {"shared end of dash-dot and dashed: lower slot",
       {3000, 6000},
       true,
       4,
       K::End2,
       {3000, 6000}},
      {"tie of arc ends: end 1", {15100, 9900}, true, 8, K::End1, {15100, 10000}},
      {"tie of end 2 and centre: end 2", {14900, 9950}, true, 8, K::End2, {15000, 9900}},
      {"angle vertex is not a snap point", {9000, 2000}, false, 0, K::End1, {}},
      {"text anchor is not a snap point", {10000, 2000}, false, 0, K::End1, {}},
      {"tolerance edge: 200 straight", {3200, 3000}, true, 4, K::End1, {3000, 3000}},
      {"tolerance edge: 120, 160 (exactly 200)", {3120, 2840}, true, 4, K::End1, {3000, 3000}},
      {"just beyond: 120, 161", {3120, 2839}, false, 0, K::End1, {}},
      {"just beyond: 201 straight", {3000, 2799}, false, 0, K::End1, {}},
      {"empty sheet area", {17000, 20000}, false, 0, K::End1, {}},
  };
  for (const Case& c : cases) {
    const std::optional<SnapTarget> t = findSnapTarget(drawing, c.p);
    // Must stop the test on a mismatch, since the lines below read through the optional.
    ASSERT_EQ(t.has_value(), c.found) << c.what;
    if (!c.found) continue;
    EXPECT_EQ(t->slot, c.slot) << c.what;
    EXPECT_EQ(t->kind, c.kind) << c.what;
    EXPECT_EQ(t->point, c.target) << c.what;
  }
}

// At (1140, 1000) slot 9's end is 10 away and slot 0's end 140. With the count at 9 the nearer
// shape still exists but is passed over, and restoring the count brings it back.
TEST_F(SnappingTest, OnlySlotsBelowTheCountTakePart) {
  const std::int16_t all = drawing.count;
  drawing.count = 9;  // slot 9's end is no longer in the table
  const std::optional<SnapTarget> t = findSnapTarget(drawing, {1140, 1000});
  ASSERT_TRUE(t.has_value());
  EXPECT_EQ(t->slot, 0);
  drawing.count = all;
  EXPECT_EQ(findSnapTarget(drawing, {1140, 1000})->slot, 9);
}

// The point (3000, 2850) is 150 from slot 4's first end: within the initial tolerance, outside one
// of 100. At (3000, 2900) the distance is exactly 100 and still counts.
TEST_F(SnappingTest, ToleranceFollowsThePickTolerance) {
  EXPECT_TRUE(findSnapTarget(drawing, {3000, 2850}).has_value());
  layout.pickTolerance = 100;
  EXPECT_FALSE(findSnapTarget(drawing, {3000, 2850}).has_value());
  EXPECT_TRUE(findSnapTarget(drawing, {3000, 2900}).has_value());
}

}  // namespace
