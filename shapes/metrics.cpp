// The dimension metrics derived from unitFactor, the number gap, the canvas scale and the
// line pattern fixed at the first layout, and the reset that puts them back to start-up.
#include "shapes/metrics.h"

#include "shapes/dimension_font.h"
#include "shapes/pattern_line.h"

namespace {

// The metrics as unitFactor gives them at start-up.
struct StartMetrics {
  std::int16_t defaultDimOffset = -58 * unitFactor;
  std::int16_t extensionOvershoot = 17 * unitFactor;
  std::int16_t arrowLeader = 75 * unitFactor;
  std::int16_t arrowHalfWidth = 5 * unitFactor + unitFactor / 2;
  std::int16_t arrowLength = 24 * unitFactor;
  std::int16_t pickTolerance = 20 * unitFactor;
  std::int16_t dotRadius = 5 * unitFactor;
  std::int16_t circlePickTolerance = 12 * unitFactor;
  std::int16_t arcPickTolerance = 12 * unitFactor;
};
constexpr StartMetrics start;

}  // namespace

// Constant initialisation: the values exist before any other static object is built.
std::int16_t defaultDimOffset = start.defaultDimOffset;
std::int16_t extensionOvershoot = start.extensionOvershoot;
std::int16_t arrowLeader = start.arrowLeader;
std::int16_t arrowHalfWidth = start.arrowHalfWidth;
std::int16_t arrowLength = start.arrowLength;
std::int16_t pickTolerance = start.pickTolerance;
std::int16_t dotRadius = start.dotRadius;
std::int16_t circlePickTolerance = start.circlePickTolerance;
std::int16_t arcPickTolerance = start.arcPickTolerance;
std::int16_t dimTextHeight = 0;
std::int16_t textGap = defaultTextGap;

CanvasScale canvasScale;
// Declared with the patterned line; defined here because the first layout fills it.
LinePattern linePattern;

void computeDimensionMetrics() {
  defaultDimOffset = start.defaultDimOffset;
  extensionOvershoot = start.extensionOvershoot;
  arrowLeader = start.arrowLeader;
  arrowHalfWidth = start.arrowHalfWidth;
  arrowLength = start.arrowLength;
  pickTolerance = start.pickTolerance;
  dotRadius = start.dotRadius;
  circlePickTolerance = start.circlePickTolerance;
  arcPickTolerance = start.arcPickTolerance;
}

void fixCanvasScale(std::int16_t pixelWidth, std::int16_t pixelHeight) {
  canvasScale.canvasPixelWidth = pixelWidth;
  canvasScale.canvasPixelHeight = pixelHeight;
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

void resetShapeGlobals() {
  computeDimensionMetrics();
  dimTextHeight = 0;
  textGap = defaultTextGap;
  canvasScale = CanvasScale{};
  linePattern = LinePattern{};
  dimFont.height = 0;
  dimFont.escapement = 0;
  dimFontHorizontal = Font{};
  dimFontVertical = Font{};
  dimFontsPending = true;
}
