// The check a DXF drawing must pass before the DXF library sees it: every group code an
// integer with its value, numbers that parse completely and are finite, counts within
// bounds, an ENTITIES section and an end. What passes is handed on as clean text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t maxDxfFileBytes = 64u * 1024u * 1024u;
inline constexpr long long maxDxfCount = 100000;
// Values are handed on cut to this many bytes, so that no line can exceed what the library
// reads as one line and split a pair in two.
inline constexpr std::size_t maxDxfValueBytes = 1000;

struct DxfPrepassResult {
  bool accepted = false;
  std::string reason;  // why it was refused, for diagnostics; empty when accepted
  // The pairs up to and including "0 EOF", one "code\nvalue\n" each, codes as plain
  // integers, values without their line ends.
  std::string pairs;
};

DxfPrepassResult prepassDxf(std::string_view bytes);

// A line of a DXF file as its readers compare it: spaces, tabs and carriage returns gone
// from both ends.
std::string_view trimmedDxfLine(std::string_view line);

// Group codes whose values are numbers, and those among them that count things.
bool isRealGroupCode(long code);
bool isIntegerGroupCode(long code);
bool isCountGroupCode(long code);
