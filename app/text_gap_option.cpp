// Reading the "/p:" option from the command line into a drawing's textGap.
#include "app/text_gap_option.h"

#include "shapes/layout_context.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// Carries the number after "/p:" from the program's arguments into the global textGap.
// joinCommandLine makes one string of the arguments, readTextGapOption picks the number out, and
// applyTextGapOption scales and stores it.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::int16_t readTextGapOption(std::string_view commandLine) {
  const std::size_t at = commandLine.find("/p:");
  if (at == std::string_view::npos) return -1;
  std::size_t i = at + 3;
  while (i < commandLine.size() && isWhiteSpace(commandLine[i])) ++i;
  bool negative = false;
  if (i < commandLine.size() && (commandLine[i] == '+' || commandLine[i] == '-')) {
    negative = commandLine[i] == '-';
    ++i;
  }
  if (i >= commandLine.size() || !isDigit(commandLine[i])) return -1;
  // Accumulate in 16 bits, as a 16-bit integer read would; unsigned keeps the wrap defined.
  std::uint16_t value = 0;
  // Stops at the first character that is no digit, so "12mm" reads as 12; 70000 wraps to 4464.
  for (; i < commandLine.size() && isDigit(commandLine[i]); ++i)
    value = std::uint16_t(value * 10u + unsigned(commandLine[i] - '0'));
  if (negative) value = std::uint16_t(0u - value);
  return std::int16_t(value);
}

void applyTextGapOption(std::string_view commandLine, LayoutContext& layout) {
  const std::int16_t n = readTextGapOption(commandLine);
  layout.textGap = n == -1 ? defaultTextGap : std::int16_t(n * unitFactor);
}

std::string joinCommandLine(int argc, char** argv) {
  std::string line;
  for (int i = 1; i < argc; ++i) {
    if (i > 1) line += ' ';
    line += argv[i];
  }
  return line;
}
