// DIMENSION entities of linear, aligned, diameter, radius and three-point angle dimensions.
#include "document/dxf/write/dimension_entity.h"

#include <dl_dxf.h>

#include <cmath>
#include <numbers>

#include "document/dxf/units.h"
#include "document/dxf/write/file_parts.h"
#include "document/dxf/write/output_units.h"
#include "document/dxf/write/string_writer.h"
#include "document/dxf/write/text_encoding.h"
#include "shapes/angle.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/dimension_font.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// DIMENSION type flags: the block belongs to this dimension alone, and the number stands
// where the program put it.
constexpr int ownBlock = 32;
constexpr int textWhereUserPut = 128;
constexpr int rotatedType = 0, alignedType = 1, diameterType = 3, radiusType = 4, angle3PType = 5;
constexpr int middleCentre = 5;

// The number as the canvas writes it: prefix, value, suffix.
std::string numberBytes(const TShape& s) {
  std::string bytes;
  if (s.prefixChar != 0) bytes += char(s.prefixChar);
  bytes += std::to_string(int(s.value));
  if (s.suffixChar != 0) bytes += char(s.suffixChar);
  return bytes;
}

// Text value and middle point of the dimension's number, in DXF measures.
struct DimensionText {
  std::string value = " ";  // a space: no number shown
  double x = 0.0, y = 0.0, rotation = 0.0;
};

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
  const double em = dimTextHeight != 0 ? std::abs(dimTextHeight) : 40.0 * unitFactor;
  const double width = dimensionNumberWidth(bytes, em) / unitsPerMillimetre;
  const double shift = s.textAlign == TextAlign::Centre  ? 0.0
                       : s.textAlign == TextAlign::Right ? -width / 2
                                                         : width / 2;
  const double theta = base.rotation * std::numbers::pi / 180.0;
  t.x = base.x + shift * std::cos(theta) - base.height / 2 * std::sin(theta);
  t.y = base.y + shift * std::sin(theta) + base.height / 2 * std::cos(theta);
  t.rotation = base.rotation;
  return t;
}

// The measurement goes where the library writes its "angle": group 42, the actual
// measurement (millimetres, or degrees for an angle).
DL_DimensionData dimensionData(double x, double y, int type, const DimensionText& t,
                               double measurement) {
  DL_DimensionData data(x, y, 0.0, t.x, t.y, 0.0, type | ownBlock | textWhereUserPut, middleCentre,
                        1, 1.0, t.value, "Standard", measurement);
  data.arrow1Flipped = false;
  data.arrow2Flipped = false;
  return data;
}

double lengthMm(Point a, Point b) {
  return std::hypot(double(b.x - a.x), double(b.y - a.y)) / unitsPerMillimetre;
}

const DL_Attributes dimensionLayer(dimensionLayerName, 256, -1, "BYLAYER", 1.0);

void writeLinearDimension(DL_Dxf& dxf, DxfStringWriter& out, const TLine& line,
                          const DimensionText& t) {
  const double x1 = dxfX(line.anchor.x), y1 = dxfY(line.anchor.y);
  const double x2 = dxfX(line.endPoint.x), y2 = dxfY(line.endPoint.y);
  const double dx = dxfX(line.dimEnd.x), dy = dxfY(line.dimEnd.y);
  const double measurement = lengthMm(line.dimStart, line.dimEnd);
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
  const int sweep = ((angle.endAngle - angle.startAngle) % 3600 + 3600) % 3600;
  const double middle = (angle.startAngle + sweep / 2.0) / 10.0 * std::numbers::pi / 180.0;
  const double r = dxfLength(angle.radius);  // the arc's point in the middle of the sweep
  const double vx = dxfX(angle.anchor.x), vy = dxfY(angle.anchor.y);
  dxf.writeDimAngular3P(
      out,
      dimensionData(vx + r * std::cos(middle), vy + r * std::sin(middle), angle3PType, t,
                    sweep / 10.0),
      DL_DimAngular3PData(dxfX(angle.dimStart.x), dxfY(angle.dimStart.y), 0.0, dxfX(angle.dimEnd.x),
                          dxfY(angle.dimEnd.y), 0.0, vx, vy, 0.0),
      dimensionLayer);
}

// The entity of each dimensioned kind.
struct DimensionEntityWriter : ShapeVisitor {
  DL_Dxf& dxf;
  DxfStringWriter& out;
  DimensionText t;
  double measurement;
  bool written = false;

  DimensionEntityWriter(DL_Dxf& d, DxfStringWriter& o, DimensionText text, double m)
      : dxf(d), out(o), t(text), measurement(m) {}
  using ShapeVisitor::visit;
  void visit(const TLine& line) override {
    writeLinearDimension(dxf, out, line, t);
    written = true;
  }
  void visit(const TCircle& s) override {
    dxf.writeDimDiametric(
        out, dimensionData(dxfX(s.dimStart.x), dxfY(s.dimStart.y), diameterType, t, measurement),
        DL_DimDiametricData(dxfX(s.dimEnd.x), dxfY(s.dimEnd.y), 0.0, 0.0), dimensionLayer);
    written = true;
  }
  void visit(const TArc& s) override {
    const Point onArc = s.dimStart == s.anchor ? s.dimEnd : s.dimStart;
    dxf.writeDimRadial(
        out, dimensionData(dxfX(s.anchor.x), dxfY(s.anchor.y), radiusType, t, measurement),
        DL_DimRadialData(dxfX(onArc.x), dxfY(onArc.y), 0.0, 0.0), dimensionLayer);
    written = true;
  }
  void visit(const TAngle& angle) override {
    writeAngleDimension(dxf, out, angle, t);
    written = true;
  }
};

}  // namespace

void writeDimensionEntity(DL_Dxf& dxf, DxfStringWriter& out, const TShape& s,
                          const std::string& block) {
  const DimensionText t = dimensionText(s);
  out.prepareNextDimension(block, t.rotation);
  DimensionEntityWriter writer{dxf, out, t, lengthMm(s.dimStart, s.dimEnd)};
  s.accept(writer);
  if (!writer.written) out.prepareNextDimension({}, 0.0);  // patterned lines and texts
}
