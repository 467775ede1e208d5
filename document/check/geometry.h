// The plane geometry of the teacher's check: segments, arcs and the boxes of dimension
// numbers, and whether they overlap or cross. Coordinates are sheet units with y upwards,
// so angles run counter-clockwise as the sheet is seen.
#pragma once

#include <cstdint>

#include "platform/point.h"

struct Vec {
  double x = 0.0;
  double y = 0.0;
};

// A sheet point (y downwards) in the check's plane (y upwards).
inline Vec planePoint(Point p) { return {double(p.x), -double(p.y)}; }
// Back to the sheet, rounded.
Point sheetPoint(Vec v);

struct Segment {
  Vec a;
  Vec b;
};

// An arc from start counter-clockwise through sweep (radians, 0 < sweep <= 2 pi; a whole
// circle has sweep 2 pi).
struct ArcPath {
  Vec centre;
  double radius = 0.0;
  double start = 0.0;
  double sweep = 0.0;
};
// An arc between two directions in tenths of a degree; equal directions make the whole
// circle, as the drawing surface draws it.
ArcPath arcBetweenTenths(Point centre, double radius, std::int16_t start, std::int16_t end);
Vec arcPoint(const ArcPath& arc, double angle);

// A rectangle turned about its centre: axis u along its width, v across it.
struct TurnedBox {
  Vec centre;
  Vec u;
  Vec v;
  double halfWidth = 0.0;
  double halfHeight = 0.0;
};

bool boxHitsSegment(const TurnedBox& box, const Segment& segment);
// The arc's line itself, not the sector it bounds.
bool boxHitsArc(const TurnedBox& box, const ArcPath& arc);
bool boxesOverlap(const TurnedBox& a, const TurnedBox& b);

// Proper crossings: the two meet at a point inside both, not where one ends, and they cut
// through each other rather than touch.
bool segmentsCross(const Segment& s, const Segment& t);
bool segmentCrossesArc(const Segment& s, const ArcPath& arc);
bool arcsCross(const ArcPath& a, const ArcPath& b);
