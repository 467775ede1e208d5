// CanvasToolContext: what the canvas offers the tools: the drawing, surfaces on the canvas,
// the drag capture, the choice dialog placed by the click, snapping and the record of the
// click markers shown.
#pragma once

#include "app/tool_context.h"

class TCanvas;

class CanvasToolContext : public ToolContext {
 public:
  CanvasToolContext(TCanvas& canvas, TDrawing& drawing) : canvas_(canvas), drawing_(drawing) {}

  TDrawing& drawing() override { return drawing_; }
  CanvasSurface canvasSurface() override;
  void beginDrag() override;
  void releaseCapture() override;
  std::int16_t askChoice(const char* resourceName, Point clickPixels) override;
  std::optional<Point> snapTarget(Point p) override;
  void markerToggled(Point p) override;
  bool markerShown(Point p) const override;

 private:
  TCanvas& canvas_;
  TDrawing& drawing_;
};
