// The kind codes of the drawing table's slots; stored in dimensioning files, never renumber.
#pragma once

#include <cstdint>

enum class ShapeKind : std::int16_t {
  Line = 0,
  Circle = 1,
  Arc = 2,
  DashDotLine = 3,
  DashedLine = 4,
  Angle = 5,
  Text = 6,
};
