// The canvas surfaces: one painter on the canvas image shared by every surface held at a
// time, each surface with the screen's device metrics and pen zoom, and damage tracking so
// the canvas shows just what the tools drew.
#include "app/canvas_surfaces.h"

#include <algorithm>

#include "app/canvas.h"
#include "platform/qt_surface.h"

struct CanvasSurfaces::Held {
  Held(QPainter& painter, DeviceMetrics metrics, double zoom) : surface(painter, metrics) {
    surface.setPenZoom(zoom);
    surface.setDamageTracking(true);
  }
  QtSurface surface;
};

CanvasSurfaces::CanvasSurfaces(TCanvas& canvas) : canvas_(canvas) {}

CanvasSurfaces::~CanvasSurfaces() {
  held_.clear();
  painter_.reset();
}

void CanvasSurfaces::requestRepaint() { canvas_.requestRepaint(); }

DrawingSurface* CanvasSurfaces::getCanvasSurface() {
  // A nested surface starts from and gives back the painter state of the one before it.
  if (painter_)
    painter_->save();
  else
    painter_ = std::make_unique<QPainter>(&canvas_.image_);
  painter_->setWorldTransform(canvas_.viewTransform());
  held_.push_back(std::make_unique<Held>(*painter_, canvas_.metrics(), canvas_.penZoom()));
  return &held_.back()->surface;
}

void CanvasSurfaces::releaseCanvasSurface(DrawingSurface* surface) {
  const auto it = std::find_if(held_.begin(), held_.end(),
                               [surface](const auto& h) { return &h->surface == surface; });
  if (it == held_.end()) return;
  held_.erase(it);
  if (!held_.empty()) {
    painter_->restore();
  } else {
    painter_.reset();
    canvas_.surfacesReleased();
  }
  canvas_.viewport()->update();
}

QRect CanvasSurfaces::takeDamage() {
  QRect drawn;
  for (const auto& held : held_) drawn |= held->surface.takeDamage();
  // The surfaces count the image's device pixels; the viewport is updated in logical ones.
  const double ratio = canvas_.image_.devicePixelRatio();
  if (ratio == 1.0 || drawn.isEmpty()) return drawn;
  return QRectF(drawn.x() / ratio, drawn.y() / ratio, drawn.width() / ratio, drawn.height() / ratio)
      .toAlignedRect();
}
