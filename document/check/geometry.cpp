// Overlap and crossing tests of segments, arcs and turned boxes for the teacher's check, in
// doubles with a small tolerance so that meeting exactly at an end is no crossing.
#include "document/check/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "shapes/units.h"

namespace {

constexpr double twoPi = 2.0 * std::numbers::pi;
// Sheet units are whole; a thousandth of one separates "at the end" from "inside".
constexpr double tolerance = 1e-3;

Vec minus(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
double dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
double cross(Vec a, Vec b) { return a.x * b.y - a.y * b.x; }
double length(Vec a) { return std::hypot(a.x, a.y); }

// How far from the arc's start the direction lies, counter-clockwise, in [0, 2 pi).
double sweepOffset(const ArcPath& arc, double angle) {
  double d = std::fmod(angle - arc.start, twoPi);
  if (d < 0) d += twoPi;
  return d;
}

bool onArc(const ArcPath& arc, Vec p) {
  const double d = sweepOffset(arc, std::atan2(p.y - arc.centre.y, p.x - arc.centre.x));
  return d <= arc.sweep + 1e-9 || arc.sweep >= twoPi - 1e-9 || d >= twoPi - 1e-9;
}

// Strictly inside the sweep, away from both ends by more than the tolerance along the arc.
bool insideArc(const ArcPath& arc, Vec p) {
  if (arc.sweep >= twoPi - 1e-9) return true;
  const double d = sweepOffset(arc, std::atan2(p.y - arc.centre.y, p.x - arc.centre.x));
  const double margin = arc.radius > 0 ? tolerance / arc.radius : tolerance;
  return d > margin && d < arc.sweep - margin;
}

// Whether a line that only touches the circle meets it.
enum class Tangent { Meets, Misses };

// The parameters t of the points where the line a + t (b - a) meets the circle; none for a
// tangent that misses, since a tangent touches without cutting.
std::vector<double> circleParameters(const Segment& s, Vec centre, double radius, Tangent tangent) {
  const Vec d = minus(s.b, s.a);
  const Vec f = minus(s.a, centre);
  const double a = dot(d, d);
  if (a == 0.0) return {};
  const double b = 2.0 * dot(f, d);
  const double c = dot(f, f) - radius * radius;
  const double disc = b * b - 4.0 * a * c;
  if (disc < 0.0 || (tangent == Tangent::Misses && disc <= tolerance * a)) return {};
  const double root = std::sqrt(std::max(disc, 0.0));
  return {(-b - root) / (2.0 * a), (-b + root) / (2.0 * a)};
}

Vec along(const Segment& s, double t) {
  return {s.a.x + t * (s.b.x - s.a.x), s.a.y + t * (s.b.y - s.a.y)};
}

// The box in its own frame: u and v coordinates of a plane point relative to the centre.
Vec local(const TurnedBox& box, Vec p) {
  const Vec r = minus(p, box.centre);
  return {dot(r, box.u), dot(r, box.v)};
}

bool insideBox(const TurnedBox& box, Vec p) {
  const Vec q = local(box, p);
  return std::abs(q.x) <= box.halfWidth && std::abs(q.y) <= box.halfHeight;
}

void boxCorners(const TurnedBox& box, Vec corners[4]) {
  const double su[4] = {-1, 1, 1, -1};
  const double sv[4] = {-1, -1, 1, 1};
  for (int i = 0; i < 4; ++i)
    corners[i] = {
        box.centre.x + su[i] * box.halfWidth * box.u.x + sv[i] * box.halfHeight * box.v.x,
        box.centre.y + su[i] * box.halfWidth * box.u.y + sv[i] * box.halfHeight * box.v.y};
}

// Clips the parameter range of a line through the slab |coordinate| <= half.
bool clipToSlab(double start, double delta, double half, double& t0, double& t1) {
  if (delta == 0.0) return std::abs(start) <= half;
  double a = (-half - start) / delta;
  double b = (half - start) / delta;
  if (a > b) std::swap(a, b);
  t0 = std::max(t0, a);
  t1 = std::min(t1, b);
  return t0 <= t1;
}

// The extent of the box's corners along an axis.
void project(const TurnedBox& box, Vec axis, double& low, double& high) {
  Vec corners[4];
  boxCorners(box, corners);
  low = high = dot(corners[0], axis);
  for (const Vec& c : corners) {
    low = std::min(low, dot(c, axis));
    high = std::max(high, dot(c, axis));
  }
}

}  // namespace

Point sheetPoint(Vec v) { return {roundToInt(v.x), roundToInt(-v.y)}; }

ArcPath arcBetweenTenths(Point centre, double radius, std::int16_t start, std::int16_t end) {
  int sweepTenths = (int(end) - int(start)) % 3600;
  if (sweepTenths <= 0) sweepTenths += 3600;
  return {planePoint(centre), radius, tenthsToRadians(start),
          sweepTenths / 10.0 * std::numbers::pi / 180.0};
}

Vec arcPoint(const ArcPath& arc, double angle) {
  return {arc.centre.x + arc.radius * std::cos(angle), arc.centre.y + arc.radius * std::sin(angle)};
}

bool boxHitsSegment(const TurnedBox& box, const Segment& segment) {
  const Vec a = local(box, segment.a);
  const Vec b = local(box, segment.b);
  double t0 = 0.0;
  double t1 = 1.0;
  return clipToSlab(a.x, b.x - a.x, box.halfWidth, t0, t1) &&
         clipToSlab(a.y, b.y - a.y, box.halfHeight, t0, t1);
}

bool boxHitsArc(const TurnedBox& box, const ArcPath& arc) {
  // Either the arc runs inside the box from its start, or it meets one of the box's edges.
  if (insideBox(box, arcPoint(arc, arc.start))) return true;
  Vec corners[4];
  boxCorners(box, corners);
  for (int i = 0; i < 4; ++i) {
    const Segment edge{corners[i], corners[(i + 1) % 4]};
    for (double t : circleParameters(edge, arc.centre, arc.radius, Tangent::Meets))
      if (t >= 0.0 && t <= 1.0 && onArc(arc, along(edge, t))) return true;
  }
  return false;
}

bool boxesOverlap(const TurnedBox& a, const TurnedBox& b) {
  // Separating axes: two boxes are apart exactly when one of their four edge directions
  // separates their projections.
  for (const Vec& axis : {a.u, a.v, b.u, b.v}) {
    double aLow, aHigh, bLow, bHigh;
    project(a, axis, aLow, aHigh);
    project(b, axis, bLow, bHigh);
    if (aHigh < bLow || bHigh < aLow) return false;
  }
  return true;
}

bool segmentsCross(const Segment& s, const Segment& t) {
  const Vec ds = minus(s.b, s.a);
  const Vec dt = minus(t.b, t.a);
  const double denominator = cross(ds, dt);
  if (std::abs(denominator) < 1e-12) return false;  // parallel or overlapping: no cut
  const Vec w = minus(t.a, s.a);
  const double u = cross(w, dt) / denominator;
  const double v = cross(w, ds) / denominator;
  const double us = tolerance / std::max(length(ds), tolerance);
  const double vt = tolerance / std::max(length(dt), tolerance);
  return u > us && u < 1.0 - us && v > vt && v < 1.0 - vt;
}

bool segmentCrossesArc(const Segment& s, const ArcPath& arc) {
  const double margin = tolerance / std::max(length(minus(s.b, s.a)), tolerance);
  for (double t : circleParameters(s, arc.centre, arc.radius, Tangent::Misses))
    if (t > margin && t < 1.0 - margin && insideArc(arc, along(s, t))) return true;
  return false;
}

bool arcsCross(const ArcPath& a, const ArcPath& b) {
  const Vec d = minus(b.centre, a.centre);
  const double distance = length(d);
  // Concentric, apart, nested or touching circles have no two cutting points.
  if (distance < tolerance || distance >= a.radius + b.radius - tolerance ||
      distance <= std::abs(a.radius - b.radius) + tolerance)
    return false;
  const double foot =
      (a.radius * a.radius - b.radius * b.radius + distance * distance) / (2.0 * distance);
  const double h = std::sqrt(std::max(a.radius * a.radius - foot * foot, 0.0));
  const Vec m{a.centre.x + foot * d.x / distance, a.centre.y + foot * d.y / distance};
  const Vec points[2] = {{m.x - h * d.y / distance, m.y + h * d.x / distance},
                         {m.x + h * d.y / distance, m.y - h * d.x / distance}};
  for (const Vec& p : points)
    if (insideArc(a, p) && insideArc(b, p)) return true;
  return false;
}
