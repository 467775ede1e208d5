// The decision order of opening a drawing: the readers of the file formats' table in its
// order, each asked whether it recognises the file's start; a start none takes is refused.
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

}  // namespace

bool startsLikeDimensioning(std::string_view start) {
  return isDimensioningHeader(start.substr(0, dimensioningMagicLength));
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

bool startsLikeDrawingFile(std::string_view start) {
  return start.substr(0, 18) != "AutoCAD Binary DXF" && start.find('\0') == std::string_view::npos;
}

DrawingFormat detectDrawingFormat(std::string_view start) {
  start = start.substr(0, formatProbeBytes);
  for (const FileFormat& format : fileFormats())
    if (format.recognises != nullptr && format.recognises(start)) return format.reader;
  return DrawingFormat::Refused;
}
