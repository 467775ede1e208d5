// The check's overlay on the recording surface: the missing dimension drawn again from the
// key in the light pen with outlined terminators, each finding's circle and number at its
// mark, the highlighted one last and wider, and the surface and the key left as they were.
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
    circle.layoutArrow(1, insideArrow);
    circle.measureDiameter(5000, 5000);
    TLine& line = put<TLine>(1000, 8000, 4000, 8000, 1);
    giveDimension(line, {1000, 8500}, {4000, 8500});
    setScreenMapping(dc);  // 740 pixels across the sheet: 25 units a pixel
  }

  static CheckFinding finding(int number, Verdict verdict, std::optional<int> keySlot, Point mark,
                              std::int16_t radius) {
    CheckFinding f;
    f.number = number;
    f.verdict = verdict;
    f.keySlot = keySlot;
    f.mark = mark;
    f.markRadius = radius;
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

  drawCheckOverlay(dc, drawing, resultOf({finding(1, Verdict::Missing, 0, {5000, 5000}, 1500)}));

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

TEST_F(CheckOverlayTest, EveryFindingCircledAtItsMarkAndNumbered) {
  drawCheckOverlay(dc, drawing,
                   resultOf({finding(1, Verdict::Wrong, 1, {2500, 8500}, 400),
                             finding(2, Verdict::Twice, std::nullopt, {9000, 3000}, 0)}));

  // No ghost for a wrong or a twice given dimension: two circles and two numbers only.
  const std::vector<std::string> expected = {
      // radius 400, the number on the circle at 45 degrees plus the pen's width (2 pixels)
      "ellipse 2100 8100 2900 8900", "textOut 2833 8167 \"1\"",
      // no radius given: the smallest circle, 8 pixels
      "ellipse 8800 2800 9200 3200", "textOut 9191 2809 \"2\""};
  EXPECT_EQ(drawn(dc), expected);
  for (const RecordedCall& call : drawnCalls()) {
    SCOPED_TRACE(call.op);
    EXPECT_EQ(call.pen, (Pen{PenStyle::Solid, 50, checkFindingColour}));
    EXPECT_EQ(call.brush, Brush::Hollow);
    if (call.op == "textOut") {
      EXPECT_EQ(call.textColour, checkFindingColour);
      EXPECT_EQ(call.font.height, -350);  // 14 pixels
      EXPECT_EQ(call.align, TextAlign::Left | TextAlign::Bottom);
    }
  }
}

TEST_F(CheckOverlayTest, HighlightedFindingIsDrawnLastInItsOwnWiderPen) {
  drawCheckOverlay(dc, drawing,
                   resultOf({finding(1, Verdict::Missing, 0, {5000, 5000}, 1500),
                             finding(2, Verdict::Extra, std::nullopt, {9000, 3000}, 300),
                             finding(3, Verdict::Missing, 1, {2500, 8500}, 400)}),
                   1);

  const std::vector<RecordedCall> calls = drawnCalls();
  ASSERT_GE(calls.size(), 2u);
  const RecordedCall& circle = calls[calls.size() - 2];
  EXPECT_EQ(circle.op, "ellipse");
  EXPECT_EQ(circle.args, (std::vector<int>{3500, 3500, 6500, 6500}));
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
  CheckResult other = resultOf({finding(1, Verdict::Missing, 0, {5000, 5000}, 1500)});
  other.sameDrawing = false;
  drawCheckOverlay(dc, drawing, other);
  drawCheckOverlay(dc, drawing, resultOf({}));
  EXPECT_TRUE(drawnCalls().empty());
}

TEST_F(CheckOverlayTest, SlotOutsideTheKeyGetsOnlyItsCircle) {
  drawCheckOverlay(dc, drawing,
                   resultOf({finding(1, Verdict::Missing, 7, {5000, 5000}, 1500),
                             finding(2, Verdict::Missing, -1, {2000, 2000}, 1500)}));
  const std::vector<std::string> lines = drawn(dc);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "ellipse 3500 3500 6500 6500");
  EXPECT_EQ(lines[2], "ellipse 500 500 3500 3500");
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
                   resultOf({finding(1, Verdict::Missing, 0, {5000, 5000}, 1500),
                             finding(2, Verdict::Missing, 1, {2500, 8500}, 400)}),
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
