// The pre-pass over DXF pairs: one case for each way a file is refused before the DXF
// library sees it, and what it hands on when the file passes.
#include <gtest/gtest.h>

#include <string>

#include "document/dxf/read/prepass.h"

namespace {

// Feeds prepassDxf small DXF files built in memory and checks whether it accepts them, the reason
// it gives for a refusal and the exact pairs it passes on. Most files are an ENTITIES section put
// together from a shared opening and ending, so a row shows just the pairs that matter. Refusals
// cover form, numbers, counts and size. The later tests compare the handed-on text as a whole, so
// a pair kept or dropped by mistake shows up.
const std::string entitiesStart = "0\nSECTION\n2\nENTITIES\n";
// Kept apart from the opening so that rows can leave it out and make files that are cut off or
// lack EOF.
const std::string end = "0\nENDSEC\n0\nEOF\n";

// The entities must be whole pairs, each line with its line end; otherwise the closing "0" would
// be read as a value or run into the last line.
std::string drawing(const std::string& entities) { return entitiesStart + entities + end; }

// Apart from the broken rule a row is otherwise an ordinary file. In the row with ENTITIES as a
// value elsewhere, the pair 2/ENTITIES follows $X inside HEADER, not 0/SECTION, so it opens no
// section.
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
      {"no ENTITIES section", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n"},
      {"ENTITIES only as a value elsewhere",
       "0\nSECTION\n2\nHEADER\n9\n$X\n2\nENTITIES\n0\nENDSEC\n0\nEOF\n"},
      {"no EOF", entitiesStart + "0\nENDSEC\n"},
  };
  for (const Case& c : cases) {
    const DxfPrepassResult r = prepassDxf(c.file);
    EXPECT_FALSE(r.accepted) << c.name;
    // A refusal must carry a reason, but its wording is left open here.
    EXPECT_FALSE(r.reason.empty()) << c.name;
  }
}

TEST(DxfPrepass, RefusesAFileLargerThan64MiB) {
  std::string big = drawing("999\n" + std::string(1000, 'x') + "\n");
  // The drawing is already complete with its EOF, and text after EOF is accepted elsewhere, so the
  // one byte over the limit is what gets it refused.
  big.resize(maxDxfFileBytes + 1, '\n');
  EXPECT_FALSE(prepassDxf(big).accepted);
}

// These rows mark the near side of the refusals. A LINE may hold 90/429727718 while an LWPOLYLINE
// with 90/100000000 is refused, since in a LINE the number is no vertex count. An empty value
// passes for a text but not for an extrusion.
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
      {"a count of an entity only counted", drawing("0\nHATCH\n91\n200000\n")},
      {"a 32-bit value of a converted entity", drawing("0\nLINE\n90\n429727718\n")},
      {"an empty text", drawing("0\nTEXT\n1\n\n")},
      {"no line end after EOF", entitiesStart + "0\nENDSEC\n0\nEOF"},
      {"anything after EOF", drawing("") + "garbage\n"},
      {"a negative group code", drawing("-1\nname\n")},
  };
  // The second call runs just when the expectation fails, to print the reason.
  for (const Case& c : cases)
    EXPECT_TRUE(prepassDxf(c.file).accepted) << c.name << ": " << prepassDxf(c.file).reason;
}

TEST(DxfPrepass, HandsOnCleanPairsUpToEof) {
  // Mixes indented codes, both kinds of line end, a value longer than maxDxfValueBytes and a pair
  // after EOF.
  const DxfPrepassResult r = prepassDxf(" 0\r\nSECTION\r\n  2\nENTITIES\n0\nTEXT\n10\n 1.5 \n1\n" +
                                        std::string(1500, 'a') + "\n0\nEOF\n99\nx\n");
  ASSERT_TRUE(r.accepted) << r.reason;
  // Codes lose their indentation and lines their CR, but the spaces in " 1.5 " stay because they
  // belong to the value. The long text is cut to maxDxfValueBytes, and the pair 99/x is gone.
  EXPECT_EQ(r.pairs, "0\nSECTION\n2\nENTITIES\n0\nTEXT\n10\n 1.5 \n1\n" +
                         std::string(maxDxfValueBytes, 'a') + "\n0\nEOF\n");
}

TEST(DxfPrepass, HandsOnOnlyWhatTheReaderUses) {
  // Sections, tables and objects the reader has no use for are left out whatever their
  // values; an entity it only counts keeps its type and whether it is in paper space.
  const std::string file =
      "999\ncomment\n0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
      "0\nSECTION\n2\nCLASSES\n0\nCLASS\n90\n99999999999\n0\nENDSEC\n"
      "0\nSECTION\n2\nTABLES\n"
      "0\nTABLE\n2\nVPORT\n0\nVPORT\n40\nnot a number\n0\nENDTAB\n"
      "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nA\n1001\nAPP\n1071\n7\n0\nENDTAB\n"
      "0\nENDSEC\n"
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nDIMENSION\n8\nK\n70\n32\n0\nENDBLK\n"
      "0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nHATCH\n67\n1\n91\n5\n0\nVIEWPORT\n90\n557088\n"
      "0\nLINE\n-1\nx\n10\n1\n0\nENDSEC\n"
      "0\nSECTION\n2\nTHUMBNAILIMAGE\n90\n226944\n310\nFFD8\n0\nENDSEC\n"
      "0\nSECTION\n2\nOBJECTS\n0\nXRECORD\n90\n429727718\n40\nx\n0\nENDSEC\n0\nEOF\n";
  const DxfPrepassResult r = prepassDxf(file);
  ASSERT_TRUE(r.accepted) << r.reason;
  // The bad numbers in CLASSES, VPORT and XRECORD do no harm because those parts are dropped
  // unchecked. The LAYER entry loses its pairs from 1001 on, the DIMENSION its 8 and 70, and the
  // LINE its negative code; the HATCH keeps 67, which marks paper space.
  EXPECT_EQ(r.pairs,
            "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n4\n0\nENDSEC\n"
            "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nA\n0\nENDTAB\n"
            "0\nENDSEC\n"
            "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nB\n0\nDIMENSION\n0\nENDBLK\n0\nENDSEC\n"
            "0\nSECTION\n2\nENTITIES\n0\nHATCH\n67\n1\n0\nVIEWPORT\n0\nLINE\n10\n1\n"
            "0\nENDSEC\n0\nEOF\n");
}

TEST(DxfPrepass, AnAllocatingCountIsBoundedByItsEntitysPairs) {
  // Each entity has four pairs from its "0" line to the next: the count may be 4, not 5.
  struct Case {
    const char* type;
    const char* code;
    const char* other;  // a pair to make four
  } cases[] = {
      {"LWPOLYLINE", "90", "70\n1\n"},
      {"SPLINE", "72", "40\n0\n"},
      {"SPLINE", "73", "40\n0\n"},
      {"SPLINE", "74", "40\n0\n"},
  };
  for (const Case& c : cases) {
    // The four pairs are the type, the layer, the count and the filler. The "0" of the LINE after
    // them ends the entity and is not counted for it.
    const auto entity = [&](int count) {
      return drawing(std::string("0\n") + c.type + "\n8\n0\n" + c.code + "\n" +
                     std::to_string(count) + "\n" + c.other + "0\nLINE\n");
    };
    EXPECT_TRUE(prepassDxf(entity(4)).accepted) << c.type << ' ' << c.code;
    const DxfPrepassResult forged = prepassDxf(entity(5));
    EXPECT_FALSE(forged.accepted) << c.type << ' ' << c.code;
    // Looking for the message with its (4) shows that the refusal came from the entity's own
    // pairs, as 5 is far below the fixed bound on counts.
    EXPECT_NE(forged.reason.find("več kot ima element parov (4)"), std::string::npos)
        << forged.reason;
  }
}

}  // namespace
