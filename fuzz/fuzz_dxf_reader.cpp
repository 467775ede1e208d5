// Fuzzes the DXF reader: the pre-pass, the DXF library's reading and the conversion; what
// it accepts is placed in the table, drawn and encoded as a dimensioning file. Run with
// -rss_limit_mb=1024 -malloc_limit_mb=512: the library is not instrumented, so a size the
// pre-pass lets through shows as an allocation beyond the limit.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string_view>

#include "document/drawing.h"
#include "document/dxf_reader.h"
#include "platform/recording_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool ready = [] {
    resetShapeGlobals();
    return true;
  }();
  (void)ready;
  const DxfReadResult read = readDxf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.refused) return 0;
  TDrawing& drawing = theDrawing();
  drawing.placeFigures(read.conversion.figures);
  RecordingSurface surface;
  setScreenMapping(surface);
  drawing.drawAll(surface, Dimensions::Drawn);
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, DrawingData{}, 1850);
  drawing.clear();
  return 0;
}
