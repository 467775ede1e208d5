// Plane geometry of DXF entities: affine maps, the arbitrary-axis rule, bulges, mirrored
// arcs, the chord-error rule and spline evaluation.
#include "document/dxf/read/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;
// Compared with the unit normal's x and y: closer to the z axis than this, a cross product with z
// would be short and unsteady, so ocsToWorld crosses with y instead.
constexpr double arbitraryAxisLimit = 1.0 / 64.0;
constexpr double similarityTolerance = 1e-9;
// Sizes the stack arrays in SplineCurve::at; the constructor turns away higher degrees, so the two
// must change together.
constexpr int maxSplineDegree = 25;

struct Vec3 {
  double x, y, z;
};

Vec3 cross(Vec3 p, Vec3 q) {
  return {p.y * q.z - p.z * q.y, p.z * q.x - p.x * q.z, p.x * q.y - p.y * q.x};
}

// A zero, infinite or NaN length gives the z axis, so an entity with a zero extrusion is placed as
// if it had the default one.
Vec3 normalised(Vec3 v) {
  const double length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  if (!(length > 0.0) || !std::isfinite(length)) return {0.0, 0.0, 1.0};
  return {v.x / length, v.y / length, v.z / length};
}

double angleOf(Vec2 v) { return std::atan2(v.y, v.x) * 180.0 / pi; }

double length(Vec2 v) { return std::hypot(v.x, v.y); }

}  // namespace

// The inner map acts first: translation(10, 0) * rotation(90) takes (1, 0) to (0, 1) and then to
// (10, 1).
Affine2 operator*(const Affine2& o, const Affine2& i) {
  return {o.a * i.a + o.b * i.c, o.a * i.b + o.b * i.d,       o.c * i.a + o.d * i.c,
          o.c * i.b + o.d * i.d, o.a * i.e + o.b * i.f + o.e, o.c * i.e + o.d * i.f + o.f};
}

Affine2 translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

Affine2 rotation(double degrees) {
  const double r = degrees * pi / 180.0;
  const double c = std::cos(r), s = std::sin(r);
  return {c, -s, s, c, 0, 0};
}

Affine2 scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

// Only the x and y of the two plane axes are kept. Extrusion (0, 0, -1) gives ax = (-1, 0, 0) and
// ay = (0, 1, 0), a map that mirrors x; a plane seen edge-on gives a zero determinant.
Affine2 ocsToWorld(const DxfPoint& extrusion, double z) {
  const Vec3 n = normalised({extrusion.x, extrusion.y, extrusion.z});
  const bool nearZ = std::fabs(n.x) < arbitraryAxisLimit && std::fabs(n.y) < arbitraryAxisLimit;
  const Vec3 ax = normalised(cross(nearZ ? Vec3{0, 1, 0} : Vec3{0, 0, 1}, n));
  const Vec3 ay = normalised(cross(n, ax));
  return {ax.x, ay.x, ax.y, ay.y, n.x * z, n.y * z};
}

// The images of the x and y axes must be equally long and perpendicular; s is written only on
// success. scaling(2, -2) gives scale 2, rotation 0 and mirrored, while scaling(2, 3) fails.
bool asSimilarity(const Affine2& m, Similarity& s) {
  const double l1 = std::hypot(m.a, m.c), l2 = std::hypot(m.b, m.d);
  const double scale = std::max(l1, l2);
  if (!(scale > 0.0) || !std::isfinite(scale)) return false;
  if (std::fabs(l1 - l2) > similarityTolerance * scale) return false;
  // The dot product grows with the square of the scale, hence the squared tolerance.
  if (std::fabs(m.a * m.b + m.c * m.d) > similarityTolerance * scale * scale) return false;
  s.scale = l1;
  s.rotationDegrees = std::atan2(m.c, m.a) * 180.0 / pi;
  s.mirrored = m.determinant() < 0;
  return true;
}

// The bulge must not be zero, as it divides. From (0, 0) to (2, 0) with bulge 1, h is 0, the
// centre (1, 0), the radius 1, and the arc runs from 180 to 0 degrees through the lower half. The
// end angle may thus be below the start.
bool bulgeArc(Vec2 p1, Vec2 p2, double bulge, ArcGeometry& arc) {
  const Vec2 chord{p2.x - p1.x, p2.y - p1.y};
  const double c = length(chord);
  if (!(c > 0.0)) return false;
  // The centre lies off the chord's midpoint along its left normal by c (1 - b^2) / (4 b).
  const double h = c * (1.0 - bulge * bulge) / (4.0 * bulge);
  const Vec2 normal{-chord.y / c, chord.x / c};
  arc.centre = {(p1.x + p2.x) / 2.0 + normal.x * h, (p1.y + p2.y) / 2.0 + normal.y * h};
  arc.radius = std::fabs(c * (1.0 + bulge * bulge) / (4.0 * bulge));
  const double a1 = angleOf({p1.x - arc.centre.x, p1.y - arc.centre.y});
  const double a2 = angleOf({p2.x - arc.centre.x, p2.y - arc.centre.y});
  // A negative bulge runs clockwise: the same arc counter-clockwise from p2 to p1.
  arc.startDegrees = bulge > 0 ? a1 : a2;
  arc.endDegrees = bulge > 0 ? a2 : a1;
  return true;
}

// s must be what asSimilarity found for m. Under a mirror a point at angle t lands at rotation -
// t, which reverses the sense, so the ends swap to stay counter-clockwise: 0..90 under scaling(1,
// -1) becomes -90..0.
ArcGeometry mapArc(const ArcGeometry& arc, const Affine2& m, const Similarity& s) {
  ArcGeometry out;
  out.centre = m.apply(arc.centre);
  out.radius = arc.radius * s.scale;
  if (s.mirrored) {
    out.startDegrees = s.rotationDegrees - arc.endDegrees;
    out.endDegrees = s.rotationDegrees - arc.startDegrees;
  } else {
    out.startDegrees = s.rotationDegrees + arc.startDegrees;
    out.endDegrees = s.rotationDegrees + arc.endDegrees;
  }
  return out;
}

Vec2 ConicArc::at(double t) const {
  const double c = std::cos(t), s = std::sin(t);
  return {centre.x + u.x * c + v.x * s, centre.y + u.y * c + v.y * s};
}

double ConicArc::majorRadius() const {
  // The largest singular value of the 2 x 2 map [u v].
  const double p = (u.x * u.x + u.y * u.y + v.x * v.x + v.y * v.y) / 2.0;
  const double det = u.x * v.y - v.x * u.y;
  // For a circle p equals |det|, and rounding can push the difference below zero. With u = (3, 0)
  // and v = (0, 2), p is 6.5, det 6 and q 2.5, giving radius 3.
  const double q = std::sqrt(std::max(0.0, p * p - det * det));
  return std::sqrt(p + q);
}

long chordSegments(double sweep, double radius, double chordError) {
  if (!(radius > chordError) || !(sweep > 0.0)) return 1;
  const double step = 2.0 * std::acos(1.0 - chordError / radius);
  const double n = std::ceil(sweep / step);
  // Checked while still a double, since converting an infinite or too large value to long is
  // undefined. A step rounded to zero ends here too.
  if (!std::isfinite(n) || n > double(maxSegmentsPerCurve)) return maxSegmentsPerCurve;
  return std::max(1L, long(n));
}

Vec2 toVec2(const DxfPoint& p) { return {p.x, p.y}; }

// The polygon is filled first, so every early return leaves it as the fallback, with breaks_ empty
// to say that at() must not be called.
SplineCurve::SplineCurve(const DxfSpline& spline) {
  for (const DxfPoint& p : (spline.fit.size() >= 2 ? spline.fit : spline.control))
    polygon_.push_back(toVec2(p));
  const std::size_t n = spline.control.size();
  const int p = spline.degree;
  if (p < 1 || p > maxSplineDegree || n < std::size_t(p) + 1 ||
      spline.knots.size() != n + std::size_t(p) + 1)
    return;
  if (!std::is_sorted(spline.knots.begin(), spline.knots.end())) return;
  for (std::size_t i = 0; i < n; ++i) {
    // Missing weights count as 1. All must be positive, which keeps the divisor in at() above zero
    // within the spans.
    const double w = i < spline.weights.size() ? spline.weights[i] : 1.0;
    if (!(w > 0.0)) return;
    weights_.push_back(w);
    control_.push_back(toVec2(spline.control[i]));
  }
  degree_ = p;
  knots_ = spline.knots;
  // The curve is defined from knots_[p] to knots_[n]; repeated knots merge. Degree 3 with five
  // control points and knots 0 0 0 0 0.5 1 1 1 1 gives breaks 0, 0.5, 1.
  for (std::size_t k = std::size_t(p); k <= n; ++k)
    if (breaks_.empty() || knots_[k] > breaks_.back()) breaks_.push_back(knots_[k]);
  if (breaks_.size() < 2) breaks_.clear();
}

Vec2 SplineCurve::at(double t) const {
  // de Boor on homogeneous points, in the span that holds t.
  const std::size_t n = control_.size();
  const int p = degree_;
  // k stops at n - 1, so the curve's very end is evaluated in the last span and no control point
  // past the last is read.
  std::size_t k = std::size_t(p);
  while (k + 1 < n && knots_[k + 1] <= t) ++k;
  double x[maxSplineDegree + 1], y[maxSplineDegree + 1], w[maxSplineDegree + 1];
  for (int j = 0; j <= p; ++j) {
    const std::size_t i = k - std::size_t(p) + std::size_t(j);
    w[std::size_t(j)] = weights_[i];
    x[std::size_t(j)] = control_[i].x * weights_[i];
    y[std::size_t(j)] = control_[i].y * weights_[i];
  }
  // Within a round j runs downwards because each entry needs its lower neighbour from the round
  // before. Degree 1, points (0, 0) and (10, 0), knots 0 0 1 1, t = 0.25: alpha is 0.25 and the
  // result (2.5, 0).
  for (int r = 1; r <= p; ++r)
    for (int j = p; j >= r; --j) {
      const std::size_t i = k - std::size_t(p) + std::size_t(j);
      const double span = knots_[i + std::size_t(p) + 1 - std::size_t(r)] - knots_[i];
      const double alpha = span > 0.0 ? (t - knots_[i]) / span : 0.0;
      const std::size_t J = std::size_t(j);
      x[J] = (1.0 - alpha) * x[J - 1] + alpha * x[J];
      y[J] = (1.0 - alpha) * y[J - 1] + alpha * y[J];
      w[J] = (1.0 - alpha) * w[J - 1] + alpha * w[J];
    }
  const std::size_t P = std::size_t(p);
  return {x[P] / w[P], y[P] / w[P]};
}
