// Decoding the texts of a DXF drawing into the table's code-page 1250 bytes: the drawing's
// encoding, the escapes of TEXT, the formatting codes of MTEXT.
#include "document/dxf/read/text_decoding.h"

#include <algorithm>
#include <cctype>

#include "document/code_pages.h"
#include "document/utf8_text.h"

namespace {

// Text passes through in three stages: bytes become UTF-32 characters under the encoding that
// dxfEncoding picks, then escapes are resolved, then the result is packed into single bytes.
// Escapes are matched on characters, so decodeDxfBytes has to run before decodeTextEscapes or
// mtextParagraphs. Both of these share the \U+ and %% helpers, and each helper leaves it to its
// caller to advance the position. MTEXT goes through a small cursor-driven reader because its
// codes can also open paragraphs or carry arguments.
constexpr char32_t diameterSign = 0x2300;
constexpr char32_t degreeSign = 0x00B0;
constexpr char32_t plusMinusSign = 0x00B1;

// R2007 is AC1021; later versions count on from there.
bool isUtf8Version(std::string_view acadver) {
  // String order equals version order only because length and prefix are fixed first: "AC1032"
  // passes, "AC1015" does not, and an empty or malformed version counts as not UTF-8.
  return acadver.size() == 6 && acadver.substr(0, 2) == "AC" && acadver >= "AC1021";
}

int hexValue(char32_t c) {
  if (c >= '0' && c <= '9') return int(c - '0');
  if (c >= 'a' && c <= 'f') return int(c - 'a' + 10);
  if (c >= 'A' && c <= 'F') return int(c - 'A' + 10);
  return -1;
}

// The character of "\U+XXXX" starting at i (at the backslash); false when it is not one.
bool unicodeEscape(const std::u32string& s, std::size_t i, char32_t& c) {
  // The escape is exactly seven characters, so the bounds check covers every later index. The
  // backslash itself is the caller's to check, and c is written only on success.
  if (i + 7 > s.size() || s[i + 1] != 'U' || s[i + 2] != '+') return false;
  char32_t v = 0;
  for (std::size_t k = i + 3; k < i + 7; ++k) {
    const int h = hexValue(s[k]);
    if (h < 0) return false;
    // Each digit shifts the value by four bits: "00B0" runs 0, 0, 11, 176, which is 0xB0.
    v = v * 16 + char32_t(h);
  }
  c = v;
  return true;
}

// "%%" codes of TEXT: the character and the length of the code, or 0 when there is none.
std::size_t percentCode(const std::u32string& s, std::size_t i, char32_t& c, bool& dropped) {
  // On a return of 0 neither c nor dropped may be read; when dropped is true, c is left unset.
  if (i + 2 >= s.size() || s[i] != '%' || s[i + 1] != '%') return 0;
  dropped = false;
  switch (s[i + 2]) {
    case 'c':
    case 'C': c = diameterSign; return 3;
    case 'd':
    case 'D': c = degreeSign; return 3;
    case 'p':
    case 'P': c = plusMinusSign; return 3;
    case '%': c = '%'; return 3;
    case 'u':
    case 'U':
    case 'o':
    case 'O':
    case 'k':
    case 'K': dropped = true; return 3;
    default: break;
  }
  // The numeric form needs exactly three decimal digits: "%%065" gives 65, "A", and consumes five
  // characters. With fewer digits the percent signs stay as ordinary text.
  std::size_t n = 0;
  char32_t v = 0;
  while (n < 3 && i + 2 + n < s.size() && s[i + 2 + n] >= '0' && s[i + 2 + n] <= '9')
    v = v * 10 + (s[i + 2 + n++] - '0');
  if (n != 3) return 0;
  c = v;
  return 5;
}

bool isCodeWithArgument(char32_t c) {
  switch (c) {
    case 'f':
    case 'F':
    case 'H':
    case 'W':
    case 'Q':
    case 'T':
    case 'A':
    case 'C':
    case 'c':
    case 'p':
    case 'S': return true;
    default: return false;
  }
}

bool isSwitchCode(char32_t c) {
  return c == 'L' || c == 'l' || c == 'O' || c == 'o' || c == 'K' || c == 'k';
}

// The stacked text of "\S": numerator and denominator written with a slash.
std::u32string stacked(const std::u32string& argument) {
  // Both "1^2" and "1#2" become "1/2"; a slash already there passes through.
  std::u32string out;
  for (char32_t c : argument) out += (c == '^' || c == '#') ? char32_t('/') : c;
  return out;
}

// Reads MTEXT from i on, appending to the paragraphs; the formatting codes are removed.
class MTextReader {
 public:
  // One paragraph exists from the start, so back() is valid in put() and an empty text yields one
  // empty paragraph. The reader keeps a reference, so the text must outlive it.
  explicit MTextReader(const std::u32string& text) : s_(text) { paragraphs_.emplace_back(); }

  std::vector<std::u32string> read() {
    while (i_ < s_.size()) step();
    // The paragraphs are moved out, so a reader serves for one read() only.
    return std::move(paragraphs_);
  }

 private:
  void step() {
    const char32_t c = s_[i_];
    // Each branch moves i_ forward, which is what ends the loop in read(). A backslash or caret
    // that is the last character has nothing to combine with and falls through to be kept as text.
    if (c == '\\' && i_ + 1 < s_.size()) return escape();
    if (c == '{' || c == '}') return void(++i_);
    if (c == '^' && i_ + 1 < s_.size()) return caret();
    char32_t code;
    bool dropped;
    if (const std::size_t n = percentCode(s_, i_, code, dropped); n > 0) {
      if (!dropped) put(code);
      i_ += n;
      return;
    }
    put(c);
    ++i_;
  }

  void escape() {
    char32_t c;
    // This must come before the one-letter codes, or "\U" would count as unknown and leave
    // "U+00B0" in the text.
    if (unicodeEscape(s_, i_, c)) {
      put(c);
      i_ += 7;
      return;
    }
    const char32_t code = s_[i_ + 1];
    i_ += 2;
    if (code == 'P' || code == 'N' || code == 'X') return paragraphs_.emplace_back(), void();
    if (code == '~') return put(' ');
    if (isSwitchCode(code)) return;
    if (code == 'M' && i_ < s_.size() && s_[i_] == '+') {  // a multi-byte character: "\M+nXXXX"
      // i_ stands on the plus sign here, so six characters remain to skip; min keeps a truncated
      // code from running past the end.
      i_ = std::min(s_.size(), i_ + 6);
      return put(replacementCharacter);
    }
    if (isCodeWithArgument(code)) {
      // An argument runs to the next semicolon, as in "\H2.5;", and without one it takes the rest
      // of the text. Only the argument of "\S" is kept: "\S1^2;" adds "1/2".
      const std::size_t end = s_.find(';', i_);
      const std::u32string argument = s_.substr(i_, end == std::u32string::npos ? end : end - i_);
      i_ = end == std::u32string::npos ? s_.size() : end + 1;
      if (code == 'S') paragraphs_.back() += stacked(argument);
      return;
    }
    put(code);  // "\\", "\{", "\}" and anything unknown stand for the character itself
  }

  void caret() {
    const char32_t next = s_[i_ + 1];
    i_ += 2;
    if (next == 'J') return paragraphs_.emplace_back(), void();
    if (next == 'I') return put(' ');
    // A caret followed by a space stands for the caret alone; other pairs stay as written.
    put('^');
    if (next != ' ') put(next);
  }

  void put(char32_t c) { paragraphs_.back() += c; }

  const std::u32string& s_;
  std::size_t i_ = 0;
  std::vector<std::u32string> paragraphs_;
};

}  // namespace

DxfEncoding dxfEncoding(std::string_view acadver, std::string_view dwgCodePage) {
  DxfEncoding e;
  e.utf8 = isUtf8Version(acadver);
  std::string page(dwgCodePage);
  for (char& ch : page) ch = char(std::toupper(static_cast<unsigned char>(ch)));
  // An unknown or empty page name leaves the default of DxfEncoding in place.
  if (isKnownCodePage(page)) e.codePage = page;
  return e;
}

std::u32string decodeDxfBytes(std::string_view raw, const DxfEncoding& encoding) {
  if (encoding.utf8) return decodeUtf8(raw);
  std::u32string out = decodeCodePage(encoding.codePage, raw);
  for (char32_t& c : out)
    if (c == 0) c = replacementCharacter;
  return out;
}

std::u32string decodeTextEscapes(const std::u32string& s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    char32_t c;
    bool dropped;
    // Decoded characters go straight to the output and are not scanned again, so the "%" from
    // "%%%" cannot begin another code.
    if (s[i] == '\\' && unicodeEscape(s, i, c)) {
      out += c;
      i += 7;
    } else if (const std::size_t n = percentCode(s, i, c, dropped); n > 0) {
      if (!dropped) out += c;
      i += n;
    } else {
      out += s[i++];
    }
  }
  return out;
}

std::vector<std::u32string> mtextParagraphs(const std::u32string& text) {
  return MTextReader(text).read();
}

std::string toCp1250Bytes(const std::u32string& text, int& replaced) {
  std::string out;
  for (char32_t c : text) {
    // Tabs must be turned into spaces before the next check, which would drop them.
    if (c == '\t') c = ' ';
    if (c < 0x20) continue;  // control characters draw nothing
    const int b = encodeCp1250(c);
    // The count is added to, not reset, so a caller can total it over several texts.
    if (b < 0) ++replaced;
    out += b < 0 ? '?' : char(b);
  }
  return out;
}
