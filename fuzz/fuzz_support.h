// What the fuzz targets of the readers share: the one drawing with the shapes' globals set
// once, and the passes every accepted drawing goes through afterwards.
#pragma once

#include <sstream>

#include "document/drawing.h"
#include "platform/recording_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

// The program's drawing; the shapes' globals are set before the first input.
inline TDrawing& fuzzedDrawing() {
  static const bool ready = [] {
    resetShapeGlobals();
    return true;
  }();
  (void)ready;
  return theDrawing();
}

// Draws what was read on the canvas and encodes it as a dimensioning file, then empties the
// table for the next input.
inline void drawEncodeAndClear(TDrawing& drawing) {
  RecordingSurface surface;
  setScreenMapping(surface);
  drawing.drawAll(surface, Dimensions::Drawn);
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, DrawingData{}, 1850);
  drawing.clear();
}
