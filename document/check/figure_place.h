// Where a figure or a dimension of the check lies, in the drawing's own whole millimetres,
// and its name in words ("krožnica pri 60, 40 mm"): what a person reads instead of a slot.
#pragma once

#include <string>

#include "platform/point.h"

// What is named: a circle or an arc by its centre, a line by its ends in stored order, a free
// dimension by its two measured points, an angle by its vertex.
enum class PlaceKind { Circle, Arc, Line, FreeDimension, Angle };

struct FigurePlace {
  PlaceKind kind = PlaceKind::Line;
  Point a;  // the centre, the vertex, or the first end
  Point b;  // the second end (Line, FreeDimension)
};

// Table units (a hundredth of a millimetre) to whole millimetres, half away from zero.
int wholeMillimetres(int units);
// "krožnica pri 60, 40 mm", "lok pri 80, 30 mm", "črta od 20, 30 do 140, 30 mm",
// "med 10, 10 in 30, 25 mm", "vrh pri 50, 10 mm".
std::string placeWords(const FigurePlace& place);
// The same figure as the object of "čez": "krožnico pri 60, 40 mm", "črto od ...".
std::string placeWordsAcross(const FigurePlace& place);
// The JSON array of the place's millimetres: [x, y] or [x1, y1, x2, y2].
std::string placeJson(const FigurePlace& place);
