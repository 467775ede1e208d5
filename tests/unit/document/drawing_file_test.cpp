// Reading drawing files: record letters and numbers, scaling, texts and their quotes, line
// ends, long lines, the range and table limits, and the repaint afterwards.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "document/drawing.h"
#include "fake_canvas_services.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"

namespace {

// One line per slot with the kind and the fields a record sets.
std::string describe(const TDrawing& d) {
  // Turns the table into text, so a test can compare kinds, order, values and slot numbers in one
  // step and a failure prints the whole difference.
  std::ostringstream out;
  for (int i = 0; i < d.count; ++i) {
    if (d.shapeAt(i) == nullptr) {
      out << "empty slot " << i << '\n';  // fails every comparison with an expected text
      continue;
    }
    const TShape& s = *d.shapeAt(i);
    out << int(d.slots[i].kind) << ' ' << s.anchor.x << ' ' << s.anchor.y;
    // The slot's kind decides which class the shape is cast to, so kind and object must agree.
    // Both patterned kinds use the same class.
    switch (d.slots[i].kind) {
      case ShapeKind::Line: {
        const auto& l = static_cast<const TLine&>(s);
        out << ' ' << l.endPoint.x << ' ' << l.endPoint.y << " from " << l.fromDrawing;
        break;
      }
      case ShapeKind::Circle: out << " r " << static_cast<const TCircle&>(s).radius; break;
      case ShapeKind::Arc: {
        const auto& a = static_cast<const TArc&>(s);
        out << " r " << a.radius << ' ' << a.startAngle << ' ' << a.endAngle;
        break;
      }
      case ShapeKind::DashDotLine:
      case ShapeKind::DashedLine: {
        const auto& p = static_cast<const TPatternLine&>(s);
        out << ' ' << p.endPoint.x << ' ' << p.endPoint.y;
        break;
      }
      case ShapeKind::Text: {
        const auto& t = static_cast<const TText&>(s);
        out << ' ' << t.rotation() << ' ' << t.size() << " [" << t.text << ']';
        break;
      }
      // An angle would end up here, as the records in these tests make none. The question mark
      // then fails the comparison.
      default: out << " ?";
    }
    out << " slot " << s.slotIndex << " dim " << s.hasDimension << '\n';
  }
  return out.str();
}

// The fixture keeps one drawing for the whole test, and its read returns the table as text. Since
// a new file replaces the table, a test can read several files in turn without clearing anything.
class DrawingFileTest : public ::testing::Test {
 protected:
  void SetUp() override { drawing.setCanvasServices(&canvas); }

  std::string read(const std::string& file) {
    std::istringstream in(file);
    drawing.readDrawingFile(in);
    return describe(drawing);
  }

  FakeCanvasServices canvas;
  TDrawing drawing;
};

TEST_F(DrawingFileTest, EveryLetterMakesItsShapeScaled) {
  // Coordinates and radii are multiplied by ten, and the arc's 90 degrees become 900 tenths. The
  // text's rotation 90 and size 25 are taken as they stand.
  EXPECT_EQ(read("L 10 20 30 40\n"
                 "C 500 400 120\n"
                 "A 100 100 50 0 90\n"
                 "M 1 2 3 4\n"
                 "U -1 -2 -3 -4\n"
                 "T 10 10 90 25 \"Merilo 1:1\"\n"),
            "0 100 200 300 400 from 1 slot 0 dim 0\n"
            "1 5000 4000 r 1200 slot 1 dim 0\n"
            "2 1000 1000 r 500 0 900 slot 2 dim 0\n"
            "3 10 20 30 40 slot 3 dim 0\n"
            "4 -10 -20 -30 -40 slot 4 dim 0\n"
            "6 100 100 90 25 [Merilo 1:1] slot 5 dim 0\n");
  EXPECT_EQ(drawing.count, 6);
  EXPECT_EQ(drawing.loadedCount, 6);
  EXPECT_EQ(canvas.repaints, 1);
}

TEST_F(DrawingFileTest, RecordSpellings) {
  // In the code-page case the literal is split after \xe8, because a following 'a' would be read
  // as a further hex digit.
  const struct {
    const char* name;
    const char* file;
    const char* table;
  } cases[] = {
      {"no space after the letter", "L10 20 30 40\n", "0 100 200 300 400 from 1 slot 0 dim 0\n"},
      {"leading white space", " \t\v\f\rL 10 20 30 40", "0 100 200 300 400 from 1 slot 0 dim 0\n"},
      {"signs", "L +10 -20 30 -0", "0 100 -200 300 0 from 1 slot 0 dim 0\n"},
      {"right to left is ordered", "L 300 0 100 0\n", "0 1000 0 3000 0 from 1 slot 0 dim 0\n"},
      {"vertical: lower end first", "L 50 10 50 90\n", "0 500 900 500 100 from 1 slot 0 dim 0\n"},
      {"patterned lines keep their order", "M 300 0 100 0\n", "3 3000 0 1000 0 slot 0 dim 0\n"},
      {"missing numbers are 0", "C 5\n", "1 50 0 r 0 slot 0 dim 0\n"},
      {"reading stops at a non-number", "A 1 2 x 4 5\n", "2 10 20 r 0 0 0 slot 0 dim 0\n"},
      {"bare letter", "U\n", "4 0 0 0 0 slot 0 dim 0\n"},
      {"lower case, #, other letters and blanks skipped",
       "l 1 2 3 4\n# L 1 2 3 4\nX 1\n\n   \n\t\nc 1 1 1\nC 1 1 1\n", "1 10 10 r 10 slot 0 dim 0\n"},
      {"T with 26 letters keeps 24", "T 10 10 0 35 \"ABCDEFGHIJKLMNOPQRSTUVWXYZ\"\n",
       "6 100 100 0 35 [ABCDEFGHIJKLMNOPQRSTUVWX] slot 0 dim 0\n"},
      {"T text starts at the first quote", "T 1 1 0 35 \"a\" \"b\"\n",
       "6 10 10 0 35 [a] slot 0 dim 0\n"},
      {"T without a quote is empty", "T 1 1 0 35 Merilo\n", "6 10 10 0 35 [] slot 0 dim 0\n"},
      {"T without a closing quote keeps the line end", "T 1 1 0 35 \"abc\n",
       "6 10 10 0 35 [abc\n] slot 0 dim 0\n"},
      {"T without a closing quote at the end of the file", "T 1 1 0 35 \"abc",
       "6 10 10 0 35 [abc] slot 0 dim 0\n"},
      {"T keeps code-page bytes",
       "T 1 1 0 35 \"Plo\x9a\xe8"
       "a\"\n",
       "6 10 10 0 35 [Plo\x9a\xe8"
       "a] slot 0 dim 0\n"},
  };
  // Numbers that were not reached count as 0: in "A 1 2 x 4 5" the x ends the scan, so the 4 and 5
  // are lost and radius and angles are 0.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(read(c.file), c.table);
  }
}

TEST_F(DrawingFileTest, ValuesOutsideSixteenBitsMakeNoShapeAndTakeNoSlot) {
  // The limit applies after scaling: 3277 becomes 32770 and is over 32767, while 3276 becomes
  // 32760 and fits. The rotation is not scaled, so it takes 40000 to exceed it. The two good
  // records get slots 0 and 1, with no gaps for the refused ones.
  EXPECT_EQ(read("L 3277 0 0 0\n"     // 32770
                 "L 0 0 0 -3277\n"    // -32770
                 "C 1 1 3277\n"       // radius
                 "A 1 1 1 0 3277\n"   // end angle 32770 tenths
                 "A 1 1 1 -3277 0\n"  // start angle
                 "T 3277 1 0 35 \"x\"\n"
                 "T 1 1 40000 35 \"x\"\n"  // rotation beyond 16 bits
                 "M 1 99999999999999999999 1 1\n"
                 "L 3276 -3276 0 0\n"  // the largest that fit
                 "A 1 1 1 -3276 3276\n"),
            "0 0 0 32760 -32760 from 1 slot 0 dim 0\n"
            "2 10 10 r 10 -32760 32760 slot 1 dim 0\n");
}

TEST_F(DrawingFileTest, CrLfAndLfReadIdentically) {
  // The text without a closing quote keeps its line end, so a carriage return left over from the
  // other form would show up in the comparison.
  const std::string lf = "C 500 400 120\nT 1 2 0 35 \"open\nL 300 400 700 400\nT 3 4 0 35 \"x\"\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  const std::string fromLf = read(lf);
  EXPECT_EQ(read(crlf), fromLf);
  // Makes sure the equal results really contain the kept line end, and exactly one character of
  // it.
  EXPECT_NE(fromLf.find("[open\n]"), std::string::npos);
  // A lone CR is not a line end: it stays in the text.
  EXPECT_EQ(read("T 1 1 0 35 \"a\rb\n"), "6 10 10 0 35 [a\rb\n] slot 0 dim 0\n");
}

TEST_F(DrawingFileTest, LongLinesAreReadIn249CharacterParts) {
  // 'U' is the 249th character: the first part ends with it, the second begins with 'L'.
  std::string line = "C 1 1 1";
  // Blanks fill the line up to 248 characters, which puts the U behind the circle's numbers, where
  // it has no effect. Read as one piece, the line would give the circle alone, so the second shape
  // proves the split.
  line.resize(248, ' ');
  line += "UL 5 6 7 8\n";
  EXPECT_EQ(read(line),
            "1 10 10 r 10 slot 0 dim 0\n"
            "0 50 60 70 80 from 1 slot 1 dim 0\n");
}

TEST_F(DrawingFileTest, KeepsTheFirst500Records) {
  std::string file;
  // Blank lines, notes and unknown letters stand between the records. The limit of 500 must count
  // shapes, not lines, for record 499 with x 4990 to be the last one kept.
  for (int i = 0; i < 600; ++i) {
    file += "L " + std::to_string(i) + " 0 " + std::to_string(i) + " 10\n";
    file += "\n# note\nq 1 2\n";
  }
  std::istringstream in(file);
  drawing.readDrawingFile(in);
  EXPECT_EQ(drawing.count, 500);
  EXPECT_EQ(drawing.loadedCount, 500);
  ASSERT_NE(drawing.shapeAt(499), nullptr);
  EXPECT_EQ(drawing.shapeAt(499)->anchor.x, 4990);
  ASSERT_NE(drawing.shapeAt(499), nullptr);
  EXPECT_EQ(drawing.shapeAt(499)->slotIndex, 499);
}

TEST_F(DrawingFileTest, AnEmptyOrUnreadableStreamEmptiesTheTable) {
  read("C 1 1 1\nC 2 2 2\n");
  ASSERT_EQ(drawing.count, 2);
  EXPECT_EQ(read(""), "");
  EXPECT_EQ(drawing.count, 0);
  EXPECT_EQ(drawing.loadedCount, 0);
  // One repaint for the first file and one for the empty one, so clearing the table also reaches
  // the screen.
  EXPECT_EQ(canvas.repaints, 2);

  read("C 1 1 1\n");
  // A stream without a buffer is in a failed state from the start. The reader gets no line from it
  // and still empties the table, just as for an empty file.
  std::istream broken(nullptr);  // a stream with nothing behind it
  drawing.readDrawingFile(broken);
  EXPECT_EQ(drawing.count, 0);
}

TEST_F(DrawingFileTest, ANewFileReplacesTheOldTable) {
  read("C 1 1 1\nC 2 2 2\nC 3 3 3\n");
  // The full comparison shows that none of the three circles remains behind the new line.
  EXPECT_EQ(read("L 1 2 3 4\n"), "0 10 20 30 40 from 1 slot 0 dim 0\n");
  EXPECT_EQ(drawing.loadedCount, 1);
}

}  // namespace
