// Fuzzes the drawing-file reader, then lays out and draws what it read and encodes it as a
// dimensioning file, so every shape a file can make goes through the geometry once.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "document/drawing.h"
#include "platform/recording_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    resetShapeGlobals();
    return true;
  }();
  (void)ready;
  TDrawing& drawing = theDrawing();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  drawing.readDrawingFile(in);
  RecordingSurface surface;
  setScreenMapping(surface);
  drawing.drawAll(surface, Dimensions::Drawn);
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, DrawingData{}, 1850);
  drawing.clear();
  return 0;
}
