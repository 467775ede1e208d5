// Where the check's numbered circles go: at their marks when free, otherwise outward on
// rings around the mark to the first place where the circle covers no other circle, no text
// and no dimension number. Pure geometry in drawing units, so the canvas and the paper agree.
#pragma once

#include <vector>

#include "document/check/geometry.h"
#include "platform/point.h"

// The numbered circle's radius and the distance between the rings searched, drawing units.
inline constexpr int markerRadius = 180;
inline constexpr int markerRingStep = 200;

// Whether a circle (sheet point, radius in units) covers a box of the check's plane.
bool circleCoversBox(Point centre, int radius, const TurnedBox& box);

// The circles' centres, one per mark in order; each takes the first free place of its own
// search, the circles before it counting as taken. A mark with no free place within the
// rings searched keeps its circle at the mark.
std::vector<Point> placeMarkers(const std::vector<Point>& marks,
                                const std::vector<TurnedBox>& obstacles);
