// Fuzzes the "/p:" command-line option reader and its 16-bit product.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/text_gap_option.h"
#include "shapes/layout_context.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view commandLine(reinterpret_cast<const char*>(data), size);
  readTextGapOption(commandLine);
  LayoutContext layout;
  applyTextGapOption(commandLine, layout);
  return 0;
}
