// TCircle: drawing the circle, picking it on its outline, and laying out, turning and
// measuring its diameter dimension.
#include "shapes/circle.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "platform/surface.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

std::int16_t distance(Point a, std::int16_t px, std::int16_t py) {
  return pointDistance(a.x, a.y, px, py);
}

}  // namespace

TCircle::TCircle(std::int16_t x, std::int16_t y, std::int16_t r) : radius(r) { anchor = {x, y}; }

int TCircle::draw(DrawingSurface& dc, const LayoutContext&) {
  // The null brush leaves the inside unfilled: the circle is an outline in the current pen.
  dc.selectBrush(Brush::Hollow);
  return dc.ellipse(anchor.x - radius, anchor.y - radius, anchor.x + radius, anchor.y + radius);
}

std::int16_t TCircle::pickOnCircle(std::int16_t px, std::int16_t py,
                                   const LayoutContext& layout) const {
  const std::int16_t d = pointDistance(px, py, anchor.x, anchor.y);
  if (std::abs(diff16(d, radius)) > layout.circlePickTolerance) return -1;
  return directionAngle(anchor.x, anchor.y, px, py);
}

void TCircle::startDiameter() {
  setTextAngleFromDirection(tenthsToRadians(-450));
  diameterDirection = 450;
  layoutDiameter();
}

void TCircle::layoutDiameter() {
  const std::int16_t dx = roundToInt(radius * std::cos(dimAngle));
  const std::int16_t dy = roundToInt(radius * std::sin(dimAngle));
  dimStart = {diff16(anchor.x, dx), diff16(anchor.y, dy)};
  dimEnd = {std::int16_t(anchor.x + dx), std::int16_t(anchor.y + dy)};
  outerStart = dimStart;
  outerEnd = dimEnd;
  hasDimension = 1;
}

double TCircle::dragSlope(std::int16_t px, std::int16_t py) const {
  if (px == anchor.x) return std::numbers::pi / 2;
  return std::atan(double(diff16(py, anchor.y)) / double(diff16(px, anchor.x)));
}

void TCircle::grabDiameter(std::int16_t px, std::int16_t py) {
  const std::int16_t a = directionAngle(anchor.x, anchor.y, px, py);
  // A press far from the handled end means the user took the opposite one. The plain
  // difference is meant: near 0/3600 it flips even when the two directions are close.
  if (std::abs(diff16(a, diameterDirection)) > 100) {
    diameterDirection = std::int16_t((diameterDirection + 1800) % 3600);
  }
}

void TCircle::followDiameterEnd(std::int16_t a) {
  // Once the handled end crosses to the other half, the line's left end changes, so the
  // terminators and the number trade ends to stay where they were.
  if (directionSide(diameterDirection) != directionSide(a)) swapSides();
  diameterDirection = a;
}

std::optional<double> TCircle::measuredMillimetres() const {
  return radius * 2.0 / unitFactor / 10.0;
}

std::int16_t TCircle::measureDiameter(std::int16_t px, std::int16_t py,
                                      const LayoutContext& layout) {
  if (!hasDimension) return -1;
  if (!textShown) {
    value = roundToInt(*measuredMillimetres());
    textAngle = chordTextAngle(dimStart, dimEnd);
  }
  const std::int16_t halfLength = half(pointDistance(dimStart.x, dimStart.y, dimEnd.x, dimEnd.y));
  const std::int16_t dm = distance(midpoint(dimStart, dimEnd), px, py);
  if (halfLength < dm) {
    if (distance(outerStart, px, py) < distance(outerEnd, px, py)) {
      textPlacement = NumberPlacement::BeyondStart;
      textAlign = TextAlign::Right;
    } else {
      textPlacement = NumberPlacement::BeyondEnd;
      textAlign = TextAlign::Left;
    }
  } else {
    // Inside the circle the number goes halfway to one end, never onto the centre.
    textPlacement = distance(dimEnd, px, py) < distance(dimStart, px, py)
                        ? NumberPlacement::TowardEnd
                        : NumberPlacement::TowardStart;
    textAlign = TextAlign::Centre;
  }
  placeText(layout);
  textShown = 1;
  return value;
}

bool TCircle::layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext&) {
  startDiameter();
  return true;
}

void TCircle::showGrabbed(DrawingSurface& dc, Point p) {
  TShape::showGrabbed(dc, p);
  grabDiameter(p.x, p.y);
}

void TCircle::dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) {
  const double s = dragSlope(p.x, p.y);
  if (s == dimAngle) return;
  dc.setMixMode(MixMode::XorPen);
  drawDimLine(dc);
  if (!hasDimension) return;
  followDiameterEnd(directionAngle(anchor.x, anchor.y, p.x, p.y));
  setTextAngleFromDirection(s);
  layoutDiameter();
  refreshAnnotation(layout);
  drawDimLine(dc);
}
