// The canvas surface handle: the screen mapping on taking, the release on leaving.
#include "document/canvas_surface.h"

#include <utility>

#include "document/canvas_services.h"
#include "shapes/units.h"

// services_ is kept only along with a surface, so an empty handle holds two nulls.
CanvasSurface::CanvasSurface(CanvasServices& services, DrawingSurface* surface,
                             const CanvasScale& scale)
    : services_(surface != nullptr ? &services : nullptr), surface_(surface) {
  if (surface_ != nullptr) setScreenMapping(*surface_, scale);
}

// Leaves other empty, so its destructor returns nothing and the surface goes back once.
CanvasSurface::CanvasSurface(CanvasSurface&& other) noexcept
    : services_(std::exchange(other.services_, nullptr)),
      surface_(std::exchange(other.surface_, nullptr)) {}

CanvasSurface& CanvasSurface::operator=(CanvasSurface&& other) noexcept {
  if (this != &other) {
    // Returns the surface held so far before taking the new one.
    reset();
    services_ = std::exchange(other.services_, nullptr);
    surface_ = std::exchange(other.surface_, nullptr);
  }
  return *this;
}

void CanvasSurface::reset() {
  // surface_ is emptied before the call, while services_ is still needed to make it.
  if (surface_ != nullptr) services_->releaseCanvasSurface(std::exchange(surface_, nullptr));
  services_ = nullptr;
}
