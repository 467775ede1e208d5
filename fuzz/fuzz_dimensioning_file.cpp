// Fuzzes the dimensioning-file reader: whatever it accepts must write back, read and write
// again to the very same bytes (reading re-derives an angle's radius and angles once; a
// second pass must change nothing). The shapes and the title block's texts as read are
// then drawn on the canvas and printed on the sheet.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"

namespace {

std::string written(TDrawing& drawing, const DrawingData& data) {
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, data, 1850);
  return out.str();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  TDrawing& drawing = fuzzedDrawing();
  DrawingData data;
  std::istringstream in(std::string(reinterpret_cast<const char*>(bytes), size));
  if (drawing.readDimensioningFile(in, data).status == DimensioningReadStatus::Refused) return 0;
  const std::string first = written(drawing, data);
  DrawingData again;
  std::istringstream reread(first);
  if (drawing.readDimensioningFile(reread, again).status != DimensioningReadStatus::Ok)
    std::abort();
  if (written(drawing, again) != first) std::abort();
  RecordingSurface canvas;
  setScreenMapping(canvas, drawing.layout.canvasScale);
  drawing.drawAll(canvas, Dimensions::Drawn);
  RecordingSurface sheet;
  setPrinterMapping(sheet);
  drawing.printSheet(sheet, Dimensions::Drawn, nullptr, again);
  drawing.clear();
  return 0;
}
