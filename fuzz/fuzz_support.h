// What the fuzz targets of the readers share: one drawing with the start-up layout context,
// and the passes every accepted drawing goes through afterwards.
#pragma once

#include <sstream>

#include "document/drawing.h"
#include "platform/recording_surface.h"
#include "shapes/units.h"

// The drawing every input is read into, its layout as at start-up (no canvas measured).
inline TDrawing& fuzzedDrawing() {
  static TDrawing drawing;
  return drawing;
}

// Draws what was read on the canvas and encodes it as a dimensioning file, then empties the
// table for the next input.
inline void drawEncodeAndClear(TDrawing& drawing) {
  RecordingSurface surface;
  setScreenMapping(surface, drawing.layout.canvasScale);
  drawing.drawAll(surface, Dimensions::Drawn);
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, DrawingData{}, 1850);
  drawing.clear();
}
