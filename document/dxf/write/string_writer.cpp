// DXF group codes and values as text lines in memory: reals in their shortest exact form,
// so a coordinate read back is the number written.
#include "document/dxf/write/string_writer.h"

#include <charconv>
#include <cstdio>
#include <utility>

void DxfStringWriter::pair(int gc, const std::string& value) const {
  char code[16];
  std::snprintf(code, sizeof code, "%3d\n", gc);
  text_ += code;
  text_ += value;
  text_ += '\n';
}

void DxfStringWriter::dxfReal(int gc, double value) const {
  if (value == 0.0) value = 0.0;  // no "-0"
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  pair(gc, text);
}

void DxfStringWriter::dxfInt(int gc, int value) const { pair(gc, std::to_string(value)); }

void DxfStringWriter::dxfHex(int gc, int value) const {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", unsigned(value));
  pair(gc, buffer);
}

void DxfStringWriter::dxfString(int gc, const char* value) const {
  dxfString(gc, std::string(value));
}

void DxfStringWriter::dxfString(int gc, const std::string& value) const {
  pair(gc, value);
  if (gc == 100 && value == "AcDbDimension" && !pendingBlock_.empty()) {
    const std::string block = std::exchange(pendingBlock_, {});
    pair(2, block);
    dxfReal(53, pendingRotation_);
  }
}
