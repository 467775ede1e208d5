// TAngle: an angle dimension between two rays from a vertex, drawn as an arc with radial
// lines, terminators along the arc and the number of degrees.
#pragma once

#include "shapes/shape.h"

// The number of an angle from the direction of its first ray to that of its second, in
// tenths of a degree counter-clockwise: whole degrees, 0 to 360.
std::int16_t angleValue(std::int16_t startAngle, std::int16_t endAngle);

class TAngle : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Angle; }
  void accept(ShapeVisitor& visitor) const override { visitor.visit(*this); }
  TAngle(std::int16_t vx, std::int16_t vy, std::int16_t p1x, std::int16_t p1y, std::int16_t p2x,
         std::int16_t p2y);

  int draw(DrawingSurface& dc, const LayoutContext& layout) override;  // no figure of its own
  bool carriesDimension() const override { return true; }
  bool existsOnlyAsDimension() const override { return true; }
  bool layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext& layout) override;
  int drawDimensionLines(DrawingSurface& dc) override { return drawAngleDim(dc); }
  void dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) override;
  void measure(Point p, const LayoutContext& layout) override { measureAngle(p.x, p.y, layout); }
  std::int16_t hitDistance(std::int16_t px, std::int16_t py, bool useOuter) const override {
    return angleHitDistance(px, py, useOuter);
  }
  // Inside the angle's sweep.
  bool acceptsEndPick(Point p) const override { return inAngleSweep(p.x, p.y); }
  void layoutTerminator(int end, std::int16_t kind, const LayoutContext& layout) override {
    layoutAngleArrow(end, kind, layout);
  }
  // The arc and its radial lines again, then the terminator.
  void drawNewTerminator(int end, DrawingSurface& dc, const LayoutContext& layout) override;
  // Angle dimensions draw no tails.
  TerminatorTails terminatorTails() const override { return TerminatorTails::Omitted; }
  void layoutAngle(const LayoutContext& layout);
  int drawAngleDim(DrawingSurface& dc);
  void layoutAngleArrow(int end, std::int16_t kind, const LayoutContext& layout);
  // -1 without a dimension, 0 for a click neither inside nor over a tail, else the value.
  std::int16_t measureAngle(std::int16_t px, std::int16_t py, const LayoutContext& layout);
  void angleTextDirection();
  void placeAngleText(const LayoutContext& layout);
  bool inAngleSweep(std::int16_t px, std::int16_t py) const;
  std::int16_t angleHitDistance(std::int16_t px, std::int16_t py, bool useOuter) const;
  std::int16_t distanceFromVertex(std::int16_t px, std::int16_t py) const;

  std::int16_t radius = 0;
  std::int16_t startAngle = 0;
  std::int16_t endAngle = 0;
  Point ray1End;
  Point ray2End;
};
