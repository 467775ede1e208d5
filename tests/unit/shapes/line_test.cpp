// The line and its linear dimension: endpoint order, orientations, side choice and retries
// at the sheet's edges, extension lines, measuring with the number's placement, dragging
// and the picking of line ends.
#include "shapes/line.h"

#include <gtest/gtest.h>

#include "platform/recording_surface.h"
#include "shape_test_support.h"

namespace {

// The starting sequence the drawing table runs on a line, with the orientation given.
TLine& startDimension(TLine& line, std::int16_t orientation, const LayoutContext& layout) {
  // The order of these calls matters. chooseSide reads the orientation and leaves an offset
  // counted from the anchor, and layoutLinearDim turns that offset into coordinates, so the ends
  // have to be sorted and the orientation set before either of them runs.
  line.orderEndpoints();
  line.orientation = orientation;
  line.chooseSide(layout.defaultDimOffset, layout);
  line.layoutLinearDim(layout);
  return line;
}

class LineTest : public CanvasTest {};

TEST_F(LineTest, SheetBounds) {
  EXPECT_TRUE(outsideSheetX(-1));
  // Zero belongs to the sheet and the upper limit does not: x runs from 0 to 18499 and y, on this
  // canvas, from 0 to 9999. Only the y check takes the canvas scale, because the visible height
  // follows from the canvas while the width is fixed.
  EXPECT_FALSE(outsideSheetX(0));
  EXPECT_FALSE(outsideSheetX(18499));
  EXPECT_TRUE(outsideSheetX(18500));
  EXPECT_TRUE(outsideSheetY(-1, layout.canvasScale));
  EXPECT_FALSE(outsideSheetY(9999, layout.canvasScale));
  EXPECT_TRUE(
      outsideSheetY(10000, layout.canvasScale));  // the 400-pixel canvas is 10000 units high
}

TEST_F(LineTest, ConstructorKeepsItsPointsWithoutADimension) {
  TLine free(5, 6, 7, 8, 0);
  EXPECT_EQ(free.anchor, (Point{5, 6}));
  EXPECT_EQ(free.endPoint, (Point{7, 8}));
  EXPECT_EQ(free.fromDrawing, 0);
  EXPECT_EQ(free.hasDimension, 0);
}

TEST_F(LineTest, OrderEndpoints) {
  const struct {
    Point p1, p2, anchor, endPoint;
  } cases[] = {
      {{500, 100}, {500, 900}, {500, 900}, {500, 100}},  // vertical: anchor is the lower end
      {{900, 100}, {500, 900}, {500, 900}, {900, 100}},  // exchanged by x
      {{500, 100}, {900, 900}, {500, 100}, {900, 900}},  // already in order
      {{500, 900}, {500, 100}, {500, 900}, {500, 100}},
  };
  for (const auto& c : cases) {
    // Ends are sorted by x, the smaller becoming the anchor. Only when both x are equal does y
    // decide, and then the larger y, the lower end on the sheet, becomes the anchor.
    TLine line(c.p1.x, c.p1.y, c.p2.x, c.p2.y, 1);
    line.orderEndpoints();
    EXPECT_EQ(line.anchor, c.anchor);
    EXPECT_EQ(line.endPoint, c.endPoint);
  }
}

// The constructor's last argument ends up in fromDrawing. With 0 there, draw still returns 1 but
// records nothing, so a caller cannot tell from the result whether a line was drawn.
TEST_F(LineTest, OnlyLinesOfTheDrawingAreDrawn) {
  RecordingSurface dc;
  TLine drawn(100, 200, 300, 400, 1);
  TLine free(100, 200, 300, 400, 0);
  EXPECT_EQ(drawn.draw(dc, layout), 1);
  EXPECT_EQ(free.draw(dc, layout), 1);
  EXPECT_EQ(dc.transcript(), "polyline 100 200 300 400\n");
}

// Expected state of one line after the starting sequence and one measuring click. The offset is
// counted from the anchor, not from the nearer end: in the vertical case the anchor is x 6000 and
// the dimension line lies 580 left of the other end, at 2000 - 580 = 1420, hence 1420 - 6000 =
// -4580.
struct OrientationCase {
  const char* name;
  std::int16_t orientation;
  Point anchor, endPoint;
  std::int16_t offset;
  Point dimStart, dimEnd, ext1End, ext2End;
  std::int16_t value, textAngle;
  std::int16_t placement, align;  // for a click at (4000, 1000)
  Point textPos;
};

// In the vertical case the ends finish exchanged, with the lower one as anchor, although
// orderEndpoints sorted them by x. The extension lines overshoot the dimension line by 170, as in
// 2420 - 170 = 2250. The aligned case applies the same 580 and 750 along the normal of a line
// about 4472 long.
TEST_F(LineTest, TheThreeOrientationsOfOneLine) {
  const OrientationCase cases[] = {
      // clang-format off
      {"horizontal", 1, {2000, 3000}, {6000, 5000}, -580, {2000, 2420}, {6000, 2420}, {2000, 2250},
       {6000, 2250}, 40, 0, 0, 6, {4000, 2370}},
      {"vertical", 2, {6000, 5000}, {2000, 3000}, -4580, {1420, 5000}, {1420, 3000}, {1250, 5000},
       {1250, 3000}, 20, 900, 2, 0, {1370, 2950}},
      {"aligned", 3, {2000, 3000}, {6000, 5000}, -580, {2259, 2481}, {6259, 4481}, {2335, 2329},
       {6335, 4329}, 45, -266, 1, 2, {2236, 2414}},
      // clang-format on
  };
  for (const auto& c : cases) {
    TLine line(2000, 3000, 6000, 5000, 1);
    startDimension(line, c.orientation, layout);
    EXPECT_EQ(line.hasDimension, 1) << c.name;
    EXPECT_EQ(line.anchor, c.anchor) << c.name;
    EXPECT_EQ(line.endPoint, c.endPoint) << c.name;
    EXPECT_EQ(line.offset, c.offset) << c.name;
    EXPECT_EQ(line.dimStart, c.dimStart) << c.name;
    EXPECT_EQ(line.dimEnd, c.dimEnd) << c.name;
    EXPECT_EQ(line.outerStart, c.dimStart) << c.name;
    EXPECT_EQ(line.outerEnd, c.dimEnd) << c.name;
    EXPECT_EQ(line.ext1End, c.ext1End) << c.name;
    EXPECT_EQ(line.ext2End, c.ext2End) << c.name;

    // One unit of value is 100 sheet units: 4000 gives 40, 2000 gives 20 and the slanted 4472
    // gives 45. The click lies 1420 from the middle of the horizontal dimension line, less than
    // half its length, and the number goes to the middle. For the other two it lies farther out
    // than half the length, and the number goes beyond the nearer end.
    EXPECT_EQ(line.measureLine(4000, 1000, layout), c.value) << c.name;
    EXPECT_EQ(line.value, c.value) << c.name;
    EXPECT_EQ(line.textAngle, c.textAngle) << c.name;
    EXPECT_EQ(line.textPlacement, c.placement) << c.name;
    EXPECT_EQ(line.textAlign, c.align) << c.name;
    EXPECT_EQ(line.textPos, c.textPos) << c.name;
    EXPECT_EQ(line.textShown, 1) << c.name;
  }
}

TEST_F(LineTest, DimensionDrawingIsTheLineAndTwoExtensionLines) {
  RecordingSurface dc;
  TLine line(2000, 3000, 6000, 5000, 1);
  // Without a dimension the call succeeds and draws nothing, so callers need not check
  // hasDimension first.
  EXPECT_EQ(line.drawLinearDim(dc), 1);
  EXPECT_TRUE(dc.calls.empty());
  startDimension(line, 1, layout);
  EXPECT_EQ(line.drawLinearDim(dc), 1);
  EXPECT_EQ(dc.transcript(),
            "polyline 2000 2420 6000 2420\n"
            "polyline 2000 3000 2000 2250\n"
            "polyline 6000 5000 6000 2250\n");
}

TEST_F(LineTest, AxisParallelLinesKeepTheirDimensionLineStraight) {
  TLine horizontal(2000, 3000, 6000, 3000, 1);
  startDimension(horizontal, 1, layout);
  // The distance from the measured line may be off by one unit, but both ends must share the same
  // coordinate exactly, or the dimension line would be drawn with a slight slant.
  EXPECT_NEAR(horizontal.dimStart.y, 2420, 1);
  EXPECT_EQ(horizontal.dimEnd.y, horizontal.dimStart.y);
  EXPECT_EQ(horizontal.dimStart.x, 2000);
  EXPECT_EQ(horizontal.dimEnd.x, 6000);

  TLine vertical(3000, 2000, 3000, 6000, 1);
  startDimension(vertical, 2, layout);
  EXPECT_EQ(vertical.anchor, (Point{3000, 6000}));
  EXPECT_NEAR(vertical.dimStart.x, 2420, 1);
  EXPECT_EQ(vertical.dimEnd.x, vertical.dimStart.x);
  EXPECT_EQ(vertical.dimStart.y, 6000);
  EXPECT_EQ(vertical.dimEnd.y, 2000);
}

struct SideCase {
  const char* name;
  std::int16_t orientation;
  Point p1, p2;
  std::int16_t offset;
  Point dimStart, dimEnd;
};

// In the first case the first try is 300 - 580 = -280, off the sheet. The other side is 800 + 580
// = 1380, which counted from the anchor at y 300 makes the offset 1080. In the second the anchor
// is at y 800, so the first try was already -1080 and its negation lands at 1880.
TEST_F(LineTest, SideChoiceTriesTheOtherSideAtTheSheetsEdge) {
  const SideCase cases[] = {
      // First try at y -280; the other side counts from the lower point.
      {"upper point first", 1, {2000, 300}, {6000, 800}, 1080, {2000, 1380}, {6000, 1380}},
      // The first try already counted from the upper point; the negation goes 1080 below.
      {"lower point first", 1, {2000, 800}, {6000, 300}, 1080, {2000, 1880}, {6000, 1880}},
      // First try at x -380; the second 580 right of the right-hand point.
      {"vertical at the left edge", 2, {200, 3000}, {600, 5000}, 580, {1180, 5000}, {1180, 3000}},
  };
  for (const auto& c : cases) {
    TLine line(c.p1.x, c.p1.y, c.p2.x, c.p2.y, 1);
    line.orderEndpoints();
    line.orientation = c.orientation;
    // Zero reports that a side was found. The offset is checked again after layoutLinearDim,
    // because that call moves it when the dimension line would leave the sheet.
    EXPECT_EQ(line.chooseSide(layout.defaultDimOffset, layout), 0) << c.name;
    EXPECT_EQ(line.offset, c.offset) << c.name;
    line.layoutLinearDim(layout);
    EXPECT_EQ(line.offset, c.offset) << c.name;
    EXPECT_EQ(line.dimStart, c.dimStart) << c.name;
    EXPECT_EQ(line.dimEnd, c.dimEnd) << c.name;
    EXPECT_EQ(line.hasDimension, 1) << c.name;
  }
}

TEST_F(LineTest, NoRoomOnEitherSideLeavesTheLineWithoutDimension) {
  TLine line(2000, 300, 6000, 9700, 1);
  line.orderEndpoints();
  line.orientation = 1;
  // Up gives 300 - 580 = -280 and down gives 9700 + 580 = 10280, both off the sheet. When both
  // sides fail, the result is the offset left in the line instead of 0.
  EXPECT_EQ(line.chooseSide(layout.defaultDimOffset, layout), -9980);
  EXPECT_EQ(line.offset, -9980);
  line.layoutLinearDim(layout);
  // The first attempt uses -9980 and the fifteenth -8860. The offset is stepped once more after
  // that attempt, so it ends 80 closer to the line than the dimStart that was tried last.
  EXPECT_EQ(line.offset, -8780);  // fifteen steps of 80 toward the line
  EXPECT_EQ(line.hasDimension, 0);
  EXPECT_EQ(line.dimStart, (Point{2000, 300 - 8860}));  // the last attempt
  EXPECT_EQ(line.ext1End, (Point{}));
  EXPECT_EQ(line.measureLine(4000, 1000, layout), -1);
  std::int16_t x1, y1, x2, y2;
  EXPECT_EQ(line.getDimLine(x1, y1, x2, y2), 0);
  EXPECT_EQ(line.hitDistance(2000, 300, true), -1);
}

TEST_F(LineTest, LayoutMovesTheOffsetTowardTheLineUntilOnTheSheet) {
  TLine line(2000, 3000, 6000, 5000, 1);
  line.orientation = 1;
  line.offset = -3100;  // y -100
  line.layoutLinearDim(layout);
  // The tries are y -100, -20 and 60, and the first one on the sheet is kept. Only the dimension
  // line has to fit: the extension line still ends at 60 - 170 = -110.
  EXPECT_EQ(line.offset, -2940);
  EXPECT_EQ(line.dimStart, (Point{2000, 60}));
  EXPECT_EQ(line.ext1End, (Point{2000, -110}));
  EXPECT_EQ(line.hasDimension, 1);

  line.offset = 0;  // zero counts as the positive side for the overshoot
  line.layoutLinearDim(layout);
  EXPECT_EQ(line.dimStart, (Point{2000, 3000}));
  EXPECT_EQ(line.ext1End, (Point{2000, 3170}));
}

// A failed layout overwrites offset and dimStart with its last attempt but leaves hasDimension,
// the extension lines and the outer ends as they were. After such a failure the fields describe
// two different positions.
TEST_F(LineTest, FailedRelayoutKeepsTheOldExtensionLines) {
  TLine line(2000, 3000, 6000, 5000, 1);
  startDimension(line, 1, layout);
  line.offset = -20000;
  line.layoutLinearDim(layout);
  EXPECT_EQ(line.offset, -18800);
  EXPECT_EQ(line.hasDimension, 1);
  EXPECT_EQ(line.dimStart.y, 3000 - 18880);
  EXPECT_EQ(line.ext1End, (Point{2000, 2250}));
  EXPECT_EQ(line.outerStart, (Point{2000, 2420}));
}

// offsetFromPoint is the inverse of the layout: a point on the dimension line gives back the
// offset that placed it, even for the aligned case, whose coordinates were rounded.
TEST_F(LineTest, OffsetFromAPointOnTheDimensionLineIsTheOffset) {
  for (std::int16_t orientation : {horizontalDimension, verticalDimension, alignedDimension}) {
    TLine line(2000, 3000, 6000, 5000, 1);
    startDimension(line, orientation, layout);
    EXPECT_EQ(line.offsetFromPoint(line.dimStart.x, line.dimStart.y), line.offset) << orientation;
    EXPECT_EQ(line.offsetFromPoint(line.dimEnd.x, line.dimEnd.y), line.offset) << orientation;
  }
  TLine line(2000, 3000, 6000, 5000, 1);
  line.orientation = 1;
  // A horizontal dimension uses only the y of the point, 3500 - 3000, and a vertical one only its
  // x, 1500 - 2000. The 9999 in the other coordinate must have no influence.
  EXPECT_EQ(line.offsetFromPoint(9999, 3500), 500);
  line.orientation = 2;
  EXPECT_EQ(line.offsetFromPoint(1500, 9999), -500);
}

TEST_F(LineTest, DraggingMovesTerminatorsAndNumberAlong) {
  TLine line(2000, 3000, 6000, 5000, 1);
  startDimension(line, 1, layout);
  line.layoutArrow(1, outsideArrow, layout);
  line.layoutArrow(2, dotWithTail, layout);
  line.measureLine(4000, 2420, layout);
  // A drag is these three calls in this order: offset from the pointer, new layout, then the
  // refresh. Neither layoutArrow nor measureLine is called again, so the terminators and the
  // number have to follow from what the line already stores. The outer ends keep their 750 beyond
  // the dimension line.
  line.offset = line.offsetFromPoint(3000, 1000);
  line.layoutLinearDim(layout);
  line.refreshAnnotation(layout);
  EXPECT_EQ(line.offset, -2000);
  EXPECT_EQ(line.dimStart, (Point{2000, 1000}));
  EXPECT_EQ(line.ext2End, (Point{6000, 830}));
  EXPECT_EQ(line.outerStart, (Point{1250, 1000}));
  EXPECT_EQ(line.outerEnd, (Point{6750, 1000}));
  EXPECT_EQ(line.arrow1Corners[0], (Point{1760, 945}));
  EXPECT_EQ(line.textPos, (Point{4000, 950}));
}

// The first call measures and returns the value. Later calls only place the number again and
// return 0. Measuring again here would give (9000 - 2000) / 100 = 70 instead of the stored 40.
TEST_F(LineTest, MeasuringOnceKeepsTheValueButMovesTheNumber) {
  TLine line(2000, 3000, 6000, 5000, 1);
  startDimension(line, 1, layout);
  EXPECT_EQ(line.measureLine(4000, 2420, layout), 40);  // the middle
  EXPECT_EQ(line.textPlacement, 0);
  EXPECT_EQ(line.textAlign, 6);
  line.dimEnd.x = 9000;                                 // a stale length must not be measured again
  EXPECT_EQ(line.measureLine(12000, 2420, layout), 0);  // beyond end 2
  EXPECT_EQ(line.value, 40);
  EXPECT_EQ(line.textPlacement, 2);
  EXPECT_EQ(line.textAlign, 0);
}

TEST_F(LineTest, MeasuringATieBeyondTheEndsPutsTheNumberAfterEnd2) {
  TLine line(2000, 3000, 6000, 5000, 1);
  startDimension(line, 1, layout);
  // The click is equally far from both ends and 2580 from the middle, more than half the length of
  // 4000. Of two equal ends the second wins here, whereas pickEnd prefers the first. The number
  // sits 50 past the end and 50 above the line.
  line.measureLine(4000, 5000, layout);
  EXPECT_EQ(line.textPlacement, 2);
  EXPECT_EQ(line.textPos, (Point{6050, 2370}));
  TLine other(2000, 3000, 6000, 5000, 1);
  startDimension(other, 1, layout);
  other.measureLine(1000, 2420, layout);
  EXPECT_EQ(other.textPlacement, 1);
  EXPECT_EQ(other.textAlign, 2);
  EXPECT_EQ(other.textPos, (Point{1950, 2370}));
}

TEST_F(LineTest, MeasuredLengthRoundsWholeMillimetres) {
  TLine line(2000, 3000, 6000, 5000, 1);
  startDimension(line, 1, layout);
  // Changing dimEnd alone shows that the value comes from the dimension line and not from the
  // line's own ends.
  line.dimEnd.x = 6049;  // 40.49 mm
  EXPECT_EQ(line.measureLine(4000, 2420, layout), 40);
  TLine longer(2000, 3000, 6000, 5000, 1);
  startDimension(longer, 1, layout);
  longer.dimEnd.x = 6050;  // 40.5 mm
  EXPECT_EQ(longer.measureLine(4000, 2420, layout), 41);
}

TEST(PickEnd, NearerEndWithinTolerance) {
  const LayoutContext layout;
  const struct {
    const char* name;
    std::int16_t px, py, x1, x2;  // the line runs along y = 0
    int end;
    std::int16_t distance;
  } cases[] = {
      {"tie picks end 1", 500, 100, 400, 600, 1, 141},
      {"tie beyond tolerance", 500, 0, 0, 1000, 0, 500},
      {"near end 1", 100, 0, 0, 1000, 1, 100},
      {"near end 2", 900, 120, 0, 1000, 2, 156},
      {"exactly the tolerance", 1200, 0, 0, 1000, 2, 200},
      {"just beyond", 1201, 0, 0, 1000, 0, 201},
  };
  for (const auto& c : cases) {
    // The start value -7 is never a distance, so the check shows that pickEnd writes the distance
    // even when it picks no end. The tolerance of 200 is inclusive: 200 still picks end 2, while
    // 201 returns 0.
    std::int16_t distance = -7;
    EXPECT_EQ(pickEnd(c.px, c.py, c.x1, 0, c.x2, 0, distance, layout), c.end) << c.name;
    EXPECT_EQ(distance, c.distance) << c.name;
  }
}

}  // namespace
