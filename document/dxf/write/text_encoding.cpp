// Code page 1250 to DXF text values.
#include "document/dxf/write/text_encoding.h"

#include <cstdint>
#include <cstdio>
#include <vector>

#include "document/code_pages.h"

namespace {

constexpr unsigned degreeSign = 0x00B0;
constexpr unsigned diameterSign = 0x2300;
constexpr unsigned squareSign = 0x25A1;

// A byte the code page leaves unassigned cannot come from a typed text; it is written '?'.
unsigned codePoint(unsigned char byte) {
  const char32_t c = decodeCodePageByte("ANSI_1250", byte);
  return c != 0 || byte == 0 ? unsigned(c) : unsigned('?');
}

void appendEscape(std::string& out, unsigned c) {
  char escape[16];
  std::snprintf(escape, sizeof escape, "\\U+%04X", c);
  out += escape;
}

// A character at position i of the text, whose code points are cps.
void append(std::string& out, const std::vector<unsigned>& cps, std::size_t i) {
  const unsigned c = cps[i];
  const auto at = [&](std::size_t k) { return k < cps.size() ? cps[k] : 0u; };
  if (c == degreeSign) {
    out += "%%d";
  } else if (c == diameterSign) {
    out += "%%c";
  } else if (c == '%' && (at(i + 1) == '%' || (i > 0 && cps[i - 1] == '%'))) {
    out += "%%%";  // two percent signs in a row would start a code
  } else if (c == '\\' && at(i + 1) == 'U' && at(i + 2) == '+') {
    appendEscape(out, c);  // so that what follows is not read as an escape
  } else if (c >= 0x20 && c < 0x7F) {
    out += char(c);
  } else {
    appendEscape(out, c);
  }
}

std::string encoded(const std::vector<unsigned>& cps) {
  std::string out;
  for (std::size_t i = 0; i < cps.size(); ++i) append(out, cps, i);
  return out;
}

}  // namespace

std::string dxfTextValue(std::string_view cp1250) {
  std::vector<unsigned> cps;
  for (unsigned char byte : cp1250) cps.push_back(codePoint(byte));
  return encoded(cps);
}

std::string dxfDimensionTextValue(std::string_view cp1250) {
  std::vector<unsigned> cps;
  for (unsigned char byte : cp1250)
    cps.push_back(byte == 127 ? squareSign : byte == 102 ? diameterSign : codePoint(byte));
  return encoded(cps);
}
