// The decision order of opening a drawing: dimensioning-file identification, then a DXF
// file's first pair after its byte-order mark, blank lines and 999 comments, then binary
// content; everything else is a drawing file (bytes of 0x80 and above are text there).
#include "document/files/drawing_format.h"

#include "document/drawing.h"
#include "document/dxf/read/prepass.h"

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

bool startsLikeDxf(std::string_view start) {
  if (start.substr(0, 3) == "\xEF\xBB\xBF") start.remove_prefix(3);
  std::string_view code, value;
  while (nextFilledLine(start, code)) {
    if (code == "999") {  // a comment pair: its text may be anything, blank included
      nextLine(start, value);
      continue;
    }
    return code == "0" && nextLine(start, value) && value == "SECTION";
  }
  return false;
}

}  // namespace

DrawingFormat detectDrawingFormat(std::string_view start) {
  start = start.substr(0, formatProbeBytes);
  if (isDimensioningHeader(start.substr(0, dimensioningMagicLength)))
    return DrawingFormat::Dimensioning;
  if (startsLikeDxf(start)) return DrawingFormat::Dxf;
  if (start.substr(0, 18) == "AutoCAD Binary DXF" || start.find('\0') != std::string_view::npos)
    return DrawingFormat::Refused;
  return DrawingFormat::DrawingFile;
}
