// Which reader a drawing file goes to, by its first bytes: a dimensioning file by its
// identification, a DXF drawing by its first pair, a binary file refused, anything else the
// drawing-file reader.
#pragma once

#include <cstddef>
#include <string_view>

enum class DrawingFormat { Dimensioning, Dxf, Refused, DrawingFile };

// The bytes looked at: no more than the start of a file is needed.
inline constexpr std::size_t formatProbeBytes = 4096;

// The start of the file (formatProbeBytes or fewer, when the file is shorter) and its name:
// the first format of the table whose reader recognises it, or Refused; a name ending in
// ".dxf" refuses a start of group pairs that is no DXF drawing.
DrawingFormat detectDrawingFormat(std::string_view start, std::string_view fileName = {});

// What each reader recognises of a file's start.
bool startsLikeDimensioning(std::string_view start);
// The first pair after a byte-order mark, blank lines and 999 comments is 0/SECTION.
bool startsLikeDxf(std::string_view start);
// Text: no zero byte, not a binary DXF and not DXF pairs (bytes of 0x80 and above are text
// here).
bool startsLikeDrawingFile(std::string_view start);
