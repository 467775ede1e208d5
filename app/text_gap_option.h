// The one command-line option "/p:n": the distance of dimension numbers from their lines,
// in tenths of a millimetre, read into the drawing's textGap at start.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

struct LayoutContext;

// The number after the first "/p:" in the command line, or -1 when there is no "/p:" or
// no number follows it. The number is taken as a 16-bit integer (wrapping).
std::int16_t readTextGapOption(std::string_view commandLine);

// layout.textGap = defaultTextGap for -1, else n * unitFactor as a 16-bit product.
void applyTextGapOption(std::string_view commandLine, LayoutContext& layout);

// The program's arguments after its name, joined with single spaces.
std::string joinCommandLine(int argc, char** argv);
