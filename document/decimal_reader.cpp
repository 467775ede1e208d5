// The one decimal reader of the text files and the dialogs' fields: the drawing file's
// numbers and the parts of a date.
#include "document/decimal_reader.h"

#include "shapes/units.h"

namespace {

// Past this the magnitude stops growing: far beyond any 16-bit value, far below overflow.
constexpr long long saturation = 1000000000000LL;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

DecimalRead readDecimal(std::string_view text) {
  DecimalRead read;
  std::size_t i = 0;
  while (i < text.size() && isWhiteSpace(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long magnitude = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    read.hasDigits = true;
    if (magnitude < saturation) magnitude = magnitude * 10 + (text[i] - '0');
  }
  read.value = negative ? -magnitude : magnitude;
  read.end = i;
  return read;
}
