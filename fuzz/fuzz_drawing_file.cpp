// Fuzzes the drawing-file reader, then lays out and draws what it read and encodes it as a
// dimensioning file, so every shape a file can make goes through the geometry once.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TDrawing& drawing = fuzzedDrawing();
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  drawing.readDrawingFile(in);
  drawEncodeAndClear(drawing);
  return 0;
}
