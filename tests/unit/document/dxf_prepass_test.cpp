// The pre-pass over DXF pairs: one case for each way a file is refused before the DXF
// library sees it, and what it hands on when the file passes.
#include <gtest/gtest.h>

#include <string>

#include "document/dxf/read/prepass.h"

namespace {

const std::string entitiesStart = "0\nSECTION\n2\nENTITIES\n";
const std::string end = "0\nENDSEC\n0\nEOF\n";

std::string drawing(const std::string& entities) { return entitiesStart + entities + end; }

TEST(DxfPrepass, RefusesEveryBrokenRule) {
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"plain text", "Pozdravljen, svet!\n"},
      {"empty", ""},
      {"a pair without its value", entitiesStart + "0\nLINE\n10"},
      {"cut off in a LINE", entitiesStart + "0\nLINE\n10\n1.0\n20\n"},
      {"a group code that is a word", drawing("0\nLINE\nx\n1.0\n")},
      {"a group code with a fraction", drawing("0\nLINE\n10.5\n1.0\n")},
      {"a blank group code after the start", drawing("0\nLINE\n\n1.0\n")},
      {"a coordinate that is a word", drawing("0\nLINE\n10\nabc\n")},
      {"a coordinate with trailing text", drawing("0\nLINE\n10\n1.5mm\n")},
      {"a coordinate that overflows", drawing("0\nLINE\n10\n1e999\n")},
      {"a coordinate that is not a number", drawing("0\nLINE\n10\nnan\n")},
      {"an infinite coordinate", drawing("0\nLINE\n10\ninf\n")},
      {"a decimal comma", drawing("0\nLINE\n10\n1,5\n")},
      {"a hexadecimal number", drawing("0\nLINE\n10\n0x10\n")},
      {"an extrusion that is empty", drawing("0\nARC\n210\n\n")},
      {"a flag with a fraction", drawing("0\nLINE\n70\n1.5\n")},
      {"an integer that overflows", drawing("0\nLINE\n90\n99999999999999999999\n")},
      {"a vertex count of 10^8", drawing("0\nLWPOLYLINE\n90\n100000000\n")},
      {"a count just above the bound", drawing("0\nLWPOLYLINE\n90\n100001\n")},
      {"a knot count above the bound", drawing("0\nSPLINE\n72\n100001\n")},
      {"a hatch loop count above the bound", drawing("0\nHATCH\n91\n200000\n")},
      {"no ENTITIES section", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"},
      {"ENTITIES only as a value elsewhere",
       "0\nSECTION\n2\nHEADER\n9\n$X\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"},
      {"no EOF", entitiesStart + "0\nENDSEC\n"},
  };
  for (const Case& c : cases) {
    const DxfPrepassResult r = prepassDxf(c.file);
    EXPECT_FALSE(r.accepted) << c.name;
    EXPECT_FALSE(r.reason.empty()) << c.name;
  }
}

TEST(DxfPrepass, RefusesAFileLargerThan64MiB) {
  std::string big = drawing("999\n" + std::string(1000, 'x') + "\n");
  big.resize(maxDxfFileBytes + 1, '\n');
  EXPECT_FALSE(prepassDxf(big).accepted);
}

TEST(DxfPrepass, AcceptsWhatWritersWrite) {
  struct Case {
    const char* name;
    std::string file;
  } cases[] = {
      {"plain", drawing("0\nLINE\n10\n1.5\n20\n-2\n11\n3E+01\n21\n.5\n")},
      {"indented codes and values, CR LF",
       "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n 10\r\n   1.0  \r\n0\r\nENDSEC\r\n0\r\nEOF\r\n"},
      {"byte-order mark, blank lines and a comment first",
       "\xEF\xBB\xBF\n  \n999\ndxflib 3.26.4.0\n\n0\nSECTION\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"},
      {"a count at the bound", drawing("0\nLWPOLYLINE\n90\n100000\n70\n-5\n")},
      {"an empty text", drawing("0\nTEXT\n1\n\n")},
      {"no line end after EOF", entitiesStart + "0\nENDSEC\n0\nEOF"},
      {"anything after EOF", drawing("") + "garbage\n"},
      {"a negative group code", drawing("-1\nname\n")},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(prepassDxf(c.file).accepted) << c.name << ": " << prepassDxf(c.file).reason;
}

TEST(DxfPrepass, HandsOnCleanPairsUpToEof) {
  const DxfPrepassResult r = prepassDxf(" 0\r\nSECTION\r\n  2\nENTITIES\n10\n 1.5 \n1\n" +
                                        std::string(1500, 'a') + "\n0\nEOF\n99\nx\n");
  ASSERT_TRUE(r.accepted) << r.reason;
  EXPECT_EQ(r.pairs, "0\nSECTION\n2\nENTITIES\n10\n 1.5 \n1\n" +
                         std::string(maxDxfValueBytes, 'a') + "\n0\nEOF\n");
}

}  // namespace
