// What the drawing needs from the screen: the canvas surface for immediate drawing and a
// whole-canvas repaint.
#pragma once

#include "document/canvas_surface.h"

class DrawingSurface;

class CanvasServices {
 public:
  virtual ~CanvasServices() = default;
  // A surface on the canvas under the screen mapping of scale, given back when the handle
  // goes; empty when there is none.
  CanvasSurface canvasSurface(const CanvasScale& scale) {
    return CanvasSurface(*this, getCanvasSurface(), scale);
  }
  // Invalidate the whole canvas so the next paint redraws everything.
  virtual void requestRepaint() = 0;

 private:
  friend class CanvasSurface;
  // The canvas's side of the handle: a surface with no mapping set yet, or null; and its
  // return.
  virtual DrawingSurface* getCanvasSurface() = 0;
  virtual void releaseCanvasSurface(DrawingSurface* surface) = 0;
};
