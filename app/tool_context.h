// The narrow environment the dimensioning tools work in: the drawing, the canvas surface,
// the drag capture, the picture-button choice dialog and snapping. The canvas provides it;
// tests can provide a fake.
#pragma once

#include <cstdint>
#include <optional>

#include "document/canvas_surface.h"
#include "platform/point.h"

class TDrawing;

class ToolContext {
 public:
  virtual ~ToolContext() = default;
  virtual TDrawing& drawing() = 0;
  // A surface on the canvas under the screen mapping, given back when the handle goes;
  // empty when there is none.
  virtual CanvasSurface canvasSurface() = 0;
  // Starts delivering moves and the release to the current tool, with the mouse captured.
  virtual void beginDrag() = 0;
  // Releases the mouse capture and ends the drag: no more moves or release reach the tool.
  virtual void releaseCapture() = 0;
  // Runs the choice dialog "CHOOSEARROW" or "CHOOSELINEUP" near a point in canvas pixels
  // and returns 1, 2 or 3.
  virtual std::int16_t askChoice(const char* resourceName, Point clickPixels) = 0;
  // The drawing point a click or swing at p takes when snapping is on for this mouse event
  // (switched on and Shift not held); none when it is off or nothing is in reach.
  virtual std::optional<Point> snapTarget(Point) { return std::nullopt; }
  // A click marker was drawn at p, or drawn again there (which removes it).
  virtual void markerToggled(Point) {}
  // Whether the click marker at p is on the canvas now (a whole repaint takes it off).
  virtual bool markerShown(Point) const { return false; }
};
