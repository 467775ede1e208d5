// TPatternLine: a dash-dot or dashed line of the drawing, drawn in pieces by walking it
// point by point, so dash lengths count in sheet units on screen and paper alike.
#pragma once

#include "shapes/shape.h"

struct LinePattern {
  std::int16_t patternLengths[4] = {0, 0, 0, 0};
  std::int16_t patternPenStates[4] = {0, 0, 0, 0};
  std::int16_t patternCount = 0;  // 4 for dash-dot, 2 for dashed; set before each draw
};
extern LinePattern linePattern;

class TPatternLine : public TShape {
 public:
  // kind is ShapeKind::DashDotLine or ShapeKind::DashedLine.
  TPatternLine(ShapeKind kind, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  ShapeKind kind() const override { return kind_; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  int draw(DrawingSurface& dc) override;
  // Centre and hidden lines are thin and black like the dimensions, in their own pattern.
  int drawFigure(DrawingSurface& dc, const FigurePens& pens) override;

  Point endPoint;

 private:
  ShapeKind kind_;
};
