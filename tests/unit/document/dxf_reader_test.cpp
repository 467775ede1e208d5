// Reading DXF drawings from small fixtures: each entity kind, linetypes through layers and
// blocks, nested inserts, mirrored arcs, bulges, text justifications and sizes, MTEXT,
// encodings, units, the placement rule both ways, the figure limit and what is left out.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/dxf/read/reader.h"
#include "document/dxf/units.h"
#include "document/files/opening_report.h"

namespace {

std::string fixture(const std::string& name) {
  std::ifstream in(ZELBANJE_SOURCE_DIR "/tests/data/dxf/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_FALSE(bytes.str().empty()) << name;
  return bytes.str();
}

// One line per figure: kind, its numbers, and a text in brackets.
std::string describe(const FigureList& figures) {
  std::string out;
  for (const FigureRecord& f : figures) {
    out += std::to_string(int(f.kind));
    const int n = f.kind == ShapeKind::Circle ? 3 : (f.kind == ShapeKind::Arc ? 5 : 4);
    for (int k = 0; k < n; ++k) out += ' ' + std::to_string(f.values[k]);
    if (f.kind == ShapeKind::Text) out += std::string(" [") + f.text + ']';
    out += '\n';
  }
  return out;
}

DxfConversion read(const std::string& name) {
  const DxfReadResult r = readDxf(fixture(name));
  EXPECT_FALSE(r.refused) << name << ": " << r.reason;
  return r.conversion;
}

std::string figures(const std::string& name) { return describe(read(name).figures); }

TEST(DxfReader, EachEntityKindOnTheSheetKeepsItsPlace) {
  const DxfConversion c = read("entity_kinds.dxf");
  // y = 29700 - 100 y_mm; the text's 3.5 mm cap height is a size of 51 and its anchor lies
  // 510 * 434 / 2048 = 108.1 units below the baseline.
  EXPECT_EQ(describe(c.figures),
            "0 1000 1000 5000 2000\n"
            "1 6000 4700 1250\n"
            "2 10000 4700 1000 300 1200\n"
            "6 2000 9808 0 51 [Vaja 1]\n");
  EXPECT_FALSE(c.report.moved);
  EXPECT_EQ(c.report.figures, 4);
  EXPECT_EQ(c.report.entities.leftOut[int(DxfLeftOutKind::Point)], 1);
}

TEST(DxfReader, LinetypesThroughLayersAndBlocks) {
  EXPECT_EQ(figures("linetypes.dxf"),
            "3 1000 1700 2000 1700\n"    // BYLAYER on a CENTER layer
            "4 1000 2700 2000 2700\n"    // DASHED of its own
            "0 1000 3700 2000 3700\n"    // CONTINUOUS over the layer's CENTER
            "3 1000 4700 2000 4700\n"    // ACAD_ISO04W100
            "1 5000 4700 500\n"          // a circle on the CENTER layer stays plain
            "3 1000 5700 2000 5700\n"    // BYBLOCK under an insert drawn CENTER
            "4 1000 6700 2000 6700\n"    // layer 0 in a block inserted on a HIDDEN2 layer
            "3 1000 7700 2000 7700\n");  // BYBLOCK under an insert BYLAYER on the CENTER layer
}

TEST(DxfReader, NestedInsertWithRotationScaleAndColumns) {
  // The inner line (1,0)-(11,0) about its base (1,0): scaled 2, turned 90, at (5,0); that
  // block scaled 0.5, turned 90, at (50,200), twice 30 mm apart along the turned x axis.
  EXPECT_EQ(figures("nested_insert.dxf"),
            "0 5000 9450 4000 9450\n"
            "0 5000 6450 4000 6450\n");
}

TEST(DxfReader, MirroredArcsExchangeTheirEnds) {
  // 0..90 seen from below is 90..180; so is 0..90 in a block inserted with x scale -1.
  EXPECT_EQ(figures("mirrored_arc.dxf"),
            "2 5000 9700 1000 900 1800\n"
            "2 10000 9700 1000 900 1800\n");
}

TEST(DxfReader, BulgesBecomeArcsAndTheClosedFlagIsHonoured) {
  EXPECT_EQ(figures("bulges.dxf"),
            "0 2000 9700 6000 9700\n"
            "2 6000 8700 1000 2700 900\n"
            "0 6000 7700 2000 7700\n"
            "2 2000 8700 1000 900 2700\n"
            "2 12000 9700 2000 900 1800\n");  // a clockwise quarter from (100,200) to (120,220)
}

TEST(DxfReader, TextJustificationsAndTheSizeRule) {
  const DxfConversion c = read("text_justifications.dxf");
  // 2.5 mm is a size of 36; the descent is 76.3 units; widths from the font's advances
  // ("Sredina" 1240.8 units, "Desno" 1040.6, "Navpik" 1100.4, "Poravnano" 1741.3).
  EXPECT_EQ(describe(c.figures),
            "6 5000 4776 0 36 [Levo]\n"
            "6 4380 5776 0 36 [Sredina]\n"
            "6 3959 6776 0 36 [Desno]\n"
            "6 5000 8024 0 36 [Zgoraj]\n"  // the cap height 247.7 above the baseline
            "6 5076 9800 90 36 [Navpik]\n"
            "6 4129 9776 0 36 [Poravnano]\n"
            "6 5000 10776 0 36 [Ozko]\n");
  EXPECT_EQ(c.report.textsWithWidthOrOblique, 1);
}

TEST(DxfReader, MTextParagraphsWithoutTheirCodes) {
  const DxfConversion c = read("mtext.dxf");
  // 3 mm text: size 44; lines 5 mm apart; top-left attachment puts the first baseline 3 mm
  // below the insertion point. The second line's 26 characters go on in a second text.
  const std::string second = "Druga pod\xe8rtana 11/2 \xb1 0";
  const long onward = 2000 + std::lround(textWidthUnits(second, 44));
  EXPECT_EQ(describe(c.figures),
            "6 2000 5093 0 44 [Prva vrstica]\n"
            "6 2000 5593 0 44 [" +
                second +
                "]\n"
                "6 " +
                std::to_string(onward) +
                " 5593 0 44 [,1]\n"
                "6 2000 6093 0 44 [zadnja rde\xe8"
                "a]\n");
  EXPECT_EQ(c.report.replacedCharacters, 0);
  EXPECT_EQ(c.report.textsSplit, 1);
}

TEST(DxfReader, Utf8AndCodePage1250Texts) {
  const DxfConversion utf8 = read("utf8_text.dxf");
  ASSERT_EQ(utf8.figures.size(), 1u);
  // The diameter sign and the alpha have no place in code page 1250.
  EXPECT_STREQ(utf8.figures[0].text, "\xc8\x9a\x9e \xc8\x8a\x8e \xe8 ?10 \xb0 \xb1 ?");
  EXPECT_EQ(utf8.report.replacedCharacters, 2);
  const DxfConversion ansi = read("ansi1250_text.dxf");
  ASSERT_EQ(ansi.figures.size(), 1u);
  EXPECT_STREQ(ansi.figures[0].text, "\xc8\x9a\x9e \xc8\x8a\x8e");
  EXPECT_EQ(ansi.report.replacedCharacters, 0);
}

TEST(DxfReader, EllipsesAndSplinesBecomeSegmentsWithinTheChordError) {
  const DxfConversion c = read("curves.dxf");
  ASSERT_EQ(c.figures.size(), 24u);
  // Half an ellipse of 10 mm: ceil(pi / (2 acos(1 - 0.1 / 10))) = 12 equal steps, from
  // (50, 270) over (40, 275) to (30, 270) mm.
  EXPECT_EQ(describe({c.figures[0]}), "0 5000 2700 4966 2571\n");
  EXPECT_EQ(describe({c.figures[5]}), "0 4259 2217 4000 2200\n");
  EXPECT_EQ(describe({c.figures[11]}), "0 3034 2571 3000 2700\n");
  EXPECT_EQ(c.report.curves[int(DxfCurveKind::Ellipse)], 1);
  EXPECT_EQ(c.report.curves[int(DxfCurveKind::Spline)], 1);
  // The spline is the Bezier span (20,250) (30,260) (40,260) (50,250): its segments join
  // end to end from its first point to its last, and stray from it by at most 0.1 mm.
  const auto curve = [](double t) {
    const double u = 1 - t;
    return std::pair{20 * u * u * u + 90 * u * u * t + 120 * u * t * t + 50 * t * t * t,
                     250 * u * u * u + 780 * u * u * t + 780 * u * t * t + 250 * t * t * t};
  };
  const auto strayMm = [&](double xUnits, double yUnits) {
    const double x = xUnits / 100.0, y = (29700.0 - yUnits) / 100.0;
    double best = 1e9;
    for (int k = 0; k <= 20000; ++k) {
      const auto [cx, cy] = curve(k / 20000.0);
      best = std::min(best, std::hypot(cx - x, cy - y));
    }
    return best;
  };
  EXPECT_EQ(c.figures[12].values[0], 2000);
  EXPECT_EQ(c.figures[12].values[1], 4700);
  EXPECT_EQ(c.figures[23].values[2], 5000);
  EXPECT_EQ(c.figures[23].values[3], 4700);
  for (std::size_t k = 12; k < 24; ++k) {
    const FigureRecord& f = c.figures[k];
    if (k > 12) {
      EXPECT_EQ(f.values[0], c.figures[k - 1].values[2]);
    }
    EXPECT_LT(strayMm((f.values[0] + f.values[2]) / 2.0, (f.values[1] + f.values[3]) / 2.0),
              0.1 + 0.01);
  }
}

TEST(DxfReader, InchesBecomeMillimetres) {
  EXPECT_EQ(figures("insunits_inches.dxf"),
            "0 2540 4300 7620 4300\n"
            "1 5080 6840 1270\n");
}

TEST(DxfReader, DrawingOffTheSheetIsCentredInTheDrawingArea) {
  // Extents x -2000..3500, y 28700..30700 at 1:1: their centre (750, 29700) goes to the
  // drawing area's (9200, 10170.5), by (8450, -19529.5) rounded away from zero.
  const DxfConversion c = read("placement_moved.dxf");
  EXPECT_EQ(describe(c.figures),
            "0 6450 10170 10450 10170\n"
            "1 8450 10170 1000\n"
            "2 11450 10170 500 0 900\n");
  EXPECT_TRUE(c.report.moved);
  EXPECT_FALSE(c.report.beyondSheet);
  EXPECT_EQ(c.report.scale, DrawingScale{});
}

// A small DXF drawing: an optional header, then the entities' group pairs.
std::string dxfDrawing(const std::string& header, const std::string& entities) {
  std::string out;
  if (!header.empty()) out += "0\nSECTION\n2\nHEADER\n" + header + "0\nENDSEC\n";
  return out + "0\nSECTION\n2\nENTITIES\n" + entities + "0\nENDSEC\n0\nEOF\n";
}

std::string dxfLine(double x1, double y1, double x2, double y2) {
  std::ostringstream out;
  out << "0\nLINE\n8\n0\n10\n" << x1 << "\n20\n" << y1 << "\n11\n" << x2 << "\n21\n" << y2 << '\n';
  return out.str();
}

// A rectangle's outline from (x, y), w wide and h high, in the drawing's units.
std::string dxfRectangle(double x, double y, double w, double h) {
  return dxfLine(x, y, x + w, y) + dxfLine(x + w, y, x + w, y + h) +
         dxfLine(x + w, y + h, x, y + h) + dxfLine(x, y + h, x, y);
}

DxfPlacing atScale(DrawingScale s) {
  DxfPlacing p;
  p.scale = s;
  return p;
}
DxfPlacing inUnits(int insunits) {
  DxfPlacing p;
  p.insunits = insunits;
  return p;
}
DxfPlacing onA5() {
  DxfPlacing p;
  p.sheetSize = SheetSize::A5;
  return p;
}

struct Extremes {
  int minX = INT32_MAX, minY = INT32_MAX, maxX = INT32_MIN, maxY = INT32_MIN;
};

Extremes extremesOf(const FigureList& figures) {
  Extremes e;
  for (const FigureRecord& f : figures) {
    for (int k = 0; k < 4; k += 2) {
      e.minX = std::min<int>(e.minX, f.values[k]), e.maxX = std::max<int>(e.maxX, f.values[k]);
      e.minY = std::min<int>(e.minY, f.values[k + 1]);
      e.maxY = std::max<int>(e.maxY, f.values[k + 1]);
    }
  }
  return e;
}

TEST(DxfReader, DrawingsArePlacedAtTheirScale) {
  const std::string dimscale50 = "9\n$DIMSCALE\n40\n50.0\n";
  const std::string metres = "9\n$INSUNITS\n70\n6\n";
  const DrawingScale oneToOne{}, oneToTwo{1, 2}, oneToTen{1, 10}, oneToFifty{1, 50},
      fiveToOne{5, 1};
  const struct {
    const char* what;
    std::string dxf;
    DxfPlacing placing;
    DrawingScale scale;
    bool moved;
    // The extents on the sheet: x from, to; y from, to.
    int minX, maxX, minY, maxY;
  } cases[] = {
      {"on the A4 area, kept",
       dxfDrawing("", dxfRectangle(10, 60, 150, 200)),
       {},
       oneToOne,
       false,
       1000,
       16000,
       3700,
       23700},
      {"240 x 140 mm at 1:2, centred",
       dxfDrawing("", dxfRectangle(0, 0, 240, 140)),
       {},
       oneToTwo,
       true,
       3200,
       15200,
       6670,
       13670},
      {"1200 mm at 1:10",
       dxfDrawing("", dxfRectangle(0, 0, 1200, 500)),
       {},
       oneToTen,
       true,
       3200,
       15200,
       7670,
       12670},
      {"25 mm, off the sheet, 1:1 centred",
       dxfDrawing("", dxfRectangle(-100, -100, 25, 25)),
       {},
       oneToOne,
       true,
       7950,
       10450,
       8920,
       11420},
      {"25 mm at 5:1 when chosen", dxfDrawing("", dxfRectangle(-100, -100, 25, 25)),
       atScale(fiveToOne), fiveToOne, true, 2950, 15450, 3920, 16420},
      {"taller than the area at 1:1, reduced above the title block",
       dxfDrawing("", dxfRectangle(-300, 0, 100, 220)),
       {},
       oneToTwo,
       true,
       6700,
       11700,
       4670,
       15670},
      {"$DIMSCALE 50 on the sheet, kept",
       dxfDrawing(dimscale50, dxfRectangle(1000, 5000, 5000, 3000)),
       {},
       oneToFifty,
       false,
       2000,
       12000,
       13700,
       19700},
      {"$DIMSCALE 50 off the sheet, centred at 1:50",
       dxfDrawing(dimscale50, dxfRectangle(0, 0, 5000, 3000)),
       {},
       oneToFifty,
       true,
       4200,
       14200,
       7170,
       13170},
      {"metres read as millimetres when chosen", dxfDrawing(metres, dxfRectangle(0, 0, 240, 140)),
       inUnits(4), oneToTwo, true, 3200, 15200, 6670, 13670},
      {"A5: 150 x 120 mm at 1:2", dxfDrawing("", dxfRectangle(-200, 0, 150, 120)), onA5(), oneToTwo,
       true, 5450, 12950, 1984, 7984},
      {"A4: the same at 1:1",
       dxfDrawing("", dxfRectangle(-200, 0, 150, 120)),
       {},
       oneToOne,
       true,
       1700,
       16700,
       4170,
       16170},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const DxfReadResult r = readDxf(c.dxf, c.placing);
    ASSERT_FALSE(r.refused) << r.reason;
    EXPECT_EQ(r.conversion.report.scale, c.scale);
    EXPECT_EQ(r.conversion.report.moved, c.moved);
    EXPECT_FALSE(r.conversion.report.beyondSheet);
    EXPECT_EQ(r.conversion.report.outsideRange, 0);
    const Extremes e = extremesOf(r.conversion.figures);
    EXPECT_EQ(e.minX, c.minX);
    EXPECT_EQ(e.maxX, c.maxX);
    EXPECT_EQ(e.minY, c.minY);
    EXPECT_EQ(e.maxY, c.maxY);
  }
}

TEST(DxfReader, TheScalesAtWhichADrawingFitsAreOffered) {
  const DxfReadResult small = readDxf(dxfDrawing("", dxfRectangle(-100, -100, 25, 25)));
  // 25 mm fits the 184 mm area at 5:1 but not at 10:1.
  const std::vector<DrawingScale> all(std::begin(standardScales), std::end(standardScales) - 1);
  EXPECT_EQ(small.conversion.report.fittingScales, all);
  const DxfReadResult wide = readDxf(dxfDrawing("", dxfRectangle(0, 0, 240, 140)));
  EXPECT_EQ(wide.conversion.report.fittingScales,
            (std::vector<DrawingScale>{{1, 2}, {1, 5}, {1, 10}, {1, 20}, {1, 50}, {1, 100}}));
}

TEST(DxfReader, ADrawingInMetresThatFitsOnlyAsMillimetresSaysSo) {
  const std::string metres = "9\n$INSUNITS\n70\n6\n";
  const DxfReadResult asDeclared = readDxf(dxfDrawing(metres, dxfRectangle(0, 0, 240, 140)));
  EXPECT_TRUE(asDeclared.conversion.report.fitsAsMillimetres);
  EXPECT_EQ(asDeclared.insunits, 6);
  EXPECT_EQ(asDeclared.conversion.report.scale, (DrawingScale{1, 100}));
  EXPECT_TRUE(asDeclared.conversion.report.beyondSheet);
  // A drawing in metres that fits as it is, and one in millimetres, ask nothing.
  EXPECT_FALSE(
      readDxf(dxfDrawing(metres, dxfRectangle(0, 0, 1, 1))).conversion.report.fitsAsMillimetres);
  EXPECT_FALSE(readDxf(dxfDrawing("", dxfRectangle(0, 0, 240000, 140000)))
                   .conversion.report.fitsAsMillimetres);
}

TEST(DxfReader, DrawingTooLargeForEveryScaleLosesWhatLeaves16Bits) {
  // At 1:100 the 100 m line is 100000 units wide: centred, it leaves 16 bits; the 2 m line
  // in its middle stays.
  const DxfReadResult r =
      readDxf(dxfDrawing("", dxfLine(0, 0, 100000, 0) + dxfLine(49000, 0, 51000, 0)));
  const DxfConversion& c = r.conversion;
  EXPECT_EQ(describe(c.figures), "0 8200 10170 10200 10170\n");
  EXPECT_EQ(c.report.scale, (DrawingScale{1, 100}));
  EXPECT_TRUE(c.report.moved);
  EXPECT_TRUE(c.report.beyondSheet);
  EXPECT_EQ(c.report.outsideRange, 1);
}

TEST(DxfReader, TextsShrinkWithTheDrawingButNotBelowTheSmallestSize) {
  // Two texts of 3.5 and 0.1 mm on a 1200 mm drawing read at 1:10.
  const std::string text =
      "0\nTEXT\n8\n0\n10\n100\n20\n100\n40\n3.5\n1\nA\n"
      "0\nTEXT\n8\n0\n10\n200\n20\n100\n40\n0.1\n1\nB\n";
  const DxfReadResult r = readDxf(dxfDrawing("", dxfRectangle(0, 0, 1200, 500) + text));
  ASSERT_EQ(r.conversion.report.scale, (DrawingScale{1, 10}));
  std::vector<int> sizes;
  for (const FigureRecord& f : r.conversion.figures)
    if (f.kind == ShapeKind::Text) sizes.push_back(f.values[3]);
  EXPECT_EQ(sizes, (std::vector<int>{5, 1}));  // 51 / 10 rounded; 0.15 held at 1
  EXPECT_EQ(r.conversion.report.textsEnlarged, 1);
}

TEST(DxfReader, AtMost450FiguresAreKept) {
  const DxfConversion c = read("limit_lines.dxf");
  ASSERT_EQ(c.figures.size(), 450u);
  EXPECT_EQ(c.report.overLimit, 50);
  // Columns first: the 450th line is the 25th of the 18th row, at (178, 110) mm.
  EXPECT_EQ(describe({c.figures[449]}), "0 17800 18700 18300 18700\n");
}

TEST(DxfReader, ChordErrorIsRaisedUntilTheCurvesFit) {
  // Nine ellipses of 100 mm major radius at 1:1: 639 segments at 0.1 mm, 450 at 0.2 mm.
  const DxfReadResult r = readDxf(fixture("limit_chord_error.dxf"), atScale(DrawingScale{}));
  const DxfConversion& c = r.conversion;
  EXPECT_EQ(c.figures.size(), 450u);
  EXPECT_DOUBLE_EQ(c.report.chordError, 0.2);
  EXPECT_EQ(c.report.curves[int(DxfCurveKind::StretchedCircle)], 9);
  EXPECT_EQ(c.report.overLimit, 0);
  for (const FigureRecord& f : c.figures) ASSERT_EQ(f.kind, ShapeKind::Line);
}

TEST(DxfReader, LeftOutEntitiesAreCounted) {
  const DxfConversion c = read("left_out.dxf");
  EXPECT_EQ(describe(c.figures), "0 1000 1700 2000 1700\n");
  const DxfExplosionCounts& e = c.report.entities;
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::Dimension)], 3);
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::Leader)], 1);
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::Hatch)], 1);
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::Solid)], 1);
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::Point)], 1);
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::Image)], 1);
  EXPECT_EQ(e.leftOut[int(DxfLeftOutKind::ThreeD)], 1);
  EXPECT_EQ(e.hiddenLayer, 2);  // one layer off, one frozen
  EXPECT_EQ(e.frameLayer, 1);
  EXPECT_EQ(c.report.paperSpace, 2);  // a line and the viewport
}

TEST(DxfReader, WhatRealWritersPutAroundTheFiguresIsPassedOver) {
  // 32-bit values where a writer keeps data, flags and byte counts, in sections and
  // entities the reader does not use.
  const std::string line = "0\nLINE\n8\n0\n10\n10\n20\n280\n11\n20\n21\n280\n";
  const std::string entities = "0\nSECTION\n2\nENTITIES\n";
  const std::string endEntities = "0\nENDSEC\n";
  struct Case {
    const char* name;
    std::string file;
    DxfLeftOutKind countedKind;
    int counted;
  } cases[] = {
      {"an XRECORD's data",
       entities + line + endEntities +
           "0\nSECTION\n2\nOBJECTS\n0\nXRECORD\n5\n1F\n280\n1\n90\n429727718\n0\nENDSEC\n0\nEOF\n",
       DxfLeftOutKind::Other, 0},
      {"a VIEWPORT's status flags",
       entities +
           "0\nVIEWPORT\n8\n0\n10\n100\n20\n100\n40\n200\n41\n150\n68\n1\n69\n2\n90\n"
           "557088\n" +
           line + endEntities + "0\nEOF\n",
       DxfLeftOutKind::Viewport, 1},
      {"a byte count before binary data",
       "0\nSECTION\n2\nTHUMBNAILIMAGE\n90\n226944\n310\n424D36000300000000003600\n0\nENDSEC\n" +
           entities + "0\nOLE2FRAME\n70\n2\n90\n226944\n310\n0D0E0F\n1\nOLE\n" + line +
           endEntities + "0\nEOF\n",
       DxfLeftOutKind::Image, 1},
  };
  for (const Case& c : cases) {
    const DxfReadResult r = readDxf(c.file);
    ASSERT_FALSE(r.refused) << c.name << ": " << r.reason;
    EXPECT_EQ(describe(r.conversion.figures), "0 1000 1700 2000 1700\n") << c.name;
    EXPECT_EQ(r.conversion.report.entities.leftOut[int(c.countedKind)], c.counted) << c.name;
  }
}

std::string entitiesOnly(const std::string& body) {
  return "0\nSECTION\n2\nENTITIES\n" + body + "0\nENDSEC\n0\nEOF\n";
}

TEST(DxfReader, LongTextsGoOnInFurtherTextsAlongTheirBaseline) {
  const std::string text = "Ta risba je last naše šole, ne odnašaj je";  // 41 characters
  ASSERT_EQ(text.size(), 41u + 3u);  // UTF-8: three letters of two bytes
  struct Case {
    const char* name;
    int rotation;
    int horizontal;  // 0 left, 1 centre
  } cases[] = {{"left", 0, 0}, {"turned 30 degrees", 30, 0}, {"centred", 0, 1}};
  for (const Case& c : cases) {
    const std::string entity = "0\nTEXT\n8\n0\n10\n20\n20\n200\n40\n3.5\n1\n" + text + "\n50\n" +
                               std::to_string(c.rotation) + "\n72\n" +
                               std::to_string(c.horizontal) + "\n11\n100\n21\n200\n";
    const DxfReadResult r = readDxf("0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1027\n0\nENDSEC\n" +
                                    entitiesOnly(entity));
    ASSERT_FALSE(r.refused) << r.reason;
    const FigureList& f = r.conversion.figures;
    ASSERT_EQ(f.size(), 2u) << c.name;
    EXPECT_EQ(std::string(f[0].text) + f[1].text,
              "Ta risba je last na\x9a"
              "e \x9aole, ne odna\x9a"
              "aj je")
        << c.name;
    EXPECT_EQ(std::string(f[0].text).size(), 24u) << c.name;
    // The second part's anchor lies the first part's advance further along the text.
    const double a = c.rotation * 3.14159265358979 / 180.0;
    const double w = textWidthUnits(f[0].text, f[0].values[3]);
    EXPECT_NEAR(f[1].values[0] - f[0].values[0], w * std::cos(a), 1.0) << c.name;
    EXPECT_NEAR(f[1].values[1] - f[0].values[1], -w * std::sin(a), 1.0) << c.name;
    EXPECT_EQ(f[1].values[2], c.rotation) << c.name;
    if (c.horizontal == 1) {
      // Centred as one text: the whole run's middle is the justification point x 100 mm.
      const double whole = w + textWidthUnits(f[1].text, f[1].values[3]);
      EXPECT_NEAR(f[0].values[0] + whole / 2.0, 10000.0, 1.0);
    }
    EXPECT_EQ(r.conversion.report.textsSplit, 1) << c.name;
  }
}

TEST(DxfReader, ArcsBeyond16BitsWithInkOnTheSheetBecomeSegments) {
  // Radius 1473.7 mm about (100, -1273.7): a 0.19 degree sweep at the top, at (100, 200).
  const std::string arc =
      "0\nARC\n8\n0\n10\n100\n20\n-1273.7\n40\n1473.7\n50\n89.905\n51\n90.095\n";
  const DxfReadResult r = readDxf(entitiesOnly(arc));
  ASSERT_FALSE(r.refused) << r.reason;
  ASSERT_EQ(r.conversion.figures.size(), 1u);
  const FigureRecord& s = r.conversion.figures[0];
  EXPECT_EQ(s.kind, ShapeKind::Line);
  // The chord from 90.095 to 89.905 degrees ends 2.44 mm either side of x 100 mm.
  EXPECT_EQ(s.values[0], 10000 + std::lround(147370 * std::cos(89.905 * 3.14159265358979 / 180)));
  EXPECT_EQ(s.values[2], 10000 - std::lround(147370 * std::cos(89.905 * 3.14159265358979 / 180)));
  EXPECT_EQ(s.values[1], 9700);
  EXPECT_EQ(s.values[3], 9700);
  EXPECT_EQ(r.conversion.report.curves[int(DxfCurveKind::LargeArc)], 1);
  EXPECT_EQ(r.conversion.report.outsideRange, 0);
}

TEST(DxfReader, DashedArcsAndCirclesAreDrawnSolidAndCounted) {
  const std::string file =
      "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLAYER\n0\nLAYER\n2\nSkrito\n70\n0\n62\n7\n6\nHIDDEN\n"
      "0\nENDTAB\n0\nENDSEC\n" +
      entitiesOnly(
          "0\nARC\n8\n0\n6\nDASHED\n10\n50\n20\n200\n40\n10\n50\n0\n51\n90\n"
          "0\nCIRCLE\n8\nSkrito\n10\n100\n20\n200\n40\n5\n"
          "0\nCIRCLE\n8\n0\n10\n150\n20\n200\n40\n5\n");
  const DxfReadResult r = readDxf(file);
  ASSERT_FALSE(r.refused) << r.reason;
  EXPECT_EQ(describe(r.conversion.figures),
            "2 5000 9700 1000 0 900\n"
            "1 10000 9700 500\n"
            "1 15000 9700 500\n");
  EXPECT_EQ(r.conversion.report.dashedArcs, 2);
}

TEST(DxfReader, EveryCopyAnInsertMakesIsChargedToTheBudget) {
  const std::string blocks =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nE\n10\n0\n20\n0\n0\nENDBLK\n"
      "0\nBLOCK\n2\nF\n10\n0\n20\n0\n0\nINSERT\n2\nE\n70\n100000\n71\n100000\n0\nENDBLK\n"
      "0\nENDSEC\n";
  const auto minsert = [](const char* block, const char* n) {
    return std::string("0\nINSERT\n2\n") + block + "\n70\n" + n + "\n71\n" + n + "\n";
  };
  struct Case {
    const char* name;
    std::string file;
    bool unitCharges;  // every charge is one copy or one entity
    const char* more;  // what the report says after the drawing was too large
  } cases[] = {
      {"10^10 copies of an empty block", blocks + entitiesOnly(minsert("E", "100000")), true, ""},
      {"copies of copies of an empty block", blocks + entitiesOnly(minsert("F", "100000")), true,
       ""},
      {"10^10 copies of a block that is not there", entitiesOnly(minsert("X", "100000")), false,
       " Izpuščeno: 1 drug element."},
  };
  for (const Case& c : cases) {
    const DxfReadResult r = readDxf(c.file);
    ASSERT_FALSE(r.refused) << c.name << ": " << r.reason;
    const DxfReport& report = r.conversion.report;
    EXPECT_TRUE(report.entities.cut) << c.name;
    if (c.unitCharges) {
      EXPECT_EQ(report.entities.work, maxWalkCost + 1) << c.name;
    }
    EXPECT_EQ(
        dxfReportText(report),
        std::string("Risba je prevelika; iz nje ni bilo mogoče postaviti nobenega lika.") + c.more)
        << c.name;
  }
}

TEST(DxfReader, ItemsAnEntityDeclaresAreChargedAsIfTheyCame) {
  DxfPolyline polyline;
  polyline.declaredVertices = maxWalkCost;
  DxfSpline spline;
  spline.declaredItems = maxWalkCost;
  for (const DxfShape& promise : {DxfShape(polyline), DxfShape(spline)}) {
    DxfModel model;
    model.modelSpace.push_back({promise});
    model.modelSpace.push_back({DxfLine{{0, 0, 0}, {10, 0, 0}}});
    DxfExplosionCounts counts;
    int primitives = 0;
    explodeDxfModel(
        model, [&](const DxfPrimitive&) { return ++primitives > 0; }, counts);
    EXPECT_TRUE(counts.cut);
    EXPECT_EQ(primitives, 0);
  }
}

TEST(DxfReader, AReadingTellsItsProgressAndCanBeCancelled) {
  const std::string file = fixture("limit_lines.dxf");
  std::atomic<bool> cancel{false};
  std::vector<int> seen;
  const ReadingControl watching(&cancel, [&](int percent) { seen.push_back(percent); });
  const DxfReadResult read = readDxf(file, {}, &watching);
  ASSERT_FALSE(read.refused) << read.reason;
  EXPECT_EQ(read.conversion.figures.size(), 450u);
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
  EXPECT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end());  // each percent once
  EXPECT_EQ(seen.back(), 100);

  // Cancelled before it starts, and half way through its walks.
  cancel = true;
  const DxfReadResult before = readDxf(file, {}, &watching);
  EXPECT_TRUE(before.refused);
  EXPECT_TRUE(before.cancelled);
  cancel = false;
  const ReadingControl halfWay(&cancel, [&](int percent) {
    if (percent >= 60) cancel = true;
  });
  const DxfReadResult during = readDxf(file, {}, &halfWay);
  EXPECT_TRUE(during.refused);
  EXPECT_TRUE(during.cancelled);
  EXPECT_TRUE(during.conversion.figures.empty());
}

TEST(DxfReader, RefusedFilesGiveNothing) {
  for (const std::string& bytes :
       {std::string("Pozdravljen\n"), std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n"),
        std::string("0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1e999\n0\nENDSEC\n0\nEOF\n")}) {
    const DxfReadResult r = readDxf(bytes);
    EXPECT_TRUE(r.refused);
    EXPECT_TRUE(r.conversion.figures.empty());
  }
}

TEST(DxfReader, AnExplosionOfMillionsOfCopiesStopsAtItsBound) {
  // 200 x 200 copies of a block that holds 200 x 200 copies of a line: 1.6e9 lines.
  const std::string copies =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nL\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n"
      "0\nENDBLK\n0\nBLOCK\n2\nM\n10\n0\n20\n0\n0\nINSERT\n2\nL\n70\n200\n71\n200\n44\n1\n45\n1\n"
      "0\nENDBLK\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nM\n70\n200\n71\n200\n44\n1\n45"
      "\n1\n"
      "0\nENDSEC\n0\nEOF\n";
  const DxfReadResult r = readDxf(copies);
  ASSERT_FALSE(r.refused) << r.reason;
  EXPECT_EQ(r.conversion.figures.size(), 450u);
  EXPECT_TRUE(r.conversion.report.entities.cut);
  EXPECT_GT(r.conversion.report.overLimit, 0);
}

TEST(DxfReader, BlocksThatInsertThemselvesEndTheirExplosion) {
  const std::string loop =
      "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nA\n10\n0\n20\n0\n0\nLINE\n10\n0\n20\n0\n11\n1\n21\n0\n"
      "0\nINSERT\n2\nA\n10\n1\n20\n0\n0\nENDBLK\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n0\nINSERT\n2\nA\n10\n10\n20\n280\n0\nENDSEC\n0\nEOF\n";
  const DxfReadResult r = readDxf(loop);
  ASSERT_FALSE(r.refused) << r.reason;
  EXPECT_EQ(describe(r.conversion.figures), "0 1000 1700 1100 1700\n");
  EXPECT_EQ(r.conversion.report.entities.leftOut[int(DxfLeftOutKind::Other)], 1);
}

}  // namespace
