// The snap rule of the free point tools: the figure point of the drawing nearest to a point,
// when it lies within the pick tolerance.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/point.h"

class TDrawing;

// Which point of its figure a snap target is, in the order ties are settled.
enum class SnapPointKind : std::int16_t { End1 = 1, End2 = 2, Centre = 3 };

struct SnapTarget {
  std::int16_t slot = 0;
  SnapPointKind kind = SnapPointKind::End1;
  Point point;
};

// The snap points are both ends of the drawing's lines (kind 0 from the drawing, kinds 3
// and 4), circle centres, and arc centres and end points; free dimensions and angles are
// none. A point is in reach when dx² + dy² <= pickTolerance² (differences in 16 bits,
// squares in 32); the smallest distance wins, ties go to the lowest slot, then end 1,
// end 2, centre.
std::optional<SnapTarget> findSnapTarget(const TDrawing& drawing, Point p);
