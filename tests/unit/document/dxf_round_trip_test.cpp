// A drawing written as DXF and opened again: the same figures in the same slots, so its
// dimensioning file holds the same figure records as the original's; dimensions, free
// dimensions and angles do not come back.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "document/dxf/write/writer.h"
#include "document/files/drawing_opening.h"
#include "table_fixture.h"

namespace {

constexpr std::size_t recordsStart = 101;  // header, drawing data, canvas width, count

class DxfRoundTripTest : public TableTest {
 protected:
  void readDrawingFile(const std::string& vor) {
    std::istringstream in(vor);
    drawing.readDrawingFile(in);
  }
  std::string dimensioningBytes() {
    std::ostringstream out;
    drawing.writeDimensioningBytes(out, DrawingData{}, 740);
    return out.str();
  }
  // Writes the drawing as DXF, empties the table and opens the DXF into it.
  DrawingOpening writtenAndOpened() {
    const std::string dxf = dxfDrawingText(drawing);
    drawing.clear();
    std::istringstream in(dxf);
    DrawingData data;
    return openDrawingFile(in, drawing, data);
  }
  void dimensionEverything() {
    const int figures = drawing.count;
    for (int i = 0; i < figures; ++i) {
      ASSERT_NE(drawing.shapeAt(i), nullptr);
      drawing.applyLineUp(std::int16_t(i), drawing.shapeAt(i)->anchor);
      ASSERT_NE(drawing.shapeAt(i), nullptr);
      if (!drawing.shapeAt(i)->hasDimension) continue;
      drawing.setTerminator(std::int16_t(i), 1, std::int16_t(1 + i % 3));
      ASSERT_NE(drawing.shapeAt(i), nullptr);
      drawing.placeDimensionText(std::int16_t(i), drawing.shapeAt(i)->dimStart);
    }
    drawing.addLinearDimension({1000, 20000}, {9000, 21000});
    drawing.applyLineUp(std::int16_t(drawing.count - 1), {0, 0});
    drawing.addAngleDimension({10000, 20000}, {12000, 20000}, {11000, 19000});
    drawing.applyLineUp(std::int16_t(drawing.count - 1), {0, 0});
  }
};

std::string sampleDrawing() {
  std::ifstream in(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Figures of every kind inside the sheet: lines every way, circles, arcs across 0 degrees,
// patterned lines, texts at every rotation and many sizes with the code page's letters.
std::string manyFigures(int count) {
  std::mt19937 random(20261222);
  auto between = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  const char* const words[] = {
      "Plo\x9a\xe8"
      "a",
      "\x8e"
      "ica \xc8"
      "rt",
      "45\xb0",
      "R 12,5",
      "\x8a"
      "OLA",
      "%%c 50%",
      "\\U+0041 \\"};
  std::ostringstream vor;
  for (int i = 0; i < count; ++i) {
    const int x = between(200, 1600), y = between(200, 2200);
    switch (i % 6) {
      case 0:
        vor << "L " << x << ' ' << y << ' ' << between(200, 1600) << ' ' << between(200, 2200)
            << '\n';
        break;
      case 1: vor << "C " << x << ' ' << y << ' ' << between(1, 150) << '\n'; break;
      case 2:
        vor << "A " << x << ' ' << y << ' ' << between(1, 150) << ' ' << between(0, 359) << ' '
            << between(0, 359) << '\n';
        break;
      case 3: vor << "M " << x << ' ' << y << ' ' << x << ' ' << between(200, 2200) << '\n'; break;
      case 4: vor << "U " << x << ' ' << y << ' ' << between(200, 1600) << ' ' << y << '\n'; break;
      default:
        vor << "T " << x << ' ' << y << ' ' << between(0, 359) << ' ' << between(10, 80) << " \""
            << words[between(0, 6)] << "\"\n";
        break;
    }
  }
  return vor.str();
}

TEST_F(DxfRoundTripTest, DimensionedSampleGivesBackItsFigureRecords) {
  readDrawingFile(sampleDrawing());
  const int figures = drawing.count;
  const std::string original = dimensioningBytes();
  dimensionEverything();
  ASSERT_EQ(drawing.count, figures + 2);

  const DrawingOpening opened = writtenAndOpened();
  ASSERT_FALSE(opened.refused) << opened.refusalReason;
  EXPECT_EQ(opened.format, DrawingFormat::Dxf);
  EXPECT_EQ(int(drawing.count), figures);
  EXPECT_EQ(dimensioningBytes().substr(recordsStart), original.substr(recordsStart));
}

TEST_F(DxfRoundTripTest, FourHundredFiftyFiguresOfEveryKindComeBackByteForByte) {
  readDrawingFile(manyFigures(450));
  ASSERT_EQ(int(drawing.count), 450);
  const std::string original = dimensioningBytes();
  const DrawingOpening opened = writtenAndOpened();
  ASSERT_FALSE(opened.refused) << opened.refusalReason;
  ASSERT_EQ(int(drawing.count), 450);
  const std::string back = dimensioningBytes();
  for (int i = 0; i < 450; ++i) {
    const std::size_t at = recordsStart + 140 * std::size_t(i);
    EXPECT_EQ(back.substr(at, 140), original.substr(at, 140)) << "slot " << i;
  }
  EXPECT_EQ(opened.report, "");  // nothing left out, moved or replaced
}

// At a scale the file holds the true size and the scale's $DIMSCALE; opened again, the
// figures come back in their places at the same scale.
TEST_F(DxfRoundTripTest, AtAScaleTheFiguresAndTheScaleComeBack) {
  const struct {
    DrawingScale scale;
    const char* dimscale;
  } cases[] = {{{1, 2}, "2.0"}, {{5, 1}, "0.2"}, {{1, 100}, "100.0"}};
  for (const auto& [scale, dimscale] : cases) {
    SCOPED_TRACE(scale.text());
    drawing.clear();
    readDrawingFile(manyFigures(120));
    const std::string original = dimensioningBytes();
    drawing.scale = scale;
    EXPECT_NE(dxfDrawingText(drawing).find("$DIMSCALE\n 40\n" + std::string(dimscale) + "\n"),
              std::string::npos);
    const DrawingOpening opened = writtenAndOpened();
    ASSERT_FALSE(opened.refused) << opened.refusalReason;
    EXPECT_EQ(drawing.scale, scale);
    EXPECT_FALSE(opened.dxf.moved);
    EXPECT_EQ(dimensioningBytes().substr(recordsStart), original.substr(recordsStart));
  }
  // A drawing file opened afterwards is at 1:1.
  std::istringstream vor("L 100 100 500 100\n");
  DrawingData data;
  ASSERT_FALSE(openDrawingFile(vor, drawing, data).refused);
  EXPECT_EQ(drawing.scale, DrawingScale{});
}

// Lengths are written in true size: a 50 mm line at 1:2 is 100 mm long in the file, and at
// 5:1 10 mm.
TEST_F(DxfRoundTripTest, LengthsAreWrittenInTrueSize) {
  readDrawingFile("L 1000 1000 1500 1000\nC 1000 2000 100\n");
  const struct {
    DrawingScale scale;
    const char* lineEnd;  // the line's second x
    const char* radius;
  } cases[] = {{{1, 2}, " 11\n300.0\n", " 40\n20.0\n"}, {{5, 1}, " 11\n30.0\n", " 40\n2.0\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.scale.text());
    drawing.scale = c.scale;
    const std::string dxf = dxfDrawingText(drawing);
    EXPECT_NE(dxf.find(c.lineEnd), std::string::npos);
    EXPECT_NE(dxf.find(c.radius), std::string::npos);
  }
}

}  // namespace
