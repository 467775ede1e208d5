// One figure of a drawing as a reader finds it, before it becomes a shape in the table: its
// kind and its numbers in sheet units, in the order the shape's constructor takes them.
#pragma once

#include <cstdint>
#include <vector>

#include "shapes/shape_kind.h"
#include "shapes/text.h"

struct FigureRecord {
  ShapeKind kind = ShapeKind::Line;
  // line and patterned lines: x1 y1 x2 y2; circle: x y r; arc: x y r start end (tenths);
  // text: x y rotation size
  std::int16_t values[5] = {0, 0, 0, 0, 0};
  char text[maxTextLength + 1] = {};  // a text's code-page 1250 bytes
};

using FigureList = std::vector<FigureRecord>;
