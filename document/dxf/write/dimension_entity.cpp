// DIMENSION entities of linear, aligned, diameter, radius and two-line angle dimensions, in
// true size.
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
#include "shapes/layout_context.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// DIMENSION type flags: the block belongs to this dimension alone, and the number stands
// where the program put it.
constexpr int ownBlock = 32;
constexpr int textWhereUserPut = 128;
constexpr int rotatedType = 0, alignedType = 1, angle2LType = 2, diameterType = 3, radiusType = 4;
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

DimensionText dimensionText(const TShape& s, const LayoutContext& layout) {
  DimensionText t;
  const Point m = midpoint(s.dimStart, s.dimEnd);
  t.x = dxfX(m.x);
  t.y = dxfY(m.y);
  if (s.textShown == 0) return t;
  const std::string bytes = numberBytes(s);
  t.value = dxfDimensionTextValue(bytes);
  const std::int16_t height = layout.dimTextHeight;
  const Font font{.height = height, .escapement = s.textAngle, .face = layout.dimFont.face};
  const DxfTextPlacement base = dxfTextFromCell(s.textPos.x, s.textPos.y, font);
  const double em = height != 0 ? std::abs(height) : 40.0 * unitFactor;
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

// Sheet points and lengths in DXF millimetres of the drawing's true size.
struct TrueSize {
  DrawingScale scale;
  double operator()(double sheetMillimetres) const { return scale.trueSize(sheetMillimetres); }
  double x(Point p) const { return (*this)(dxfX(p.x)); }
  double y(Point p) const { return (*this)(dxfY(p.y)); }
};

// The measurement goes where the library writes its "angle": group 42, the actual
// measurement (millimetres, or degrees for an angle).
DL_DimensionData dimensionData(double x, double y, int type, const DimensionText& t,
                               double measurement, const TrueSize& k) {
  DL_DimensionData data(x, y, 0.0, k(t.x), k(t.y), 0.0, type | ownBlock | textWhereUserPut,
                        middleCentre, 1, 1.0, t.value, "Standard", measurement);
  data.arrow1Flipped = false;
  data.arrow2Flipped = false;
  return data;
}

double lengthMm(Point a, Point b) {
  return std::hypot(double(b.x - a.x), double(b.y - a.y)) / unitsPerMillimetre;
}

const DL_Attributes dimensionLayer(dimensionLayerName, 256, -1, "BYLAYER", 1.0);

void writeLinearDimension(DL_Dxf& dxf, DxfStringWriter& out, const TLine& line,
                          const DimensionText& t, double measurement, const TrueSize& k) {
  const double x1 = k.x(line.anchor), y1 = k.y(line.anchor);
  const double x2 = k.x(line.endPoint), y2 = k.y(line.endPoint);
  const double dx = k.x(line.dimEnd), dy = k.y(line.dimEnd);
  if (line.orientation == horizontalDimension || line.orientation == verticalDimension) {
    // The library takes the dimension line's angle in radians.
    const double angle = line.orientation == horizontalDimension ? 0.0 : std::numbers::pi / 2;
    dxf.writeDimLinear(out, dimensionData(dx, dy, rotatedType, t, measurement, k),
                       DL_DimLinearData(x1, y1, 0.0, x2, y2, 0.0, angle, 0.0), dimensionLayer);
  } else {
    dxf.writeDimAligned(out, dimensionData(dx, dy, alignedType, t, measurement, k),
                        DL_DimAlignedData(x1, y1, 0.0, x2, y2, 0.0), dimensionLayer);
  }
}

// Two lines from the vertex through the ends of the arc, and the arc's point in the middle
// of the sweep, which tells readers which of the lines' angles is meant. Readers that draw
// no three-point angle draw this one.
void writeAngleDimension(DL_Dxf& dxf, DxfStringWriter& out, const TAngle& angle,
                         const DimensionText& t, const TrueSize& k) {
  const int sweep = ((angle.endAngle - angle.startAngle) % 3600 + 3600) % 3600;
  const double middle = (angle.startAngle + sweep / 2.0) / 10.0 * std::numbers::pi / 180.0;
  const double r = k(dxfLength(angle.radius));
  const double vx = k.x(angle.anchor), vy = k.y(angle.anchor);
  // The second line's end is the dimension's definition point (group 10); the arc's point
  // is group 16.
  dxf.writeDimAngular2L(
      out, dimensionData(k.x(angle.dimEnd), k.y(angle.dimEnd), angle2LType, t, sweep / 10.0, k),
      DL_DimAngular2LData(vx, vy, 0.0, k.x(angle.dimStart), k.y(angle.dimStart), 0.0, vx, vy, 0.0,
                          vx + r * std::cos(middle), vy + r * std::sin(middle), 0.0),
      dimensionLayer);
}

// The entity of each dimensioned kind.
struct DimensionEntityWriter : ShapeVisitor {
  DL_Dxf& dxf;
  DxfStringWriter& out;
  DimensionText t;
  double measurement;
  TrueSize k;
  bool written = false;

  DimensionEntityWriter(DL_Dxf& d, DxfStringWriter& o, DimensionText text, double m, TrueSize ts)
      : dxf(d), out(o), t(text), measurement(m), k(ts) {}
  using ShapeVisitor::visit;
  void visit(const TLine& line) override {
    writeLinearDimension(dxf, out, line, t, measurement, k);
    written = true;
  }
  void visit(const TCircle& s) override {
    dxf.writeDimDiametric(
        out, dimensionData(k.x(s.dimStart), k.y(s.dimStart), diameterType, t, measurement, k),
        DL_DimDiametricData(k.x(s.dimEnd), k.y(s.dimEnd), 0.0, 0.0), dimensionLayer);
    written = true;
  }
  void visit(const TArc& s) override {
    const Point onArc = s.dimStart == s.anchor ? s.dimEnd : s.dimStart;
    dxf.writeDimRadial(out,
                       dimensionData(k.x(s.anchor), k.y(s.anchor), radiusType, t, measurement, k),
                       DL_DimRadialData(k.x(onArc), k.y(onArc), 0.0, 0.0), dimensionLayer);
    written = true;
  }
  void visit(const TAngle& angle) override {
    writeAngleDimension(dxf, out, angle, t, k);
    written = true;
  }
};

}  // namespace

void writeDimensionEntity(DL_Dxf& dxf, DxfStringWriter& out, const TShape& s,
                          const std::string& block, const LayoutContext& layout,
                          DrawingScale scale) {
  const DimensionText t = dimensionText(s, layout);
  out.prepareNextDimension(block, t.rotation);
  const TrueSize k{scale};
  DimensionEntityWriter writer{dxf, out, t, k(lengthMm(s.dimStart, s.dimEnd)), k};
  s.accept(writer);
  if (!writer.written) out.prepareNextDimension({}, 0.0);  // patterned lines and texts
}
