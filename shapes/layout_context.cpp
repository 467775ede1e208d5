// The first-layout step of a drawing's layout context.
#include "shapes/layout_context.h"

// Leaves patternCount alone, since that is set before each patterned line is drawn.
void LayoutContext::fixCanvasScale(std::int16_t pixelWidth, std::int16_t pixelHeight) {
  canvasScale.canvasPixelWidth = pixelWidth;
  canvasScale.canvasPixelHeight = pixelHeight;
  // 18500 units across 925 pixels give 20.0 units per pixel; a width of 0 gives 0.0 instead of a
  // division by zero.
  canvasScale.unitsPerPixel = pixelWidth == 0 ? 0.0 : double(sheetWidthUnits) / pixelWidth;
  dimTextHeight = -40 * unitFactor;
  const std::int16_t lengths[4] = {40 * unitFactor, 10 * unitFactor, 3 * unitFactor,
                                   10 * unitFactor};
  const std::int16_t penStates[4] = {1, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    linePattern.patternLengths[i] = lengths[i];
    linePattern.patternPenStates[i] = penStates[i];
  }
}
