// The snap rule: every snap point of the table measured against the point, the nearest one
// within the pick tolerance taken, the first of equals kept.
#include "document/snapping.h"

#include "document/drawing.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/pattern_line.h"
#include "shapes/units.h"

namespace {

std::int32_t squaredDistance(Point a, Point b) {
  const std::int32_t dx = diff16(a.x, b.x);
  const std::int32_t dy = diff16(a.y, b.y);
  return dx * dx + dy * dy;
}

struct Nearest {
  Point p;
  std::int32_t reach;  // pickTolerance squared
  std::optional<SnapTarget> best;
  std::int32_t bestDistance = 0;

  // Later candidates replace the best only when strictly nearer, so ties keep the first.
  void consider(int slot, SnapPointKind kind, Point q) {
    const std::int32_t d = squaredDistance(p, q);
    if (d > reach || (best && d >= bestDistance)) return;
    best = SnapTarget{std::int16_t(slot), kind, q};
    bestDistance = d;
  }
};

// The points a figure offers: the ends of drawn lines and arcs, the centres of circles and
// arcs; free dimensions, angles and texts offer none.
struct SnapPointsOf : ShapeVisitor {
  Nearest& nearest;
  int slot;

  SnapPointsOf(Nearest& n, int i) : nearest(n), slot(i) {}
  using ShapeVisitor::visit;
  void visit(const TLine& line) override {
    if (line.fromDrawing == 0) return;  // a free dimension
    nearest.consider(slot, SnapPointKind::End1, line.anchor);
    nearest.consider(slot, SnapPointKind::End2, line.endPoint);
  }
  void visit(const TPatternLine& line) override {
    nearest.consider(slot, SnapPointKind::End1, line.anchor);
    nearest.consider(slot, SnapPointKind::End2, line.endPoint);
  }
  void visit(const TCircle& circle) override {
    nearest.consider(slot, SnapPointKind::Centre, circle.anchor);
  }
  void visit(const TArc& arc) override {
    nearest.consider(slot, SnapPointKind::End1, arc.arcStart);
    nearest.consider(slot, SnapPointKind::End2, arc.arcEnd);
    nearest.consider(slot, SnapPointKind::Centre, arc.anchor);
  }
};

}  // namespace

std::optional<SnapTarget> findSnapTarget(const TDrawing& drawing, Point p) {
  const std::int16_t tolerance = drawing.layout.pickTolerance;
  Nearest nearest{p, std::int32_t(tolerance) * tolerance, std::nullopt};
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape == nullptr) continue;
    SnapPointsOf offered{nearest, i};
    shape->accept(offered);
  }
  return nearest.best;
}
