// The decision order of opening a drawing: the readers of the file formats' table in its
// order, each asked whether it recognises the file's start; a start none takes is refused,
// and so are DXF pairs that do not begin a DXF drawing.
#include "document/files/drawing_format.h"

#include "document/drawing.h"
#include "document/dxf/read/prepass.h"
#include "document/files/file_formats.h"

namespace {

// The next line of the start, with spaces, tabs and a final CR trimmed; false at the end.
bool nextLine(std::string_view& rest, std::string_view& line) {
  if (rest.empty()) return false;
  const std::size_t end = rest.find('\n');
  line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  line = trimmedDxfLine(line);
  return true;
}

// The next line that is not blank.
bool nextFilledLine(std::string_view& rest, std::string_view& line) {
  while (nextLine(rest, line))
    if (!line.empty()) return true;
  return false;
}

// The start after a byte-order mark, blank lines and comment pairs.
std::string_view afterComments(std::string_view start) {
  if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
  std::string_view rest = start, code, value;
  while (nextFilledLine(rest, code)) {
    if (code != "999") break;
    nextLine(rest, value);  // a comment's text may be anything, blank included
    start = rest;
  }
  return start;
}

bool isGroupCode(std::string_view line) {
  if (!line.empty() && line.front() == '-') line.remove_prefix(1);
  if (line.empty() || line.size() > 4) return false;
  for (char c : line)
    if (c < '0' || c > '9') return false;
  return true;
}

bool isUpperCaseWord(std::string_view line) {
  if (line.empty()) return false;
  for (char c : line)
    if (!((c >= 'A' && c <= 'Z') || c == '_')) return false;
  return true;
}

bool startsWithGroupCode(std::string_view start) {
  start = afterComments(start);
  std::string_view code;
  return nextFilledLine(start, code) && isGroupCode(code);
}

// Pairs as far as they are looked at: group codes followed by values, a "0" with an
// upper-case word among them. A drawing file's lines begin with a letter.
constexpr int pairsLookedAt = 8;
bool startsWithGroupPairs(std::string_view start) {
  start = afterComments(start);
  std::string_view code, value;
  bool objectWord = false;
  int pairs = 0;
  if (!nextFilledLine(start, code)) return false;
  do {
    if (!isGroupCode(code) || !nextLine(start, value)) return false;
    objectWord = objectWord || (code == "0" && isUpperCaseWord(value));
    ++pairs;
  } while (pairs < pairsLookedAt && nextLine(start, code));
  return objectWord;
}

bool namedDxf(std::string_view fileName) {
  if (fileName.size() < 4) return false;
  std::string_view ext = fileName.substr(fileName.size() - 4);
  const char expected[] = ".dxf";
  for (int k = 0; k < 4; ++k) {
    const char c = ext[std::size_t(k)];
    if ((c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c) != expected[k]) return false;
  }
  return true;
}

}  // namespace

bool startsLikeDimensioning(std::string_view start) {
  return isDimensioningHeader(start.substr(0, dimensioningMagicLength));
}

bool startsLikeDxf(std::string_view start) {
  start = afterComments(start);
  std::string_view code, value;
  return nextFilledLine(start, code) && code == "0" && nextLine(start, value) && value == "SECTION";
}

bool startsLikeDrawingFile(std::string_view start) {
  // DXF pairs that do not begin a DXF drawing (a fragment, a broken file) are no drawing file.
  return start.substr(0, 18) != "AutoCAD Binary DXF" &&
         start.find('\0') == std::string_view::npos && !startsWithGroupPairs(start);
}

DrawingFormat detectDrawingFormat(std::string_view start, std::string_view fileName) {
  start = start.substr(0, formatProbeBytes);
  for (const FileFormat& format : fileFormats())
    if (format.recognises != nullptr && format.recognises(start)) {
      if (format.reader == DrawingFormat::DrawingFile && namedDxf(fileName) &&
          startsWithGroupCode(start))
        return DrawingFormat::Refused;
      return format.reader;
    }
  return DrawingFormat::Refused;
}
