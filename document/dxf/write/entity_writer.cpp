// Figures and recorded drawing calls as DXF entities: sheet units (0.01 mm, y downwards
// from the sheet's top) become millimetres with y upwards; texts keep the place where the
// program draws them.
#include "document/dxf/write/entity_writer.h"

#include <dl_dxf.h>

#include <cmath>
#include <numbers>

#include "document/dxf/units.h"
#include "document/dxf/write/output_units.h"
#include "document/dxf/write/string_writer.h"
#include "document/dxf/write/text_encoding.h"
#include "shapes/metrics.h"

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

DL_Attributes attributes(const std::string& layer) {
  // Inside a dimension's block (layer "0") the pieces take the dimension's own properties.
  if (layer == "0") return DL_Attributes(layer, 0, -2, "BYBLOCK", 1.0);
  return DL_Attributes(layer, 256, -1, "BYLAYER", 1.0);
}

int horizontalJustification(unsigned align) {
  switch (align & 6u) {
    case TextAlign::Centre: return 1;
    case TextAlign::Right: return 2;
    default: return 0;
  }
}

double directionDegrees(double cx, double cy, double x, double y) {
  const double a = std::atan2(-(y - cy), x - cx) * degreesPerRadian;
  return a < 0.0 ? a + 360.0 : a;
}

}  // namespace

void DxfEntityWriter::line(Point a, Point b, const std::string& layer) {
  dxf_.writeLine(out_, DL_LineData(dxfX(a.x), dxfY(a.y), 0.0, dxfX(b.x), dxfY(b.y), 0.0),
                 attributes(layer));
}

void DxfEntityWriter::circle(Point centre, int radius, const std::string& layer) {
  dxf_.writeCircle(out_, DL_CircleData(dxfX(centre.x), dxfY(centre.y), 0.0, dxfLength(radius)),
                   attributes(layer));
}

void DxfEntityWriter::arc(Point centre, int radius, int startTenths, int endTenths,
                          const std::string& layer) {
  dxf_.writeArc(
      out_,
      DL_ArcData(dxfX(centre.x), dxfY(centre.y), 0.0, dxfLength(radius),
                 dxfArcDegrees(std::int16_t(startTenths)), dxfArcDegrees(std::int16_t(endTenths))),
      attributes(layer));
}

void DxfEntityWriter::drawingText(Point anchor, int size, int rotation, const std::string& bytes,
                                  const std::string& layer) {
  // The inverse of the reading rules, so the text comes back with its anchor and size.
  double x, y;
  baselineFromAnchor(anchor, std::int16_t(size), std::int16_t(rotation), x, y);
  const DxfTextPlacement t{dxfXBetween(x), dxfYBetween(y), dxfTextHeight(std::int16_t(size)),
                           double(rotation)};
  text(t, 0, drawingTextStyle, dxfTextValue(bytes), layer);
}

void DxfEntityWriter::text(const DxfTextPlacement& t, int halign, const std::string& style,
                           const std::string& value, const std::string& layer) {
  // A justified text is placed by its alignment point; both points are the same here.
  // The library takes the rotation in radians.
  dxf_.writeText(out_,
                 DL_TextData(t.x, t.y, 0.0, t.x, t.y, 0.0, t.height, 1.0, 0, halign, 0, value,
                             style, t.rotation / degreesPerRadian),
                 attributes(layer));
}

void DxfEntityWriter::recorded(const std::vector<Piece>& pieces, const std::string& layer) {
  for (const Piece& piece : pieces) {
    const RecordedCall& call = *piece.call;
    const int dx = piece.dx, dy = piece.dy;
    const std::vector<int>& a = call.args;
    if (call.op == "polyline") {
      polyline(call, dx, dy, layer);
    } else if (call.op == "polygon") {
      filledPolygon(call, dx, dy, layer);
    } else if (call.op == "rectangle") {
      const Point c[4] = {{std::int16_t(a[0] + dx), std::int16_t(a[1] + dy)},
                          {std::int16_t(a[2] + dx), std::int16_t(a[1] + dy)},
                          {std::int16_t(a[2] + dx), std::int16_t(a[3] + dy)},
                          {std::int16_t(a[0] + dx), std::int16_t(a[3] + dy)}};
      for (int i = 0; i < 4; ++i) line(c[i], c[(i + 1) % 4], layer);
    } else if (call.op == "ellipse") {
      ellipse(call, dx, dy, layer);
    } else if (call.op == "arc") {
      recordedArc(call, dx, dy, layer);
    } else if (call.op == "moveTo") {
      penAt_ = {std::int16_t(a[0] + dx), std::int16_t(a[1] + dy)};
    } else if (call.op == "lineTo") {
      const Point to{std::int16_t(a[0] + dx), std::int16_t(a[1] + dy)};
      line(penAt_, to, layer);
      penAt_ = to;
    } else if (call.op == "textOut") {
      recordedText(call, dx, dy, layer);
    }
  }
}

void DxfEntityWriter::polyline(const RecordedCall& call, int dx, int dy, const std::string& layer) {
  const std::vector<int>& a = call.args;
  for (std::size_t i = 2; i + 1 < a.size(); i += 2)
    line({std::int16_t(a[i - 2] + dx), std::int16_t(a[i - 1] + dy)},
         {std::int16_t(a[i] + dx), std::int16_t(a[i + 1] + dy)}, layer);
}

void DxfEntityWriter::filledPolygon(const RecordedCall& call, int dx, int dy,
                                    const std::string& layer) {
  const std::vector<int>& a = call.args;
  const std::size_t n = a.size() / 2;
  auto x = [&](std::size_t i) { return dxfX(a[2 * i] + dx); };
  auto y = [&](std::size_t i) { return dxfY(a[2 * i + 1] + dy); };
  if (call.brush == Brush::Black && (n == 3 || n == 4)) {
    // A solid's corners run 1-2-4-3; a triangle repeats its last corner.
    const std::size_t third = n == 4 ? 3 : 2;
    const std::size_t fourth = 2;
    dxf_.writeSolid(out_,
                    DL_SolidData(x(0), y(0), 0.0, x(1), y(1), 0.0, x(third), y(third), 0.0,
                                 x(fourth), y(fourth), 0.0, 0.0),
                    attributes(layer));
    return;
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::size_t j = (i + 1) % n;
    line({std::int16_t(a[2 * i] + dx), std::int16_t(a[2 * i + 1] + dy)},
         {std::int16_t(a[2 * j] + dx), std::int16_t(a[2 * j + 1] + dy)}, layer);
  }
}

void DxfEntityWriter::ellipse(const RecordedCall& call, int dx, int dy, const std::string& layer) {
  const std::vector<int>& a = call.args;
  const double cx = dxfXBetween((a[0] + a[2]) / 2.0 + dx);
  const double cy = dxfYBetween((a[1] + a[3]) / 2.0 + dy);
  const double r = (a[2] - a[0]) / 2.0 / unitsPerMillimetre;
  if (call.brush != Brush::Black) {
    dxf_.writeCircle(out_, DL_CircleData(cx, cy, 0.0, r), attributes(layer));
    return;
  }
  // A filled dot: a fan of solid triangles round its centre, filled by every reader (a
  // wide polyline is not).
  constexpr int pieces = 16;
  const DL_Attributes attrib = attributes(layer);
  for (int i = 0; i < pieces; ++i) {
    const double a1 = 2 * std::numbers::pi * i / pieces;
    const double a2 = 2 * std::numbers::pi * (i + 1) / pieces;
    const double x1 = cx + r * std::cos(a1), y1 = cy + r * std::sin(a1);
    const double x2 = cx + r * std::cos(a2), y2 = cy + r * std::sin(a2);
    dxf_.writeSolid(out_, DL_SolidData(cx, cy, 0.0, x1, y1, 0.0, x2, y2, 0.0, x2, y2, 0.0, 0.0),
                    attrib);
  }
}

void DxfEntityWriter::recordedArc(const RecordedCall& call, int dx, int dy,
                                  const std::string& layer) {
  const std::vector<int>& a = call.args;
  const double cx = (a[0] + a[2]) / 2.0 + dx;
  const double cy = (a[1] + a[3]) / 2.0 + dy;
  const double r = (a[2] - a[0]) / 2.0 / unitsPerMillimetre;
  if (a[4] == a[6] && a[5] == a[7]) {  // equal rays draw the whole circle
    dxf_.writeCircle(out_, DL_CircleData(dxfXBetween(cx), dxfYBetween(cy), 0.0, r),
                     attributes(layer));
    return;
  }
  const double start = directionDegrees(cx, cy, a[4] + dx, a[5] + dy);
  const double end = directionDegrees(cx, cy, a[6] + dx, a[7] + dy);
  dxf_.writeArc(out_, DL_ArcData(dxfXBetween(cx), dxfYBetween(cy), 0.0, r, start, end),
                attributes(layer));
}

void DxfEntityWriter::recordedText(const RecordedCall& call, int dx, int dy,
                                   const std::string& layer) {
  if (call.text.empty()) return;
  const DxfTextPlacement t = dxfTextFromCell(call.args[0] + dx, call.args[1] + dy, call.font);
  if (isDimensionFace(call.font.face))
    text(t, horizontalJustification(call.align), dimensionTextStyle,
         dxfDimensionTextValue(call.text), layer);
  else
    text(t, horizontalJustification(call.align), drawingTextStyle, dxfTextValue(call.text), layer);
}
