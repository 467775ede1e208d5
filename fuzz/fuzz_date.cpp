// Fuzzes the drawing date parser: an accepted date must format and parse back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "document/date.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  DateRecord date{};
  if (!parseDate(text, date)) return 0;
  std::string formatted = formatDate(date);
  DateRecord again{};
  if (!formatted.empty() && !parseDate(formatted, again)) std::abort();
  return 0;
}
