// The search for free places of the numbered circles: the mark itself, then rings 2 mm
// apart, each ring walked counter-clockwise from up and to the right in steps of about the
// circle's radius.
#include "document/check/marker_placement.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr int ringsSearched = 40;
// Circles closer than this to each other or to a box count as touching it.
constexpr double clearance = 20.0;

bool circlesMeet(Point a, Point b) {
  const double d = std::hypot(double(a.x) - b.x, double(a.y) - b.y);
  return d < 2.0 * markerRadius + clearance;
}

bool freePlace(Point c, const std::vector<Point>& placed, const std::vector<TurnedBox>& boxes) {
  for (const TurnedBox& box : boxes)
    if (circleCoversBox(c, markerRadius + int(clearance), box)) return false;
  for (const Point& other : placed)
    if (circlesMeet(c, other)) return false;
  return true;
}

Point onRing(Point mark, int ring, int step, int steps) {
  const double angle = std::numbers::pi / 4 + 2.0 * std::numbers::pi * step / steps;
  const double r = double(ring) * markerRingStep;
  // Sheet y runs downwards: up and to the right is a smaller y.
  const double x = mark.x + r * std::cos(angle);
  const double y = mark.y - r * std::sin(angle);
  if (x < -32768 || x > 32767 || y < -32768 || y > 32767) return mark;
  return {std::int16_t(std::lround(x)), std::int16_t(std::lround(y))};
}

Point freePlaceNear(Point mark, const std::vector<Point>& placed,
                    const std::vector<TurnedBox>& boxes) {
  if (freePlace(mark, placed, boxes)) return mark;
  for (int ring = 1; ring <= ringsSearched; ++ring) {
    // About one radius between neighbouring places on the ring.
    const int steps =
        std::max(8, int(std::ceil(2.0 * std::numbers::pi * ring * markerRingStep / markerRadius)));
    for (int step = 0; step < steps; ++step) {
      const Point c = onRing(mark, ring, step, steps);
      if (c != mark && freePlace(c, placed, boxes)) return c;
    }
  }
  return mark;
}

}  // namespace

bool circleCoversBox(Point centre, int radius, const TurnedBox& box) {
  const Vec c = planePoint(centre);
  const Vec r{c.x - box.centre.x, c.y - box.centre.y};
  const double along = r.x * box.u.x + r.y * box.u.y;
  const double across = r.x * box.v.x + r.y * box.v.y;
  const double dx = std::max(0.0, std::abs(along) - box.halfWidth);
  const double dy = std::max(0.0, std::abs(across) - box.halfHeight);
  return dx * dx + dy * dy < double(radius) * radius;
}

std::vector<Point> placeMarkers(const std::vector<Point>& marks,
                                const std::vector<TurnedBox>& obstacles) {
  std::vector<Point> placed;
  placed.reserve(marks.size());
  for (const Point& mark : marks) placed.push_back(freePlaceNear(mark, placed, obstacles));
  return placed;
}
