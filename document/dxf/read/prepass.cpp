// The pre-pass over a DXF drawing's group-code/value pairs: refuses what the DXF library
// would read as something else (it takes any text as numbers and allocates whatever a count
// asks for), and hands on clean pairs of only what the reader uses.
#include "document/dxf/read/prepass.h"

#include <charconv>
#include <cmath>

#include "document/words.h"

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
  r.reason = fillIn(words("DxfReading", "%1 (vrstica %2)"), {reason, std::to_string(line)});
  return r;
}

// The reason a value of this group code is refused, or empty.
std::string valueProblem(long long code, std::string_view value) {
  if (isRealGroupCode(code)) {
    double v;
    if (!parseReal(value, v))
      return fillIn(words("DxfReading", "skupina %1 ni končno število"), {std::to_string(code)});
  } else if (isIntegerGroupCode(code)) {
    long long v;
    if (!parseInteger(value, v))
      return fillIn(words("DxfReading", "skupina %1 ni celo število"), {std::to_string(code)});
  }
  return {};
}

// The groups whose value the library takes as the size of an array it allocates for the
// entity: an LWPOLYLINE's vertices, a SPLINE's knots, control points and fit points.
bool isAllocatingCount(std::string_view type, long long code) {
  if (type == "LWPOLYLINE") return code == 90;
  if (type == "SPLINE") return code >= 72 && code <= 74;
  return false;
}

bool hasAllocatingCounts(std::string_view type) { return type == "LWPOLYLINE" || type == "SPLINE"; }

void append(std::string& out, long long code, std::string_view value) {
  out += std::to_string(code);
  out += '\n';
  out.append(value.substr(0, maxDxfValueBytes));
  out += '\n';
}

// The pairs of the object whose "0" pair was just read, that one included, up to the next
// "0" pair or the first line that is no group code.
long long pairsAhead(Lines lines) {
  long long pairs = 1;
  std::string_view codeLine, valueLine;
  long long code;
  while (lines.next(codeLine) && parseInteger(codeLine, code) && code != 0 && lines.next(valueLine))
    ++pairs;
  return pairs;
}

enum class Section { Outside, Header, Tables, Blocks, Entities, Skipped };

Section sectionNamed(std::string_view name) {
  if (name == "HEADER") return Section::Header;
  if (name == "TABLES") return Section::Tables;
  if (name == "BLOCKS") return Section::Blocks;
  if (name == "ENTITIES") return Section::Entities;
  return Section::Skipped;  // CLASSES, OBJECTS, THUMBNAILIMAGE and whatever else a writer adds
}

bool isUsedTable(std::string_view name) {
  return name == "LAYER" || name == "LTYPE" || name == "STYLE" || name == "BLOCK_RECORD";
}

// How much of the current object the library sees.
enum class Use { Nothing, TypeOnly, Whole };

// The walk over the pairs, deciding for each whether and how it is handed on.
class Prepass {
 public:
  explicit Prepass(std::string_view bytes) : lines_(bytes) {
    result_.pairs.reserve(bytes.size() + 64);
  }

  DxfPrepassResult run() {
    std::string_view codeLine, valueLine;
    bool started = false;
    while (lines_.next(codeLine)) {
      // Blank lines before the first pair that is not a comment, as the format check skips.
      if (!started && trimmedDxfLine(codeLine).empty()) continue;
      long long code;
      if (!parseInteger(codeLine, code))
        return refused(words("DxfReading", "koda skupine ni celo število"), lines_.number());
      if (!lines_.next(valueLine))
        return refused(words("DxfReading", "zadnji par nima vrednosti"), lines_.number());
      started = started || code != 999;
      if (code == 0 && trimmedDxfLine(valueLine) == "EOF") {
        if (!entities_)
          return refused(words("DxfReading", "ni razdelka ENTITIES"), lines_.number());
        append(result_.pairs, code, valueLine);
        result_.accepted = true;
        return std::move(result_);
      }
      if (std::string problem = pair(code, valueLine); !problem.empty())
        return refused(problem, lines_.number());
    }
    return refused(entities_ ? words("DxfReading", "datoteka se ne konča z 0 EOF")
                             : words("DxfReading", "ni razdelka ENTITIES"),
                   lines_.number());
  }

 private:
  // One pair; the reason when it refuses the file.
  std::string pair(long long code, std::string_view value) {
    const std::string_view word = trimmedDxfLine(value);
    if (sectionNamePending_) {
      sectionNamePending_ = false;
      section_ = code == 2 ? sectionNamed(word) : Section::Skipped;
      if (section_ == Section::Skipped) return {};
      entities_ = entities_ || section_ == Section::Entities;
      append(result_.pairs, 0, "SECTION");
      append(result_.pairs, code, value);
      // The header's variables are pairs of their own, not objects.
      use_ = section_ == Section::Header ? Use::Whole : Use::Nothing;
      type_ = {};
      return {};
    }
    if (tableNamePending_) {
      tableNamePending_ = false;
      tableUsed_ = code == 2 && isUsedTable(word);
      if (!tableUsed_) return {};
      append(result_.pairs, 0, "TABLE");
      use_ = Use::Whole;
      type_ = "TABLE";
    }
    if (code == 0) return object(word, value);
    // Comments, application codes and extended data: nothing the reader asks for.
    if (code == 999 || code < 0 || code >= 1000) return {};
    if (use_ == Use::Nothing || (use_ == Use::TypeOnly && code != 67)) return {};
    if (std::string problem = valueProblem(code, value); !problem.empty()) return problem;
    if (use_ == Use::Whole && isAllocatingCount(type_, code)) {
      long long count = 0;
      parseInteger(value, count);
      if (count > objectPairs_)
        return fillIn(
            words("DxfReading", "skupina %1 elementa %2 šteje %3, več kot ima element parov (%4)"),
            {std::to_string(code), type_, std::to_string(count), std::to_string(objectPairs_)});
    }
    append(result_.pairs, code, value);
    return {};
  }

  // A "0" pair: a section's start or end, a table's, or an object of the current section.
  std::string object(std::string_view word, std::string_view value) {
    if (word == "SECTION") {
      sectionNamePending_ = true;
      return {};
    }
    if (word == "ENDSEC") {
      if (section_ != Section::Outside && section_ != Section::Skipped)
        append(result_.pairs, 0, value);
      section_ = Section::Outside;
      use_ = Use::Nothing;
      return {};
    }
    type_ = word;
    use_ = Use::Nothing;
    switch (section_) {
      case Section::Outside:
      case Section::Skipped: return {};
      case Section::Header: use_ = Use::Whole; break;
      case Section::Tables:
        if (word == "TABLE") {
          tableNamePending_ = true;
          return {};
        }
        if (!tableUsed_) return {};
        if (word == "ENDTAB") tableUsed_ = false;
        use_ = Use::Whole;
        break;
      case Section::Blocks:
      case Section::Entities:
        use_ = isConvertedDxfType(word) ? Use::Whole : Use::TypeOnly;
        if (use_ == Use::Whole && hasAllocatingCounts(word)) objectPairs_ = pairsAhead(lines_);
        break;
    }
    append(result_.pairs, 0, value);
    return {};
  }

  Lines lines_;
  DxfPrepassResult result_;
  Section section_ = Section::Outside;
  bool sectionNamePending_ = false, tableNamePending_ = false, tableUsed_ = false;
  bool entities_ = false;
  Use use_ = Use::Nothing;
  std::string_view type_;  // of the current object, within the file's bytes
  long long objectPairs_ = 0;
};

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

bool isConvertedDxfType(std::string_view type) {
  static constexpr std::string_view types[] = {
      "LINE",   "CIRCLE", "ARC",   "LWPOLYLINE", "POLYLINE", "VERTEX", "SEQEND", "ELLIPSE",
      "SPLINE", "TEXT",   "MTEXT", "INSERT",     "ATTRIB",   "ATTDEF", "BLOCK",  "ENDBLK"};
  for (std::string_view t : types)
    if (t == type) return true;
  return false;
}

DxfPrepassResult prepassDxf(std::string_view bytes) {
  if (bytes.size() > maxDxfFileBytes)
    return refused(words("DxfReading", "datoteka je večja od 64 MiB"), 0);
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  return Prepass(bytes).run();
}

std::string_view trimmedDxfLine(std::string_view line) {
  const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && isBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && isBlank(line.back())) line.remove_suffix(1);
  return line;
}
