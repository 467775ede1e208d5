// CanvasSurface: a drawing surface on the canvas, already under the screen mapping, that
// goes back to the canvas when the handle goes. Empty when there is no canvas.
#pragma once

class CanvasServices;
struct CanvasScale;
class DrawingSurface;

class CanvasSurface {
 public:
  CanvasSurface() = default;
  // Takes surface (null: none) from services and sets the screen mapping of scale on it.
  CanvasSurface(CanvasServices& services, DrawingSurface* surface, const CanvasScale& scale);
  ~CanvasSurface() { reset(); }
  CanvasSurface(CanvasSurface&& other) noexcept;
  CanvasSurface& operator=(CanvasSurface&& other) noexcept;
  CanvasSurface(const CanvasSurface&) = delete;
  CanvasSurface& operator=(const CanvasSurface&) = delete;

  explicit operator bool() const { return surface_ != nullptr; }
  DrawingSurface& operator*() const { return *surface_; }
  DrawingSurface* operator->() const { return surface_; }
  // Gives the surface back now; the handle is empty afterwards.
  void reset();

 private:
  CanvasServices* services_ = nullptr;
  DrawingSurface* surface_ = nullptr;
};
