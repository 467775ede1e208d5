// Drawing calls as DXF entities: each point goes through the surface's window and viewport
// mapping to its device pixel, and from there to the sheet unit at the same place.
#include "document/dxf/write/surface.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "document/dxf/write/output_units.h"
#include "document/dxf/write/text_encoding.h"
#include "shapes/metrics.h"

namespace {

// The printer mapping's units per inch; as many pixels per inch make a pixel one unit.
constexpr int pixelsPerInch = 256 * unitFactor;
// The A4 page in those pixels: 210 mm wide, 297 mm high.
constexpr int pageWidthPixels = 21165;
constexpr int pageHeightPixels = 29934;

int horizontalJustification(unsigned align) {
  switch (align & 6u) {
    case TextAlign::Centre: return 1;
    case TextAlign::Right: return 2;
    default: return 0;
  }
}

// The direction of the ray from the centre through p, in degrees 0..360 counter-clockwise
// as the sheet is seen (its y runs downwards).
double directionDegrees(SheetPoint centre, SheetPoint p) {
  const double a = std::atan2(-(p.y - centre.y), p.x - centre.x) * 180.0 / std::numbers::pi;
  return a < 0.0 ? a + 360.0 : a;
}

// The box's centre and its half-widths on the sheet.
struct SheetBox {
  SheetPoint centre;
  double radiusX, radiusY;
};

SheetBox boxOf(SheetPoint a, SheetPoint b) {
  return {
      {(a.x + b.x) / 2.0, (a.y + b.y) / 2.0}, std::abs(b.x - a.x) / 2.0, std::abs(b.y - a.y) / 2.0};
}

}  // namespace

// The extents count only in the anisotropic mode; a zero extent is refused, as a device
// context refuses it.
MapMode DxfSurface::setMapMode(MapMode mode) { return std::exchange(mapMode_, mode); }
void DxfSurface::setWindowExt(int cx, int cy) {
  if (cx != 0 && cy != 0) winExt_ = {cx, cy};
}
void DxfSurface::setViewportExt(int cx, int cy) {
  if (cx != 0 && cy != 0) vpExt_ = {cx, cy};
}

int DxfSurface::deviceCaps(DeviceCap cap) const {
  switch (cap) {
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY: return pixelsPerInch;
    case DeviceCap::HorzRes: return pageWidthPixels;
    case DeviceCap::VertRes: return pageHeightPixels;
  }
  return 0;
}

double DxfSurface::scaleX() const {
  return mapMode_ == MapMode::Anisotropic ? double(vpExt_.cx) / winExt_.cx : 1.0;
}
double DxfSurface::scaleY() const {
  return mapMode_ == MapMode::Anisotropic ? double(vpExt_.cy) / winExt_.cy : 1.0;
}

SheetPoint DxfSurface::toSheet(double x, double y) const {
  return {vpOrg_.cx + (x - winOrg_.cx) * scaleX() - sheetOrigin_.cx,
          vpOrg_.cy + (y - winOrg_.cy) * scaleY() - sheetOrigin_.cy};
}

Pen DxfSurface::selectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush DxfSurface::selectBrush(Brush brush) { return std::exchange(brush_, brush); }
Font DxfSurface::selectFont(const Font& font) { return std::exchange(font_, font); }
MixMode DxfSurface::setMixMode(MixMode mode) { return std::exchange(mix_, mode); }
unsigned DxfSurface::setTextAlign(unsigned flags) { return std::exchange(align_, flags); }
Colour DxfSurface::setTextColour(Colour colour) { return std::exchange(textColour_, colour); }

bool DxfSurface::polyline(const Point* points, int count) {
  for (int i = 1; i < count; ++i) line(points[i - 1], points[i]);
  return true;
}

bool DxfSurface::polygon(const Point* points, int count) {
  if (brush_ == Brush::Black && (count == 3 || count == 4)) {
    // A solid's corners run 1-2-4-3; a triangle repeats its last corner.
    const SheetPoint third = toSheet(points[count == 4 ? 3 : 2]);
    entities_.solid(toSheet(points[0]), toSheet(points[1]), third, toSheet(points[2]), layer_);
    return true;
  }
  for (int i = 0; i < count; ++i) line(points[i], points[(i + 1) % count]);
  return true;
}

bool DxfSurface::rectangle(int left, int top, int right, int bottom) {
  const Point c[4] = {{std::int16_t(left), std::int16_t(top)},
                      {std::int16_t(right), std::int16_t(top)},
                      {std::int16_t(right), std::int16_t(bottom)},
                      {std::int16_t(left), std::int16_t(bottom)}};
  for (int i = 0; i < 4; ++i) line(c[i], c[(i + 1) % 4]);
  return true;
}

bool DxfSurface::ellipse(int left, int top, int right, int bottom) {
  const SheetBox box = boxOf(toSheet(left, top), toSheet(right, bottom));
  if (brush_ == Brush::Black)
    entities_.filledEllipse(box.centre, box.radiusX, box.radiusY, layer_);
  else if (box.radiusX == box.radiusY)
    entities_.circle(box.centre, box.radiusX, layer_);
  else
    entities_.ellipse(box.centre, box.radiusX, box.radiusY, 0.0, 360.0, layer_);
  return true;
}

bool DxfSurface::arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  const SheetBox box = boxOf(toSheet(left, top), toSheet(right, bottom));
  // Equal rays draw the whole ellipse.
  if (xs == xe && ys == ye) {
    if (box.radiusX == box.radiusY)
      entities_.circle(box.centre, box.radiusX, layer_);
    else
      entities_.ellipse(box.centre, box.radiusX, box.radiusY, 0.0, 360.0, layer_);
    return true;
  }
  double start = directionDegrees(box.centre, toSheet(xs, ys));
  double end = directionDegrees(box.centre, toSheet(xe, ye));
  // The arc runs counter-clockwise in logical units; a mapping that mirrors one axis turns
  // it clockwise on the sheet, which is the other way round from end to start.
  if (scaleX() * scaleY() < 0) std::swap(start, end);
  if (box.radiusX == box.radiusY) {
    entities_.arc(box.centre, box.radiusX, start, end, layer_);
    return true;
  }
  // An ellipse's parameter is the angle on the circle it was stretched from.
  const auto parameter = [&](double degrees) {
    const double a = degrees * std::numbers::pi / 180.0;
    const double t = std::atan2(std::sin(a) / box.radiusY, std::cos(a) / box.radiusX);
    const double d = t * 180.0 / std::numbers::pi;
    return d < 0.0 ? d + 360.0 : d;
  };
  entities_.ellipse(box.centre, box.radiusX, box.radiusY, parameter(start), parameter(end), layer_);
  return true;
}

bool DxfSurface::moveTo(int x, int y) {
  current_ = {std::int16_t(x), std::int16_t(y)};
  return true;
}

bool DxfSurface::lineTo(int x, int y) {
  const Point to{std::int16_t(x), std::int16_t(y)};
  line(current_, to);
  current_ = to;
  return true;
}

bool DxfSurface::textOut(int x, int y, const char* bytes, int length) {
  if (length <= 0) return true;
  const std::string text(bytes, std::size_t(length));
  const SheetPoint at = toSheet(x, y);
  Font font = font_;
  if (scaleY() != 1.0) font.height = int(std::lround(font.height * std::abs(scaleY())));
  const DxfTextPlacement t = dxfTextFromCell(at.x, at.y, font);
  const int halign = horizontalJustification(align_);
  if (isDimensionFace(font.face))
    entities_.text(t, halign, dimensionTextStyle, dxfDimensionTextValue(text), layer_);
  else
    entities_.text(t, halign, drawingTextStyle, dxfTextValue(text), layer_);
  return true;
}

Extent DxfSurface::textExtent(const char* bytes, int length) {
  if (length <= 0) return {};
  const DxfTextBox box = dxfTextBox(std::string(bytes, std::size_t(length)), font_);
  return {int(std::lround(box.width)), int(std::lround(box.height))};
}
