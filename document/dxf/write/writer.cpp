// The DXF drawing: header, tables, the blocks of the dimensions, the figures and
// dimensions in slot order, the objects a drawing of this version needs, and the safe
// write of the finished text.
#include "document/dxf/write/writer.h"

#include <dl_dxf.h>

#include <vector>

#include "document/drawing.h"
#include "document/dxf/write/dimension_entity.h"
#include "document/dxf/write/entity_writer.h"
#include "document/dxf/write/file_parts.h"
#include "document/dxf/write/string_writer.h"
#include "document/dxf/write/surface.h"
#include "platform/file_writer.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "shapes/units.h"

namespace {

struct DimensionSlot {
  int slot;
  std::string block;  // "*D1", "*D2", ...
};

std::vector<DimensionSlot> dimensionSlots(const TDrawing& drawing) {
  std::vector<DimensionSlot> result;
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape != nullptr && shape->hasDimension != 0 && shape->carriesDimension())
      result.push_back({i, "*D" + std::to_string(result.size() + 1)});
  }
  return result;
}

// Each figure as its entity on the layer of its kind; free dimensions and angles are not
// figures.
struct FigureWriter : ShapeVisitor {
  DxfEntityWriter& entities;

  explicit FigureWriter(DxfEntityWriter& e) : entities(e) {}
  using ShapeVisitor::visit;
  void visit(const TLine& line) override {
    if (line.fromDrawing) entities.line(line.anchor, line.endPoint, outlineLayer);
  }
  void visit(const TCircle& circle) override {
    entities.circle(circle.anchor, circle.radius, outlineLayer);
  }
  void visit(const TArc& arc) override {
    entities.arc(arc.anchor, arc.radius, arc.startAngle, arc.endAngle, outlineLayer);
  }
  void visit(const TPatternLine& line) override {
    const bool centreLine = line.kind() == ShapeKind::DashDotLine;
    entities.line(line.anchor, line.endPoint, centreLine ? centreLineLayer : hiddenLineLayer);
  }
  void visit(const TText& text) override {
    entities.drawingText(text.anchor, text.size(), text.rotation(), text.text, textLayer);
  }
};

void writeFigure(DxfEntityWriter& entities, const TShape& s) {
  FigureWriter writer(entities);
  s.accept(writer);
}

void writeDimensionBlocks(TDrawing& drawing, DL_Dxf& dxf, DxfStringWriter& out,
                          const std::vector<DimensionSlot>& dimensions,
                          const std::vector<unsigned long>& recordHandles) {
  DxfEntityWriter entities(dxf, out, drawing.scale);
  for (std::size_t k = 0; k < dimensions.size(); ++k) {
    beginAnonymousBlock(out, dimensions[k].block, recordHandles[k]);
    // The dimension draws in sheet units, the surface's pixels under its own mapping. Inside
    // the block (layer "0") the pieces take the dimension's own properties.
    DxfSurface block(entities, "0");
    drawing.drawDimension(dimensions[k].slot, block);
    endBlock(out, recordHandles[k]);
  }
}

// The frame and the title block as the printed sheet draws them, placed relative to the
// drawing as on paper: the sheet's origin is the pixel where the printed sheet puts the
// drawing's origin, and the frame comes out under its own viewport origin.
void writeSheetFrame(const TDrawing& drawing, DxfEntityWriter& entities, const DrawingData& sheet) {
  DxfSurface surface(entities, frameLayer);
  setPrinterMapping(surface);
  moveToSheetDrawing(surface, sheet.sheetSize);
  surface.setSheetOrigin(surface.viewportOrg());
  moveToSheetFrame(surface);
  drawing.drawSheetFrame(surface, sheet);
}

void writeEntities(TDrawing& drawing, DL_Dxf& dxf, DxfStringWriter& out,
                   const std::vector<DimensionSlot>& dimensions, const DrawingData* sheet) {
  out.sectionEntities();
  DxfEntityWriter entities(dxf, out, drawing.scale);
  std::size_t next = 0;
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape == nullptr) continue;
    writeFigure(entities, *shape);
    if (next < dimensions.size() && dimensions[next].slot == i)
      writeDimensionEntity(dxf, out, *shape, dimensions[next++].block, drawing.layout,
                           drawing.scale);
  }
  if (sheet != nullptr) writeSheetFrame(drawing, entities, *sheet);
  out.sectionEnd();
}

}  // namespace

std::string dxfDrawingText(TDrawing& drawing, const DxfContents& contents) {
  const DrawingData* sheet = contents.sheet;
  DL_Dxf dxf;
  DxfStringWriter out;
  const std::vector<DimensionSlot> dimensions =
      contents.withDimensions ? dimensionSlots(drawing) : std::vector<DimensionSlot>();
  std::vector<std::string> blockNames;
  for (const DimensionSlot& d : dimensions) blockNames.push_back(d.block);

  writeHeaderSection(dxf, out, drawing.scale);
  const std::vector<unsigned long> recordHandles =
      writeTablesSection(dxf, out, blockNames, sheet != nullptr, drawing.layout);
  writeStandardBlocks(dxf, out);
  writeDimensionBlocks(drawing, dxf, out, dimensions, recordHandles);
  out.sectionEnd();
  writeEntities(drawing, dxf, out, dimensions, sheet);
  writeObjectsSection(out);
  out.dxfEOF();
  return out.text();
}

std::error_code writeDxfFile(const std::filesystem::path& path, TDrawing& drawing,
                             const DxfContents& contents) {
  return writeFileAtomically(path, dxfDrawingText(drawing, contents));
}
