// Per-slot boxes of the drawing on the logical canvas: measured on a one-pixel image with
// the surface's damage tracking, as the view's own rendering would draw them at natural size.
#include "app/slot_bounds.h"

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>

#include "document/drawing.h"
#include "document/drawing_data.h"
#include "platform/qt_surface.h"
#include "shapes/units.h"

namespace {

// Room around a box at zoom 1, in viewport pixels: wider pens than the measured ones
// (a pen keeps its screen width at every zoom) and the text's pixel rounding.
constexpr double screenRoom = 16.0;
// Share of a box's own size allowed on each side for texts set at another pixel size.
constexpr double textRoom = 0.25;

template <typename T>
void append(std::string& key, const T& value) {
  key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Everything the table draws from: its records (as the dimensioning file keeps them), the
// shapes themselves (a new shape of the same numbers may hold another text), the pens and
// the layout's sizes.
std::string tableKey(const TDrawing& drawing) {
  std::ostringstream bytes;
  drawing.writeDimensioningBytes(bytes, DrawingData{}, 0);
  std::string key = bytes.str();
  for (int i = 0; i < drawing.count; ++i) append(key, drawing.shapeAt(i));
  append(key, drawing.shapePenWidth);
  append(key, drawing.dimPenWidth);
  append(key, drawing.shapeColour);
  append(key, drawing.dimColour);
  const LayoutContext& layout = drawing.layout;
  append(key, layout.dimTextHeight);
  append(key, layout.textGap);
  append(key, layout.arrowHalfWidth);
  append(key, layout.arrowLength);
  append(key, layout.arrowLeader);
  append(key, layout.dotRadius);
  append(key, layout.canvasScale.canvasPixelWidth);
  append(key, layout.canvasScale.canvasPixelHeight);
  key += layout.dimFont.face;
  key += layout.textLogFont.face;
  return key;
}

}  // namespace

void SlotBounds::update(TDrawing& drawing, QSize logical, int dpiX, int dpiY) {
  std::string key = tableKey(drawing);
  if (logical == measuredSize_ && key == measuredTable_) return;
  measuredTable_ = std::move(key);
  measuredSize_ = logical;
  ++measurements_;
  boxes_.assign(std::size_t(std::max<int>(0, drawing.count)), QRect());
  QImage probe(1, 1, QImage::Format_RGB32);
  QPainter painter(&probe);
  QtSurface surface(painter, DeviceMetrics{dpiX, dpiY, logical.width(), logical.height()});
  surface.setDamageTracking(true);
  setScreenMapping(surface, drawing.layout.canvasScale);
  surface.takeDamage();
  drawing.drawAll(
      surface, Dimensions::Drawn, [](int) { return true; },
      [&](int i) { boxes_[std::size_t(i)] = surface.takeDamage(); });
}

bool SlotBounds::reaches(int i, const QRectF& visible, double zoom) const {
  // A slot measured before a change not yet seen is drawn, never lost.
  if (i < 0 || std::size_t(i) >= boxes_.size()) return true;
  const QRect& box = boxes_[std::size_t(i)];
  if (box.isEmpty()) return false;
  const double screen = screenRoom / std::min(zoom, 1.0);
  const double dx = box.width() * textRoom + screen;
  const double dy = box.height() * textRoom + screen;
  return QRectF(box).adjusted(-dx, -dy, dx, dy).intersects(visible);
}
