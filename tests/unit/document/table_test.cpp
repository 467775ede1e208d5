// Drawing-table operations: adding and deleting dimensions, picking dimensions and ends,
// first layouts, terminators, numbers and dragging, checked through fake canvas services.
#include <cstdlib>
#include <new>

#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "table_fixture.h"

namespace {
// Read by the replaced operator new below, which serves the whole test program. A test that sets
// it must clear it again, or later nothrow allocations fail too.
bool refuseNothrowAllocation = false;
}  // namespace

// Lets a test make the table's allocations fail; otherwise the ordinary allocation.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (refuseNothrowAllocation) return nullptr;
  // The ordinary operator new reports failure by throwing, which must not leave a noexcept
  // function, so the exception becomes the null pointer that a nothrow caller expects. Going
  // through the ordinary form also keeps the memory fit for the ordinary delete.
  try {
    return ::operator new(size);
  } catch (...) {
    return nullptr;
  }
}

namespace {

using Lines = std::vector<std::string>;

class DrawingTableTest : public TableTest {
 protected:
  // A figure line, as the last argument 1 says, whose dimension line lies right on it. Tests that
  // need a free dimension set fromDrawing to 0 afterwards.
  TLine& dimensionedLine(Point a, Point b) {
    TLine& line = put<TLine>(a.x, a.y, b.x, b.y, 1);
    giveDimension(line, a, b);
    return line;
  }
  // Vertex (3000, 3000), rays along 0 and 90 degrees, radius 1000.
  std::int16_t rightAngle() {
    // y grows downwards on the sheet, so the third point, 1000 units above the vertex, lies at 90
    // degrees. The result is the slot, or -1 when the table takes no more.
    return drawing.addAngleDimension({3000, 3000}, {4000, 3000}, {3000, 2000});
  }
  // The cast is unchecked: slot i must be filled and hold an angle.
  TAngle& angleAt(std::int16_t i) { return static_cast<TAngle&>(*drawing.shapeAt(i)); }
};

// The end with the smaller x becomes the anchor, so (6000, 1000) and (2000, 1000) are swapped.
// With equal x it is the end with the larger y, the lower one on the sheet: (500, 900) comes
// before (500, 100).
TEST_F(DrawingTableTest, NewFreeDimensionIsOrderedAndNotYetDrawn) {
  EXPECT_EQ(drawing.addLinearDimension({6000, 1000}, {2000, 1000}), 0);
  EXPECT_EQ(drawing.addLinearDimension({500, 100}, {500, 900}), 1);
  ASSERT_EQ(drawing.count, 2);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  const auto& first = static_cast<const TLine&>(*drawing.shapeAt(0));
  EXPECT_EQ(drawing.slots[0].kind, ShapeKind::Line);
  EXPECT_EQ(first.fromDrawing, 0);
  EXPECT_EQ(first.anchor, (Point{2000, 1000}));
  EXPECT_EQ(first.endPoint, (Point{6000, 1000}));
  ASSERT_NE(drawing.shapeAt(1), nullptr);
  EXPECT_EQ(static_cast<const TLine&>(*drawing.shapeAt(1)).anchor, (Point{500, 900}));
  ASSERT_NE(drawing.shapeAt(1), nullptr);
  EXPECT_EQ(drawing.shapeAt(1)->slotIndex, 1);
  EXPECT_EQ(canvas.surfacesTaken, 0);
}

// A refusal returns -1 and must leave the last slot with the same shape and kind, which would not
// hold if the new shape were written before the count is checked. Nothing is drawn either.
TEST_F(DrawingTableTest, FullTableRefusesNewDimensions) {
  for (int i = 0; i < maxShapes; ++i)
    ASSERT_EQ(drawing.addLinearDimension({100, 100}, {900, 100}), i);
  const TShape* last = drawing.shapeAt(maxShapes - 1);

  EXPECT_EQ(drawing.addLinearDimension({1000, 1000}, {2000, 1000}), -1);
  EXPECT_EQ(rightAngle(), -1);
  EXPECT_EQ(drawing.count, maxShapes);
  EXPECT_EQ(drawing.shapeAt(maxShapes - 1), last);
  EXPECT_EQ(drawing.slots[maxShapes - 1].kind, ShapeKind::Line);
  EXPECT_EQ(canvas.surfacesTaken, 0);
}

// Running out of memory looks to the caller like a full table: -1, with count and slot as they
// were.
TEST_F(DrawingTableTest, FailedAllocationLeavesTheSlotFree) {
  refuseNothrowAllocation = true;
  const std::int16_t line = drawing.addLinearDimension({1000, 1000}, {2000, 1000});
  const std::int16_t angle = rightAngle();
  // Cleared before the first check, so that nothing but the two calls under test meets a refused
  // allocation.
  refuseNothrowAllocation = false;

  EXPECT_EQ(line, -1);
  EXPECT_EQ(angle, -1);
  EXPECT_EQ(drawing.count, 0);
  EXPECT_EQ(drawing.shapeAt(0), nullptr);
  EXPECT_EQ(canvas.surfacesTaken, 0);
}

struct DeleteCase {
  const char* name;
  std::int16_t index;
  // Entry i names the shape now expected in slot i. For a delete at 3 out of ten, entry 3 is 9,
  // because the former last shape has moved there.
  std::vector<int> expectedOrder;  // original slot of each remaining slot
};

class DeleteUserShapeTest : public DrawingTableTest,
                            public ::testing::WithParamInterface<DeleteCase> {};

// For shapes added by the user, a delete moves one shape instead of shifting all the later ones.
// Kind and pointer must move together: after deleting slot 3 the angle from slot 9 stands there,
// and its kind has to read Angle, not Line.
TEST_P(DeleteUserShapeTest, LastSlotFillsTheGap) {
  // Nine free linear dimensions and an angle in slot 9, none from a file.
  std::vector<TShape*> before;
  for (int i = 0; i < 9; ++i)
    drawing.addLinearDimension({std::int16_t(1000 + i), 1000}, {3000, 1000});
  rightAngle();
  // These pointers are only compared as addresses. One of them belongs to the shape about to be
  // deleted and must not be read through afterwards.
  for (int i = 0; i < 10; ++i) before.push_back(drawing.shapeAt(i));
  const ShapeKind kinds[10] = {ShapeKind::Line, ShapeKind::Line, ShapeKind::Line, ShapeKind::Line,
                               ShapeKind::Line, ShapeKind::Line, ShapeKind::Line, ShapeKind::Line,
                               ShapeKind::Line, ShapeKind::Angle};
  // Counting starts here, so the single repaint expected below is that of the delete.
  canvas.repaints = 0;

  drawing.deleteDimension(GetParam().index);

  ASSERT_EQ(drawing.count, 9);
  for (int i = 0; i < 9; ++i) {
    const int original = GetParam().expectedOrder[i];
    EXPECT_EQ(drawing.shapeAt(i), before[original]) << "slot " << i;
    EXPECT_EQ(drawing.slots[i].kind, kinds[original]) << "slot " << i;
  }
  EXPECT_EQ(drawing.shapeAt(9), nullptr);
  EXPECT_EQ(canvas.repaints, 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, DeleteUserShapeTest,
                         ::testing::Values(DeleteCase{"middle", 3, {0, 1, 2, 9, 4, 5, 6, 7, 8}},
                                           DeleteCase{"last", 9, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
                                           DeleteCase{"first", 0, {9, 1, 2, 3, 4, 5, 6, 7, 8}}),
                         [](const auto& info) { return std::string(info.param.name); });

// After a delete, slotIndex tells where the shape was first placed, not where it stands: the shape
// moved from slot 9 to slot 3 still says 9. Use the position in the table to address a shape.
TEST_F(DrawingTableTest, MovedShapeKeepsItsOldSlotIndex) {
  for (int i = 0; i < 10; ++i) drawing.addLinearDimension({1000, 1000}, {3000, 1000});
  drawing.deleteDimension(3);
  ASSERT_NE(drawing.shapeAt(3), nullptr);
  EXPECT_EQ(drawing.shapeAt(3)->slotIndex, 9);
}

// Slots below loadedCount came from the file. Deleting at a figure there takes away its dimension
// line, terminator and number but leaves the shape in its slot, so count stays 2.
TEST_F(DrawingTableTest, DeletingAFigureOfTheFileKeepsTheFigure) {
  TCircle& circle = put<TCircle>(5000, 5000, 1000);
  drawing.loadedCount = 1;
  drawing.addLinearDimension({1000, 1000}, {3000, 1000});
  // The ends of a diameter at 45 degrees: 1000 times 0.707 gives 707, so 5000 - 707 = 4293 and
  // 5000 + 707 = 5707. Terminator, number and prefix follow, so that the delete has each of them
  // to deal with.
  giveDimension(circle, {4293, 5707}, {5707, 4293});
  circle.layoutArrow(1, outsideArrow, layout);
  circle.measureDiameter(5000, 5000, layout);
  circle.prefixChar = diameterPrefix;

  drawing.deleteDimension(0);

  ASSERT_EQ(drawing.count, 2);
  EXPECT_EQ(drawing.shapeAt(0), &circle);
  EXPECT_EQ(circle.hasDimension, 0);
  EXPECT_EQ(circle.arrow1Shown, 0);
  EXPECT_EQ(circle.textShown, 0);
  // -1 stands for no placement, so a number placed later counts as new. The prefix, by contrast,
  // outlives the delete.
  EXPECT_EQ(circle.textPlacement, -1);
  EXPECT_EQ(circle.prefixChar, diameterPrefix);
  EXPECT_EQ(canvas.repaints, 1);

  // The user's dimension above the loaded figures goes away.
  drawing.deleteDimension(1);
  EXPECT_EQ(drawing.count, 1);
  EXPECT_EQ(canvas.repaints, 2);
}

// Slots as a reopened dimensioning file leaves them, all loaded: a figure line, a free
// linear dimension, a circle, an angle and a text; then two dimensions added since.
struct LoadedDeleteCase {
  const char* name;
  std::int16_t index;
  std::vector<int> expectedOrder;  // original slot of each remaining slot
  // The loadedCount expected after the delete, which drops by one only when a loaded slot was
  // removed.
  int loadedCount;
};

class DeleteLoadedShapeTest : public DrawingTableTest,
                              public ::testing::WithParamInterface<LoadedDeleteCase> {};

// Whether a loaded shape loses its slot depends on what it is: a free line or an angle exists only
// as a dimension and goes, a figure stays without its dimension. Removing a loaded slot shifts the
// later ones down in order, whereas above loadedCount the last slot fills the gap.
TEST_P(DeleteLoadedShapeTest, OnlyDimensionShapesLoseTheirSlot) {
  dimensionedLine({1000, 1000}, {3000, 1000});
  // With fromDrawing at 0 the line is a free dimension rather than a figure, the one difference
  // between slots 0 and 1 that decides whether the slot goes.
  dimensionedLine({1000, 2000}, {3000, 2000}).fromDrawing = 0;
  TCircle& circle = put<TCircle>(5000, 5000, 1000);
  giveDimension(circle, {4293, 5707}, {5707, 4293});
  put<TAngle>(3000, 3000, 4000, 3000, 3000, 2000).hasDimension = 1;
  put<TText>(100, 100, 0, 35, "A");
  // Set before the next two dimensions are added, so slots 0 to 4 count as loaded and slots 5 and
  // 6 as added since.
  drawing.loadedCount = 5;
  drawing.addLinearDimension({1000, 7000}, {3000, 7000});
  rightAngle();
  ASSERT_EQ(drawing.count, 7);
  std::vector<TShape*> before;
  std::vector<ShapeKind> kinds;
  for (int i = 0; i < 7; ++i) {
    before.push_back(drawing.shapeAt(i));
    kinds.push_back(drawing.slots[i].kind);
  }
  canvas.repaints = 0;

  drawing.deleteDimension(GetParam().index);

  const std::vector<int>& order = GetParam().expectedOrder;
  // Must stop the test on a mismatch, since the loop below takes its range from the expected
  // order.
  ASSERT_EQ(drawing.count, int(order.size()));
  EXPECT_EQ(drawing.loadedCount, GetParam().loadedCount);
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(drawing.shapeAt(int(i)), before[std::size_t(order[i])]) << "slot " << i;
    EXPECT_EQ(drawing.slots[i].kind, kinds[std::size_t(order[i])]) << "slot " << i;
  }
  EXPECT_EQ(drawing.shapeAt(drawing.count), nullptr);
  EXPECT_EQ(canvas.repaints, 1);
  // Whatever stays keeps its place, only without a dimension.
  if (order.size() == 7) {
    EXPECT_EQ(drawing.shapeAt(GetParam().index)->hasDimension, 0);
  }
}

// Deleting slot 1 leaves 0, 2, 3, 4 as the loaded part, so loadedCount goes from 5 to 4. Had slot
// 6 filled the gap, an added dimension would stand among the loaded ones. Deleting slot 5 does let
// slot 6 fill the gap, as both lie above the boundary.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeleteLoadedShapeTest,
    ::testing::Values(LoadedDeleteCase{"free_dimension_below_loaded", 1, {0, 2, 3, 4, 5, 6}, 4},
                      LoadedDeleteCase{"angle_below_loaded", 3, {0, 1, 2, 4, 5, 6}, 4},
                      LoadedDeleteCase{"figure_line_keeps_its_slot", 0, {0, 1, 2, 3, 4, 5, 6}, 5},
                      LoadedDeleteCase{"circle_keeps_its_slot", 2, {0, 1, 2, 3, 4, 5, 6}, 5},
                      LoadedDeleteCase{"added_since_by_the_last_slot", 5, {0, 1, 2, 3, 4, 6}, 5},
                      LoadedDeleteCase{"last_added", 6, {0, 1, 2, 3, 4, 5}, 5}),
    [](const auto& info) { return std::string(info.param.name); });

// Count and loadedCount must fall together, or the boundary would lie above the end of the table
// and the next added dimension would be taken for a loaded one.
TEST_F(DrawingTableTest, LastLoadedFreeDimensionLeavesAnEmptyTable) {
  drawing.addLinearDimension({1000, 1000}, {3000, 1000});
  drawing.loadedCount = 1;
  drawing.deleteDimension(0);
  EXPECT_EQ(drawing.count, 0);
  EXPECT_EQ(drawing.loadedCount, 0);
  EXPECT_EQ(drawing.shapeAt(0), nullptr);
}

// Clearing frees the slots and sets the count to 0 but leaves loadedCount at 2. It has to be set
// separately when the table is filled again.
TEST_F(DrawingTableTest, ClearEmptiesTheTableButLeavesLoadedCount) {
  put<TCircle>(5000, 5000, 1000);
  put<TText>(100, 100, 0, 35, "A");
  drawing.loadedCount = 2;
  drawing.clear();
  EXPECT_EQ(drawing.count, 0);
  EXPECT_EQ(drawing.shapeAt(0), nullptr);
  EXPECT_EQ(drawing.shapeAt(1), nullptr);
  EXPECT_EQ(drawing.loadedCount, 2);
}

// Both shapes run from (900, 100) to (500, 900). The plain line is turned round to start at the
// smaller x, while the dashed one keeps its direction.
TEST_F(DrawingTableTest, OrderLoadedLinesOrdersOnlyPlainLines) {
  put<TLine>(900, 100, 500, 900, 1);
  put<TPatternLine>(ShapeKind::DashedLine, 900, 100, 500, 900);
  drawing.orderLoadedLines();
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  EXPECT_EQ(drawing.shapeAt(0)->anchor, (Point{500, 900}));
  ASSERT_NE(drawing.shapeAt(1), nullptr);
  EXPECT_EQ(drawing.shapeAt(1)->anchor, (Point{900, 100}));
}

// Two horizontal dimension lines, y 1000 and 1200, from x 1000 to 3000.
struct NearestCase {
  const char* name;
  int dimensions;  // how many of the two lines carry a dimension
  Point click;
  std::int16_t expected;
};

class NearestDimensionTest : public DrawingTableTest,
                             public ::testing::WithParamInterface<NearestCase> {};

// The circle takes slot 0, so the dimensions are slots 1 and 2. As giveDimension puts the outer
// ends on the dimension ends, there are no tails and both reaches must agree.
TEST_P(NearestDimensionTest, PicksTheNearestWithinTolerance) {
  const NearestCase& c = GetParam();
  put<TCircle>(2000, 1100, 100);  // a figure without dimension
  if (c.dimensions > 0) dimensionedLine({1000, 1000}, {3000, 1000});
  if (c.dimensions > 1) dimensionedLine({1000, 1200}, {3000, 1200});
  EXPECT_EQ(drawing.findNearestDimension(c.click, DimensionReach::DimensionLine), c.expected);
  EXPECT_EQ(drawing.findNearestDimension(c.click, DimensionReach::WithTails), c.expected);
}

// At y 1100 both lines are 100 away and the lower slot wins; at y 1150 the distances are 150 and
// 50, so slot 2 does. The tolerance includes its edge: 200 from the line picks it, 201 does not.
INSTANTIATE_TEST_SUITE_P(
    Cases, NearestDimensionTest,
    ::testing::Values(NearestCase{"no_dimensions", 0, {2000, 1100}, -1},
                      NearestCase{"tie_keeps_lower_slot", 2, {2000, 1100}, 1},
                      NearestCase{"nearer_later_slot_wins", 2, {2000, 1150}, 2},
                      NearestCase{"exactly_tolerance_picks", 1, {2000, 1200}, 1},
                      NearestCase{"beyond_tolerance", 1, {2000, 1201}, -1}),
    [](const auto& info) { return std::string(info.param.name); });

// The click at x 300 is 700 short of the dimension line's end but lies on the tail, which runs
// from 250 to 1000. Only the reach with tails may find it.
TEST_F(DrawingTableTest, NearestDimensionModeDecidesWhetherTailsCount) {
  TLine& line = dimensionedLine({1000, 1000}, {3000, 1000});
  line.outerStart = {250, 1000};  // the tail of an outside terminator at end 1
  EXPECT_EQ(drawing.findNearestDimension({300, 1000}, DimensionReach::DimensionLine), -1);
  EXPECT_EQ(drawing.findNearestDimension({300, 1000}, DimensionReach::WithTails), 0);
}

// The text in slot 0 sits exactly at the click but has no dimension, so it never competes. The
// distance is measured to the arc: (3778, 2222) is about 1100 from the vertex, 100 from the arc of
// radius 1000, while (3500, 2500) is about 707 from the vertex and so 293 from the arc, beyond the
// tolerance.
TEST_F(DrawingTableTest, NearestDimensionFindsAnglesByTheirArc) {
  put<TText>(3778, 2222, 0, 35, "T");
  const std::int16_t angle = rightAngle();
  EXPECT_EQ(drawing.findNearestDimension({3778, 2222}, DimensionReach::DimensionLine),
            angle);  // 100 outside the arc
  EXPECT_EQ(drawing.findNearestDimension({3778, 2222}, DimensionReach::WithTails), angle);
  EXPECT_EQ(drawing.findNearestDimension({3500, 2500}, DimensionReach::DimensionLine),
            -1);  // well inside the arc
}

// A = (1000, 1000)-(3000, 1000), B = (1000, 1000)-(1000, 3000), C = (1000, 1150)-(3000, 1150),
// S = (1000, 1000)-(1200, 1000).
struct EndCase {
  const char* name;
  // One letter per slot, in slot order; the letters are explained above, and f is a line without a
  // dimension.
  const char* dimensions;
  Point click;
  // The expected return value, which counts how often the scan accepted a new best end, not how
  // many ends lie near. Zero means nothing was picked.
  int improvements;
  PickCandidate expected;
};

class DimensionEndTest : public DrawingTableTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(DimensionEndTest, PicksTheNearestAcceptedEnd) {
  const EndCase& c = GetParam();
  for (const char* d = c.dimensions; *d; ++d) {
    switch (*d) {
      case 'A': dimensionedLine({1000, 1000}, {3000, 1000}); break;
      case 'B': dimensionedLine({1000, 1000}, {1000, 3000}); break;
      case 'C': dimensionedLine({1000, 1150}, {3000, 1150}); break;
      case 'S': dimensionedLine({1000, 1000}, {1200, 1000}); break;
      case 'f': put<TLine>(1000, 1000, 3000, 1000, 1); break;  // no dimension
    }
  }
  // -7 is no valid slot or end, so finding it afterwards proves that the call leaves its output
  // alone when no end is accepted.
  PickCandidate out{-7, -7};
  EXPECT_EQ(drawing.pickDimensionEnd(c.click, out), c.improvements);
  EXPECT_EQ(out.slot, c.expected.slot);
  EXPECT_EQ(out.value, c.expected.value);
}

// Between slots a tie goes to the later one, the opposite of findNearestDimension: (1100, 1100) is
// equally far from end 1 of A and of B, so B replaces A and the count is 2. Within one dimension a
// tie gives end 1. Being near is not enough: (900, 1000) is only 100 from end 1 but lies past it,
// off the line, and is refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, DimensionEndTest,
    ::testing::Values(EndCase{"tie_goes_to_later_slot", "AB", {1100, 1100}, 2, {1, 1}},
                      EndCase{"nearer_earlier_slot_kept", "AC", {1050, 1050}, 1, {0, 1}},
                      EndCase{"end_2_when_nearer", "A", {2900, 1050}, 1, {0, 2}},
                      EndCase{"equal_ends_give_end_1", "S", {1100, 1000}, 1, {0, 1}},
                      EndCase{"exactly_tolerance", "A", {1120, 1160}, 1, {0, 1}},
                      EndCase{"beyond_tolerance", "A", {1120, 1161}, 0, {-7, -7}},
                      EndCase{"beyond_the_end_refused", "A", {900, 1000}, 0, {-7, -7}},
                      EndCase{"figure_without_dimension", "f", {1000, 1000}, 0, {-7, -7}}),
    [](const auto& info) { return std::string(info.param.name); });

// Angles have their own test for what lies between the ends. (4150, 2990) is just above the first
// ray and accepted; (3990, 3050) is only about 51 from end 1, closer than the other click, yet
// lies below that ray and is refused.
TEST_F(DrawingTableTest, AngleEndIsPickedOnlyInsideItsSweep) {
  const std::int16_t angle = rightAngle();
  PickCandidate out{-7, -7};
  // Near end 1 and inside the sweep, though outside the circle over the chord.
  EXPECT_EQ(drawing.pickDimensionEnd({4150, 2990}, out), 1);
  EXPECT_EQ(out.slot, angle);
  EXPECT_EQ(out.value, 1);
  out = {-7, -7};
  EXPECT_EQ(drawing.pickDimensionEnd({3990, 3050}, out), 0);  // just below the first ray
  EXPECT_EQ(out.slot, -7);
}

struct CandidateCase {
  const char* name;
  Point click;
  // For a line the value is the end, 1 or 2; for a circle or arc it is the direction from the
  // centre to the click in tenths of a degree.
  std::vector<std::pair<int, int>> expected;  // slot, value
};

class EndCandidateTest : public DrawingTableTest,
                         public ::testing::WithParamInterface<CandidateCase> {};

// The figures need no dimension to be candidates, and every match is listed in slot order rather
// than just the nearest. The text and the dashed line start exactly on the circle's east point, to
// show that they are left out even there.
TEST_P(EndCandidateTest, CollectsLineEndsAndCurveDirections) {
  put<TLine>(1000, 1000, 3000, 1000, 1);
  put<TCircle>(5000, 5000, 1000);
  put<TArc>(5000, 5000, 1000, 300, 1200);
  put<TText>(6000, 5000, 0, 35, "T");
  put<TPatternLine>(ShapeKind::DashedLine, 6000, 5000, 7000, 5000);
  PickCandidate list[pickListCapacity];
  const int n = drawing.collectEndCandidates(GetParam().click, list);
  ASSERT_EQ(n, int(GetParam().expected.size()));
  for (int k = 0; k < n; ++k) {
    EXPECT_EQ(list[k].slot, GetParam().expected[k].first) << k;
    EXPECT_EQ(list[k].value, GetParam().expected[k].second) << k;
  }
}

// At (6000, 5000) only the circle answers, with direction 0, because the arc covers 30 to 120
// degrees. At (5707, 4293), 707 right of and 707 above the centre, the direction is 45 degrees, so
// circle and arc both give 450.
INSTANTIATE_TEST_SUITE_P(
    Cases, EndCandidateTest,
    ::testing::Values(CandidateCase{"line_end_1", {1100, 1000}, {{0, 1}}},
                      CandidateCase{"line_end_2", {2950, 1000}, {{0, 2}}},
                      CandidateCase{"circle_due_east", {6000, 5000}, {{1, 0}}},
                      CandidateCase{"circle_and_arc", {5707, 4293}, {{1, 450}, {2, 450}}},
                      CandidateCase{"nothing_near", {8000, 8000}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawingTableTest, EndCandidatesNeverOverrunTheList) {
  // All 60 lines match the click, more than the list may hold, so the limit is what ends the
  // collection. The array of 70 has room beyond that limit to show a stray write as a changed -7.
  for (int i = 0; i < 60; ++i) put<TLine>(1000, 1000, 3000, 1000, 1);
  PickCandidate list[70];
  for (auto& entry : list) entry = {-7, -7};

  EXPECT_EQ(drawing.collectEndCandidates({1000, 1000}, list), pickListCapacity);
  EXPECT_EQ(list[pickListCapacity - 1].slot, pickListCapacity - 1);
  EXPECT_EQ(list[pickListCapacity].slot, -7);

  for (auto& entry : list) entry = {-7, -7};
  // A smaller limit passed by the caller is kept to in the same way: three entries are written and
  // the fourth stays untouched.
  EXPECT_EQ(drawing.collectEndCandidates({1000, 1000}, list, 3), 3);
  EXPECT_EQ(list[3].slot, -7);
}

// The oblique line (2000, 3000)-(6000, 5000), clicked at (9250, 3700), which is pixel (370, 148).
struct LineUpCase {
  const char* name;
  Point p1, p2;
  // The reply to the question how to measure: 1 horizontally, 2 vertically, 3 along the line. The
  // first two rows reply 3 and expect 1 and 2, so a reply used for a straight line would show up.
  std::int16_t answer;
  std::int16_t orientation;
  int questions;
  Point dimStart, dimEnd;
};

class LineUpTest : public DrawingTableTest, public ::testing::WithParamInterface<LineUpCase> {};

// A horizontal or vertical line settles its own orientation; only an oblique one asks, at the
// click converted to pixels: 9250 / 25 = 370 and 3700 / 25 = 148. The layout is then drawn on a
// surface that must be taken once and given back.
TEST_P(LineUpTest, OrientationAndFirstLayoutAreDrawnAtOnce) {
  const LineUpCase& c = GetParam();
  canvas.lineUpAnswer = c.answer;
  const std::int16_t i = drawing.addLinearDimension(c.p1, c.p2);
  drawing.applyLineUp(i, {9250, 3700}, canvas.lineUpQuestion());

  ASSERT_NE(drawing.shapeAt(i), nullptr);
  const auto& line = static_cast<const TLine&>(*drawing.shapeAt(i));
  EXPECT_EQ(line.orientation, c.orientation);
  EXPECT_EQ(canvas.lineUpQuestions, c.questions);
  if (c.questions) {
    EXPECT_EQ(canvas.askedPixelX, 370);
    EXPECT_EQ(canvas.askedPixelY, 148);
  }
  EXPECT_EQ(line.hasDimension, 1);
  EXPECT_EQ(line.dimStart, c.dimStart);
  EXPECT_EQ(line.dimEnd, c.dimEnd);

  // Drawn at once in the canvas's own pen, under the screen mapping, and given back.
  const auto calls = canvas.surface.calls;
  // Stops the test here, since front() on an empty list is undefined.
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.front().op, "setMapMode");
  const auto primitives = canvas.surface.primitives();
  // The dimension line comes first, then its two extension lines.
  ASSERT_EQ(primitives.size(), 3u);
  EXPECT_EQ(primitives[0].args,
            (std::vector<int>{c.dimStart.x, c.dimStart.y, c.dimEnd.x, c.dimEnd.y}));
  for (const auto& call : calls) EXPECT_NE(call.op, "selectPen");
  for (const auto& call : primitives) {
    EXPECT_EQ(call.pen, Pen{});
    EXPECT_EQ(call.mix, MixMode::Copy);
  }
  EXPECT_EQ(canvas.surfacesTaken, 1);
  EXPECT_EQ(canvas.surfacesHeld(), 0);
  EXPECT_EQ(canvas.lastReleased, &canvas.surface);
}

// The first layout lies 580 units off the line. Horizontally that is measured from the upper end,
// 3000 - 580 = 2420, vertically from the left one, 2000 - 580 = 1420. Aligned, the 580 run at
// right angles to the slope of 4000 by 2000, a shift of 259 right and 519 up, so (2000, 3000)
// gives (2259, 2481).
INSTANTIATE_TEST_SUITE_P(
    Cases, LineUpTest,
    ::testing::Values(
        LineUpCase{"horizontal_not_asked",
                   {6000, 3080},
                   {2000, 3080},
                   3,
                   1,
                   0,
                   {2000, 2500},
                   {6000, 2500}},
        LineUpCase{
            "vertical_not_asked", {3080, 2000}, {3080, 6000}, 3, 2, 0, {2500, 6000}, {2500, 2000}},
        LineUpCase{
            "oblique_horizontal", {2000, 3000}, {6000, 5000}, 1, 1, 1, {2000, 2420}, {6000, 2420}},
        LineUpCase{
            "oblique_vertical", {2000, 3000}, {6000, 5000}, 2, 2, 1, {1420, 5000}, {1420, 3000}},
        LineUpCase{
            "oblique_aligned", {2000, 3000}, {6000, 5000}, 3, 3, 1, {2259, 2481}, {6259, 4481}}),
    [](const auto& info) { return std::string(info.param.name); });

// With nobody to ask, an oblique line falls back to the vertical orientation and gets the same
// place as the oblique_vertical case above. The layout must work without canvas services and
// simply draws nothing.
TEST_F(DrawingTableTest, ObliqueLineWithoutCanvasIsDimensionedVertically) {
  drawing.setCanvasServices(nullptr);
  const std::int16_t i = drawing.addLinearDimension({2000, 3000}, {6000, 5000});
  drawing.applyLineUp(i, {9250, 3700});
  ASSERT_NE(drawing.shapeAt(i), nullptr);
  const auto& line = static_cast<const TLine&>(*drawing.shapeAt(i));
  EXPECT_EQ(line.orientation, verticalDimension);
  EXPECT_EQ(line.dimStart, (Point{1420, 5000}));
  EXPECT_EQ(canvas.lineUpQuestions, 0);
  EXPECT_EQ(canvas.surfacesTaken, 0);
}

// The first layout of a curve does not follow the click. The circle is clicked due east but gets
// 45 degrees; the arc from 30 to 120 degrees is clicked at 90 but gets its middle, 75 degrees,
// which ends at (5259, 4034).
TEST_F(DrawingTableTest, FirstLayoutsOfCurvesAndAngles) {
  TCircle& circle = put<TCircle>(5000, 5000, 1000);
  TArc& arc = put<TArc>(5000, 5000, 1000, 300, 1200);
  put<TText>(100, 100, 0, 35, "T");

  drawing.applyLineUp(0, {6000, 5000}, canvas.lineUpQuestion());
  EXPECT_EQ(circle.diameterDirection, 450);
  EXPECT_EQ(drawn(canvas.surface), (Lines{"polyline 4293 5707 5707 4293"}));

  canvas.surface.clear();
  drawing.applyLineUp(1, {5000, 4000}, canvas.lineUpQuestion());
  EXPECT_EQ(arc.requestedDirection, 750);
  EXPECT_EQ(drawn(canvas.surface), (Lines{"polyline 5000 5000 5259 4034"}));

  canvas.surface.clear();
  drawing.applyLineUp(2, {100, 100}, canvas.lineUpQuestion());
  // Still the two surfaces taken for circle and arc: a text has nothing to lay out and must not
  // take one.
  EXPECT_EQ(canvas.surfacesTaken, 2);

  canvas.surface.clear();
  // An angle needs no applyLineUp: adding it already lays it out and draws the arc and both rays,
  // which run 170 past the radius of 1000.
  const std::int16_t angle = rightAngle();
  EXPECT_EQ(angle, 3);
  EXPECT_EQ(angleAt(angle).hasDimension, 1);
  EXPECT_EQ(drawn(canvas.surface),
            (Lines{"arc 2000 2000 4000 4000 4000 3000 3000 2000", "polyline 3000 3000 4170 3000",
                   "polyline 3000 3000 3000 1830"}));
  EXPECT_EQ(canvas.surfacesHeld(), 0);
}

// A first terminator is drawn over the picture as it is. Replacing one needs a repaint, since the
// old mark cannot be removed by drawing more, and asking for the same kind again must cost neither
// a surface nor a repaint.
TEST_F(DrawingTableTest, TerminatorsAreDrawnOnceAndReplacedWithARepaint) {
  dimensionedLine({1000, 2000}, {3000, 2000});

  drawing.setTerminator(0, 1, insideArrow);
  EXPECT_EQ(drawn(canvas.surface), (Lines{"polygon 1000 2000 1240 1945 1240 2055"}));
  EXPECT_EQ(canvas.repaints, 0);

  // The same kind again: nothing at all.
  canvas.surface.clear();
  drawing.setTerminator(0, 1, insideArrow);
  EXPECT_TRUE(canvas.surface.calls.empty());
  EXPECT_EQ(canvas.surfacesTaken, 1);
  EXPECT_EQ(canvas.repaints, 0);

  // Another kind: the old one is erased by a repaint, the new one drawn.
  drawing.setTerminator(0, 1, dotWithTail);
  EXPECT_EQ(canvas.repaints, 1);
  EXPECT_EQ(drawn(canvas.surface),
            (Lines{"ellipse 950 1950 1060 2060", "polyline 1000 2000 250 2000"}));

  // Any end other than 1 is end 2.
  canvas.surface.clear();
  drawing.setTerminator(0, 7, outsideArrow);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  const TShape& shape = *drawing.shapeAt(0);
  EXPECT_EQ(shape.arrow2Shown, 1);
  EXPECT_EQ(shape.arrow2Kind, outsideArrow);
  EXPECT_EQ(shape.arrow1Kind, dotWithTail);
  EXPECT_EQ(drawn(canvas.surface),
            (Lines{"polygon 3000 2000 3240 1945 3240 2055", "polyline 3000 2000 3750 2000"}));
  // Still the one repaint from before: end 2 had no terminator, so there was nothing to erase.
  EXPECT_EQ(canvas.repaints, 1);
  EXPECT_EQ(canvas.surfacesHeld(), 0);
}

// Unlike a linear dimension, where only the mark is drawn, an angle draws arc and rays again along
// with it. The surface is cleared first because adding the angle has already drawn them once.
TEST_F(DrawingTableTest, AngleTerminatorRedrawsTheArcWithTheArrow) {
  const std::int16_t angle = rightAngle();
  canvas.surface.clear();
  drawing.setTerminator(angle, 1, insideArrow);
  EXPECT_EQ(drawn(canvas.surface),
            (Lines{"arc 2000 2000 4000 4000 4000 3000 3000 2000", "polyline 3000 3000 4170 3000",
                   "polyline 3000 3000 3000 1830", "polygon 4000 3000 4027 2767 3917 2767"}));
}

// Texts and pattern lines carry no dimension, so the call must return before it changes the shape
// or takes a surface.
TEST_F(DrawingTableTest, FiguresWithoutDimensionsTakeNoTerminator) {
  put<TText>(100, 100, 0, 35, "T");
  put<TPatternLine>(ShapeKind::DashDotLine, 0, 0, 1000, 0);
  drawing.setTerminator(0, 1, insideArrow);
  drawing.setTerminator(1, 2, insideArrow);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  EXPECT_EQ(drawing.shapeAt(0)->arrow1Shown, 0);
  ASSERT_NE(drawing.shapeAt(1), nullptr);
  EXPECT_EQ(drawing.shapeAt(1)->arrow2Shown, 0);
  EXPECT_EQ(canvas.surfacesTaken, 0);
  EXPECT_EQ(canvas.repaints, 0);
}

// What counts is the placement, not the exact click: 0 is between the ends, 2 beyond end 2. (2100,
// 520) is again between the ends, so the number stays centred at x 2000 and nothing is drawn. The
// line of 2000 units reads 20, and the number keeps 50 units from the dimension line, or from its
// end at 3000 when it moves outside.
TEST_F(DrawingTableTest, NumberIsDrawnAndMovedWithARepaint) {
  TLine& line = put<TLine>(1000, 1000, 3000, 1000, 1);
  giveDimension(line, {1000, 500}, {3000, 500});

  drawing.placeDimensionText(0, {2000, 500});
  EXPECT_EQ(line.textPlacement, 0);
  EXPECT_EQ(drawn(canvas.surface), (Lines{"textOut 2000 450 \"20\""}));
  EXPECT_EQ(canvas.repaints, 0);

  // The same placement again: nothing drawn.
  canvas.surface.clear();
  drawing.placeDimensionText(0, {2100, 520});
  EXPECT_TRUE(canvas.surface.calls.empty());
  EXPECT_EQ(canvas.repaints, 0);

  // Beyond end 2: the old number is erased by a repaint.
  drawing.placeDimensionText(0, {3500, 500});
  EXPECT_EQ(line.textPlacement, 2);
  EXPECT_EQ(canvas.repaints, 1);
  EXPECT_EQ(drawn(canvas.surface), (Lines{"textOut 3050 450 \"20\""}));
  EXPECT_EQ(canvas.surfacesHeld(), 0);
}

// The order of calls matters: applyLineUp, or another layout, has to come first. Without a
// dimension line the number is neither stored as shown nor drawn.
TEST_F(DrawingTableTest, NumberNeedsADimensionLine) {
  TLine& line = put<TLine>(1000, 1000, 3000, 1000, 1);
  drawing.placeDimensionText(0, {2000, 1000});
  EXPECT_EQ(line.textShown, 0);
  EXPECT_EQ(canvas.surfacesTaken, 0);
  EXPECT_EQ(canvas.repaints, 0);
}

TEST_F(DrawingTableTest, CyclePrefixRepaints) {
  TLine& line = dimensionedLine({1000, 500}, {3000, 500});
  drawing.cyclePrefix(0);
  EXPECT_EQ(line.prefixChar, squarePrefix);
  EXPECT_EQ(canvas.repaints, 1);
}

// The surface starts in XOR mode to prove that showGrabbed switches to plain copying, so the
// grabbed dimension appears in the drag pen itself whatever is underneath.
TEST_F(DrawingTableTest, GrabbedDimensionIsShownInTheDragPen) {
  const std::int16_t i = drawing.addLinearDimension({6000, 3080}, {2000, 3080});
  drawing.applyLineUp(i, {0, 0}, canvas.lineUpQuestion());
  TCircle& circle = put<TCircle>(5000, 5000, 1000);
  drawing.applyLineUp(1, {0, 0}, canvas.lineUpQuestion());

  RecordingSurface dc;
  dc.setMixMode(MixMode::XorPen);
  const Pen dragPen{PenStyle::Dotted, 7, rgb(0, 0, 0)};
  drawing.showGrabbed(dc, i, {4000, 2500}, dragPen);
  // Grabbing also records which end is held: the lower-left end turns the circle's direction from
  // 450 to 2250, although the line drawn is the same.
  drawing.showGrabbed(dc, 1, {4293, 5707}, dragPen);  // the lower-left end, direction 2250

  EXPECT_EQ(drawn(dc), (Lines{"polyline 2000 2500 6000 2500", "polyline 2000 3080 2000 2330",
                              "polyline 6000 3080 6000 2330", "polyline 4293 5707 5707 4293"}));
  for (const auto& call : dc.primitives()) {
    EXPECT_EQ(call.pen, dragPen);
    EXPECT_EQ(call.mix, MixMode::Copy);
  }
  EXPECT_EQ(circle.diameterDirection, 2250);
}

// A drag draws the dimension at its old place and then at the new one, straight on the given
// surface. When the pointer changes nothing it draws nothing, since an extra pass in XOR mode
// would alter the picture.
class DragTest : public DrawingTableTest {
 protected:
  RecordingSurface dc;
  // In XOR mode drawing a figure a second time undoes the first, so old and new position must both
  // be drawn in it.
  void expectXor() {
    for (const auto& call : dc.primitives()) EXPECT_EQ(call.mix, MixMode::XorPen) << call.op;
  }
};

TEST_F(DragTest, LinearDimensionFollowsThePointer) {
  const std::int16_t i = drawing.addLinearDimension({2000, 3080}, {6000, 3080});
  drawing.applyLineUp(i, {0, 0}, canvas.lineUpQuestion());
  drawing.setTerminator(i, 1, insideArrow);
  ASSERT_NE(drawing.shapeAt(i), nullptr);
  TLine& line = static_cast<TLine&>(*drawing.shapeAt(i));

  // The first layout put the line at y 3080 - 580 = 2500, so this pointer asks for the offset it
  // already has.
  drawing.dragDimension(dc, i, {4000, 2500});  // through the line as it is
  EXPECT_TRUE(dc.calls.empty());

  drawing.dragDimension(dc, i, {4000, 2300});
  // The offset is signed and taken from the figure: 2300 - 3080 = -780, negative for above.
  EXPECT_EQ(line.offset, -780);
  EXPECT_EQ(drawn(dc), (Lines{"polyline 2000 2500 6000 2500", "polyline 2000 3080 2000 2330",
                              "polyline 6000 3080 6000 2330", "polyline 2000 2300 6000 2300",
                              "polyline 2000 3080 2000 2130", "polyline 6000 3080 6000 2130"}));
  expectXor();
  // The arrow is not drawn during the drag, but its corners must move along, or the next full
  // drawing would show it at the old height. The new ones lie 55 to either side of y 2300.
  EXPECT_EQ(line.arrow1Corners[0], (Point{2240, 2245}));
  EXPECT_EQ(line.arrow1Corners[1], (Point{2240, 2355}));
}

// The orientation is set, so all that is missing is the first layout. A drag must not make up for
// it: neither hasDimension nor the offset may change.
TEST_F(DragTest, LinearDimensionWithoutLayoutIsNotLaidOut) {
  TLine& line = put<TLine>(2000, 3080, 6000, 3080, 1);
  line.orientation = horizontalDimension;
  drawing.dragDimension(dc, 0, {4000, 2300});
  EXPECT_TRUE(dc.primitives().empty());
  EXPECT_EQ(line.hasDimension, 0);
  EXPECT_EQ(line.offset, 0);
}

// Only the direction from the centre counts, not the distance. Straight above gives 900 and a
// diameter from y 4000 to 6000; a pointer at another height on the same slope changes nothing.
TEST_F(DragTest, DiameterTurnsAboutTheCentre) {
  TCircle& circle = put<TCircle>(5000, 5000, 1000);
  drawing.applyLineUp(0, {0, 0}, canvas.lineUpQuestion());

  drawing.dragDimension(dc, 0, {5000, 3000});  // straight above the centre
  EXPECT_EQ(drawn(dc), (Lines{"polyline 4293 5707 5707 4293", "polyline 5000 4000 5000 6000"}));
  expectXor();
  EXPECT_EQ(circle.textAngle, 900);
  EXPECT_EQ(circle.diameterDirection, 900);

  dc.clear();
  drawing.dragDimension(dc, 0, {5000, 3500});  // the same slope
  EXPECT_TRUE(dc.calls.empty());
}

TEST_F(DragTest, RadiusSwingsOnlyWithinTheArc) {
  TArc& arc = put<TArc>(5000, 5000, 1000, 300, 1200);
  drawing.applyLineUp(0, {0, 0}, canvas.lineUpQuestion());

  drawing.dragDimension(dc, 0, {5259, 4034});  // direction 750, where it already is
  EXPECT_TRUE(dc.calls.empty());

  // 1000 right and 176 below the centre is about 10 degrees under the horizontal, so 3500. As a
  // number that is above the arc's end of 1200 and is cut to it. The request is kept as it came,
  // and radiusDirectionTenths gives the direction within the arc that is drawn.
  drawing.dragDimension(dc, 0, {6000, 5176});  // direction 3500 clamps to 1200
  EXPECT_EQ(drawn(dc), (Lines{"polyline 5000 5000 5259 4034", "polyline 4500 4134 5000 5000"}));
  expectXor();
  EXPECT_EQ(arc.requestedDirection, 3500);
  EXPECT_EQ(arc.radiusDirectionTenths(), 1200);
}

// The new radius is the pointer's distance from the vertex, so (4500, 3000) gives 1500 and the
// rays reach 1670. As with lines, the arrow corners are worked out again though the arrow is not
// drawn.
TEST_F(DragTest, AngleRadiusFollowsThePointerButNeverBecomesZero) {
  const std::int16_t i = rightAngle();
  drawing.setTerminator(i, 1, insideArrow);
  TAngle& angle = angleAt(i);

  drawing.dragDimension(dc, i, {4500, 3000});
  EXPECT_EQ(angle.radius, 1500);
  EXPECT_EQ(drawn(dc),
            (Lines{"arc 2000 2000 4000 4000 4000 3000 3000 2000", "polyline 3000 3000 4170 3000",
                   "polyline 3000 3000 3000 1830", "arc 1500 1500 4500 4500 4500 3000 3000 1500",
                   "polyline 3000 3000 4670 3000", "polyline 3000 3000 3000 1330"}));
  expectXor();
  EXPECT_EQ(angle.arrow1Corners[0], (Point{4536, 2763}));
  EXPECT_EQ(angle.arrow1Corners[1], (Point{4426, 2763}));

  dc.clear();
  drawing.dragDimension(dc, i, {3000, 1500});  // the same radius
  // At the vertex the distance is 0, which would collapse the arc to a point, so the radius stays
  // at 1500.
  drawing.dragDimension(dc, i, {3000, 3000});  // on the vertex
  EXPECT_TRUE(dc.calls.empty());
  EXPECT_EQ(angle.radius, 1500);
}

TEST_F(DragTest, FiguresWithoutDimensionsAreNotDragged) {
  put<TText>(100, 100, 0, 35, "T");
  put<TPatternLine>(ShapeKind::DashedLine, 0, 0, 1000, 0);
  drawing.dragDimension(dc, 0, {500, 500});
  drawing.dragDimension(dc, 1, {500, 500});
  EXPECT_TRUE(dc.calls.empty());
}

// The slot's kind comes from the shape itself, so a pattern line made as dashed is stored as such.
// The return value, the shape's slotIndex and its position agree after placing.
TEST_F(DrawingTableTest, PlaceSetsSlotKindAndCount) {
  EXPECT_EQ(drawing.place(std::make_unique<TCircle>(1000, 1000, 300)), 0);
  EXPECT_EQ(drawing.place(std::make_unique<TPatternLine>(ShapeKind::DashedLine, 0, 0, 10, 0)), 1);
  EXPECT_EQ(drawing.place(std::make_unique<TText>(5, 6, 0, 35, "A")), 2);
  EXPECT_EQ(drawing.count, 3);
  const ShapeKind kinds[] = {ShapeKind::Circle, ShapeKind::DashedLine, ShapeKind::Text};
  for (int i = 0; i < 3; ++i) {
    ASSERT_NE(drawing.shapeAt(i), nullptr);
    EXPECT_EQ(drawing.slots[i].kind, kinds[i]);
    ASSERT_NE(drawing.shapeAt(i), nullptr);
    EXPECT_EQ(drawing.shapeAt(i)->slotIndex, i);
  }
}

// Both refusals return -1 and leave the count alone. No shape is tested on an empty table, so the
// refusal cannot come from a lack of room.
TEST_F(DrawingTableTest, PlaceRefusesNoShapeAndAFullTable) {
  EXPECT_EQ(drawing.place(nullptr), -1);
  EXPECT_EQ(drawing.count, 0);
  for (int i = 0; i < maxShapes; ++i)
    ASSERT_EQ(drawing.place(std::make_unique<TCircle>(0, 0, 1)), i);
  EXPECT_EQ(drawing.place(std::make_unique<TCircle>(0, 0, 1)), -1);
  EXPECT_EQ(drawing.count, maxShapes);
}

// A shape made for a computation, or a second table (an undo snapshot, a batch export),
// leaves the drawing's count alone.
TEST_F(DrawingTableTest, ShapesAndTablesOutsideTheDrawingLeaveItsCountAlone) {
  put<TLine>(0, 0, 1000, 0, 1);
  put<TCircle>(3000, 3000, 500);
  {
    // Constructing a shape must not register it anywhere; it joins a drawing only through place().
    TLine scratch(1, 2, 3, 4, 0);
    TAngle alsoScratch(0, 0, 100, 0, 0, 100);
    TDrawing other;
    other.place(std::make_unique<TLine>(5, 6, 7, 8, 1));
    EXPECT_EQ(other.count, 1);
    EXPECT_EQ(drawing.count, 2);
  }
  // Checked again after the block, because destroying the loose shapes and the second table must
  // not lower this drawing's count either.
  EXPECT_EQ(drawing.count, 2);
  EXPECT_EQ(drawing.addLinearDimension({100, 100}, {900, 100}), 2);
  EXPECT_EQ(drawing.count, 3);
}

// Two drawings held at once, each with its own canvas and number gap, lay out the same line
// by their own numbers: the shorter sheet has no room for the lower dimension, the wider gap
// lifts the number, and the finer canvas draws a thinner pen.
TEST(LayoutPerDrawingTest, DrawingsSideBySideLayOutByTheirOwnContext) {
  TDrawing tall;    // 740 x 400 pixels: 25 units per pixel, 10000 units high
  TDrawing short_;  // 1480 x 400 pixels: 12.5 units per pixel, 5000 units high
  tall.layout.fixCanvasScale(740, 400);
  // Doubling the width halves the units per pixel to 12.5, and with it the visible height: 400
  // times 12.5 is 5000.
  short_.layout.fixCanvasScale(1480, 400);
  short_.layout.textGap = 10 * unitFactor;  // as "/p:10" gives
  for (TDrawing* d : {&tall, &short_}) {
    d->place(std::make_unique<TLine>(2000, 3000, 6000, 3000, 1));
    // Chosen to fit only the taller sheet: 580 above it is 5020 and 580 below it 6180, both past
    // the short sheet's 5000, while the line at 3000 fits on either.
    d->place(std::make_unique<TLine>(2000, 5600, 6000, 5600, 1));
    d->loadedCount = d->count;
  }
  // Interleaved, so that neither finds the other's numbers in place.
  for (std::int16_t i : {0, 1})
    for (TDrawing* d : {&tall, &short_}) d->applyLineUp(i, d->shapeAt(i)->anchor);
  // Comes after all the layouts, since a number needs its dimension line.
  for (TDrawing* d : {&tall, &short_}) d->placeDimensionText(0, {4000, 2400});

  const TShape& tallLine = *tall.shapeAt(0);
  const TShape& shortLine = *short_.shapeAt(0);
  EXPECT_EQ(tallLine.dimStart.y, 2420);
  EXPECT_EQ(shortLine.dimStart.y, 2420);
  // The gap is taken off the dimension line's height: 2420 - 50 = 2370 with the usual gap and 2420
  // - 100 = 2320 with the wider one.
  EXPECT_EQ(tallLine.textPos, (Point{4000, 2370}));
  EXPECT_EQ(shortLine.textPos, (Point{4000, 2320}));
  // 5600 - 580 lies on the tall sheet and below the short one, on either side.
  EXPECT_EQ(tall.shapeAt(1)->hasDimension, 1);
  EXPECT_EQ(tall.shapeAt(1)->dimStart.y, 5020);
  // With no room on either side the dimension is left out altogether instead of being placed off
  // the sheet.
  EXPECT_EQ(short_.shapeAt(1)->hasDimension, 0);

  RecordingSurface tallSurface, shortSurface;
  tall.drawAll(tallSurface, Dimensions::Drawn);
  short_.drawAll(shortSurface, Dimensions::Drawn);
  // The pen is one pixel wide in drawing units: 25 on the tall sheet, and 12.5 cut to 12 on the
  // short one.
  EXPECT_EQ(tallSurface.primitives().front().pen.width, 25);
  EXPECT_EQ(shortSurface.primitives().front().pen.width, 12);
}

}  // namespace
