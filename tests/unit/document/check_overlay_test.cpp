// The check's overlay on the recording surface: the missing dimension drawn again from the
// key in the light pen with outlined terminators, each finding's numbered circle at the place
// chosen for it (with a leader and a dot when off its mark), the highlighted one last and
// wider, and the surface and the key left as they were.
#include "document/check/overlay.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/units.h"
#include "table_fixture.h"

namespace {

class CheckOverlayTest : public TableTest {
 protected:
  CheckOverlayTest() {
    // The key: a circle at (5000, 5000) with its diameter, an inside arrow and its number,
    // and a line with a plain dimension line.
    TCircle& circle = put<TCircle>(5000, 5000, 1000);
    circle.startDiameter();
    circle.layoutArrow(1, insideArrow, layout);
    circle.measureDiameter(5000, 5000, layout);
    TLine& line = put<TLine>(1000, 8000, 4000, 8000, 1);
    giveDimension(line, {1000, 8500}, {4000, 8500});
    setScreenMapping(dc, layout.canvasScale);  // 740 pixels across the sheet: 25 units a pixel
  }

  // A finding whose circle stands at marker (at its mark unless given).
  static CheckFinding finding(int number, Verdict verdict, std::optional<int> keySlot, Point mark,
                              std::optional<Point> marker = std::nullopt) {
    CheckFinding f;
    f.number = number;
    f.verdict = verdict;
    f.keySlot = keySlot;
    f.mark = mark;
    f.marker = marker.value_or(mark);
    return f;
  }

  static CheckResult resultOf(std::vector<CheckFinding> findings) {
    CheckResult result;
    result.sameDrawing = true;
    result.findings = std::move(findings);
    return result;
  }

  // The primitives drawn after the mapping was set.
  std::vector<RecordedCall> drawnCalls() const { return dc.primitives(); }

  RecordingSurface dc;
};

TEST_F(CheckOverlayTest, MissingDimensionIsTheKeysDimensionInTheLightPen) {
  RecordingSurface plain;
  drawing.dimPen = Pen{PenStyle::Solid, 25, rgb(0, 0, 0)};
  drawing.drawDimension(0, plain);
  const std::vector<std::string> keyDimension = drawn(plain);
  ASSERT_FALSE(keyDimension.empty());

  drawCheckOverlay(dc, drawing, resultOf({finding(1, Verdict::Missing, 0, {5000, 5000})}));

  const std::vector<RecordedCall> calls = drawnCalls();
  const std::vector<std::string> lines = drawn(dc);
  ASSERT_EQ(lines.size(), keyDimension.size() + 2);  // the ghost, the circle, its number
  for (std::size_t i = 0; i < keyDimension.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(lines[i], keyDimension[i]);
    EXPECT_EQ(calls[i].pen.colour, checkGhostColour);
    EXPECT_EQ(calls[i].pen.width, 25);        // one pixel
    EXPECT_NE(calls[i].brush, Brush::Black);  // the terminator outlined, not filled black
    if (calls[i].op == "textOut") {
      EXPECT_EQ(calls[i].textColour, checkGhostColour);
    }
  }
  EXPECT_EQ(drawing.dimPen, (Pen{PenStyle::Solid, 25, rgb(0, 0, 0)})) << "the key's pen is back";
}

TEST_F(CheckOverlayTest, EveryFindingNumberedInItsCircleWithLeaderWhenMoved) {
  drawCheckOverlay(
      dc, drawing,
      resultOf({finding(1, Verdict::Wrong, 1, {2500, 8500}),
                finding(2, Verdict::Twice, std::nullopt, {9000, 3000}, Point{9000, 2000}),
                finding(123, Verdict::Extra, std::nullopt, {4000, 4000})}));

  // No ghost for a wrong or a twice given dimension. The circle (radius 180) holds its number,
  // centred across and standing half the text's height below the centre.
  const std::vector<std::string> expected = {
      "ellipse 2320 8320 2680 8680", "textOut 2500 8610 \"1\"",
      // moved 10 mm up: the leader from the circle's edge to the mark, the dot there
      "moveTo 9000 2180", "lineTo 9000 3000", "ellipse 8980 2980 9020 3020",
      "ellipse 8820 1820 9180 2180", "textOut 9000 2110 \"2\"",
      // three digits in a smaller font
      "ellipse 3820 3820 4180 4180", "textOut 4000 4075 \"123\""};
  EXPECT_EQ(drawn(dc), expected);
  for (const RecordedCall& call : drawnCalls()) {
    SCOPED_TRACE(call.op);
    EXPECT_EQ(call.pen.colour, checkFindingColour);
    EXPECT_EQ(call.brush, Brush::Hollow);
    if (call.op == "textOut") {
      EXPECT_EQ(call.textColour, checkFindingColour);
      EXPECT_EQ(call.font.height, call.text.size() > 2 ? -150 : -220);
      EXPECT_EQ(call.align, TextAlign::Centre | TextAlign::Bottom);
    }
  }
  const std::vector<RecordedCall> calls = drawnCalls();
  EXPECT_EQ(calls[0].pen.width, 50);  // the circle: two pixels
  EXPECT_EQ(calls[3].pen.width, 25);  // the leader: one
  EXPECT_EQ(calls[4].pen.width, 40);  // the dot: a ring as thick as it is wide
}

TEST_F(CheckOverlayTest, HighlightedFindingIsDrawnLastInItsOwnWiderPen) {
  drawCheckOverlay(dc, drawing,
                   resultOf({finding(1, Verdict::Missing, 0, {5000, 5000}),
                             finding(2, Verdict::Extra, std::nullopt, {9000, 3000}),
                             finding(3, Verdict::Missing, 1, {2500, 8500})}),
                   1);

  const std::vector<RecordedCall> calls = drawnCalls();
  ASSERT_GE(calls.size(), 2u);
  const RecordedCall& circle = calls[calls.size() - 2];
  EXPECT_EQ(circle.op, "ellipse");
  EXPECT_EQ(circle.args, (std::vector<int>{4820, 4820, 5180, 5180}));
  EXPECT_EQ(circle.pen, (Pen{PenStyle::Solid, 100, checkHighlightColour}));
  EXPECT_EQ(calls.back().text, "1");
  EXPECT_EQ(calls.back().textColour, checkHighlightColour);
  // The highlighted missing dimension is drawn in the highlight's colour, after the others.
  int highlightedGhost = 0, lightGhost = 0, plainCircles = 0;
  for (const RecordedCall& call : calls) {
    if (call.op == "polyline" && call.pen.colour == checkHighlightColour) ++highlightedGhost;
    if (call.op == "polyline" && call.pen.colour == checkGhostColour) ++lightGhost;
    if (call.op == "ellipse" && call.pen.colour == checkFindingColour) ++plainCircles;
  }
  EXPECT_GT(highlightedGhost, 0);
  EXPECT_GT(lightGhost, 0);  // finding 3's line
  EXPECT_EQ(plainCircles, 2);
}

TEST_F(CheckOverlayTest, NothingForAnotherDrawingOrWithoutFindings) {
  CheckResult other = resultOf({finding(1, Verdict::Missing, 0, {5000, 5000})});
  other.sameDrawing = false;
  drawCheckOverlay(dc, drawing, other);
  drawCheckOverlay(dc, drawing, resultOf({}));
  EXPECT_TRUE(drawnCalls().empty());
}

TEST_F(CheckOverlayTest, SlotOutsideTheKeyGetsOnlyItsCircle) {
  drawCheckOverlay(dc, drawing,
                   resultOf({finding(1, Verdict::Missing, 7, {5000, 5000}),
                             finding(2, Verdict::Missing, -1, {2000, 2000})}));
  const std::vector<std::string> lines = drawn(dc);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "ellipse 4820 4820 5180 5180");
  EXPECT_EQ(lines[2], "ellipse 1820 1820 2180 2180");
}

TEST_F(CheckOverlayTest, SurfaceStateIsPutBack) {
  const Pen pen{PenStyle::Dotted, 7, rgb(1, 2, 3)};
  Font font;
  font.height = -123;
  font.face = "GreekMathSymbols";
  dc.selectPen(pen);
  dc.selectBrush(Brush::White);
  dc.selectFont(font);
  dc.setMixMode(MixMode::XorPen);
  dc.setTextAlign(TextAlign::Right);
  dc.setTextColour(rgb(4, 5, 6));

  drawCheckOverlay(dc, drawing,
                   resultOf({finding(1, Verdict::Missing, 0, {5000, 5000}),
                             finding(2, Verdict::Missing, 1, {2500, 8500})}),
                   2);

  ASSERT_FALSE(drawnCalls().empty());
  for (const RecordedCall& call : drawnCalls()) EXPECT_EQ(call.mix, MixMode::Copy) << call.op;
  EXPECT_EQ(dc.currentPen(), pen);
  EXPECT_EQ(dc.currentBrush(), Brush::White);
  EXPECT_EQ(dc.currentFont(), font);
  EXPECT_EQ(dc.currentMix(), MixMode::XorPen);
  EXPECT_EQ(dc.currentAlign(), TextAlign::Right);
  EXPECT_EQ(dc.currentTextColour(), rgb(4, 5, 6));
}

}  // namespace
