// THandTool: a press on a dimension line grabs it; it follows the pointer until the release.
#pragma once

#include <cstdint>

#include "app/tool.h"
#include "document/canvas_surface.h"
#include "platform/surface.h"

class THandTool : public TTool {
 public:
  explicit THandTool(ToolContext& context);
  void leftDown(Point p) override;
  void abandonGesture() override;
  void mouseMove(Point p) override;
  void leftUp() override;

  // Whether a drag holds the canvas surface.
  bool dragging() const { return bool(dragDC); }

  std::int16_t grabbedSlot = -1;
  Pen dragPen;  // made when a drag starts

 protected:
  const char* laterStep() const override;

 private:
  // Held for the whole drag: the grabbed dimension is drawn on it in XOR at every move.
  CanvasSurface dragDC;
  bool captured_ = false;  // the mouse is captured for a drag
};
