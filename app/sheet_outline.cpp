// The segments of the sheet outline for A4 and A5.
#include "app/sheet_outline.h"

#include <cstdint>

namespace {

OutlineSegment segment(int x1, int y1, int x2, int y2) {
  return {{std::int16_t(x1), std::int16_t(y1)}, {std::int16_t(x2), std::int16_t(y2)}};
}

}  // namespace

std::vector<OutlineSegment> sheetOutline(SheetSize sheetSize) {
  constexpr int l = sheetFrameLeft;
  constexpr int r = sheetFrameRight;
  if (sheetSize == SheetSize::A4) {
    // The sides start at the canvas's top edge: the frame's top is above it.
    return {segment(l, 0, l, a4FrameBottom), segment(r, 0, r, a4FrameBottom),
            segment(l, a4FrameBottom, r, a4FrameBottom),
            segment(l, a4TitleBlockTop, r, a4TitleBlockTop)};
  }
  return {segment(l, a5FrameTop, r, a5FrameTop), segment(l, a5FrameTop, l, a5FrameBottom),
          segment(r, a5FrameTop, r, a5FrameBottom), segment(l, a5FrameBottom, r, a5FrameBottom),
          segment(l, a5TitleBlockTop, r, a5TitleBlockTop)};
}
