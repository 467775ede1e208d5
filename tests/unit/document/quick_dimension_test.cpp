// The one-gesture dimension against the seven tools' operations: every gesture of the table
// leaves records byte for byte equal to the operations a pupil would play by hand with the
// expected choices (orientation, terminators, number click, prefix).
#include "document/quick_dimension.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "document/check/checked_table.h"
#include "document/check/legibility.h"
#include "document/drawing_snapshot.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "table_fixture.h"

namespace {

constexpr std::int16_t noAnswer = 0, horizontal = 1, vertical = 2, aligned = 3;
constexpr std::int16_t inside = 1, outside = 2;

// The table fixture with its filling helper open to the gestures' builders.
class Table : public TableTest {
 public:
  using TableTest::put;
};

struct Gesture {
  std::string name;
  std::function<void(Table&)> build;  // the figure under test goes last
  Point release;
  std::int16_t answer;       // the orientation the line-up is answered with
  std::int16_t terminators;  // the kind at each end (a radius: its end on the arc only)
  std::int16_t placement;    // where the number must end up
};

class QuickDimensionTest : public Table, public ::testing::WithParamInterface<Gesture> {
 protected:
  // The copy of the table a pupil works on with the seven tools.
  std::unique_ptr<TDrawing> copy() {
    auto other = std::make_unique<TDrawing>(drawing.layout);
    DrawingData data;
    restoreSnapshot(takeSnapshot(drawing, data), *other, data);
    return other;
  }
  static std::vector<unsigned char> records(const TDrawing& d) {
    return takeSnapshot(d, DrawingData{}).records;
  }
};

// The sequence played by hand: line-up, grab at the dimension line's end and one drag,
// terminators, a Length click where the number is wanted, prefix clicks.
void playByHand(TDrawing& d, std::int16_t i, const Gesture& g, Point numberClick,
                std::uint8_t prefix, bool radius) {
  RecordingSurface dc;
  d.applyLineUp(i, g.release, [&](Point) { return g.answer; });
  d.showGrabbed(dc, i, d.shapeAt(i)->dimEnd, Pen{PenStyle::Dotted, 1, rgb(0, 0, 0)});
  d.dragDimension(dc, i, g.release);
  const TShape& s = *d.shapeAt(i);
  if (radius) {
    d.setTerminator(i, s.dimEnd == s.anchor ? 1 : 2, g.terminators);
  } else {
    d.setTerminator(i, 1, g.terminators);
    d.setTerminator(i, 2, g.terminators);
  }
  d.placeDimensionText(i, numberClick);
  for (int k = 0; k < 4 && d.shapeAt(i)->prefixChar != prefix; ++k) d.cyclePrefix(i);
}

TEST_P(QuickDimensionTest, GivesWhatTheToolsGive) {
  const Gesture& g = GetParam();
  g.build(*this);
  drawing.loadedCount = drawing.count;
  const std::int16_t figure = std::int16_t(drawing.count - 1);
  const ShapeKind kind = drawing.slots[figure].kind;
  auto byHand = copy();
  const bool pattern = kind == ShapeKind::DashedLine || kind == ShapeKind::DashDotLine;

  RecordingSurface dc;
  const std::int16_t i = makeQuickDimension(drawing, figure, g.release, dc);
  ASSERT_EQ(i, pattern ? drawing.count - 1 : figure);
  const TShape& made = *drawing.shapeAt(i);
  EXPECT_EQ(made.textPlacement, g.placement);
  EXPECT_EQ(made.textShown, 1);

  std::int16_t handSlot = figure;
  if (pattern) {
    const auto& line = static_cast<const TPatternLine&>(*byHand->shapeAt(figure));
    handSlot = byHand->addLinearDimension(line.anchor, line.endPoint);
  }
  // The number click that gives the wanted placement on the hand-made dimension line.
  const std::uint8_t prefix = kind == ShapeKind::Circle ? diameterPrefix
                              : kind == ShapeKind::Arc  ? radiusPrefix
                                                        : 0;
  Point click = made.textPos;
  for (const NumberClick& c : numberClicks(drawing, i)) {
    if (c.placement == g.placement) click = c.click;
  }
  playByHand(*byHand, handSlot, g, click, prefix, kind == ShapeKind::Arc);
  EXPECT_EQ(records(drawing), records(*byHand));
  // The placement chosen is one the teacher's check finds nothing to say about.
  for (const CheckFinding& f :
       legibilityFindings(readForCheck(drawing), drawing.layout.dimTextHeight)) {
    EXPECT_NE(f.pupilSlot, std::optional<int>(i)) << int(f.problem);
  }
  EXPECT_EQ(made.prefixChar, prefix);
}

void line(Table& t, Point a, Point b) { t.put<TLine>(a.x, a.y, b.x, b.y, std::int16_t(1)); }

const Gesture gestures[] = {
    {"horizontal_line_released_above",
     [](Table& t) {
       line(t, {2000, 5000}, {12000, 5000});
     },
     {7000, 4000},
     noAnswer,
     inside,
     NumberPlacement::Middle},
    {"horizontal_line_released_below",
     [](Table& t) {
       line(t, {2000, 5000}, {12000, 5000});
     },
     {7000, 6500},
     noAnswer,
     inside,
     NumberPlacement::Middle},
    {"short_line_gets_outside_arrows",
     [](Table& t) {
       line(t, {2000, 8000}, {2500, 8000});
     },
     {2250, 7000},
     noAnswer,
     outside,
     NumberPlacement::Middle},
    {"slanted_left_of_both_ends_is_vertical",
     [](Table& t) {
       line(t, {3000, 6000}, {6000, 9000});
     },
     {2000, 11500},
     vertical,
     inside,
     NumberPlacement::Middle},
    {"slanted_right_of_both_ends_is_vertical",
     [](Table& t) {
       line(t, {3000, 6000}, {6000, 9000});
     },
     {7500, 11500},
     vertical,
     inside,
     NumberPlacement::Middle},
    {"slanted_above_both_ends_is_horizontal",
     [](Table& t) {
       line(t, {3000, 6000}, {6000, 9000});
     },
     {4500, 5000},
     horizontal,
     inside,
     NumberPlacement::Middle},
    {"slanted_between_the_ends_is_aligned",
     [](Table& t) {
       line(t, {3000, 6000}, {6000, 9000});
     },
     {5000, 7000},
     aligned,
     inside,
     NumberPlacement::Middle},
    {"slanted_corner_region_is_vertical",
     [](Table& t) {
       line(t, {3000, 6000}, {6000, 9000});
     },
     {2000, 5000},
     vertical,
     inside,
     NumberPlacement::Middle},
    {"circle_diameter",
     [](Table& t) { t.put<TCircle>(14000, 8000, 1500); },
     {16500, 8000},
     noAnswer,
     inside,
     NumberPlacement::BeyondEnd},
    {"small_circle_outside_arrows",
     [](Table& t) { t.put<TCircle>(14000, 8000, 300); },
     {15000, 7000},
     noAnswer,
     outside,
     NumberPlacement::BeyondEnd},
    {"arc_radius_single_arrow",
     [](Table& t) { t.put<TArc>(14000, 7000, 2000, 0, 900); },
     {15500, 5500},
     noAnswer,
     inside,
     NumberPlacement::Middle},
    {"dashed_line_gets_a_free_dimension",
     [](Table& t) { t.put<TPatternLine>(ShapeKind::DashedLine, 2000, 9000, 8000, 9000); },
     {5000, 8000},
     noAnswer,
     inside,
     NumberPlacement::Middle},
    {"number_moves_off_a_figure_line",
     [](Table& t) {
       line(t, {6900, 3000}, {7100, 3800});  // just where the middle number would stand
       line(t, {2000, 5000}, {12000, 5000});
     },
     {7000, 4000},
     noAnswer,
     inside,
     NumberPlacement::BeyondEnd},
};

INSTANTIATE_TEST_SUITE_P(Gestures, QuickDimensionTest, ::testing::ValuesIn(gestures),
                         [](const auto& info) { return info.param.name; });

class QuickPickTest : public Table {};

TEST_F(QuickPickTest, NearestOutlineWithinToleranceTiesToTheLowerSlot) {
  line(*this, {1000, 1000}, {5000, 1000});  // 0
  line(*this, {1000, 1100}, {5000, 1100});  // 1: as near to y 1050 as slot 0
  put<TCircle>(8000, 8000, 500);            // 2
  put<TArc>(12000, 5000, 1000, 0, 900);     // 3: the quarter up and right of its centre
  drawing.loadedCount = drawing.count;
  struct Case {
    Point p;
    QuickPickResult result;
    std::int16_t slot;
  };
  const Case cases[] = {
      {{3000, 1050}, QuickPickResult::Figure, 0},   {{3000, 1090}, QuickPickResult::Figure, 1},
      {{8000, 7450}, QuickPickResult::Figure, 2},   {{8000, 8000}, QuickPickResult::Nothing, -1},
      {{12700, 4300}, QuickPickResult::Figure, 3},  {{11300, 5700}, QuickPickResult::Nothing, -1},
      {{3000, 2000}, QuickPickResult::Nothing, -1},
  };
  for (const Case& c : cases) {
    const QuickPick pick = pickQuickFigure(drawing, c.p);
    EXPECT_EQ(pick.result, c.result) << c.p.x << ", " << c.p.y;
    EXPECT_EQ(pick.slot, c.slot) << c.p.x << ", " << c.p.y;
  }
}

TEST_F(QuickPickTest, AFigureWithItsDimensionIsNotPickedAgain) {
  line(*this, {2000, 5000}, {12000, 5000});
  put<TPatternLine>(ShapeKind::DashedLine, 2000, 9000, 8000, 9000);
  drawing.loadedCount = drawing.count;
  RecordingSurface dc;
  makeQuickDimension(drawing, 0, {7000, 4000}, dc);
  makeQuickDimension(drawing, 1, {5000, 8000}, dc);
  EXPECT_EQ(pickQuickFigure(drawing, {5000, 5000}).result, QuickPickResult::AlreadyDimensioned);
  EXPECT_EQ(pickQuickFigure(drawing, {5000, 9000}).result, QuickPickResult::AlreadyDimensioned);
}

TEST_F(QuickPickTest, AFullTableTakesNoDimensionOfADashedLine) {
  put<TPatternLine>(ShapeKind::DashedLine, 2000, 9000, 8000, 9000);
  drawing.loadedCount = drawing.count;
  while (drawing.count < maxShapes) line(*this, {100, 100}, {200, 100});
  RecordingSurface dc;
  EXPECT_EQ(makeQuickDimension(drawing, 0, {5000, 8000}, dc), -1);
  EXPECT_EQ(drawing.count, maxShapes);
}

// Where every placement has a legibility problem the number stays at the middle.
TEST_F(QuickPickTest, NoLegiblePlacementKeepsTheMiddle) {
  line(*this, {2000, 5000}, {12000, 5000});
  // A free vertical dimension whose line crosses wherever the new dimension line goes.
  const std::int16_t crossing = drawing.addLinearDimension({7000, 1000}, {7000, 9000});
  drawing.applyLineUp(crossing, {7000, 1000}, [](Point) { return vertical; });
  drawing.loadedCount = 1;
  RecordingSurface dc;
  makeQuickDimension(drawing, 0, {7000, 4000}, dc);
  EXPECT_EQ(drawing.shapeAt(0)->textPlacement, NumberPlacement::Middle);
  bool crossingFound = false;
  for (const CheckFinding& f :
       legibilityFindings(readForCheck(drawing), drawing.layout.dimTextHeight)) {
    crossingFound |= f.problem == LegibilityProblem::DimensionLinesCross;
  }
  EXPECT_TRUE(crossingFound);
}

TEST(QuickLineUpAnswerTest, RegionsOfTheRelease) {
  const Point a{3000, 10000}, b{6000, 13000};
  EXPECT_EQ(quickLineUpAnswer(a, b, {2999, 11000}), vertical);
  EXPECT_EQ(quickLineUpAnswer(a, b, {6001, 11000}), vertical);
  EXPECT_EQ(quickLineUpAnswer(a, b, {4000, 9999}), horizontal);
  EXPECT_EQ(quickLineUpAnswer(a, b, {4000, 13001}), horizontal);
  EXPECT_EQ(quickLineUpAnswer(a, b, {3000, 10000}), aligned);  // on an end: inside
  EXPECT_EQ(quickLineUpAnswer(a, b, {2000, 9000}), vertical);  // both regions: x first
}

}  // namespace

namespace {

// A plate with a hole and a rounded corner, every figure dimensioned by the gesture alone:
// such a key has no legibility problem, and checked against itself nothing is found.
TEST_F(QuickPickTest, AKeyMadeByGesturesAloneIsLegible) {
  line(*this, {2000, 2000}, {12000, 2000});   // 0 top
  line(*this, {2000, 2000}, {2000, 8000});    // 1 left
  line(*this, {2000, 8000}, {10000, 8000});   // 2 bottom
  line(*this, {12000, 2000}, {12000, 6000});  // 3 right
  put<TArc>(10000, 6000, 2000, 2700, 3600);   // 4 the rounded corner, lower right
  put<TCircle>(5000, 5000, 1000);             // 5 the hole
  drawing.loadedCount = drawing.count;
  const Point releases[] = {{7000, 1000},  {1000, 5000},  {6000, 9000},
                            {13000, 4000}, {11800, 7800}, {6500, 3500}};
  RecordingSurface dc;
  for (std::int16_t i = 0; i < 6; ++i) {
    ASSERT_GE(makeQuickDimension(drawing, i, releases[i], dc), 0);
  }
  EXPECT_TRUE(legibilityFindings(readForCheck(drawing), drawing.layout.dimTextHeight).empty());
  const CheckMetrics metrics{drawing.layout.dimTextHeight};
  const CheckResult self = checkDimensioning(drawing, drawing, metrics);
  EXPECT_EQ(self.legibility, 0);
  EXPECT_TRUE(self.keyLegibility.empty());
  EXPECT_EQ(self.present, 6);
}

}  // namespace
