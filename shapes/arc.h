// TArc: an arc of the drawing and its radius dimension, which swings only within the arc.
#pragma once

#include "shapes/shape.h"

class TArc : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Arc; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  TArc(std::int16_t x, std::int16_t y, std::int16_t r, std::int16_t start, std::int16_t end);

  int draw(DrawingSurface& dc, const LayoutContext& layout) override;
  bool carriesDimension() const override { return true; }
  bool layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext& layout) override;
  std::int16_t lineUpCandidate(Point p, const LayoutContext& layout) const override {
    return pickOnArc(p.x, p.y, layout);
  }
  void dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) override;
  void measure(Point p, const LayoutContext& layout) override { measureRadius(p.x, p.y, layout); }
  std::optional<double> measuredMillimetres() const override;
  // A radius also takes the letter R: 0 -> square -> diameter -> R -> 0.
  void cyclePrefix() override;
  std::int16_t pickOnArc(std::int16_t px, std::int16_t py, const LayoutContext& layout) const;
  void placeRadiusAtMiddle();
  void setRadiusDirection(std::int16_t a);
  std::int16_t radiusDirectionTenths() const;
  void layoutRadius();
  std::int16_t clampToArc(std::int16_t px, std::int16_t py);
  // -1 without a dimension line, else the value.
  std::int16_t measureRadius(std::int16_t px, std::int16_t py, const LayoutContext& layout);

  std::int16_t requestedDirection = 0;
  std::int16_t radius = 0;
  std::int16_t startAngle = 0;
  std::int16_t endAngle = 0;
  Point arcStart;
  Point arcEnd;
  double radiusDirection = 0.0;
  std::int16_t centreFirst = 0;
};
