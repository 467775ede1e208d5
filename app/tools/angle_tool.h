// TAngleTool: a click on the vertex, then a press on the first arm, a swing over to the
// second arm and the release give an angle dimension.
#pragma once

#include <cstdint>
#include <string>

#include "app/tool.h"
#include "document/canvas_surface.h"
#include "platform/surface.h"

class TAngleTool : public TTool {
 public:
  explicit TAngleTool(ToolContext& context);
  void leftDown(Point p) override;
  void abandonGesture() override;
  void mouseMove(Point p) override;
  void leftUp() override;
  bool snapsToPoints() const override { return true; }

  // Whether a swing holds the canvas surface.
  bool dragging() const { return bool(dragDC); }

  Point vertex;
  Point armPoint;
  Point swingEnd{-1, -1};  // (-1, -1) while no swing end is drawn
  std::int16_t armRadius = 0;
  std::int16_t armDirection = 0;
  std::int16_t swingDirection = 0;
  bool waitingForSecond = false;
  Pen dragPen;  // made when a swing starts

 protected:
  const char* laterStep() const override;

 private:
  void startSwing();
  // The direction of the swing towards p, or towards the snap point near it.
  std::int16_t swingDirectionTowards(Point p);
  // The rubber band from the vertex to the swing end with its arc from the arm, in XOR.
  void drawSwing();

  // Held for the whole swing: the rubber band is drawn on it in XOR.
  CanvasSurface dragDC;
  bool swinging_ = false;   // the mouse is captured for a swing
  std::string swingValue_;  // "kot: 80°" while swinging
};
