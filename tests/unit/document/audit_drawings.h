// Small drawings for the dimensioning audit's tests, written as drawing files and
// dimensioned with the table's own operations.
#pragma once

#include <sstream>
#include <string>

#include "document/drawing.h"
#include "document/quick_dimension.h"
#include "platform/recording_surface.h"

namespace audit_drawings {

inline void readFigures(TDrawing& drawing, const std::string& text) {
  std::istringstream in(text);
  drawing.readDrawingFile(in);
}

// The one-gesture dimension of the figure in slot, released at release (table units).
inline void quick(TDrawing& drawing, std::int16_t slot, Point release) {
  RecordingSurface unseen;
  makeQuickDimension(drawing, slot, release, unseen);
}

// A free dimension between two points, horizontal (1) or vertical (2).
inline std::int16_t free(TDrawing& drawing, Point a, Point b, std::int16_t orientation) {
  const std::int16_t i = drawing.addLinearDimension(a, b);
  drawing.applyLineUp(i, a, [orientation](Point) { return orientation; });
  return i;
}

// Slots 0-3: top, right, bottom and left sides of a 100 x 60 mm rectangle at (20, 20) mm.
inline const std::string rectangle =
    "L 200 200 1200 200\nL 1200 200 1200 800\nL 1200 800 200 800\nL 200 800 200 200\n";

// Dimension release points beside the rectangle's top and left sides.
inline constexpr Point aboveTop{7000, 1000};
inline constexpr Point leftOfLeft{1000, 5000};

// An L-shaped plate whose outer corner is rounded: top (0), fillet R10 (1), right (2),
// step (3), inner vertical (4), bottom (5), left (6).
inline const std::string lShape =
    "L 200 200 800 200\nA 800 300 100 0 90\nL 900 300 900 500\nL 900 500 500 500\n"
    "L 500 500 500 800\nL 500 800 200 800\nL 200 800 200 200\n";

// A slot 40 mm between its ends' centres, 20 mm wide: top (0), right end (1), bottom (2),
// left end (3).
inline const std::string slot =
    "L 400 400 800 400\nA 800 500 100 270 90\nL 800 600 400 600\nA 400 500 100 90 270\n";

// A right triangle: bottom (0), left (1), the slanted edge of 100 mm (2).
inline const std::string triangle = "L 200 800 1000 800\nL 200 200 200 800\nL 200 200 1000 800\n";

}  // namespace audit_drawings
