// Plane geometry of DXF entities: the affine maps of block insertion and of an entity's own
// coordinate system (the arbitrary-axis rule), bulges as arcs, and the chord-error rule
// that turns curves into line segments.
#pragma once

#include <vector>

#include "document/dxf/read/model.h"

struct Vec2 {
  double x = 0.0, y = 0.0;
};

// x' = a x + b y + e, y' = c x + d y + f
struct Affine2 {
  double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

  Vec2 apply(Vec2 p) const { return {a * p.x + b * p.y + e, c * p.x + d * p.y + f}; }
  Vec2 applyLinear(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
  double determinant() const { return a * d - b * c; }
};

Affine2 operator*(const Affine2& outer, const Affine2& inner);
Affine2 translation(double x, double y);
Affine2 rotation(double degrees);
Affine2 scaling(double sx, double sy);

// The plane through an entity's elevation z in the coordinate system of its extrusion
// direction, projected onto the world's xy plane.
Affine2 ocsToWorld(const DxfPoint& extrusion, double z);

// A map that keeps circles circles: a rotation, a uniform scale, perhaps a mirror.
struct Similarity {
  double scale = 1.0;
  double rotationDegrees = 0.0;  // of the x axis
  bool mirrored = false;
};
bool asSimilarity(const Affine2& m, Similarity& s);

// An arc in degrees, counter-clockwise from start to end.
struct ArcGeometry {
  Vec2 centre;
  double radius = 0.0;
  double startDegrees = 0.0, endDegrees = 0.0;
};
// The arc of a polyline segment from p1 to p2 with a bulge; false for coinciding points.
bool bulgeArc(Vec2 p1, Vec2 p2, double bulge, ArcGeometry& arc);
// An arc under a similarity: the ends exchange under a mirror.
ArcGeometry mapArc(const ArcGeometry& arc, const Affine2& m, const Similarity& s);

// centre + u cos t + v sin t for t from t0 to t1 (t1 > t0): arcs of ellipses, and circles
// and arcs under a map that stretches them.
struct ConicArc {
  Vec2 centre, u, v;
  double t0 = 0.0, t1 = 0.0;
  Vec2 at(double t) const;
  double majorRadius() const;
};
// The chord-error rule: n = max(1, ceil(sweep / (2 acos(1 - e / r)))), held at a bound.
long chordSegments(double sweep, double radius, double chordError);
inline constexpr long maxSegmentsPerCurve = 100000;

// A spline, already in world coordinates, as a curve of its own parameter.
class SplineCurve {
 public:
  explicit SplineCurve(const DxfSpline& spline);
  // The parameter spans along which the curve is refined; empty when it cannot be
  // evaluated (its fit points, or else its control points, are then joined by lines).
  const std::vector<double>& breaks() const { return breaks_; }
  Vec2 at(double t) const;
  const std::vector<Vec2>& polygon() const { return polygon_; }

 private:
  int degree_ = 0;
  std::vector<Vec2> control_;
  std::vector<double> weights_;
  std::vector<double> knots_;
  std::vector<double> breaks_;
  std::vector<Vec2> polygon_;
};
Vec2 toVec2(const DxfPoint& p);
