// What the drawing needs from the screen: the canvas surface for immediate drawing, a
// whole-canvas repaint, and the line-up question for a new dimension of an oblique line.
#pragma once

#include <cstdint>

class DrawingSurface;

class CanvasServices {
 public:
  virtual ~CanvasServices() = default;
  // A surface on the canvas, or null when there is none; the caller sets the mapping.
  virtual DrawingSurface* getCanvasSurface() = 0;
  virtual void releaseCanvasSurface(DrawingSurface* surface) = 0;
  // Invalidate the whole canvas so the next paint redraws everything.
  virtual void requestRepaint() = 0;
  // Ask horizontal (1), vertical (2) or aligned (3) near a point in canvas pixels.
  virtual std::int16_t askLineUp(std::int16_t pixelX, std::int16_t pixelY) = 0;
};
