// The DXF drawing: header, tables, the blocks of the dimensions, the figures and
// dimensions in slot order, the objects a drawing of this version needs, and the safe
// write of the finished text.
#include "document/dxf_writer.h"

#include <dl_dxf.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

#include "document/drawing.h"
#include "document/dxf_entity_writer.h"
#include "document/dxf_file_parts.h"
#include "document/dxf_output_units.h"
#include "document/dxf_recorded_drawing.h"
#include "document/dxf_string_writer.h"
#include "document/dxf_text_encoding.h"
#include "document/dxf_units.h"
#include "platform/file_writer.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/dimension_font.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/pattern_line.h"
#include "shapes/text.h"
#include "shapes/units.h"

namespace {

// DIMENSION type flags: the block belongs to this dimension alone, and the number stands
// where the program put it.
constexpr int ownBlock = 32;
// Both flags are added to the type number by a bitwise or: an aligned dimension is written as 1 +
// 32 + 128 = 161.
constexpr int textWhereUserPut = 128;
constexpr int rotatedType = 0, alignedType = 1, diameterType = 3, radiusType = 4, angle3PType = 5;
// Attachment point of the number. It fits dimensionText, which works out the middle of the number
// and not a corner; the two must change together.
constexpr int middleCentre = 5;

struct DimensionSlot {
  int slot;
  std::string block;  // "*D1", "*D2", ...
};

// The names count dimensions, not slots: dimensions in slots 2 and 5 get *D1 and *D2. The result
// is in ascending slot order, which writeEntities relies on, and its index also selects the block
// record handle in writeDimensionBlocks.
std::vector<DimensionSlot> dimensionSlots(const TDrawing& drawing) {
  std::vector<DimensionSlot> result;
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape != nullptr && shape->hasDimension != 0)
      result.push_back({i, "*D" + std::to_string(result.size() + 1)});
  }
  return result;
}

// The number as the canvas writes it: prefix, value, suffix.
std::string numberBytes(const TShape& s) {
  // The bytes stay in the code page because they are used twice: encoded for the DXF value and
  // measured for the width. A prefix or suffix of 0 means there is none.
  std::string bytes;
  if (s.prefixChar != 0) bytes += char(s.prefixChar);
  bytes += std::to_string(int(s.value));
  if (s.suffixChar != 0) bytes += char(s.suffixChar);
  return bytes;
}

// Text value and middle point of the dimension's number, in DXF measures.
struct DimensionText {
  // An empty value would make a DXF reader show the measurement itself; a single space suppresses
  // it.
  std::string value = " ";  // a space: no number shown
  double x = 0.0, y = 0.0, rotation = 0.0;
};

// Without a shown number the point is the middle of the dimension line. Otherwise the text's base
// point is moved to the middle of the number, half the width along the text and half the height
// across it.
DimensionText dimensionText(const TShape& s) {
  DimensionText t;
  const Point m = midpoint(s.dimStart, s.dimEnd);
  t.x = dxfX(m.x);
  t.y = dxfY(m.y);
  if (s.textShown == 0) return t;
  const std::string bytes = numberBytes(s);
  t.value = dxfDimensionTextValue(bytes);
  const Font font{.height = dimTextHeight, .escapement = s.textAngle, .face = dimFont.face};
  const DxfTextPlacement base = dxfTextFromCell(s.textPos.x, s.textPos.y, font);
  // The height can carry a sign, so its size is taken; a height of 0 falls back to 40 scaled
  // units, so that the width is still measured at a real size.
  const double em = dimTextHeight != 0 ? std::abs(dimTextHeight) : 40.0 * unitFactor;
  const double width = dimensionNumberWidth(bytes, em) / unitsPerMillimetre;
  // Distance along the text from the alignment point to the middle: none when centred, back by
  // half the width when right-aligned, forward by half otherwise.
  const double shift = s.textAlign == TextAlign::Centre ? 0.0
                       : s.textAlign == TextAlign::Right ? -width / 2 : width / 2;
  const double theta = base.rotation * std::numbers::pi / 180.0;
  // Turns the offset (shift, height / 2) by the text's rotation. Left-aligned, 6 wide, 3 high and
  // rotated by 90 degrees, the offset (3, 1.5) becomes (-1.5, 3).
  t.x = base.x + shift * std::cos(theta) - base.height / 2 * std::sin(theta);
  t.y = base.y + shift * std::sin(theta) + base.height / 2 * std::cos(theta);
  t.rotation = base.rotation;
  return t;
}

// The measurement goes where the library writes its "angle": group 42, the actual
// measurement (millimetres, or degrees for an angle).
DL_DimensionData dimensionData(double x, double y, int type, const DimensionText& t,
                               double measurement) {
  // What the first point means depends on the type: a point on the dimension line for linear and
  // aligned ones, one end of the diameter, the centre for a radius, a point on the arc for an
  // angle.
  DL_DimensionData data(x, y, 0.0, t.x, t.y, 0.0, type | ownBlock | textWhereUserPut, middleCentre,
                        1, 1.0, t.value, "Standard", measurement);
  data.arrow1Flipped = false;
  data.arrow2Flipped = false;
  return data;
}

double lengthMm(Point a, Point b) {
  return std::hypot(double(b.x - a.x), double(b.y - a.y)) / unitsPerMillimetre;
}

// Colour 256 and the line type BYLAYER leave the look to the layer; -1 means no 24-bit colour.
const DL_Attributes dimensionLayer("Kote", 256, -1, "BYLAYER", 1.0);

void writeLinearDimension(DL_Dxf& dxf, DxfStringWriter& out, const TLine& line,
                          const DimensionText& t) {
  const double x1 = dxfX(line.anchor.x), y1 = dxfY(line.anchor.y);
  const double x2 = dxfX(line.endPoint.x), y2 = dxfY(line.endPoint.y);
  const double dx = dxfX(line.dimEnd.x), dy = dxfY(line.dimEnd.y);
  // Measured between the ends of the dimension line, while the points handed over as the measured
  // ones are those of the figure's line.
  const double measurement = lengthMm(line.dimStart, line.dimEnd);
  // A rotated dimension measures along a fixed axis, so a slanted line can still be dimensioned
  // horizontally or vertically. Any other orientation is measured parallel to its two points.
  if (line.orientation == horizontalDimension || line.orientation == verticalDimension) {
    // The library takes the dimension line's angle in radians.
    const double angle = line.orientation == horizontalDimension ? 0.0 : std::numbers::pi / 2;
    dxf.writeDimLinear(out, dimensionData(dx, dy, rotatedType, t, measurement),
                       DL_DimLinearData(x1, y1, 0.0, x2, y2, 0.0, angle, 0.0), dimensionLayer);
  } else {
    dxf.writeDimAligned(out, dimensionData(dx, dy, alignedType, t, measurement),
                        DL_DimAlignedData(x1, y1, 0.0, x2, y2, 0.0), dimensionLayer);
  }
}

void writeAngleDimension(DL_Dxf& dxf, DxfStringWriter& out, const TAngle& angle,
                         const DimensionText& t) {
  // Brings the sweep into 0..3599 tenths of a degree, also when the arc crosses zero. From 3400 to
  // 200 the difference is -3200, which becomes 400, or 40 degrees; the middle is then 3400 + 200
  // tenths, or 360 degrees.
  const int sweep = ((angle.endAngle - angle.startAngle) % 3600 + 3600) % 3600;
  const double middle = (angle.startAngle + sweep / 2.0) / 10.0 * std::numbers::pi / 180.0;
  const double r = dxfLength(angle.radius);  // the arc's point in the middle of the sweep
  const double vx = dxfX(angle.anchor.x), vy = dxfY(angle.anchor.y);
  dxf.writeDimAngular3P(out,
                        dimensionData(vx + r * std::cos(middle), vy + r * std::sin(middle),
                                      angle3PType, t, sweep / 10.0),
                        DL_DimAngular3PData(dxfX(angle.dimStart.x), dxfY(angle.dimStart.y), 0.0,
                                            dxfX(angle.dimEnd.x), dxfY(angle.dimEnd.y), 0.0, vx,
                                            vy, 0.0),
                        dimensionLayer);
}

void writeDimension(DL_Dxf& dxf, DxfStringWriter& out, ShapeKind kind, const TShape& s,
                    const std::string& block) {
  const DimensionText t = dimensionText(s);
  // DL_DimensionData as filled here carries neither the block name nor the number's rotation, so
  // the string writer gets them before the dimension is written.
  out.prepareNextDimension(block, t.rotation);
  // Used for circles and arcs only; lines measure for themselves and angles use their sweep.
  const double measurement = lengthMm(s.dimStart, s.dimEnd);
  switch (kind) {
    case ShapeKind::Line:
      writeLinearDimension(dxf, out, static_cast<const TLine&>(s), t);
      break;
    case ShapeKind::Circle:
      dxf.writeDimDiametric(out, dimensionData(dxfX(s.dimStart.x), dxfY(s.dimStart.y), diameterType, t,
                                          measurement),
                            DL_DimDiametricData(dxfX(s.dimEnd.x), dxfY(s.dimEnd.y), 0.0, 0.0),
                            dimensionLayer);
      break;
    case ShapeKind::Arc: {
      // Either end of a radius dimension can lie at the centre; the other one is the point on the
      // arc. If neither does, dimStart is taken.
      const Point onArc = s.dimStart == s.anchor ? s.dimEnd : s.dimStart;
      dxf.writeDimRadial(out, dimensionData(dxfX(s.anchor.x), dxfY(s.anchor.y), radiusType, t, measurement),
                         DL_DimRadialData(dxfX(onArc.x), dxfY(onArc.y), 0.0, 0.0), dimensionLayer);
      break;
    }
    case ShapeKind::Angle:
      writeAngleDimension(dxf, out, static_cast<const TAngle&>(s), t);
      break;
    default:
      // The name handed over above is withdrawn, so that it does not stay set for a later
      // dimension.
      out.prepareNextDimension({}, 0.0);  // patterned lines and texts carry no dimension
      break;
  }
}

void writeFigure(DxfEntityWriter& entities, ShapeKind kind, const TShape& s) {
  switch (kind) {
    case ShapeKind::Line: {
      const auto& line = static_cast<const TLine&>(s);
      // A line with this flag at 0 exists only for its dimension: no figure is written, but
      // writeEntities still writes the dimension.
      if (line.fromDrawing) entities.line(line.anchor, line.endPoint, outlineLayer);
      break;
    }
    case ShapeKind::Circle:
      entities.circle(s.anchor, static_cast<const TCircle&>(s).radius, outlineLayer);
      break;
    case ShapeKind::Arc: {
      const auto& arc = static_cast<const TArc&>(s);
      entities.arc(arc.anchor, arc.radius, arc.startAngle, arc.endAngle, outlineLayer);
      break;
    }
    case ShapeKind::DashDotLine:
      entities.line(s.anchor, static_cast<const TPatternLine&>(s).endPoint, centreLineLayer);
      break;
    case ShapeKind::DashedLine:
      entities.line(s.anchor, static_cast<const TPatternLine&>(s).endPoint, hiddenLineLayer);
      break;
    case ShapeKind::Text: {
      const auto& text = static_cast<const TText&>(s);
      entities.drawingText(text.anchor, text.size(), text.rotation(), text.text, textLayer);
      break;
    }
    case ShapeKind::Angle:
      break;  // a dimension only
  }
}

void writeDimensionBlocks(TDrawing& drawing, DL_Dxf& dxf, DxfStringWriter& out,
                          const std::vector<DimensionSlot>& dimensions,
                          const std::vector<unsigned long>& recordHandles) {
  for (std::size_t k = 0; k < dimensions.size(); ++k) {
    // Each block holds the dimension as drawn, so a reader can show it without laying it out
    // again. The handles must be parallel to the dimensions, and the same handle opens and closes
    // a block.
    const RecordedPieces drawn = recordDimension(drawing, dimensions[k].slot);
    beginAnonymousBlock(out, dimensions[k].block, recordHandles[k]);
    DxfEntityWriter entities(dxf, out);
    // Pieces on layer 0 inside a block take the layer of whatever inserts the block.
    entities.recorded(drawn.pieces, "0");
    endBlock(out, recordHandles[k]);
  }
}

void writeEntities(TDrawing& drawing, DL_Dxf& dxf, DxfStringWriter& out,
                   const std::vector<DimensionSlot>& dimensions, const DrawingData* sheet) {
  out.sectionEntities();
  DxfEntityWriter entities(dxf, out);
  // The list is walked in step with the slots and needs no search. That works because it is
  // ascending and dimensionSlots also leaves out empty slots; an entry for a skipped slot would
  // hold up all that follow.
  std::size_t next = 0;
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape == nullptr) continue;
    writeFigure(entities, drawing.slots[i].kind, *shape);
    if (next < dimensions.size() && dimensions[next].slot == i)
      writeDimension(dxf, out, drawing.slots[i].kind, *shape, dimensions[next++].block);
  }
  if (sheet != nullptr) {
    const RecordedPieces frame = recordSheetFrame(drawing, *sheet);
    entities.recorded(frame.pieces, frameLayer);
  }
  out.sectionEnd();
}

}  // namespace

// Builds the whole file in memory. The block names are gathered first, because the tables need
// them and return the record handles that the dimension blocks refer to.
std::string dxfDrawingText(TDrawing& drawing, const DrawingData* sheet) {
  DL_Dxf dxf;
  DxfStringWriter out;
  const std::vector<DimensionSlot> dimensions = dimensionSlots(drawing);
  std::vector<std::string> blockNames;
  for (const DimensionSlot& d : dimensions) blockNames.push_back(d.block);

  writeHeaderSection(dxf, out);
  const std::vector<unsigned long> recordHandles = writeTablesSection(dxf, out, blockNames, sheet != nullptr);
  writeStandardBlocks(dxf, out);
  writeDimensionBlocks(drawing, dxf, out, dimensions, recordHandles);
  // Closes the section of the blocks, so the dimension blocks have to be written between the
  // standard blocks and this call.
  out.sectionEnd();
  writeEntities(drawing, dxf, out, dimensions, sheet);
  writeObjectsSection(out);
  out.dxfEOF();
  return out.text();
}

std::error_code writeDxfFile(const std::filesystem::path& path, TDrawing& drawing,
                             const DrawingData* sheet) {
  // The text is complete before the file is touched, and the result is that of the file write
  // alone.
  return writeFileAtomically(path, dxfDrawingText(drawing, sheet));
}
