// The snap rule: every snap point of the table measured against the point, the nearest one
// within the pick tolerance taken, the first of equals kept.
#include "document/snapping.h"

#include "document/drawing.h"
#include "shapes/arc.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/metrics.h"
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

}  // namespace

std::optional<SnapTarget> findSnapTarget(const TDrawing& drawing, Point p) {
  Nearest nearest{p, std::int32_t(pickTolerance) * pickTolerance, std::nullopt};
  for (int i = 0; i < drawing.count; ++i) {
    const TShape* shape = drawing.shapeAt(i);
    if (shape == nullptr) continue;
    switch (drawing.slots[i].kind) {
      case ShapeKind::Line: {
        const auto& line = static_cast<const TLine&>(*shape);
        if (line.fromDrawing == 0) break;  // a free dimension
        nearest.consider(i, SnapPointKind::End1, line.anchor);
        nearest.consider(i, SnapPointKind::End2, line.endPoint);
        break;
      }
      case ShapeKind::DashDotLine:
      case ShapeKind::DashedLine: {
        const auto& line = static_cast<const TPatternLine&>(*shape);
        nearest.consider(i, SnapPointKind::End1, line.anchor);
        nearest.consider(i, SnapPointKind::End2, line.endPoint);
        break;
      }
      case ShapeKind::Circle:
        nearest.consider(i, SnapPointKind::Centre, shape->anchor);
        break;
      case ShapeKind::Arc: {
        const auto& arc = static_cast<const TArc&>(*shape);
        nearest.consider(i, SnapPointKind::End1, arc.arcStart);
        nearest.consider(i, SnapPointKind::End2, arc.arcEnd);
        nearest.consider(i, SnapPointKind::Centre, arc.anchor);
        break;
      }
      case ShapeKind::Angle:
      case ShapeKind::Text:
        break;
    }
  }
  return nearest.best;
}
