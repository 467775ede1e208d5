// Fuzzes the DXF reader: the pre-pass, the DXF library's reading and the conversion; what
// it accepts is placed in the table, drawn and encoded as a dimensioning file. Run with
// -rss_limit_mb=1024 -malloc_limit_mb=512: the library is not instrumented, so a size the
// pre-pass lets through shows as an allocation beyond the limit.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "document/dxf/read/reader.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TDrawing& drawing = fuzzedDrawing();
  const DxfReadResult read = readDxf(std::string_view(reinterpret_cast<const char*>(data), size));
  if (read.refused) return 0;
  drawing.placeFigures(read.conversion.figures);
  drawEncodeAndClear(drawing);
  return 0;
}
