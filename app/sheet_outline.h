// Where the printed sheet's frame and title block lie on the drawing, in table units: the
// file printer's sheet (A4 at 600 dpi, no margins) taken back into drawing coordinates.
// The canvas shows them as a light outline; nothing prints or exports it.
#pragma once

#include <vector>

#include "document/drawing_data.h"
#include "platform/point.h"

// A4: the frame's top lies above the drawing's origin; its sides and bottom, and the title
// block's top, are drawn.
inline constexpr int a4FrameBottom = 23941;
inline constexpr int a4TitleBlockTop = 20341;
// A5: the whole frame and the title block's top.
inline constexpr int a5FrameTop = 0;
inline constexpr int a5FrameBottom = 13569;
inline constexpr int a5TitleBlockTop = 9969;
// Both sizes: the frame's left and right sides.
inline constexpr int sheetFrameLeft = 0;
inline constexpr int sheetFrameRight = 18400;

struct OutlineSegment {
  Point from;
  Point to;
};

// The outline's segments of an A4 or an A5 sheet, as the sheet prints.
std::vector<OutlineSegment> sheetOutline(SheetSize sheetSize);
