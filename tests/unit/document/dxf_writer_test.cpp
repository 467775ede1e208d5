// The DXF output read back as group-code pairs: header and tables, each figure kind on its
// layer with its numbers, texts by the reading rules' inverse, every dimension as a DIMENSION
// with a block drawn as the canvas draws it, the sheet frame, and the safe write.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "document/drawing.h"
#include "document/dxf/units.h"
#include "document/dxf/write/text_encoding.h"
#include "document/dxf/write/writer.h"
#include "dxf_records.h"
#include "shapes/shape.h"
#include "shapes/text.h"
#include "shapes/units.h"
#include "table_fixture.h"

namespace {

using namespace dxf_records;

// Turns a drawing into DXF text in memory and checks it by parsing that text again. A test loads
// figures from lines in the drawing file's format, may add dimensions through the drawing's own
// calls, and then takes the whole output as one string. Helpers cut that string into records by
// section or block, and values are looked up by group code. Dimension blocks are also compared
// with what the canvas drawing code puts on a recording surface. Figures must be loaded before
// dimensions are applied, because those calls address them by slot number.
class DxfWriterTest : public TableTest {
 protected:
  // Takes lengths in tenths of a millimetre, so 300 in a line here becomes 3000 sheet units in the
  // drawing and 30.0 in the DXF.
  void read(const std::string& vor) {
    std::istringstream in(vor);
    drawing.readDrawingFile(in);
  }
  // Converts the drawing as it stands at the call, so a test that changes it has to call this
  // again. Without a sheet there is no frame, title block or frame layer.
  std::string written(const DrawingData* sheet = nullptr, bool withDimensions = true) {
    return dxfDrawingText(drawing, {sheet, withDimensions});
  }
};

TEST_F(DxfWriterTest, HeaderNamesVersionUnitsAndCodePage) {
  const std::string text = written();
  // Code and value lines are matched together, padding included, so a right value under a wrong
  // group code fails. $INSUNITS 4 means millimetres, the unit the coordinates are written in.
  for (const char* expected : {"  9\n$ACADVER\n  1\nAC1015\n", "  9\n$INSUNITS\n 70\n4\n",
                               "  9\n$DWGCODEPAGE\n  3\nANSI_1250\n"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
  // The end marker is exactly eight characters long, so this also rules out anything written after
  // it.
  EXPECT_EQ(text.substr(text.size() - 8), "  0\nEOF\n");
}

TEST_F(DxfWriterTest, LayersCarryTheLinetypesDefinedInTheFile) {
  const auto tables = recordsOf(written(), "TABLES");
  std::map<std::string, std::string> layerLinetype;
  // Group 2 holds the layer's name and group 6 its linetype. A missing layer reads as an empty
  // string below and fails its comparison.
  for (const Entity& e : ofType(tables, "LAYER")) layerLinetype[e.first(2)] = e.first(6);
  EXPECT_EQ(layerLinetype["Obris"], "CONTINUOUS");
  EXPECT_EQ(layerLinetype["Srednjice"], "CENTER");
  EXPECT_EQ(layerLinetype["Skriti robovi"], "HIDDEN");
  EXPECT_EQ(layerLinetype["Besedila"], "CONTINUOUS");
  EXPECT_EQ(layerLinetype["Kote"], "CONTINUOUS");
  // count is used because indexing the map would insert the layer it asks about.
  EXPECT_EQ(layerLinetype.count("Okvir"), 0u);  // only with the sheet
  std::vector<std::string> linetypes;
  for (const Entity& e : ofType(tables, "LTYPE")) linetypes.push_back(e.first(2));
  // Layers refer to linetypes by name, so the names used above need a definition in the same file.
  EXPECT_NE(std::find(linetypes.begin(), linetypes.end(), "CENTER"), linetypes.end());
  EXPECT_NE(std::find(linetypes.begin(), linetypes.end(), "HIDDEN"), linetypes.end());
}

TEST_F(DxfWriterTest, FiguresInSlotOrderOnTheirLayersInMillimetres) {
  // One figure of each kind, in slot order. The y values flip about 297 mm: 300 in the file is 30
  // mm from the top and becomes 267.
  read(
      "L 300 300 1200 300\nC 550 600 120\nA 1200 400 100 0 90\nM 400 600 700 600\n"
      "U 800 320 800 880\n");
  const auto entities = recordsOf(written(), "ENTITIES");
  // Stops the test on a wrong count, since the loop uses one index for both lists.
  ASSERT_EQ(entities.size(), 5u);
  const struct {
    const char* type;
    const char* layer;
    std::vector<std::pair<int, double>> numbers;
  } expected[] = {
      {"LINE", "Obris", {{10, 30.0}, {20, 267.0}, {11, 120.0}, {21, 267.0}}},
      {"CIRCLE", "Obris", {{10, 55.0}, {20, 237.0}, {40, 12.0}}},
      {"ARC", "Obris", {{10, 120.0}, {20, 257.0}, {40, 10.0}, {50, 0.0}, {51, 90.0}}},
      {"LINE", "Srednjice", {{10, 40.0}, {20, 237.0}, {11, 70.0}, {21, 237.0}}},
      {"LINE", "Skriti robovi", {{10, 80.0}, {20, 265.0}, {11, 80.0}, {21, 209.0}}},
  };
  for (std::size_t i = 0; i < entities.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entities[i].type, expected[i].type);
    EXPECT_EQ(entities[i].first(8), expected[i].layer);
    // Colour and line style are left to the layer, so the linetype comes from the layer table.
    EXPECT_EQ(entities[i].first(6), "BYLAYER");
    // Compared exactly, not within a tolerance: the decimals written must read back as the same
    // doubles.
    for (const auto& [code, value] : expected[i].numbers)
      EXPECT_EQ(entities[i].number(code), value) << code;
  }
}

TEST_F(DxfWriterTest, TextPlacedByTheInverseOfTheReadingRules) {
  // The bytes are code page 1250. The literal is split after \xe8 because the following a is a hex
  // digit and would be taken into the escape.
  read(
      "T 300 250 0 35 \"Plo\x9a\xe8"
      "a\"\nT 1350 850 90 25 \"45\xb0\"\n");
  const auto texts = ofType(recordsOf(written(), "ENTITIES"), "TEXT");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].first(1), "Plo\\U+0161\\U+010Da");
  EXPECT_EQ(texts[1].first(1), "45%%d");
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(drawing.shapeAt(i), nullptr);
    // The cast holds because both slots were loaded from T lines, and the output keeps slot order,
    // so text i belongs to slot i.
    const auto& text = static_cast<const TText&>(*drawing.shapeAt(i));
    const Entity& e = texts[std::size_t(i)];
    EXPECT_EQ(e.first(8), "Besedila");
    // Read back by the rules, the text has its size, rotation and anchor again.
    EXPECT_EQ(textSizeFromHeight(e.number(40)), text.size());
    EXPECT_EQ(textRotationDegrees(e.number(50)), text.rotation());
    // The written point is the unrounded baseline start. Reading it adds the descent again and
    // rounds once, which must land on the stored anchor.
    const UnitPoint anchor = anchorFromBaseline(
        unitsFromDxfX(e.number(10)), unitsFromDxfY(e.number(20)), text.size(), text.rotation());
    EXPECT_EQ(anchor, (UnitPoint{text.anchor.x, text.anchor.y}));
  }
}

TEST(DxfTextValue, NonAsciiAsUnicodeEscapesAndSignsAsPercentCodes) {
  EXPECT_EQ(dxfTextValue("Merilo 1:1"), "Merilo 1:1");
  EXPECT_EQ(dxfTextValue("\xe8\x9a\x9e\xc8\x8a\x8e"),
            "\\U+010D\\U+0161\\U+017E\\U+010C\\U+0160\\U+017D");
  EXPECT_EQ(dxfTextValue("30\xb0"), "30%%d");
  // A control character is escaped by its code like a letter outside ASCII, so it cannot break the
  // line structure of the file.
  EXPECT_EQ(dxfTextValue("a\tb"), "a\\U+0009b");
  // In the dimension face the prefix bytes are a square and a diameter sign.
  EXPECT_EQ(dxfDimensionTextValue("\x7f"
                                  "20"),
            "\\U+25A120");
  // The byte f means a diameter sign just in the dimension face; in plain text, as checked below,
  // it stays a letter.
  EXPECT_EQ(dxfDimensionTextValue("f24"), "%%c24");
  EXPECT_EQ(dxfDimensionTextValue("45\xb0"), "45%%d");
  EXPECT_EQ(dxfTextValue("f24"), "f24");
  // Signs that would start a code stand for themselves.
  EXPECT_EQ(dxfTextValue("50 %"), "50 %");
  // Two signs in a row would start a code, so each is written as %%%, giving six signs and the c.
  // A lone sign stays as it is.
  EXPECT_EQ(dxfTextValue("%%c"), "%%%%%%c");
  // Just the backslash is escaped, as \U+005C, which leaves U+0041 as plain characters. A
  // backslash not followed by U+ is kept.
  EXPECT_EQ(dxfTextValue("a\\U+0041"), "a\\U+005CU+0041");
  EXPECT_EQ(dxfTextValue("C:\\x"), "C:\\x");
}

// A horizontal line dimensioned with an inside and an outside arrow and its number.
TEST_F(DxfWriterTest, LinearDimensionWithItsBlockDrawnAsOnTheCanvas) {
  read("L 300 300 1200 300\n");
  drawing.applyLineUp(0, {3000, 3000});
  // The second argument picks the end of the dimension line, 1 for its start and 2 for its end.
  drawing.setTerminator(0, 1, insideArrow);
  drawing.setTerminator(0, 2, outsideArrow);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  const TShape& line = *drawing.shapeAt(0);
  // The number has to be placed explicitly; a dimension without this step is written with a blank
  // text.
  drawing.placeDimensionText(0, midpoint(line.dimStart, line.dimEnd));
  const std::string text = written();

  const auto dims = ofType(recordsOf(text, "ENTITIES"), "DIMENSION");
  ASSERT_EQ(dims.size(), 1u);
  const Entity& dim = dims[0];
  EXPECT_EQ(dim.first(8), "Kote");
  EXPECT_EQ(dim.first(2), "*D1");
  // The low bits of group 70 hold the dimension type and higher bits are flags, so the mask keeps
  // the comparison to the type.
  EXPECT_EQ(std::stoi(dim.first(70)) & 15, 0);  // rotated linear
  EXPECT_EQ(dim.first(1), "90");
  // Groups 13/23 and 14/24 are the measured points, here the ends of the line itself: 120 - 30
  // gives the 90 in the text.
  EXPECT_EQ(dim.number(13), 30.0);
  EXPECT_EQ(dim.number(23), 267.0);
  EXPECT_EQ(dim.number(14), 120.0);
  // Group 10/20 fixes where the dimension line lies, so it is taken from the shape's dimension
  // line and not from the measured line.
  EXPECT_EQ(dim.number(10), dxfX(line.dimEnd.x));
  EXPECT_EQ(dim.number(20), dxfY(line.dimEnd.y));

  // Draws the same dimension on a recording surface, to be the reference for the block's geometry.
  RecordingSurface canvas;
  drawing.drawDimension(0, canvas);
  // The first record is the block's own header, which carries the flags; the drawn parts follow
  // it.
  const auto block = recordsOf(text, "BLOCKS", "*D1");
  ASSERT_FALSE(block.empty());
  EXPECT_EQ(block[0].first(70), "1");  // anonymous
  // Dimension line, two extension lines, the outside arrow's tail; two filled arrows.
  EXPECT_EQ(ofType(block, "LINE").size(), 4u);
  const auto solids = ofType(block, "SOLID");
  ASSERT_EQ(solids.size(), 2u);
  const auto canvasPolygons = [&] {
    std::vector<RecordedCall> result;
    for (const auto& c : canvas.primitives())
      if (c.op == "polygon") result.push_back(c);
    return result;
  }();
  // Both counts are asserted before the loop pairs solids and polygons by index, which relies on
  // the two being drawn in the same order.
  ASSERT_EQ(canvasPolygons.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    // Polygon arguments are a flat list of x and y, so args[0] is the first corner's x and args[3]
    // the second corner's y, matching groups 10 and 21.
    EXPECT_EQ(solids[i].number(10), dxfX(canvasPolygons[i].args[0]));
    EXPECT_EQ(solids[i].number(21), dxfY(canvasPolygons[i].args[3]));
  }
  const auto numbers = ofType(block, "TEXT");
  ASSERT_EQ(numbers.size(), 1u);
  EXPECT_EQ(numbers[0].first(1), "90");
  EXPECT_EQ(numbers[0].first(72), "1");  // centred on its point, as the canvas writes it
  EXPECT_EQ(numbers[0].first(7), "Kote");
}

TEST_F(DxfWriterTest, EachDimensionKindItsTypeAndText) {
  read("C 550 600 120\nA 1200 400 100 0 90\n");
  drawing.applyLineUp(0, {5500, 6000});
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  drawing.placeDimensionText(0, drawing.shapeAt(0)->anchor);
  // Two steps through the prefixes lead to the diameter sign, as the expected %%c24 shows.
  drawing.cyclePrefix(0);
  drawing.cyclePrefix(0);
  drawing.applyLineUp(1, {12000, 4000});
  ASSERT_NE(drawing.shapeAt(1), nullptr);
  drawing.placeDimensionText(1, drawing.shapeAt(1)->dimEnd);
  // Takes slot 2, after the two loaded figures; the angle added below takes slot 3.
  drawing.addLinearDimension({14500, 3000}, {17500, 3000});
  drawing.applyLineUp(2, {0, 0});
  // The first point is the vertex. The sides open by atan(2000 / 3000) = 33.7 degrees, which the
  // text shows as 34.
  drawing.addAngleDimension({14500, 3000}, {17500, 5000}, {17500, 3000});
  drawing.applyLineUp(3, {0, 0});
  drawing.placeDimensionText(3, {16500, 3600});
  const std::string text = written();
  const auto entities = recordsOf(text, "ENTITIES");
  // The free dimension and the angle have no figure.
  EXPECT_EQ(ofType(entities, "CIRCLE").size() + ofType(entities, "ARC").size(), 2u);
  EXPECT_EQ(ofType(entities, "LINE").size(), 0u);
  const auto dims = ofType(entities, "DIMENSION");
  ASSERT_EQ(dims.size(), 4u);
  // In slot order: diameter, radius, rotated linear, angle between two lines.
  const int types[] = {3, 4, 0, 2};  // the angle by its two lines
  // The third dimension had no text placed. A single space suppresses the text in DXF, while an
  // empty one would make a reader show the measured value.
  const char* texts[] = {"%%c24", "10", " ", "34%%d"};
  for (std::size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(std::stoi(dims[i].first(70)) & 15, types[i]);
    EXPECT_EQ(dims[i].first(1), texts[i]);
    // Block names count from 1 in output order, and each must have a block of that name.
    EXPECT_EQ(dims[i].first(2), "*D" + std::to_string(i + 1));
    EXPECT_FALSE(recordsOf(text, "BLOCKS", dims[i].first(2)).empty());
  }
  EXPECT_EQ(dims[1].number(10), 120.0);  // the radius from the arc's centre
  EXPECT_EQ(dims[3].number(13), 145.0);  // both lines start at the vertex
  EXPECT_EQ(dims[3].number(15), 145.0);
  EXPECT_EQ(ofType(recordsOf(text, "BLOCKS", "*D4"), "ARC").size(), 1u);
  EXPECT_EQ(ofType(recordsOf(text, "BLOCKS", "*D1"), "TEXT")[0].first(1), "%%c24");
}

// A dot is a disc of solid triangles round the dot's centre, as large as the canvas's.
TEST_F(DxfWriterTest, FiguresOnlyWithoutDimensions) {
  read("L 300 300 1200 300\n");
  drawing.applyLineUp(0, {3000, 3000});
  drawing.addLinearDimension({1000, 20000}, {9000, 20000});
  drawing.applyLineUp(1, {0, 0});
  // With dimensions off, slot 0 still gives its line, while slot 1 has no figure behind it and
  // disappears entirely. The blocks go as well, so no unused *D1 is left.
  const std::string text = written(nullptr, false);
  const auto entities = recordsOf(text, "ENTITIES");
  ASSERT_EQ(entities.size(), 1u);
  EXPECT_EQ(entities[0].type, "LINE");
  EXPECT_TRUE(ofType(recordsOf(text, "BLOCKS"), "SOLID").empty());
  EXPECT_EQ(text.find("*D1"), std::string::npos);
}

TEST_F(DxfWriterTest, DotsAreFilledDiscs) {
  read("L 300 300 1200 300\n");
  drawing.applyLineUp(0, {3000, 3000});
  drawing.setTerminator(0, 1, dotWithTail);
  ASSERT_NE(drawing.shapeAt(0), nullptr);
  const TShape& line = *drawing.shapeAt(0);
  const auto solids = ofType(recordsOf(written(), "BLOCKS", "*D1"), "SOLID");
  ASSERT_EQ(solids.size(), 16u);
  // The canvas's ellipse reaches from dotRadius before the tip to dotRadius + unitFactor after.
  const double cx = dxfX(line.dimStart.x) + 0.05, cy = dxfY(line.dimStart.y) - 0.05;
  // The ellipse is 2 * dotRadius + unitFactor wide; halving gives the radius in sheet units and
  // 100 turns it into millimetres. Its centre lies half a unitFactor past the tip, the 0.05 mm
  // above, subtracted in y because DXF y grows upwards.
  const double r = (2 * layout.dotRadius + unitFactor) / 2.0 / 100.0;
  for (const Entity& solid : solids) {
    // Each triangle has its first corner at the centre and the other two on the rim.
    EXPECT_NEAR(solid.number(10), cx, 1e-9);
    EXPECT_NEAR(solid.number(20), cy, 1e-9);
    EXPECT_NEAR(std::hypot(solid.number(11) - cx, solid.number(21) - cy), r, 1e-9);
    EXPECT_NEAR(std::hypot(solid.number(12) - cx, solid.number(22) - cy), r, 1e-9);
  }
}

TEST_F(DxfWriterTest, SheetFrameAndTitleBlockOnTheirLayer) {
  read("L 300 300 1200 300\n");
  DrawingData data;
  // The title is in code page 1250 bytes; the literal is split so that the digit 1 does not join
  // the escape.
  std::strcpy(data.drawingTitle,
              "Vaja \xe8"
              "1");
  std::strcpy(data.drawnBy, "Ana");
  data.sheetSize = SheetSize::A4;
  const std::string text = written(&data);
  const auto entities = recordsOf(text, "ENTITIES");
  std::vector<Entity> frame;
  for (const Entity& e : entities)
    if (e.first(8) == "Okvir") frame.push_back(e);
  ASSERT_FALSE(frame.empty());
  // The drawing's own line stays as it is; the frame's top edge runs 184 mm wide.
  EXPECT_EQ(entities[0].first(8), "Obris");
  // Looks for a horizontal line from x 0 to 184 at whatever height, so the order of the frame's
  // lines does not matter.
  bool frameTop = false;
  for (const Entity& e : ofType(frame, "LINE"))
    frameTop =
        frameTop || (e.number(10) == 0.0 && e.number(11) == 184.0 && e.number(20) == e.number(21));
  EXPECT_TRUE(frameTop);
  std::vector<std::string> words;
  for (const Entity& e : ofType(frame, "TEXT")) words.push_back(e.first(1));
  // RISAL and the school's name are not in the data, so they come from the title block's fixed
  // wording. 1:1 is the scale of a drawing that set none.
  for (const char* word : {"RISAL", "Ana", "Vaja \\U+010D1", "OSNOVNA \\U+0160OLA", "1:1"})
    EXPECT_NE(std::find(words.begin(), words.end(), word), words.end()) << word;
  // The title block gives the drawing's own scale.
  drawing.scale = DrawingScale{1, 5};
  std::vector<std::string> scaled;
  for (const Entity& e : ofType(recordsOf(written(&data), "ENTITIES"), "TEXT"))
    if (e.first(8) == "Okvir") scaled.push_back(e.first(1));
  EXPECT_NE(std::find(scaled.begin(), scaled.end(), "1:5"), scaled.end());
  // The new scale must replace the old one, not stand beside it.
  EXPECT_EQ(std::find(scaled.begin(), scaled.end(), "1:1"), scaled.end());
  const auto layers = ofType(recordsOf(text, "TABLES"), "LAYER");
  EXPECT_TRUE(std::any_of(layers.begin(), layers.end(),
                          [](const Entity& e) { return e.first(2) == "Okvir"; }));
}

TEST_F(DxfWriterTest, FailedWriteLeavesNoFileAndSaysWhy) {
  const auto folder = std::filesystem::temp_directory_path() / "zelbanje-dxf-test-missing";
  // Clears a folder left from an earlier run, since the failure below depends on its absence.
  std::filesystem::remove_all(folder);
  const std::error_code failed = writeDxfFile(folder / "risba.dxf", drawing);
  EXPECT_EQ(failed, std::errc::no_such_file_or_directory);
  // The writer must not create the missing folder, and without it no partial file can exist
  // either.
  EXPECT_FALSE(std::filesystem::exists(folder));
}

}  // namespace
