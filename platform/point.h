// A point of the sheet: two signed 16-bit coordinates, x to the right, y downwards.
#pragma once

#include <cstdint>

struct Point {
  std::int16_t x = 0;
  std::int16_t y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};
