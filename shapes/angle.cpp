// TAngle: the angle dimension between two rays: its arc and radial lines, terminators laid
// along the arc, the value in degrees with the placement of its number, and its pick tests.
#include "shapes/angle.h"

#include <cmath>
#include <cstdlib>

#include "platform/surface.h"
#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// A terminator has a tail when its tip and the end of the arc differ on both axes.
bool hasTail(Point tip, Point outer) { return tip.x != outer.x && tip.y != outer.y; }

}  // namespace

TAngle::TAngle(std::int16_t vx, std::int16_t vy, std::int16_t p1x, std::int16_t p1y,
               std::int16_t p2x, std::int16_t p2y) {
  anchor = {vx, vy};
  dimStart = {p1x, p1y};
  dimEnd = {p2x, p2y};
  radius = pointDistance(vx, vy, p1x, p1y);
  startAngle = directionAngle(vx, vy, p1x, p1y);
  endAngle = directionAngle(vx, vy, p2x, p2y);
  suffixChar = degreeSign;
}

int TAngle::draw(DrawingSurface&, const LayoutContext&) { return 1; }

void TAngle::layoutAngle(const LayoutContext& layout) {
  const double start = tenthsToRadians(startAngle);
  const double end = tenthsToRadians(endAngle);
  const std::int16_t rayLength = std::int16_t(radius + layout.extensionOvershoot);
  dimStart = pointAt(anchor, radius, start);
  dimEnd = pointAt(anchor, radius, end);
  ray1End = pointAt(anchor, rayLength, start);
  ray2End = pointAt(anchor, rayLength, end);
  outerStart = dimStart;
  outerEnd = dimEnd;
  hasDimension = 1;
}

int TAngle::drawAngleDim(DrawingSurface& dc) {
  if (!hasDimension) return 1;
  dc.arc(anchor.x - radius, anchor.y - radius, anchor.x + radius, anchor.y + radius, outerStart.x,
         outerStart.y, outerEnd.x, outerEnd.y);
  const Point ray1[2] = {anchor, ray1End};
  dc.polyline(ray1, 2);
  const Point ray2[2] = {anchor, ray2End};
  return dc.polyline(ray2, 2);
}

void TAngle::layoutAngleArrow(int end, std::int16_t kind, const LayoutContext& layout) {
  // A zero radius has no arc to lay a terminator on (and would divide by zero below).
  if (!hasDimension || radius == 0) return;
  const std::int16_t theta = end == 1 ? startAngle : endAngle;
  // The corners lie across the arc, that is along the radius through the base.
  dimAngle = tenthsToRadians(std::int16_t(900 - theta));
  const std::int16_t ex = roundToInt(layout.arrowHalfWidth * std::sin(dimAngle));
  const std::int16_t ey = roundToInt(layout.arrowHalfWidth * std::cos(dimAngle));
  // The angles under which an arrowhead and a tail appear from the vertex.
  const double head = std::atan(double(layout.arrowLength) / radius);
  const double tail = std::atan(double(layout.arrowLeader) / radius);
  const double t = tenthsToRadians(theta);
  // End 1 points into the angle with positive turns, end 2 with negative ones.
  const double inward = end == 1 ? 1.0 : -1.0;
  double base;
  Point outer;
  if (kind == insideArrow) {
    base = t + inward * head;
    outer = end == 1 ? dimStart : dimEnd;
  } else {
    base = t - inward * head;
    outer = pointAt(anchor, radius, t - inward * tail);
  }
  const Point b = pointAt(anchor, radius, base);
  storeTerminator(end, kind, outer, {std::int16_t(b.x + ex), std::int16_t(b.y - ey)},
                  {std::int16_t(b.x - ex), std::int16_t(b.y + ey)});
}

std::int16_t angleValue(std::int16_t startAngle, std::int16_t endAngle) {
  const std::int16_t value = roundToInt(diff16(endAngle, startAngle) / 10.0);
  return value < 0 ? std::int16_t(value + 360) : value;
}

std::int16_t TAngle::measureAngle(std::int16_t px, std::int16_t py, const LayoutContext& layout) {
  if (!hasDimension) return -1;
  if (!textShown) {
    // Rounded before the full turn is added: -239.5 becomes -240, then 120. The value is
    // taken even when the click then places nothing; it is stored with the shape.
    value = angleValue(startAngle, endAngle);
  }
  const std::int16_t a = directionAngle(anchor.x, anchor.y, px, py);
  std::int16_t placement;
  if (angleInRange(a, startAngle, endAngle)) {
    placement = NumberPlacement::Middle;
  } else {
    const std::int16_t d1 =
        std::int16_t(directionAngle(anchor.x, anchor.y, outerStart.x, outerStart.y) - 1);
    const std::int16_t d2 =
        std::int16_t(directionAngle(anchor.x, anchor.y, outerEnd.x, outerEnd.y) + 1);
    if (hasTail(dimStart, outerStart) && angleInRange(a, d1, startAngle)) {
      placement = NumberPlacement::BeyondStart;
    } else if (hasTail(dimEnd, outerEnd) && angleInRange(a, endAngle, d2)) {
      placement = NumberPlacement::BeyondEnd;
    } else {
      return 0;
    }
  }
  textPlacement = placement;
  textAlign = TextAlign::Centre;
  angleTextDirection();
  placeAngleText(layout);
  textShown = 1;
  return value;
}

void TAngle::angleTextDirection() {
  switch (textPlacement) {
    case NumberPlacement::Middle: textAngle = chordTextAngle(dimStart, dimEnd); break;
    case NumberPlacement::BeyondStart: textAngle = chordTextAngle(outerStart, dimStart); break;
    case NumberPlacement::BeyondEnd: textAngle = chordTextAngle(dimEnd, outerEnd); break;
    default: break;
  }
}

void TAngle::placeAngleText(const LayoutContext& layout) {
  const int g = int(1.4 * layout.textGap);
  int m;
  switch (textPlacement) {
    case NumberPlacement::Middle:
      m = (startAngle + endAngle) / 2 + (startAngle >= endAngle ? 1800 : 0);
      break;
    case NumberPlacement::BeyondStart: {
      const std::int16_t e = directionAngle(anchor.x, anchor.y, outerStart.x, outerStart.y);
      m = (e + startAngle) / 2 + (e >= startAngle ? 1800 : 0);
      break;
    }
    case NumberPlacement::BeyondEnd: {
      const int e = directionAngle(anchor.x, anchor.y, outerEnd.x, outerEnd.y) + 1;
      m = (endAngle + e) / 2 + (endAngle >= e ? 1800 : 0);
      break;
    }
    default: return;
  }
  // m may pass 3599; it only enters sine and cosine.
  const double mid = tenthsToRadians(std::int16_t(m));
  const double t = tenthsToRadians(textAngle);
  textPos.x = truncToInt16(anchor.x + roundToInt(radius * std::cos(mid)) - g * std::sin(t));
  textPos.y = truncToInt16(anchor.y - roundToInt(radius * std::sin(mid)) - g * std::cos(t));
}

bool TAngle::inAngleSweep(std::int16_t px, std::int16_t py) const {
  return angleInRange(directionAngle(anchor.x, anchor.y, px, py), startAngle, endAngle);
}

std::int16_t TAngle::angleHitDistance(std::int16_t px, std::int16_t py, bool useOuter) const {
  if (!hasDimension) return -1;
  const Point end1 = useOuter ? outerStart : dimStart;
  const Point end2 = useOuter ? outerEnd : dimEnd;
  const std::int16_t sweepStart =
      useOuter ? directionAngle(anchor.x, anchor.y, end1.x, end1.y) : startAngle;
  const std::int16_t sweepEnd =
      useOuter ? directionAngle(anchor.x, anchor.y, end2.x, end2.y) : endAngle;
  const std::int16_t d = pointDistance(px, py, anchor.x, anchor.y);
  if (angleInRange(directionAngle(anchor.x, anchor.y, px, py), sweepStart, sweepEnd)) {
    return std::int16_t(std::abs(diff16(d, radius)));
  }
  return nearerEndDistance(px, py, end1.x, end1.y, end2.x, end2.y);
}

std::int16_t TAngle::distanceFromVertex(std::int16_t px, std::int16_t py) const {
  return pointDistance(px, py, anchor.x, anchor.y);
}

bool TAngle::layOutForLineUp(Point, const LineUpQuestion&, const LayoutContext& layout) {
  layoutAngle(layout);
  return true;
}

void TAngle::dragStep(DrawingSurface& dc, Point p, const LayoutContext& layout) {
  const std::int16_t r = distanceFromVertex(p.x, p.y);
  // A zero radius would divide by zero in the terminator layout.
  if (r == radius || r == 0) return;
  dc.setMixMode(MixMode::XorPen);
  drawAngleDim(dc);
  if (!hasDimension) return;
  radius = r;
  layoutAngle(layout);
  if (arrow1Shown) layoutAngleArrow(1, terminatorKind(1), layout);
  if (arrow2Shown) layoutAngleArrow(2, terminatorKind(2), layout);
  if (textShown) {
    angleTextDirection();
    placeAngleText(layout);
  }
  drawAngleDim(dc);
}

void TAngle::drawNewTerminator(int end, DrawingSurface& dc, const LayoutContext& layout) {
  drawAngleDim(dc);
  drawArrow(end, dc, layout);
}
