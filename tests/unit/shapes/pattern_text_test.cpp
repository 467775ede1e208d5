// Dash-dot and dashed lines drawn in pieces by the pattern walker, and text shapes written
// in their own size and rotation.
#include <gtest/gtest.h>

#include <string>

#include "platform/line_dda.h"
#include "platform/recording_surface.h"
#include "shape_test_support.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"

namespace {

constexpr std::int16_t dashDot = 4;  // pattern entries in use
constexpr std::int16_t dashed = 2;

class PatternLineTest : public CanvasTest {
 protected:
  // Draws one line on a fresh surface and returns what was recorded. The count is written into the
  // fixture's layout and stays there for the rest of the test, so each call sets it anew.
  std::string drawn(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2,
                    std::int16_t patternCount) {
    layout.linePattern.patternCount = patternCount;
    // The kind is DashedLine even when the dash-dot count is passed: the number of entries in the
    // layout selects the pattern, not the kind of the shape.
    TPatternLine line(ShapeKind::DashedLine, x1, y1, x2, y2);
    RecordingSurface dc;
    EXPECT_EQ(line.draw(dc, layout), 1);
    return dc.transcript();
  }
};

// The first dash is 400 long but the second runs from 501 to 902, which is 401. The point where an
// entry changes counts as step 0 of the next, so every entry after the first covers one step more
// than its length. The last dash is cut off at the line's end.
TEST_F(PatternLineTest, DashedLine) {
  EXPECT_EQ(drawn(0, 0, 1200, 0, dashed),
            "moveTo 0 0\nlineTo 400 0\n"
            "moveTo 501 0\nlineTo 902 0\n"
            "moveTo 1003 0\nlineTo 1200 0\n");
}

// The four entries are dash, gap, dot and gap. A dot covers 31 steps, as from 501 to 532, and the
// gaps 101 on both sides of it. The pattern starts over at 633.
TEST_F(PatternLineTest, DashDotLine) {
  EXPECT_EQ(drawn(0, 0, 2000, 0, dashDot),
            "moveTo 0 0\nlineTo 400 0\n"
            "moveTo 501 0\nlineTo 532 0\n"
            "moveTo 633 0\nlineTo 1034 0\n"
            "moveTo 1135 0\nlineTo 1166 0\n"
            "moveTo 1267 0\nlineTo 1668 0\n"
            "moveTo 1769 0\nlineTo 1800 0\n"
            "moveTo 1901 0\nlineTo 2000 0\n");
}

TEST_F(PatternLineTest, ShortLinesAreOneDash) {
  EXPECT_EQ(drawn(100, 50, 400, 50, dashed), "moveTo 100 50\nlineTo 400 50\n");
  EXPECT_EQ(drawn(0, 0, 400, 0, dashDot), "moveTo 0 0\nlineTo 400 0\n");
}

// All lines in a test share one layout, so a position in the pattern left over from one line would
// show up in the next. A leftover dash-dot index could even lie past the two entries of the dashed
// pattern.
TEST_F(PatternLineTest, EachLineRestartsThePatternWithItsOwnCount) {
  drawn(0, 0, 2000, 0, dashDot);
  EXPECT_EQ(drawn(0, 100, 1200, 100, dashed),
            "moveTo 0 100\nlineTo 400 100\n"
            "moveTo 501 100\nlineTo 902 100\n"
            "moveTo 1003 100\nlineTo 1200 100\n");
  // Stopped mid-gap: the next line starts with a dash all the same.
  drawn(0, 0, 450, 0, dashDot);
  EXPECT_EQ(drawn(0, 0, 300, 0, dashDot), "moveTo 0 0\nlineTo 300 0\n");
}

TEST_F(PatternLineTest, WalksFromAnchorToEndPoint) {
  EXPECT_EQ(drawn(1200, 0, 0, 0, dashed),
            "moveTo 1200 0\nlineTo 800 0\n"
            "moveTo 699 0\nlineTo 298 0\n"
            "moveTo 197 0\nlineTo 0 0\n");
  // Steps count along the longer axis.
  EXPECT_EQ(drawn(0, 0, 300, 600, dashed),
            "moveTo 0 0\nlineTo 200 400\n"
            "moveTo 250 501\nlineTo 300 600\n");
}

// Both cases still return 1 from draw, which drawn checks. A count of 0 means there is no entry to
// walk, so it has to be caught before the pattern is used.
TEST_F(PatternLineTest, NothingForCoincidentEndsOrAPatternNotInUse) {
  EXPECT_EQ(drawn(500, 500, 500, 500, dashed), "");
  EXPECT_EQ(drawn(0, 0, 1200, 0, 0), "");
}

// The walk as the pattern rules state it, one visit per point of lineDDA, for comparison.
std::string walkedPointByPoint(const LinePattern& pattern, int x1, int y1, int x2, int y2,
                               std::int16_t patternCount) {
  RecordingSurface dc;
  int index = 0, step = 0, penDown = 0;
  lineDDA(x1, y1, x2, y2, [&](int x, int y) {
    // The comparison comes before the step is counted. At the very first point step goes from 0 to
    // 1, while a later entry spends its first point on the reset to 0. That is where the extra
    // step of later entries comes from.
    if (pattern.patternLengths[index] == step) {
      // The count must not be 0 here, since the index is taken modulo it. The comparison below
      // passes only 4 and 2.
      index = (index + 1) % patternCount;
      step = 0;
    } else {
      ++step;
    }
    const int pen = pattern.patternPenStates[index];
    // Only a change of the pen produces a call. A dash ends at the first point of the following
    // gap and begins at the first point of its own entry.
    if (pen < penDown) dc.lineTo(x, y);
    if (pen > penDown) dc.moveTo(x, y);
    penDown = pen;
  });
  // A walk that finishes inside a dash still has an open piece, which is closed at the exact end
  // point. One that finishes in a gap adds nothing.
  if (penDown == 1) dc.lineTo(x2, y2);
  return dc.transcript();
}

// Leaping over the points inside a dash or gap draws the same pieces as visiting each:
// both patterns, every direction, lines shorter than one entry and across the whole sheet.
TEST_F(PatternLineTest, DrawsThePiecesOfThePointByPointWalk) {
  struct Line {
    std::int16_t x1, y1, x2, y2;
  };
  // The lengths 399, 400, 401 and 501 lie around the first two changes of entry, where a leap
  // could be off by one. The line from -32000 to 32000 is 64000 steps long, more than a 16-bit
  // difference can hold.
  const Line lines[] = {
      {0, 0, 1200, 0},          {0, 0, 0, 2000},      {1200, 0, 0, 0},        {0, 2000, 0, 0},
      {0, 0, 1234, 567},        {0, 0, 567, 1234},    {900, 50, -300, -700},  {5, 5, 6, 5},
      {0, 0, 399, 0},           {0, 0, 400, 0},       {0, 0, 401, 0},         {0, 0, 501, 0},
      {100, 100, 18400, 12000}, {18500, 0, 0, 24975}, {-32000, 7, 32000, -9}, {3, 3, 3, 3}};
  for (const std::int16_t count : {dashDot, dashed})
    for (const Line& l : lines)
      EXPECT_EQ(drawn(l.x1, l.y1, l.x2, l.y2, count),
                walkedPointByPoint(layout.linePattern, l.x1, l.y1, l.x2, l.y2, count))
          << l.x1 << ',' << l.y1 << ' ' << l.x2 << ',' << l.y2 << " with " << count << " entries";
}

// Unlike a line after orderEndpoints, this one keeps its larger x as anchor. The order matters
// because the pattern starts at the anchor.
TEST_F(LayoutTest, PatternLineKeepsItsKindAndEndpoints) {
  TPatternLine line(ShapeKind::DashDotLine, 900, 100, 500, 900);
  EXPECT_EQ(line.kind(), ShapeKind::DashDotLine);
  EXPECT_EQ(TPatternLine(ShapeKind::DashedLine, 0, 0, 1, 1).kind(), ShapeKind::DashedLine);
  EXPECT_EQ(line.anchor, (Point{900, 100}));
  EXPECT_EQ(line.endPoint, (Point{500, 900}));
  EXPECT_EQ(line.hasDimension, 0);
}

class TextTest : public CanvasTest {};

TEST_F(TextTest, RotatedTextReadsUpwardsFromTheAnchor) {
  TText text(3000, 4000, 90, 35, "Vaja 1");
  EXPECT_EQ(text.rotation(), 90);
  EXPECT_EQ(text.size(), 35);
  // A text has no dimension line, so its rotation and size are kept in dimStart, rotation in x and
  // size in y. Code that moves or clears dimStart would change the lettering.
  EXPECT_EQ(text.dimStart, (Point{90, 35}));
  RecordingSurface dc;
  Font before;
  before.face = "before";
  // Selecting a recognisable font first makes the restoring visible at the end, and clear removes
  // that selection from the record. Rotation in degrees becomes tenths in the escapement, and size
  // 35 becomes a height of -350.
  dc.selectFont(before);
  dc.clear();
  EXPECT_EQ(text.draw(dc, layout), 1);
  const auto written = dc.primitives();
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].args, (std::vector<int>{3000, 4000}));
  EXPECT_EQ(written[0].text, "Vaja 1");
  EXPECT_EQ(written[0].align, 8u);
  EXPECT_EQ(written[0].font.face, "Arial");
  EXPECT_EQ(written[0].font.height, -350);
  EXPECT_EQ(written[0].font.escapement, 900);
  EXPECT_EQ(written[0].font.weight, 400);
  EXPECT_EQ(written[0].font.charSet, 1);
  EXPECT_EQ(dc.currentFont(), before);  // the previous font is back
}

TEST_F(TextTest, KeepsTheFirst24Characters) {
  const char* thirty = "abcdefghijklmnopqrstuvwxyz0123";
  TText text(0, 0, 0, 25, thirty);
  // The cut happens in the constructor, so the stored text is already short and draw only passes
  // it on.
  EXPECT_EQ(std::string(text.text), "abcdefghijklmnopqrstuvwx");
  RecordingSurface dc;
  text.draw(dc, layout);
  EXPECT_EQ(dc.primitives().at(0).text, "abcdefghijklmnopqrstuvwx");
}

TEST_F(TextTest, CodePageBytesPassUnchanged) {
  // The hex escape ends at the r because that is not a hex digit. A letter from a to f there would
  // be read as part of the same escape.
  TText text(10, 20, 0, 25, "\xE8rta");  // "črta" in code page 1250
  RecordingSurface dc;
  text.draw(dc, layout);
  EXPECT_EQ(dc.primitives().at(0).text, "\xE8rta");
  EXPECT_EQ(dc.primitives().at(0).font.escapement, 0);
  EXPECT_EQ(dc.primitives().at(0).font.height, -250);
}

// draw hands on the 0 of the failed write instead of its usual 1, and the font has to be put back
// on this path as well. The surface started with a default Font, which is what must be selected
// again.
TEST_F(TextTest, ReturnsTheResultOfTheWriteAndRestoresTheFont) {
  TText text(10, 20, 0, 25, "x");
  RecordingSurface dc;
  dc.failAfter = 0;
  EXPECT_EQ(text.draw(dc, layout), 0);
  EXPECT_EQ(dc.currentFont(), Font{});
}

TEST_F(TextTest, TextsCarryNoDimension) {
  TText text(10, 20, 0, 25, "x");
  TPatternLine line(ShapeKind::DashedLine, 0, 0, 100, 0);
  RecordingSurface dc;
  EXPECT_EQ(text.drawText(dc, layout), 1);
  EXPECT_EQ(line.drawText(dc, layout), 1);
  // With no dimension there is nothing to hit, and -1 says so even for a point exactly on the
  // anchor. A distance of 0 would mean a direct hit.
  EXPECT_EQ(text.hitDistance(10, 20, true), -1);
  EXPECT_TRUE(dc.calls.empty());
}

}  // namespace
