// The check a DXF drawing must pass before the DXF library sees it, and the choice of what
// the library sees: the header, the tables the reader uses, the blocks and the entities it
// converts, every other entity only by its type. Every group code must be an integer with a
// value, the numbers handed on must parse completely and be finite, a count the library
// allocates by must not exceed its entity's pairs, and the file needs ENTITIES and an end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::size_t maxDxfFileBytes = 64u * 1024u * 1024u;
// Values are handed on cut to this many bytes, so that no line can exceed what the library
// reads as one line and split a pair in two.
inline constexpr std::size_t maxDxfValueBytes = 1000;

struct DxfPrepassResult {
  bool accepted = false;
  std::string reason;  // why it was refused, for diagnostics; empty when accepted
  // The pairs handed on, up to and including "0 EOF", one "code\nvalue\n" each, codes as
  // plain integers, values without their line ends.
  std::string pairs;
};

DxfPrepassResult prepassDxf(std::string_view bytes);

// A line of a DXF file as its readers compare it: spaces, tabs and carriage returns gone
// from both ends.
std::string_view trimmedDxfLine(std::string_view line);

// Group codes whose values are numbers.
bool isRealGroupCode(long code);
bool isIntegerGroupCode(long code);

// The entity types the reader turns into figures (with their parts: vertices, attributes,
// the end of a sequence or a block); the library sees all of their pairs.
bool isConvertedDxfType(std::string_view type);
