// Header, tables, standard blocks and objects of the DXF drawing. The library writes the
// tables; the objects and the anonymous blocks are written group by group, because the
// library's own versions leave out the owner references that readers check.
#include "document/dxf/write/file_parts.h"

#include <dl_dxf.h>

#include "document/dxf/units.h"
#include "document/dxf/write/output_units.h"
#include "document/dxf/write/string_writer.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"

namespace {

// Handles the library gives the model and paper space block records and their layouts.
constexpr char rootDictionary[] = "C";
constexpr char groupDictionary[] = "D";
constexpr char layoutDictionary[] = "1A";
constexpr char modelRecord[] = "1F";
constexpr char paperRecord[] = "1B";
constexpr char paper0Record[] = "23";

struct Layer {
  const char* name;
  int colour;
  int lineWeight;  // hundredths of a millimetre
  const char* linetype;
};

// Figures thick, everything else thin, as the printed sheet draws them.
const Layer layers[] = {
    {"0", 7, 25, "CONTINUOUS"},         {outlineLayer, 7, 50, "CONTINUOUS"},
    {centreLineLayer, 7, 25, "CENTER"}, {hiddenLineLayer, 7, 25, "HIDDEN"},
    {textLayer, 7, 25, "CONTINUOUS"},   {dimensionLayerName, 7, 25, "CONTINUOUS"},
};
const Layer frame{frameLayer, 7, 25, "CONTINUOUS"};

void writeLinetypes(DL_Dxf& dxf, DxfStringWriter& out) {
  out.tableLinetypes(5);
  dxf.writeLinetype(out, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
  dxf.writeLinetype(out, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
  dxf.writeLinetype(out, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
  // The patterns the canvas draws: 4 mm dashes, 1 mm gaps, a 0.3 mm dot.
  double centre[4] = {4.0, -1.0, 0.3, -1.0};
  dxf.writeLinetype(out, DL_LinetypeData("CENTER", "Center ____ . ____ . ____", 0, 4, 6.3, centre));
  double hidden[2] = {4.0, -1.0};
  dxf.writeLinetype(out, DL_LinetypeData("HIDDEN", "Hidden ____ ____ ____", 0, 2, 5.0, hidden));
  out.tableEnd();
}

void writeLayer(DL_Dxf& dxf, DxfStringWriter& out, const Layer& layer) {
  dxf.writeLayer(out, DL_LayerData(layer.name, 0),
                 DL_Attributes("", layer.colour, layer.lineWeight, layer.linetype, 1.0));
}

void writeLayers(DL_Dxf& dxf, DxfStringWriter& out, bool withFrameLayer) {
  out.tableLayers(int(std::size(layers)) + (withFrameLayer ? 1 : 0));
  for (const Layer& layer : layers) writeLayer(dxf, out, layer);
  if (withFrameLayer) writeLayer(dxf, out, frame);
  out.tableEnd();
}

// The faces the canvas writes with; the library names them as the text styles' font
// families.
void writeStyles(DL_Dxf& dxf, DxfStringWriter& out) {
  out.tableStyle(2);
  dxf.writeStyle(out,
                 DL_StyleData(drawingTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "Liberation Sans", ""));
  dxf.writeStyle(out, DL_StyleData(dimensionTextStyle, 0, 0.0, 1.0, 0.0, 0, 2.5, "osifont", ""));
  out.tableEnd();
}

// The dimension style in the canvas's measures, for readers that draw dimensions anew:
// arrows 2.4 mm, extension lines 1.7 mm beyond the dimension line and starting at the
// measured points, the number its gap above the line at the cap height of a 4 mm em.
void writeDimensionStyle(DL_Dxf& dxf, DxfStringWriter& out, const LayoutContext& layout) {
  const Font numberFont{.height = -40 * unitFactor, .face = "GreekMathSymbols"};
  dxf.writeDimStyle(out, dxfLength(layout.arrowLength), dxfLength(layout.extensionOvershoot), 0.0,
                    dxfLength(layout.textGap), dxfTextFromCell(0, 0, numberFont).height);
}

}  // namespace

void writeHeaderSection(DL_Dxf& dxf, DxfStringWriter& out, DrawingScale scale) {
  dxf.writeHeader(out);
  out.dxfString(9, "$INSUNITS");
  out.dxfInt(70, 4);
  out.dxfString(9, "$DWGCODEPAGE");
  out.dxfString(3, "ANSI_1250");
  out.dxfString(9, "$MEASUREMENT");
  out.dxfInt(70, 1);
  out.dxfString(9, "$LIMMIN");
  out.dxfReal(10, 0.0);
  out.dxfReal(20, 0.0);
  out.dxfString(9, "$LIMMAX");
  out.dxfReal(10, scale.trueSize(210.0));
  out.dxfReal(20, scale.trueSize(297.0));
  if (!scale.isOneToOne()) {
    out.dxfString(9, "$DIMSCALE");
    out.dxfReal(40, scale.trueSize(1.0));
  }
  out.sectionEnd();
}

std::vector<unsigned long> writeTablesSection(DL_Dxf& dxf, DxfStringWriter& out,
                                              const std::vector<std::string>& blockNames,
                                              bool withFrameLayer, const LayoutContext& layout) {
  out.sectionTables();
  dxf.writeVPort(out);
  writeLinetypes(dxf, out);
  writeLayers(dxf, out, withFrameLayer);
  writeStyles(dxf, out);
  dxf.writeView(out);
  dxf.writeUcs(out);
  out.tableAppid(1);
  dxf.writeAppid(out, "ACAD");
  out.tableEnd();
  writeDimensionStyle(dxf, out, layout);
  // The table header and the model and paper space records; the count covers ours too.
  dxf.writeBlockRecord(out);
  std::vector<unsigned long> handles;
  for (const std::string& name : blockNames) {
    handles.push_back(out.getNextHandle());
    dxf.writeBlockRecord(out, name);
  }
  out.tableEnd();
  out.sectionEnd();
  return handles;
}

void writeStandardBlocks(DL_Dxf& dxf, DxfStringWriter& out) {
  out.sectionBlocks();
  for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
    dxf.writeBlock(out, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(out, name);
  }
}

void beginAnonymousBlock(DxfStringWriter& out, const std::string& name, unsigned long record) {
  out.dxfString(0, "BLOCK");
  out.handle();
  out.dxfHex(330, int(record));
  out.subClass("AcDbEntity");
  out.dxfString(8, "0");
  out.subClass("AcDbBlockBegin");
  out.dxfString(2, name);
  out.dxfInt(70, 1);  // anonymous
  out.coord(10, 0.0, 0.0);
  out.dxfString(3, name);
  out.dxfString(1, "");
}

void endBlock(DxfStringWriter& out, unsigned long record) {
  out.dxfString(0, "ENDBLK");
  out.handle();
  out.dxfHex(330, int(record));
  out.subClass("AcDbEntity");
  out.dxfString(8, "0");
  out.subClass("AcDbBlockEnd");
}

namespace {

void dictionary(DxfStringWriter& out, const char* handle, const char* owner) {
  out.dxfString(0, "DICTIONARY");
  out.dxfString(5, handle);
  out.dxfString(330, owner);
  out.subClass("AcDbDictionary");
  out.dxfInt(281, 1);
}

void entry(DxfStringWriter& out, const char* name, const char* handle) {
  out.dxfString(3, name);
  out.dxfString(350, handle);
}

void layout(DxfStringWriter& out, const char* handle, const char* name, int order,
            const char* record) {
  out.dxfString(0, "LAYOUT");
  out.dxfString(5, handle);
  out.dxfString(330, layoutDictionary);
  out.subClass("AcDbPlotSettings");
  out.dxfString(1, "");
  out.dxfString(2, "none_device");
  out.dxfString(4, "");
  out.dxfString(6, "");
  out.dxfInt(70, order == 0 ? 1712 : 688);
  out.dxfInt(72, 1);  // millimetres
  out.dxfInt(73, 0);
  out.dxfInt(74, 5);
  out.dxfString(7, "");
  out.dxfInt(75, 16);
  out.subClass("AcDbLayout");
  out.dxfString(1, name);
  out.dxfInt(70, 1);
  out.dxfInt(71, order);
  out.dxfString(330, record);
}

}  // namespace

void writeObjectsSection(DxfStringWriter& out) {
  out.sectionObjects();
  dictionary(out, rootDictionary, "0");
  entry(out, "ACAD_GROUP", groupDictionary);
  entry(out, "ACAD_LAYOUT", layoutDictionary);
  dictionary(out, groupDictionary, rootDictionary);
  dictionary(out, layoutDictionary, rootDictionary);
  entry(out, "Model", "22");
  entry(out, "Layout1", "1E");
  entry(out, "Layout2", "26");
  layout(out, "22", "Model", 0, modelRecord);
  layout(out, "1E", "Layout1", 1, paperRecord);
  layout(out, "26", "Layout2", 2, paper0Record);
  out.sectionEnd();
}
