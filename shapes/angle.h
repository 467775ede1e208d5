// TAngle: an angle dimension between two rays from a vertex, drawn as an arc with radial
// lines, terminators along the arc and the number of degrees.
#pragma once

#include "shapes/shape.h"

class TAngle : public TShape {
 public:
  ShapeKind kind() const override { return ShapeKind::Angle; }
  TAngle(std::int16_t vx, std::int16_t vy, std::int16_t p1x, std::int16_t p1y, std::int16_t p2x,
         std::int16_t p2y);

  int draw(DrawingSurface& dc) override;  // no figure of its own
  void layoutAngle();
  int drawAngleDim(DrawingSurface& dc);
  void layoutAngleArrow(int end, std::int16_t kind);
  // -1 without a dimension, 0 for a click neither inside nor over a tail, else the value.
  std::int16_t measureAngle(std::int16_t px, std::int16_t py);
  void angleTextDirection();
  void placeAngleText();
  bool inAngleSweep(std::int16_t px, std::int16_t py) const;
  std::int16_t angleHitDistance(std::int16_t px, std::int16_t py, bool useOuter) const;
  std::int16_t distanceFromVertex(std::int16_t px, std::int16_t py) const;

  std::int16_t radius = 0;
  std::int16_t startAngle = 0;
  std::int16_t endAngle = 0;
  Point ray1End;
  Point ray2End;
};
