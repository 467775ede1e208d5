// The pre-pass over a DXF drawing's group-code/value pairs: refuses what the DXF library
// would read as something else (it takes any text as numbers and allocates whatever a count
// asks for) and hands the rest on as clean pairs.
#include "document/dxf/read/prepass.h"

#include <charconv>
#include <cmath>

namespace {

// Lines as the library reads them: split at LF, a CR before the LF dropped.
class Lines {
 public:
  explicit Lines(std::string_view bytes) : rest_(bytes) {}

  bool next(std::string_view& line) {
    if (rest_.empty()) return false;
    const std::size_t end = rest_.find('\n');
    line = rest_.substr(0, end);
    rest_.remove_prefix(end == std::string_view::npos ? rest_.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number_;
    return true;
  }
  bool atEnd() const { return rest_.empty(); }
  long number() const { return number_; }

 private:
  std::string_view rest_;
  long number_ = 0;
};

// A whole decimal integer with an optional sign; false for anything else or an overflow.
bool parseInteger(std::string_view text, long long& value) {
  text = trimmedDxfLine(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Digits, an optional fraction and exponent: the plain decimal form, nothing the library
// would read differently (no "inf", "nan", hexadecimal or comma).
bool isDecimalNumber(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  for (; i < s.size() && isDigit(s[i]); ++i) ++digits;
  if (i < s.size() && s[i] == '.')
    for (++i; i < s.size() && isDigit(s[i]); ++i) ++digits;
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponentDigits = 0;
    for (; i < s.size() && isDigit(s[i]); ++i) ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == s.size();
}

bool parseReal(std::string_view text, double& value) {
  text = trimmedDxfLine(text);
  if (!isDecimalNumber(text)) return false;
  if (text.front() == '+') text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

DxfPrepassResult refused(std::string reason, long line) {
  DxfPrepassResult r;
  r.reason = std::move(reason) + " (line " + std::to_string(line) + ")";
  return r;
}

// The reason a value of this group code is refused, or empty.
std::string valueProblem(long long code, std::string_view value) {
  if (isRealGroupCode(code)) {
    double v;
    if (!parseReal(value, v)) return "group " + std::to_string(code) + " is not a finite number";
  } else if (isIntegerGroupCode(code)) {
    long long v;
    if (!parseInteger(value, v)) return "group " + std::to_string(code) + " is not an integer";
    if (isCountGroupCode(code) && v > maxDxfCount)
      return "group " + std::to_string(code) + " counts more than 100000";
  }
  return {};
}

void append(std::string& out, long long code, std::string_view value) {
  out += std::to_string(code);
  out += '\n';
  out.append(value.substr(0, maxDxfValueBytes));
  out += '\n';
}

}  // namespace

bool isRealGroupCode(long code) {
  return (code >= 10 && code <= 59) || (code >= 110 && code <= 149) ||
         (code >= 210 && code <= 239) || (code >= 460 && code <= 469) ||
         (code >= 1010 && code <= 1059);
}

bool isIntegerGroupCode(long code) {
  return (code >= 60 && code <= 79) || (code >= 90 && code <= 99) || (code >= 160 && code <= 179) ||
         (code >= 270 && code <= 299) || (code >= 370 && code <= 389) ||
         (code >= 400 && code <= 409) || (code >= 420 && code <= 429) ||
         (code >= 440 && code <= 459) || (code >= 1060 && code <= 1071);
}

bool isCountGroupCode(long code) {
  return (code >= 70 && code <= 78) || (code >= 90 && code <= 98);
}

DxfPrepassResult prepassDxf(std::string_view bytes) {
  if (bytes.size() > maxDxfFileBytes) return refused("the file is larger than 64 MiB", 0);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  Lines lines(bytes);
  DxfPrepassResult result;
  result.pairs.reserve(bytes.size() + 64);
  std::string_view codeLine, valueLine;
  bool started = false, sectionStart = false, entities = false;
  while (lines.next(codeLine)) {
    // Blank lines before the first pair that is not a comment, as the format check skips.
    if (!started && trimmedDxfLine(codeLine).empty()) continue;
    long long code;
    if (!parseInteger(codeLine, code))
      return refused("a group code is not an integer", lines.number());
    if (!lines.next(valueLine)) return refused("the last pair has no value", lines.number());
    started = started || code != 999;
    if (std::string problem = valueProblem(code, valueLine); !problem.empty())
      return refused(problem, lines.number());
    const std::string_view word = trimmedDxfLine(valueLine);
    if (sectionStart && code == 2 && word == "ENTITIES") entities = true;
    sectionStart = code == 0 && word == "SECTION";
    append(result.pairs, code, valueLine);
    if (code == 0 && word == "EOF") {
      if (!entities) return refused("there is no ENTITIES section", lines.number());
      result.accepted = true;
      return result;
    }
  }
  return refused(entities ? "the file does not end with 0 EOF" : "there is no ENTITIES section",
                 lines.number());
}

std::string_view trimmedDxfLine(std::string_view line) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}
