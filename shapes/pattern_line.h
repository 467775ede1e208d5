// TPatternLine: a dash-dot or dashed line of the drawing, drawn in pieces by walking it
// point by point, so dash lengths count in sheet units on screen and paper alike.
#pragma once

#include "shapes/shape.h"

class TPatternLine : public TShape {
 public:
  // kind is ShapeKind::DashDotLine or ShapeKind::DashedLine.
  TPatternLine(ShapeKind kind, std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2);
  ShapeKind kind() const override { return kind_; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  // In the layout's line pattern, as many of its entries as it has in use.
  int draw(DrawingSurface& dc, const LayoutContext& layout) override;
  // Centre and hidden lines are thin and black like the dimensions, in their own pattern.
  int drawFigure(DrawingSurface& dc, const FigurePens& pens, LayoutContext& layout) override;

  Point endPoint;

 private:
  ShapeKind kind_;
};
