// TCircle: a circle of the drawing and its diameter dimension, which turns freely about
// the centre.
#pragma once

#include "shapes/shape.h"

class TCircle : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Circle; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  TCircle(std::int16_t x, std::int16_t y, std::int16_t r);

  int draw(DrawingSurface& dc, const LayoutContext& layout) override;
  bool carriesDimension() const override { return true; }
  bool layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext& layout) override;
  std::int16_t lineUpCandidate(Point p, const LayoutContext& layout) const override {
    return pickOnCircle(p.x, p.y, layout);
  }
  // The grabbed end is the one the drag turns.
  void showGrabbed(DrawingSurface& dc, Point p) override;
  void dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) override;
  void measure(Point p, const LayoutContext& layout) override { measureDiameter(p.x, p.y, layout); }
  std::optional<double> measuredMillimetres() const override;
  // -1 for a miss, else the direction of P from the centre.
  std::int16_t pickOnCircle(std::int16_t px, std::int16_t py, const LayoutContext& layout) const;
  // The first layout: 45 degrees from lower left to upper right.
  void startDiameter();
  void layoutDiameter();
  double dragSlope(std::int16_t px, std::int16_t py) const;
  void grabDiameter(std::int16_t px, std::int16_t py);
  void followDiameterEnd(std::int16_t a);
  // -1 without a dimension line, else the value.
  std::int16_t measureDiameter(std::int16_t px, std::int16_t py, const LayoutContext& layout);

  std::int16_t radius = 0;
  std::int16_t diameterDirection = 0;
};
