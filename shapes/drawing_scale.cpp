// The standard drawing scales, their texts and the reading of "N:M".
#include "shapes/drawing_scale.h"

#include <charconv>

std::string DrawingScale::text() const {
  return std::to_string(numerator) + ':' + std::to_string(denominator);
}

// The pair has to match a table entry exactly, without reducing it: 1:2 is found, while 2:4 gives
// nothing although its ratio is the same.
std::optional<DrawingScale> standardScale(int numerator, int denominator) {
  for (const DrawingScale& s : standardScales)
    if (s.numerator == numerator && s.denominator == denominator) return s;
  return std::nullopt;
}

std::optional<DrawingScale> parseDrawingScale(std::string_view text) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return std::nullopt;
  // Succeeds only when the digits fill the whole part, so "1:2:3" fails: its second part "2:3"
  // stops at the second colon.
  const auto number = [](std::string_view digits, int& out) {
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, out);
    return !digits.empty() && ec == std::errc() && ptr == end;
  };
  int n = 0, d = 0;
  if (!number(text.substr(0, colon), n) || !number(text.substr(colon + 1), d)) return std::nullopt;
  return standardScale(n, d);
}
