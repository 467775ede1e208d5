// Figures and drawn pieces as DXF entities: sheet units (0.01 mm, y downwards from the
// sheet's top) become millimetres with y upwards; texts keep the place where the program
// draws them.
#include "document/dxf/write/entity_writer.h"

#include <dl_dxf.h>

#include <cmath>
#include <numbers>

#include "document/dxf/units.h"
#include "document/dxf/write/output_units.h"
#include "document/dxf/write/string_writer.h"
#include "document/dxf/write/text_encoding.h"

namespace {

// Text rotations and ellipse parameters are divided by this, because the library takes them in
// radians; arc angles go to it in degrees and must not be converted.
constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

DL_Attributes attributes(const std::string& layer) {
  // Inside a dimension's block (layer "0") the pieces take the dimension's own properties.
  if (layer == "0") return DL_Attributes(layer, 0, -2, "BYBLOCK", 1.0);
  // Colour 256 and width -1 mean "by layer", as 0 and -2 above mean "by block", so the layer table
  // alone decides how these entities look.
  return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
}

}  // namespace

// Each coordinate is first turned into sheet millimetres with y flipped, then scaled by mm(). The
// point (1000, 28700) becomes (10, 10) at 1:1 and (20, 20) at 1:2.
void DxfEntityWriter::line(Point a, Point b, const std::string& layer) {
  dxf_.writeLine(out_,
                 DL_LineData(mm(dxfX(a.x)), mm(dxfY(a.y)), 0.0, mm(dxfX(b.x)), mm(dxfY(b.y)), 0.0),
                 attributes(layer));
}

void DxfEntityWriter::circle(Point centre, int radius, const std::string& layer) {
  dxf_.writeCircle(
      out_, DL_CircleData(mm(dxfX(centre.x)), mm(dxfY(centre.y)), 0.0, mm(dxfLength(radius))),
      attributes(layer));
}

// The scale applies to the centre and radius but not to the angles. They already run
// counter-clockwise as seen, so flipping y needs no change of sign.
void DxfEntityWriter::arc(Point centre, int radius, int startTenths, int endTenths,
                          const std::string& layer) {
  dxf_.writeArc(
      out_,
      DL_ArcData(mm(dxfX(centre.x)), mm(dxfY(centre.y)), 0.0, mm(dxfLength(radius)),
                 dxfArcDegrees(std::int16_t(startTenths)), dxfArcDegrees(std::int16_t(endTenths))),
      attributes(layer));
}

void DxfEntityWriter::drawingText(Point anchor, int size, int rotation, const std::string& bytes,
                                  const std::string& layer) {
  // The inverse of the reading rules, so the text comes back with its anchor and size.
  double x, y;
  // The anchor lies below the descenders, while DXF places left-justified text by its baseline, so
  // the point is moved along the text's own rotation.
  baselineFromAnchor(anchor, std::int16_t(size), std::int16_t(rotation), x, y);
  // The placement stays in unscaled sheet millimetres because text() applies mm() to the point and
  // the height; scaling here too would apply the drawing's scale twice.
  const DxfTextPlacement t{dxfXBetween(x), dxfYBetween(y), dxfTextHeight(std::int16_t(size)),
                           double(rotation)};
  text(t, 0, drawingTextStyle, dxfTextValue(bytes), layer);
}

// The value is written as given, so callers encode it first, as drawingText does with
// dxfTextValue.
void DxfEntityWriter::text(const DxfTextPlacement& t, int halign, const std::string& style,
                           const std::string& value, const std::string& layer) {
  // A justified text is placed by its alignment point; both points are the same here.
  // The library takes the rotation in radians.
  const double x = mm(t.x), y = mm(t.y);
  // The 0 after halign is the vertical justification, which makes t.y the baseline for every
  // halign.
  dxf_.writeText(out_,
                 DL_TextData(x, y, 0.0, x, y, 0.0, mm(t.height), 1.0, 0, halign, 0, value, style,
                             t.rotation / degreesPerRadian),
                 attributes(layer));
}

void DxfEntityWriter::line(SheetPoint a, SheetPoint b, const std::string& layer) {
  dxf_.writeLine(out_,
                 DL_LineData(mm(dxfXBetween(a.x)), mm(dxfYBetween(a.y)), 0.0, mm(dxfXBetween(b.x)),
                             mm(dxfYBetween(b.y)), 0.0),
                 attributes(layer));
}

// Corners 3 and 4 are passed on unswapped. Corners given in order round the outline would draw a
// bow tie instead of a quadrilateral.
void DxfEntityWriter::solid(SheetPoint c1, SheetPoint c2, SheetPoint c3, SheetPoint c4,
                            const std::string& layer) {
  dxf_.writeSolid(
      out_,
      DL_SolidData(mm(dxfXBetween(c1.x)), mm(dxfYBetween(c1.y)), 0.0, mm(dxfXBetween(c2.x)),
                   mm(dxfYBetween(c2.y)), 0.0, mm(dxfXBetween(c3.x)), mm(dxfYBetween(c3.y)), 0.0,
                   mm(dxfXBetween(c4.x)), mm(dxfYBetween(c4.y)), 0.0, 0.0),
      attributes(layer));
}

void DxfEntityWriter::circle(SheetPoint centre, double radius, const std::string& layer) {
  dxf_.writeCircle(out_,
                   DL_CircleData(mm(dxfXBetween(centre.x)), mm(dxfYBetween(centre.y)), 0.0,
                                 mm(radius / unitsPerMillimetre)),
                   attributes(layer));
}

void DxfEntityWriter::arc(SheetPoint centre, double radius, double startDegrees, double endDegrees,
                          const std::string& layer) {
  dxf_.writeArc(out_,
                DL_ArcData(mm(dxfXBetween(centre.x)), mm(dxfYBetween(centre.y)), 0.0,
                           mm(radius / unitsPerMillimetre), startDegrees, endDegrees),
                attributes(layer));
}

void DxfEntityWriter::ellipse(SheetPoint centre, double radiusX, double radiusY,
                              double startDegrees, double endDegrees, const std::string& layer) {
  // The major axis goes along y when the ellipse is taller than wide; its parameters then
  // count from y, a quarter turn after x.
  const bool tall = std::abs(radiusY) > std::abs(radiusX);
  // DXF stores the major axis as a vector and the minor one as a ratio of at most 1, so the longer
  // radius must be the major. Radii of 200 by 500 units at 1:1 give the vector (0, 5) and the
  // ratio 0.4.
  const double major = mm((tall ? radiusY : radiusX) / unitsPerMillimetre);
  const double ratio = tall ? radiusX / radiusY : radiusY / radiusX;
  // With the major axis along y, parameter 0 is the top of the ellipse. The caller's 0 degrees,
  // the right-hand end, is therefore parameter -90, and a whole ellipse runs from -90 to 270.
  const double shift = tall ? -90.0 : 0.0;
  dxf_.writeEllipse(out_,
                    DL_EllipseData(mm(dxfXBetween(centre.x)), mm(dxfYBetween(centre.y)), 0.0,
                                   tall ? 0.0 : major, tall ? major : 0.0, 0.0, std::abs(ratio),
                                   (startDegrees + shift) / degreesPerRadian,
                                   (endDegrees + shift) / degreesPerRadian),
                    attributes(layer));
}

void DxfEntityWriter::filledEllipse(SheetPoint centre, double radiusX, double radiusY,
                                    const std::string& layer) {
  const double cx = mm(dxfXBetween(centre.x)), cy = mm(dxfYBetween(centre.y));
  // The centre and radii are scaled here once, so the corners computed from them below go to the
  // library without another mm().
  const double rx = mm(radiusX / unitsPerMillimetre), ry = mm(radiusY / unitsPerMillimetre);
  constexpr int pieces = 16;
  const DL_Attributes attrib = attributes(layer);
  // Each piece spans 22.5 degrees of the parameter. The corners lie on the ellipse and the edges
  // are chords, so the filled shape stays about 2 percent of the radius inside the curve at
  // mid-edge.
  for (int i = 0; i < pieces; ++i) {
    const double a1 = 2 * std::numbers::pi * i / pieces;
    const double a2 = 2 * std::numbers::pi * (i + 1) / pieces;
    const double x1 = cx + rx * std::cos(a1), y1 = cy + ry * std::sin(a1);
    const double x2 = cx + rx * std::cos(a2), y2 = cy + ry * std::sin(a2);
    // A solid takes four corners; repeating the third as the fourth makes it a triangle.
    dxf_.writeSolid(out_, DL_SolidData(cx, cy, 0.0, x1, y1, 0.0, x2, y2, 0.0, x2, y2, 0.0, 0.0),
                    attrib);
  }
}
