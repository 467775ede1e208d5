// Which reader a drawing file goes to, by its first bytes: a dimensioning file by its
// identification, a DXF drawing by its first pair, a binary file refused, anything else the
// drawing-file reader.
#pragma once

#include <cstddef>
#include <string_view>

enum class DrawingFormat { Dimensioning, Dxf, Refused, DrawingFile };

// The bytes looked at: no more than the start of a file is needed.
inline constexpr std::size_t formatProbeBytes = 4096;

// The start of the file (formatProbeBytes or fewer, when the file is shorter).
DrawingFormat detectDrawingFormat(std::string_view start);
