// The decision order of opening a drawing, by the start of the file.
#include "document/files/drawing_format.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Checks which reader detectDrawingFormat chooses from a file's opening bytes and, where one is
// given, its file name. Tables of rows feed it starts of files, and each row's name is printed
// when its expectation fails. A zero byte leads to refusal in text for a drawing file but not once
// the start has proved to be DXF. Text that no row's rule claims, even an empty file, falls to
// DrawingFile.
TEST(DrawingFormat, ChoosesTheReaderByTheStart) {
  struct Case {
    const char* name;
    // Starts that hold zero bytes are built with an explicit length, because a plain literal would
    // end at the first zero.
    std::string start;
    DrawingFormat format;
  } cases[] = {
      {"dimensioning file", std::string("VORDAL@KJ-VER1.05\0\0\0", 20),
       DrawingFormat::Dimensioning},
      {"DXF", "0\nSECTION\n2\nHEADER\n", DrawingFormat::Dxf},
      {"DXF, indented, CR LF", "  0\r\nSECTION  \r\n", DrawingFormat::Dxf},
      {"DXF after a byte-order mark, blank lines and comments",
       "\xEF\xBB\xBF\n \t\n999\ndxflib 3.26.4.0\n\n999\n\n0\nSECTION\n", DrawingFormat::Dxf},
      {"DXF with a zero byte later on", std::string("0\nSECTION\n1\n\0\n", 14), DrawingFormat::Dxf},
      {"SECTION not directly after 0", "0\n\nSECTION\n", DrawingFormat::DrawingFile},
      {"a first pair other than SECTION", "0\nEOF\n", DrawingFormat::Refused},
      {"binary DXF", "AutoCAD Binary DXF\r\n\x1a", DrawingFormat::Refused},
      {"a zero byte", std::string("L 1 2 3 4\n\0", 11), DrawingFormat::Refused},
      {"a drawing file", "L 10 20 30 40\nT 1 1 0 35 \"\xe8\x9a\"\n", DrawingFormat::DrawingFile},
      {"an empty file", "", DrawingFormat::DrawingFile},
      {"a short start of the magic", "VORDAL@KJ", DrawingFormat::DrawingFile},
  };
  for (const Case& c : cases) EXPECT_EQ(detectDrawingFormat(c.start), c.format) << c.name;
}

// The name decides only for the pairs 10/5 and 20/3: refused as KOS.DXF, a drawing file as
// kos.vor.
TEST(DrawingFormat, GroupPairsThatDoNotBeginADxfDrawingAreRefused) {
  struct Case {
    const char* name;
    std::string start;
    const char* fileName;
    DrawingFormat format;
  } cases[] = {
      {"a fragment named .dxf", "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", "kos.dxf",
       DrawingFormat::Refused},
      {"the same fragment unnamed", "0\nENDSEC\n0\nSECTION\n2\nENTITIES\n", "",
       DrawingFormat::Refused},
      {"pairs without an object named .DXF", "10\n5\n20\n3\n", "KOS.DXF", DrawingFormat::Refused},
      {"pairs without an object unnamed", "10\n5\n20\n3\n", "kos.vor", DrawingFormat::DrawingFile},
      {"a comment, then a pair", "999\nx\n  8\n0\n0\nLINE\n", "", DrawingFormat::Refused},
      {"a drawing file named .dxf", "L 10 20 30 40\n", "vaja.dxf", DrawingFormat::DrawingFile},
      {"a lower-case word after 0", "0\nline\n", "vaja.vor", DrawingFormat::DrawingFile},
      {"a DXF drawing named .vor", "0\nSECTION\n2\nENTITIES\n", "vaja.vor", DrawingFormat::Dxf},
  };
  for (const Case& c : cases)
    EXPECT_EQ(detectDrawingFormat(c.start, c.fileName), c.format) << c.name;
}

TEST(DrawingFormat, LooksAtTheFirst4KiBOnly) {
  // The zero byte at index formatProbeBytes goes unseen.
  std::string start(formatProbeBytes, 'L');
  EXPECT_EQ(detectDrawingFormat(start + std::string(1, '\0')), DrawingFormat::DrawingFile);
  // One place earlier it is the last byte examined, so the same text is refused.
  start[formatProbeBytes - 1] = '\0';
  EXPECT_EQ(detectDrawingFormat(start), DrawingFormat::Refused);
}

}  // namespace
