// LayoutContext: everything a drawing's dimensions are laid out, picked and drawn by, one
// value per drawing: the metrics from unitFactor, the number gap, the canvas scale and line
// pattern fixed at the first layout, and the fonts of numbers and texts.
#pragma once

#include <cstdint>

#include "platform/surface.h"
#include "shapes/metrics.h"

// Canvas size in pixels as measured at the first layout; canvasPixelWidth 0 means "not yet".
struct CanvasScale {
  std::int16_t canvasPixelWidth = 0;
  std::int16_t canvasPixelHeight = 0;
  double unitsPerPixel = 0.0;
};

// The dash pattern of centre and hidden lines, in sheet units.
struct LinePattern {
  std::int16_t patternLengths[4] = {0, 0, 0, 0};
  std::int16_t patternPenStates[4] = {0, 0, 0, 0};
  std::int16_t patternCount = 0;  // 4 for dash-dot, 2 for dashed; set before each draw
};

struct LayoutContext {
  // The dimension metrics, derived from unitFactor.
  std::int16_t defaultDimOffset = -58 * unitFactor;
  std::int16_t extensionOvershoot = 17 * unitFactor;
  std::int16_t arrowLeader = 75 * unitFactor;
  std::int16_t arrowHalfWidth = 5 * unitFactor + unitFactor / 2;
  std::int16_t arrowLength = 24 * unitFactor;
  std::int16_t pickTolerance = 20 * unitFactor;
  std::int16_t dotRadius = 5 * unitFactor;
  std::int16_t circlePickTolerance = 12 * unitFactor;
  std::int16_t arcPickTolerance = 12 * unitFactor;
  // Set at the first layout; 0 before.
  std::int16_t dimTextHeight = 0;
  // The distance of dimension numbers from their lines: the "/p:" option, else the default.
  std::int16_t textGap = defaultTextGap;

  CanvasScale canvasScale;
  LinePattern linePattern;

  // The font of dimension numbers (height dimTextHeight) and its two lasting forms,
  // horizontal and reading upwards, made from it on the first number written and then kept;
  // oblique numbers get a temporary font per write.
  Font dimFont{.face = "GreekMathSymbols"};  // weight 400, default character set
  Font dimFontHorizontal;
  Font dimFontVertical;
  bool dimFontsPending = true;
  // The font of the drawing's texts; height and escapement set per draw.
  Font textLogFont{.face = "Arial"};  // weight 400, default character set

  // What further decides a dimension's numbers, such as the drawing's scale, belongs here.

  // The first-layout step: fixes the canvas scale, dimTextHeight and the line pattern.
  void fixCanvasScale(std::int16_t pixelWidth, std::int16_t pixelHeight);
};
