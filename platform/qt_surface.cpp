// The drawing surface on a QPainter: the window/viewport pair as the painter's transform,
// pens in logical units, raster operations for XOR and invert, and text with the classic
// device-context defaults (black on an opaque white box).
#include "platform/qt_surface.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include "platform/qt_font.h"

namespace {

// The classic default background colour: text boxes and the gaps of dotted lines.
const QColor background(255, 255, 255);

// Alignment bits of the vertical part beyond TextAlign::Bottom.
constexpr unsigned verticalMask = 24;
constexpr unsigned baselineAlign = 24;
constexpr unsigned horizontalMask = 6;

QColor qtColour(Colour c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// What XOR with white and then with this colour leaves: XOR with the pen colour.
QColor xorWithBackground(const QColor& c) {
  return QColor(255 - c.red(), 255 - c.green(), 255 - c.blue());
}

QPainter::CompositionMode compositionFor(MixMode mode) {
  switch (mode) {
    case MixMode::Invert: return QPainter::RasterOp_NotDestination;
    case MixMode::XorPen: return QPainter::RasterOp_SourceXorDestination;
    case MixMode::Copy: break;
  }
  return QPainter::CompositionMode_SourceOver;
}

QPolygonF polygonOf(const Point* points, int count) {
  QPolygonF polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon << QPointF(points[i].x, points[i].y);
  return polygon;
}

}  // namespace

struct QtSurface::State {
  State(QPainter& p, DeviceMetrics m, bool smooth)
      : painter(p), metrics(m), smoothText(smooth), initial(p.worldTransform()) {
    const QPaintEngine* engine = p.paintEngine();
    rasterOps = engine && engine->hasFeature(QPaintEngine::RasterOpModes);
  }

  QPainter& painter;
  DeviceMetrics metrics;
  bool smoothText;
  QTransform initial;
  bool rasterOps = false;

  MapMode mapMode = MapMode::Text;
  Extent winOrg, winExt{1, 1}, vpOrg, vpExt{1, 1};
  double scaleX = 1.0;  // device pixels per logical unit
  double scaleY = 1.0;
  double penZoom = 1.0;

  Pen pen;
  Brush brush = Brush::White;
  Font font;
  std::shared_ptr<const FontEntry> fontEntry;  // of font at the current scale; null when stale
  // The Qt pens of the selected pen at the current scale, made when first needed.
  struct QtPens {
    QPen plain;       // in the pen colour
    QPen gaps;        // a one-pixel dotted pen's gaps, in the background colour
    QPen dots;        // its dots, in the colour the mix mode needs
    MixMode dotsMix;  // the mix mode the dots were made for
    bool dotted;
  };
  std::optional<QtPens> qtPens;
  MixMode mix = MixMode::Copy;
  unsigned align = 0;
  Colour textColour = rgb(0, 0, 0);
  QPointF current;

  std::function<bool()> keepGoing;
  bool aborted = false;

  bool trackDamage = false;
  QRect damage;
  // Adds a box in the painter's current coordinates, widened by the pen.
  void addDamage(const QRectF& box);

  void applyMapping();
  bool proceed();
  MixMode effectiveMix() const { return rasterOps ? mix : MixMode::Copy; }
  int penDevicePixels() const;
  QPen qtPen(const QColor& colour, bool dotted) const;
  const QtPens& currentPens(MixMode mode);
  QBrush qtBrush() const;
  template <typename Draw>
  void paint(bool filled, const Draw& draw);
  QRectF withoutFarEdges(int left, int top, int right, int bottom) const;
  const FontEntry& currentFont();
};

// Logical to device: vpOrg + (p - winOrg) * vpExt / winExt; the origins apply in both
// modes, the extents only in the anisotropic one.
void QtSurface::State::applyMapping() {
  double sx = 1.0;
  double sy = 1.0;
  if (mapMode == MapMode::Anisotropic) {
    sx = double(vpExt.cx) / winExt.cx;
    sy = double(vpExt.cy) / winExt.cy;
  }
  const QTransform mapping(sx, 0, 0, sy, vpOrg.cx - winOrg.cx * sx, vpOrg.cy - winOrg.cy * sy);
  painter.setWorldTransform(mapping * initial);
  const QTransform device = painter.deviceTransform();
  const double x = std::hypot(device.m11(), device.m12());
  const double y = std::hypot(device.m21(), device.m22());
  if (x != scaleX) qtPens.reset();
  if (y != scaleY) fontEntry = nullptr;
  scaleX = x;
  scaleY = y;
}

void QtSurface::State::addDamage(const QRectF& box) {
  if (!trackDamage) return;
  const int margin = (pen.style == PenStyle::Null ? 0 : penDevicePixels()) + 2;
  damage |= painter.deviceTransform().mapRect(box).toAlignedRect().adjusted(-margin, -margin,
                                                                            margin, margin);
}

bool QtSurface::State::proceed() {
  if (aborted || !painter.isActive()) return false;
  if (keepGoing && !keepGoing()) {
    aborted = true;
    return false;
  }
  return true;
}

// A pen covers whole device pixels, and never less than one.
int QtSurface::State::penDevicePixels() const {
  if (pen.width <= 0) return 1;
  return std::max(1, int(std::lround(pen.width * scaleX / penZoom)));
}

QPen QtSurface::State::qtPen(const QColor& colour, bool dotted) const {
  if (pen.style == PenStyle::Null) return QPen(Qt::NoPen);
  QPen result(colour);
  const int pixels = penDevicePixels();
  if (pixels == 1) {
    // Flat caps leave out the last pixel of a line, so joined segments touch each pixel
    // once and XOR drawn twice erases.
    result.setWidthF(1.0);
    result.setCosmetic(true);
    result.setCapStyle(Qt::FlatCap);
    result.setJoinStyle(Qt::MiterJoin);
    if (dotted) result.setDashPattern({1.0, 1.0});
    return result;
  }
  // A wide pen is solid whatever its style, with round ends that close the corners where
  // separate lines of a figure meet.
  result.setWidthF(pixels / scaleX);
  result.setCosmetic(false);
  result.setCapStyle(Qt::RoundCap);
  result.setJoinStyle(Qt::RoundJoin);
  return result;
}

// A fresh brush for every filled figure: the painter tells brushes apart by identity, and
// the vector outputs group their figures by that (an SVG file stays byte for byte the same).
QBrush QtSurface::State::qtBrush() const {
  switch (brush) {
    case Brush::Black: return QBrush(QColor(0, 0, 0));
    case Brush::White: return QBrush(background);
    case Brush::Hollow: break;
  }
  return QBrush(Qt::NoBrush);
}

// The pens are made again only when the pen, the scale or (for the dots) the mix mode
// changed since they were last made.
const QtSurface::State::QtPens& QtSurface::State::currentPens(MixMode mode) {
  const bool dotted = pen.style == PenStyle::Dotted && penDevicePixels() == 1;
  if (qtPens && (!qtPens->dotted || qtPens->dotsMix == mode)) return *qtPens;
  const QColor colour = qtColour(pen.colour);
  QtPens pens{qtPen(colour, false), {}, {}, mode, dotted};
  if (dotted) {
    pens.gaps = qtPen(background, false);
    pens.dots = qtPen(mode == MixMode::XorPen ? xorWithBackground(colour) : colour, true);
  }
  qtPens = std::move(pens);
  return *qtPens;
}

// Draws one figure in the current pen, brush and mix mode. A one-pixel dotted pen paints
// its gaps in the background colour first, as the opaque background mode does; that is
// what makes a black dotted line visible in XOR mix. The painter itself skips settings
// equal to its own, so only changes reach its engine.
template <typename Draw>
void QtSurface::State::paint(bool filled, const Draw& draw) {
  const MixMode mode = effectiveMix();
  painter.setCompositionMode(compositionFor(mode));
  painter.setBrush(filled ? qtBrush() : QBrush(Qt::NoBrush));
  const QtPens& pens = currentPens(mode);
  if (pens.dotted && mode != MixMode::Invert) {
    painter.setPen(pens.gaps);
    draw();
    painter.setBrush(Qt::NoBrush);
    painter.setPen(pens.dots);
  } else {
    painter.setPen(pens.plain);
  }
  draw();
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

// The classic rectangle and ellipse end one device pixel before their right and bottom
// coordinates; QPainter's outline includes them, so the box shrinks by one pixel.
QRectF QtSurface::State::withoutFarEdges(int left, int top, int right, int bottom) const {
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const double width = std::max(0.0, (right - left) - 1.0 / scaleX);
  const double height = std::max(0.0, (bottom - top) - 1.0 / scaleY);
  return QRectF(left, top, width, height);
}

// Fonts and their metrics are made once per thread for each description, scale and device
// resolution: a repaint selects the same few fonts for every text and number it writes.
const FontEntry& QtSurface::State::currentFont() {
  if (!fontEntry) fontEntry = cachedFont(font, scaleY, smoothText, painter.device());
  return *fontEntry;
}

QtSurface::QtSurface(QPainter& painter, DeviceMetrics metrics, TextSmoothing text)
    : state_(std::make_unique<State>(painter, metrics, text == TextSmoothing::Smoothed)) {
  const bool smoothText = text == TextSmoothing::Smoothed;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::TextAntialiasing, smoothText);
  state_->applyMapping();
}

QtSurface::~QtSurface() {
  if (state_->painter.isActive()) state_->painter.restore();
}

void QtSurface::setAbortCheck(std::function<bool()> keepGoing) {
  state_->keepGoing = std::move(keepGoing);
}

void QtSurface::setDamageTracking(bool on) { state_->trackDamage = on; }

QRect QtSurface::takeDamage() { return std::exchange(state_->damage, QRect()); }

void QtSurface::setPenZoom(double zoom) {
  state_->penZoom = zoom > 0.0 ? zoom : 1.0;
  state_->qtPens.reset();
}

MapMode QtSurface::setMapMode(MapMode mode) {
  const MapMode previous = std::exchange(state_->mapMode, mode);
  state_->applyMapping();
  return previous;
}

// A zero extent would divide by zero; it is refused and the old one kept, as the
// classic device context did.
void QtSurface::setWindowOrg(int x, int y) {
  state_->winOrg = {x, y};
  state_->applyMapping();
}
void QtSurface::setWindowExt(int cx, int cy) {
  if (cx == 0 || cy == 0) return;
  state_->winExt = {cx, cy};
  state_->applyMapping();
}
void QtSurface::setViewportOrg(int x, int y) {
  state_->vpOrg = {x, y};
  state_->applyMapping();
}
void QtSurface::setViewportExt(int cx, int cy) {
  if (cx == 0 || cy == 0) return;
  state_->vpExt = {cx, cy};
  state_->applyMapping();
}
Extent QtSurface::windowExt() const { return state_->winExt; }
Extent QtSurface::viewportExt() const { return state_->vpExt; }
Extent QtSurface::windowOrg() const { return state_->winOrg; }
Extent QtSurface::viewportOrg() const { return state_->vpOrg; }

int QtSurface::deviceCaps(DeviceCap cap) const {
  const DeviceMetrics& m = state_->metrics;
  switch (cap) {
    case DeviceCap::HorzRes: return m.horzRes;
    case DeviceCap::VertRes: return m.vertRes;
    case DeviceCap::LogPixelsX: return m.logPixelsX;
    case DeviceCap::LogPixelsY: return m.logPixelsY;
  }
  return 0;
}

Pen QtSurface::selectPen(const Pen& pen) {
  if (!(pen == state_->pen)) state_->qtPens.reset();
  return std::exchange(state_->pen, pen);
}
Brush QtSurface::selectBrush(Brush brush) { return std::exchange(state_->brush, brush); }
Font QtSurface::selectFont(const Font& font) {
  if (!(font == state_->font)) state_->fontEntry = nullptr;
  return std::exchange(state_->font, font);
}
MixMode QtSurface::setMixMode(MixMode mode) { return std::exchange(state_->mix, mode); }
unsigned QtSurface::setTextAlign(unsigned flags) { return std::exchange(state_->align, flags); }

Colour QtSurface::setTextColour(Colour colour) { return std::exchange(state_->textColour, colour); }

bool QtSurface::polyline(const Point* points, int count) {
  if (!state_->proceed()) return false;
  if (count < 2) return true;
  const QPolygonF line = polygonOf(points, count);
  state_->addDamage(line.boundingRect());
  state_->paint(false, [&] { state_->painter.drawPolyline(line); });
  return true;
}

bool QtSurface::polygon(const Point* points, int count) {
  if (!state_->proceed()) return false;
  if (count < 2) return true;
  const QPolygonF shape = polygonOf(points, count);
  state_->addDamage(shape.boundingRect());
  state_->paint(true, [&] { state_->painter.drawPolygon(shape, Qt::OddEvenFill); });
  return true;
}

bool QtSurface::rectangle(int left, int top, int right, int bottom) {
  if (!state_->proceed()) return false;
  const QRectF box = state_->withoutFarEdges(left, top, right, bottom);
  state_->addDamage(box);
  state_->paint(true, [&] { state_->painter.drawRect(box); });
  return true;
}

bool QtSurface::ellipse(int left, int top, int right, int bottom) {
  if (!state_->proceed()) return false;
  const QRectF box = state_->withoutFarEdges(left, top, right, bottom);
  state_->addDamage(box);
  state_->paint(true, [&] { state_->painter.drawEllipse(box); });
  return true;
}

namespace {

// The direction, in degrees counter-clockwise on the device, of the ray from the centre of
// the box through p, as the angle QPainter gives that point of the ellipse: its angles are
// those of the circle the ellipse was stretched from.
double arcDegrees(const QRectF& box, double px, double py) {
  const double rx = box.width() > 0 ? box.width() / 2 : 1.0;
  const double ry = box.height() > 0 ? box.height() / 2 : 1.0;
  const QPointF centre = box.center();
  return std::atan2(-(py - centre.y()) / ry, (px - centre.x()) / rx) * 180.0 / std::numbers::pi;
}

// Whether the rays from the box's centre through S and E coincide, in exact integers
// (doubled coordinates keep the centre whole).
bool sameRay(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  const long long sx = 2LL * xs - left - right, sy = 2LL * ys - top - bottom;
  const long long ex = 2LL * xe - left - right, ey = 2LL * ye - top - bottom;
  return sx * ey - sy * ex == 0 && sx * ex + sy * ey >= 0;
}

}  // namespace

// Counter-clockwise on the device from the ray through S to the ray through E; the same
// ray draws the whole ellipse. The path takes fractional degrees, so a sweep too short for
// QPainter's 1/16-degree steps is still not mistaken for a full turn.
bool QtSurface::arc(int left, int top, int right, int bottom, int xs, int ys, int xe, int ye) {
  if (!state_->proceed()) return false;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  const QRectF box = state_->withoutFarEdges(left, top, right, bottom);
  const QRectF rays(left, top, right - left, bottom - top);
  const double start = arcDegrees(rays, xs, ys);
  double sweep = std::fmod(arcDegrees(rays, xe, ye) - start + 720.0, 360.0);
  if (sameRay(left, top, right, bottom, xs, ys, xe, ye)) sweep = 360.0;
  QPainterPath path;
  path.arcMoveTo(box, start);
  path.arcTo(box, start, sweep);
  state_->addDamage(box);
  state_->paint(false, [&] { state_->painter.drawPath(path); });
  return true;
}

bool QtSurface::moveTo(int x, int y) {
  if (!state_->proceed()) return false;
  state_->current = QPointF(x, y);
  return true;
}

bool QtSurface::lineTo(int x, int y) {
  if (!state_->proceed()) return false;
  const QLineF line(state_->current, QPointF(x, y));
  state_->addDamage(QRectF(line.p1(), line.p2()).normalized());
  state_->paint(false, [&] { state_->painter.drawLine(line); });
  state_->current = line.p2();
  return true;
}

// Text ignores the mix mode, as the classic text output did: in the text colour (black
// unless changed) on a white box the size of the character cell. The alignment is taken in the
// rotated frame.
bool QtSurface::textOut(int x, int y, const char* bytes, int length) {
  if (!state_->proceed()) return false;
  if (length <= 0) return true;
  State& s = *state_;
  const QString text = textForFace(std::string_view(bytes, std::size_t(length)), s.font.face);
  const FontEntry& entry = s.currentFont();
  const QFont& font = entry.font;
  const QFontMetricsF& metrics = entry.metrics;
  const double width = metrics.horizontalAdvance(text);
  const double cell = metrics.ascent() + metrics.descent();
  const unsigned horizontal = s.align & horizontalMask;
  const double left = horizontal == TextAlign::Centre  ? -width / 2
                      : horizontal == TextAlign::Right ? -width
                                                       : 0.0;
  const unsigned vertical = s.align & verticalMask;
  const double top = vertical == baselineAlign       ? -metrics.ascent()
                     : vertical == TextAlign::Bottom ? -cell
                                                     : 0.0;

  QPainter& p = s.painter;
  p.save();
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.translate(x, y);
  p.rotate(-s.font.escapement / 10.0);
  s.addDamage(QRectF(left, top, width, cell));
  p.fillRect(QRectF(left, top, width, cell), background);
  p.setFont(font);
  p.setPen(qtColour(s.textColour));
  p.drawText(QPointF(left, top + metrics.ascent()), text);
  p.restore();
  return true;
}

// A face of the face tables is measured by them, as every surface measures it; another as
// textOut lays it out. Rounded up, so a text that is said to fit does.
Extent QtSurface::textExtent(const char* bytes, int length) {
  if (length <= 0) return {};
  State& s = *state_;
  if (const std::optional<FaceId> face = tableFaceFor(s.font))
    return textExtentOf(sizedFace(s.font, *face, s.scaleY),
                        std::string_view(bytes, std::size_t(length)));
  const QString text = textForFace(std::string_view(bytes, std::size_t(length)), s.font.face);
  const QFontMetricsF& metrics = s.currentFont().metrics;
  return {int(std::ceil(metrics.horizontalAdvance(text))),
          int(std::ceil(metrics.ascent() + metrics.descent()))};
}
