// The drawing surface on cairo: paths built in device pixels from the window/viewport
// mapping, pens of whole device pixels (one-pixel pens with flat ends, wider ones round),
// and text in the table faces laid out glyph by glyph by the tables' advances, black on a
// white box the size of the character cell.
#include "platform/cairo_surface.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/cairo_glyph_run.h"
#include "platform/fonts/face_metrics.h"
#include "platform/ft_faces.h"

namespace {

// Alignment bits of the vertical part beyond TextAlign::Bottom.
constexpr unsigned verticalMask = 24;
constexpr unsigned baselineAlign = 24;
constexpr unsigned horizontalMask = 6;

void setColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgb(cr, (c & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                       ((c >> 16) & 0xFF) / 255.0);
}

void setWhite(cairo_t* cr) { cairo_set_source_rgb(cr, 1.0, 1.0, 1.0); }

// The direction, in degrees counter-clockwise on the device, of the ray from the centre of
// the box through p, as the angle of the circle the ellipse was stretched from.
double arcDegrees(double left, double top, double width, double height, double px, double py) {
  const double rx = width > 0 ? width / 2 : 1.0;
  const double ry = height > 0 ? height / 2 : 1.0;
  const double cx = left + width / 2, cy = top + height / 2;
  return std::atan2(-(py - cy) / ry, (px - cx) / rx) * 180.0 / std::numbers::pi;
}

// Whether the rays from the box's centre through S and E coincide, in exact integers.
bool sameRay(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  const long long sx = 2LL * xs - left - right, sy = 2LL * ys - top - bottom;
  const long long ex = 2LL * xe - left - right, ey = 2LL * ye - top - bottom;
  return sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
}

}  // namespace

struct CairoSurface::State {
  State(cairo_t* c, DeviceMetrics m) : cr(c), metrics(m) {}

  cairo_t* cr;
  DeviceMetrics metrics;

  MapMode mapMode = MapMode::Text;
  Extent winOrg, winExt{1, 1}, vpOrg, vpExt{1, 1};
  double scaleX = 1.0;  // device pixels per logical unit
  double scaleY = 1.0;

  Pen pen;
  Brush brush = Brush::White;
  Font font;
  MixMode mix = MixMode::Copy;
  unsigned align = 0;
  Colour textColour = rgb(0, 0, 0);
  double currentX = 0, currentY = 0;

  void applyMapping() {
    scaleX = 1.0;
    scaleY = 1.0;
    if (mapMode == MapMode::Anisotropic) {
      scaleX = double(vpExt.cx) / winExt.cx;
      scaleY = double(vpExt.cy) / winExt.cy;
    }
  }
  double deviceX(double x) const { return vpOrg.cx + (x - winOrg.cx) * scaleX; }
  double deviceY(double y) const { return vpOrg.cy + (y - winOrg.cy) * scaleY; }

  // A pen covers whole device pixels, and never less than one.
  int penPixels() const {
    if (pen.width <= 0) return 1;
    return std::max(1, int(std::lround(pen.width * std::abs(scaleX))));
  }

  void fill() {
    if (brush == Brush::Hollow) return;
    if (brush == Brush::Black)
      cairo_set_source_rgb(cr, 0, 0, 0);
    else
      setWhite(cr);
    cairo_fill_preserve(cr);
  }

  // Outlines in a solid pen are gathered into one path and stroked together when the pen
  // changes or something else is painted: the page gets one stroke for many lines, and
  // opaque lines look the same either way.
  bool pending = false;

  bool gathers(bool filled) const {
    return pen.style == PenStyle::Solid && !(filled && brush != Brush::Hollow);
  }
  // Before a figure's path is begun: the gathered outlines go out first unless this figure
  // joins them.
  void begin(bool filled) {
    if (pending && !gathers(filled)) flush();
  }
  void flush() {
    if (!pending) return;
    pending = false;
    strokeNow();
  }
  // After a figure's path is made: filled, then stroked now or gathered.
  void paint(bool filled) {
    if (filled) fill();
    if (gathers(filled))
      pending = true;
    else
      strokeNow();
  }

  // Strokes the path in the pen; a one-pixel dotted pen paints its gaps white first, as
  // the opaque background mode does.
  void strokeNow() {
    if (pen.style == PenStyle::Null) {
      cairo_new_path(cr);
      return;
    }
    const int pixels = penPixels();
    cairo_set_line_width(cr, pixels);
    if (pixels == 1) {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
      if (pen.style == PenStyle::Dotted) {
        setWhite(cr);
        cairo_stroke_preserve(cr);
        const double dots[] = {1.0, 1.0};
        cairo_set_dash(cr, dots, 2, 0);
      }
    } else {
      cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
      cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    }
    setColour(cr, pen.colour);
    cairo_stroke(cr);
    cairo_set_dash(cr, nullptr, 0, 0);
  }

  // The classic rectangle and ellipse end one device pixel before their right and bottom
  // coordinates: the box in device pixels, shrunk by that pixel.
  void farEdgesOff(int left, int top, int right, int bottom, double& x, double& y, double& w,
                   double& h) const {
    if (left > right) std::swap(left, right);
    if (top > bottom) std::swap(top, bottom);
    x = deviceX(left);
    y = deviceY(top);
    w = std::max(0.0, deviceX(right) - x - 1.0);
    h = std::max(0.0, deviceY(bottom) - y - 1.0);
  }
};

CairoSurface::CairoSurface(cairo_t* cr, DeviceMetrics metrics)
    : state_(std::make_unique<State>(cr, metrics)) {
  cairo_save(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

CairoSurface::~CairoSurface() {
  state_->flush();
  cairo_restore(state_->cr);
}

MapMode CairoSurface::setMapMode(MapMode mode) {
  const MapMode previous = std::exchange(state_->mapMode, mode);
  state_->applyMapping();
  return previous;
}

// A zero extent would divide by zero; it is refused and the old one kept.
void CairoSurface::setWindowOrg(int x, int y) { state_->winOrg = {x, y}; }
void CairoSurface::setWindowExt(int cx, int cy) {
  if (cx == 0 || cy == 0) return;
  state_->winExt = {cx, cy};
  state_->applyMapping();
}
void CairoSurface::setViewportOrg(int x, int y) { state_->vpOrg = {x, y}; }
void CairoSurface::setViewportExt(int cx, int cy) {
  if (cx == 0 || cy == 0) return;
  state_->vpExt = {cx, cy};
  state_->applyMapping();
}
Extent CairoSurface::windowExt() const { return state_->winExt; }
Extent CairoSurface::viewportExt() const { return state_->vpExt; }
Extent CairoSurface::windowOrg() const { return state_->winOrg; }
Extent CairoSurface::viewportOrg() const { return state_->vpOrg; }

int CairoSurface::deviceCaps(DeviceCap cap) const {
  const DeviceMetrics& m = state_->metrics;
  switch (cap) {
    case DeviceCap::HorzRes: return m.horzRes;
    case DeviceCap::VertRes: return m.vertRes;
    case DeviceCap::LogPixelsX: return m.logPixelsX;
    case DeviceCap::LogPixelsY: return m.logPixelsY;
  }
  return 0;
}

Pen CairoSurface::selectPen(const Pen& pen) {
  if (!(pen == state_->pen)) state_->flush();
  return std::exchange(state_->pen, pen);
}
Brush CairoSurface::selectBrush(Brush brush) { return std::exchange(state_->brush, brush); }
Font CairoSurface::selectFont(const Font& font) { return std::exchange(state_->font, font); }
MixMode CairoSurface::setMixMode(MixMode mode) { return std::exchange(state_->mix, mode); }
unsigned CairoSurface::setTextAlign(unsigned flags) { return std::exchange(state_->align, flags); }
Colour CairoSurface::setTextColour(Colour colour) {
  return std::exchange(state_->textColour, colour);
}

bool CairoSurface::polyline(const Point* points, int count) {
  if (count < 2) return true;
  State& s = *state_;
  s.begin(false);
  cairo_move_to(s.cr, s.deviceX(points[0].x), s.deviceY(points[0].y));
  for (int i = 1; i < count; ++i)
    cairo_line_to(s.cr, s.deviceX(points[i].x), s.deviceY(points[i].y));
  s.paint(false);
  return true;
}

bool CairoSurface::polygon(const Point* points, int count) {
  if (count < 2) return true;
  State& s = *state_;
  s.begin(true);
  cairo_move_to(s.cr, s.deviceX(points[0].x), s.deviceY(points[0].y));
  for (int i = 1; i < count; ++i)
    cairo_line_to(s.cr, s.deviceX(points[i].x), s.deviceY(points[i].y));
  cairo_close_path(s.cr);
  s.paint(true);
  return true;
}

bool CairoSurface::rectangle(int left, int top, int right, int bottom) {
  State& s = *state_;
  s.begin(true);
  double x, y, w, h;
  s.farEdgesOff(left, top, right, bottom, x, y, w, h);
  cairo_rectangle(s.cr, x, y, w, h);
  s.paint(true);
  return true;
}

bool CairoSurface::ellipse(int left, int top, int right, int bottom) {
  State& s = *state_;
  s.begin(true);
  double x, y, w, h;
  s.farEdgesOff(left, top, right, bottom, x, y, w, h);
  cairo_new_sub_path(s.cr);
  if (w > 0 && h > 0) {
    cairo_save(s.cr);
    cairo_translate(s.cr, x + w / 2, y + h / 2);
    cairo_scale(s.cr, w / 2, h / 2);
    cairo_arc(s.cr, 0, 0, 1, 0, 2 * std::numbers::pi);
    cairo_restore(s.cr);
  } else {
    cairo_move_to(s.cr, x, y);
    cairo_line_to(s.cr, x + w, y + h);
  }
  cairo_close_path(s.cr);
  s.paint(true);
  return true;
}

// Counter-clockwise on the device from the ray through S to the ray through E; the same
// ray draws the whole ellipse.
bool CairoSurface::arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  State& s = *state_;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  double x, y, w, h;
  s.farEdgesOff(left, top, right, bottom, x, y, w, h);
  const double rayLeft = s.deviceX(left), rayTop = s.deviceY(top);
  const double rayWidth = s.deviceX(right) - rayLeft, rayHeight = s.deviceY(bottom) - rayTop;
  const double start =
      arcDegrees(rayLeft, rayTop, rayWidth, rayHeight, s.deviceX(xs), s.deviceY(ys));
  double sweep =
      std::fmod(arcDegrees(rayLeft, rayTop, rayWidth, rayHeight, s.deviceX(xe), s.deviceY(ye)) -
                    start + 720.0,
                360.0);
  if (sameRay(left, top, right, bottom, xs, ys, xe, ye)) sweep = 360.0;
  if (w <= 0 || h <= 0) return true;
  s.begin(false);
  const double radians = std::numbers::pi / 180.0;
  cairo_save(s.cr);
  cairo_translate(s.cr, x + w / 2, y + h / 2);
  cairo_scale(s.cr, w / 2, h / 2);
  // Counter-clockwise on a device whose y grows downwards runs towards smaller angles.
  cairo_new_sub_path(s.cr);
  cairo_arc_negative(s.cr, 0, 0, 1, -start * radians, -(start + sweep) * radians);
  cairo_restore(s.cr);
  s.paint(false);
  return true;
}

bool CairoSurface::moveTo(int x, int y) {
  state_->currentX = x;
  state_->currentY = y;
  return true;
}

bool CairoSurface::lineTo(int x, int y) {
  State& s = *state_;
  s.begin(false);
  cairo_move_to(s.cr, s.deviceX(s.currentX), s.deviceY(s.currentY));
  cairo_line_to(s.cr, s.deviceX(x), s.deviceY(y));
  s.paint(false);
  s.currentX = x;
  s.currentY = y;
  return true;
}

// In the text colour on a white box the size of the character cell, whatever the mix mode;
// the alignment is taken in the rotated frame. A face outside the tables is written in the
// sans face.
bool CairoSurface::textOut(int x, int y, const char* bytes, int length) {
  if (length <= 0) return true;
  State& s = *state_;
  const std::string_view text(bytes, std::size_t(length));
  const FaceId id = tableFaceFor(s.font).value_or(FaceId::Sans);
  const SizedFace face = sizedFace(s.font, id, s.scaleY);
  const double width = advanceOf(face, text);
  const double ascent = ascentOf(face);
  const double cell = ascent + descentOf(face);
  const unsigned horizontal = s.align & horizontalMask;
  const double left = horizontal == TextAlign::Centre  ? -width / 2
                      : horizontal == TextAlign::Right ? -width
                                                       : 0.0;
  const unsigned vertical = s.align & verticalMask;
  const double top = vertical == baselineAlign       ? -ascent
                     : vertical == TextAlign::Bottom ? -cell
                                                     : 0.0;
  s.flush();
  cairo_t* cr = s.cr;
  cairo_save(cr);
  cairo_translate(cr, s.deviceX(x), s.deviceY(y));
  cairo_scale(cr, s.scaleX, s.scaleY);
  cairo_rotate(cr, -s.font.escapement / 10.0 * std::numbers::pi / 180.0);
  cairo_rectangle(cr, left, top, width, cell);
  setWhite(cr);
  cairo_fill(cr);

  const LoadedFace& loaded = loadedFace(id);
  if (loaded.face != nullptr) {
    CairoGlyphRun run;
    run.reserve(text.size());
    double pen = left;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const unsigned char byte = static_cast<unsigned char>(text[i]);
      const char32_t character = face.table->characters[byte];
      if (character == 0) continue;
      run.add(character, loaded.glyphs[byte], pen, top + ascent);
      pen = left + advanceOf(face, text.substr(0, i + 1));
    }
    cairo_set_font_face(cr, loaded.face);
    cairo_matrix_t size;
    cairo_matrix_init_scale(&size, face.em * face.stretch / 100.0, face.em);
    cairo_set_font_matrix(cr, &size);
    setColour(cr, s.textColour);
    run.show(cr);
  }
  cairo_restore(cr);
  return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

Extent CairoSurface::textExtent(const char* bytes, int length) {
  if (length <= 0) return {};
  State& s = *state_;
  const FaceId id = tableFaceFor(s.font).value_or(FaceId::Sans);
  return textExtentOf(sizedFace(s.font, id, s.scaleY),
                      std::string_view(bytes, std::size_t(length)));
}
