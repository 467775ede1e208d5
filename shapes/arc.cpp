// TArc: drawing the arc, picking it along its sweep, and laying out, swinging and
// measuring its radius dimension.
#include "shapes/arc.h"

#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/surface.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

std::int16_t distance(Point a, std::int16_t px, std::int16_t py) {
  return pointDistance(a.x, a.y, px, py);
}

}  // namespace

TArc::TArc(std::int16_t x, std::int16_t y, std::int16_t r, std::int16_t start, std::int16_t end)
    : radius(r), startAngle(start), endAngle(end) {
  anchor = {x, y};
  arcStart = pointAt(anchor, r, tenthsToRadians(start));
  arcEnd = pointAt(anchor, r, tenthsToRadians(end));
}

int TArc::draw(DrawingSurface& dc, const LayoutContext&) {
  return dc.arc(anchor.x - radius, anchor.y - radius, anchor.x + radius, anchor.y + radius,
                arcStart.x, arcStart.y, arcEnd.x, arcEnd.y);
}

void TArc::cyclePrefix() {
  switch (prefixChar) {
    case 0: prefixChar = squarePrefix; break;
    case squarePrefix: prefixChar = diameterPrefix; break;
    case diameterPrefix: prefixChar = radiusPrefix; break;
    default: prefixChar = 0; break;
  }
}

std::int16_t TArc::pickOnArc(std::int16_t px, std::int16_t py, const LayoutContext& layout) const {
  const std::int16_t d = pointDistance(px, py, anchor.x, anchor.y);
  if (std::abs(diff16(d, radius)) > layout.arcPickTolerance) return -1;
  const std::int16_t a = directionAngle(anchor.x, anchor.y, px, py);
  return angleInRange(a, startAngle, endAngle) ? a : std::int16_t(-1);
}

void TArc::placeRadiusAtMiddle() {
  const std::int16_t m = endAngle > startAngle
                             ? std::int16_t((startAngle + endAngle) / 2)
                             : std::int16_t(((startAngle + endAngle + 3600) / 2) % 3600);
  requestedDirection = m;
  setRadiusDirection(m);
  layoutRadius();
}

void TArc::setRadiusDirection(std::int16_t a) {
  radiusDirection = tenthsToRadians(a);
  // The line's slope folds the direction so that the number never reads upside down.
  const std::int16_t slope = screenSlopeTenths(a);
  textAngle = std::int16_t(-slope);
  dimAngle = tenthsToRadians(slope);
}

std::int16_t TArc::radiusDirectionTenths() const { return radiansToTenths(radiusDirection); }

void TArc::layoutRadius() {
  dimStart = anchor;
  dimEnd = pointAt(anchor, radius, radiusDirection);
  // dimStart is kept the left end (for a vertical line the lower one), matching dimAngle.
  if (dimStart.x > dimEnd.x || (dimStart.x == dimEnd.x && dimEnd.y > dimStart.y)) {
    std::swap(dimStart, dimEnd);
  }
  // When the centre changes ends, terminators and number move along so that they stay
  // with the same physical end (the arc point keeps its arrow).
  const std::int16_t f = dimStart == anchor ? 1 : 0;
  if (f != centreFirst) swapSides();
  centreFirst = f;
  outerStart = dimStart;
  outerEnd = dimEnd;
  hasDimension = 1;
}

std::int16_t TArc::clampToArc(std::int16_t px, std::int16_t py) {
  const std::int16_t b = directionAngle(anchor.x, anchor.y, px, py);
  requestedDirection = b;
  if (startAngle < endAngle) {
    // Plain comparisons: a direction in the gap goes to the end it compares past.
    if (b < startAngle) return startAngle;
    if (b > endAngle) return endAngle;
    return b;
  }
  if (b <= endAngle || b >= startAngle) return b;
  return b >= std::int16_t((startAngle + endAngle) / 2) ? startAngle : endAngle;
}

std::optional<double> TArc::measuredMillimetres() const { return radius / 10.0 / unitFactor; }

std::int16_t TArc::measureRadius(std::int16_t px, std::int16_t py, const LayoutContext& layout) {
  if (!hasDimension) return -1;
  if (!textShown) {
    value = roundToInt(*measuredMillimetres());
    textAngle = chordTextAngle(dimStart, dimEnd);
  }
  const std::int16_t halfLength = half(pointDistance(dimStart.x, dimStart.y, dimEnd.x, dimEnd.y));
  const std::int16_t dm = distance(midpoint(dimStart, dimEnd), px, py);
  if (dm < halfLength) {
    textPlacement = NumberPlacement::Middle;
    textAlign = TextAlign::Centre;
  } else if (distance(outerStart, px, py) < distance(outerEnd, px, py)) {
    textPlacement = NumberPlacement::BeyondStart;
    textAlign = TextAlign::Right;
  } else {
    textPlacement = NumberPlacement::BeyondEnd;
    textAlign = TextAlign::Left;
  }
  placeText(layout);
  textShown = 1;
  return value;
}

bool TArc::layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext&) {
  placeRadiusAtMiddle();
  return true;
}

void TArc::dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) {
  const std::int16_t t = clampToArc(p.x, p.y);
  if (t == radiusDirectionTenths()) return;
  dc.setMixMode(MixMode::XorPen);
  drawDimLine(dc);
  if (!hasDimension) return;
  setRadiusDirection(t);
  layoutRadius();
  refreshAnnotation(layout);
  drawDimLine(dc);
}
