// The unit factor and the dimension metrics derived from it at start-up, the distance of
// dimension numbers from their lines, and the canvas scale fixed at the first layout.
#pragma once

#include <cstdint>

inline constexpr std::int16_t unitFactor = 10;
// The sheet's width in units; the canvas shows it whole across its width.
inline constexpr int sheetWidthUnits = 1850 * unitFactor;
// The distance of dimension numbers from their lines without a "/p:" option.
inline constexpr std::int16_t defaultTextGap = 5 * unitFactor;

extern std::int16_t defaultDimOffset;
extern std::int16_t extensionOvershoot;
extern std::int16_t arrowLeader;
extern std::int16_t arrowHalfWidth;
extern std::int16_t arrowLength;
extern std::int16_t pickTolerance;
extern std::int16_t dotRadius;
extern std::int16_t circlePickTolerance;
extern std::int16_t arcPickTolerance;
// Set at the first layout of the main window; 0 before.
extern std::int16_t dimTextHeight;
// Set at application start from the command line; defaultTextGap without an option.
extern std::int16_t textGap;

// Canvas size in pixels as measured at the first layout; canvasPixelWidth 0 means "not yet".
struct CanvasScale {
  std::int16_t canvasPixelWidth = 0;
  std::int16_t canvasPixelHeight = 0;
  double unitsPerPixel = 0.0;
};
extern CanvasScale canvasScale;

// Derives the metrics from unitFactor; runs before the drawing table is made.
void computeDimensionMetrics();
// The first-layout step: fixes the canvas scale, dimTextHeight and the line pattern.
void fixCanvasScale(std::int16_t pixelWidth, std::int16_t pixelHeight);
// Puts every shape-level global back to its start-up state (tests use it between cases):
// metrics computed, textGap default, canvas scale and pattern cleared, fonts pending.
void resetShapeGlobals();
