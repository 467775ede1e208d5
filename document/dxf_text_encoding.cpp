// Code page 1250 to DXF text values.
#include "document/dxf_text_encoding.h"

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

// Code points of the bytes 0x80..0xFF; 0 where the code page defines no character.
constexpr std::uint16_t upperHalf[128] = {
    0x20AC, 0x0000, 0x201A, 0x0000, 0x201E, 0x2026, 0x2020, 0x2021, 0x0000, 0x2030, 0x0160, 0x2039,
    0x015A, 0x0164, 0x017D, 0x0179, 0x0000, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x0000, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, 0x00A0, 0x02C7, 0x02D8, 0x0141,
    0x00A4, 0x0104, 0x00A6, 0x00A7, 0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, 0x00B8, 0x0105, 0x015F, 0x00BB,
    0x013D, 0x02DD, 0x013E, 0x017C, 0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, 0x0110, 0x0143, 0x0147, 0x00D3,
    0x00D4, 0x0150, 0x00D6, 0x00D7, 0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, 0x010D, 0x00E9, 0x0119, 0x00EB,
    0x011B, 0x00ED, 0x00EE, 0x010F, 0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,
};

constexpr unsigned degreeSign = 0x00B0;
constexpr unsigned diameterSign = 0x2300;
constexpr unsigned squareSign = 0x25A1;

// Bytes below 0x80 are their own code points; the rest are looked up, and an undefined one becomes
// a question mark, so no zero reaches the text. Byte 0xB9 reads entry 57 and gives 0x0105; byte
// 0x81 reads entry 1, which is 0, and gives '?'.
unsigned codePoint(unsigned char byte) {
  if (byte < 0x80) return byte;
  const unsigned c = upperHalf[byte - 0x80];
  return c != 0 ? c : '?';
}

void appendEscape(std::string& out, unsigned c) {
  // Three characters of prefix, at most eight hex digits and the terminator take 12 bytes, so 16
  // hold any 32-bit value.
  char escape[16];
  std::snprintf(escape, sizeof escape, "\\U+%04X", c);
  out += escape;
}

// A character at position i of the text, whose code points are cps.
void append(std::string& out, const std::vector<unsigned>& cps, std::size_t i) {
  const unsigned c = cps[i];
  // Gives 0 past the end, so the look-ahead tests below need no length check of their own.
  const auto at = [&](std::size_t k) { return k < cps.size() ? cps[k] : 0u; };
  // The special cases come before the printable range, which would let '%' and the backslash
  // through unchanged.
  if (c == degreeSign) {
    out += "%%d";
  } else if (c == diameterSign) {
    out += "%%c";
  } else if (c == '%' && (at(i + 1) == '%' || (i > 0 && cps[i - 1] == '%'))) {
    // Each sign of a pair finds the other as its neighbour, so "%%" comes out as six signs, while
    // the single one in "50%" stays as it is.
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

// Differs from dxfTextValue in two bytes: 127 becomes the square sign and 102, the letter f, the
// diameter sign. "f20" gives "%%c20" here but stays "f20" there.
std::string dxfDimensionTextValue(std::string_view cp1250) {
  std::vector<unsigned> cps;
  for (unsigned char byte : cp1250)
    cps.push_back(byte == 127 ? squareSign : byte == 102 ? diameterSign : codePoint(byte));
  return encoded(cps);
}
