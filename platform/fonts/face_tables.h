// The faces the drawings are written in, as their font files measure them: the table that
// every surface lays text out by, made from the installed font files when the program is
// built, and the file each face is loaded from.
#pragma once

#include <cstddef>
#include <cstdint>

// A character the face shows and its advance width in font units.
struct CharacterAdvance {
  char32_t character;
  std::uint16_t advance;
};

enum class FaceId { Sans, SansBold, Dimension };

struct FaceTable {
  const char* file;  // the font file, as fontconfig found it at build time
  int unitsPerEm;
  int ascent;   // above the baseline, font units
  int descent;  // below the baseline, font units, positive
  int averageWidth;
  // The character each code-page 1250 byte shows in this face (0: none) and its advance
  // width in font units.
  char32_t characters[256];
  std::uint16_t advances[256];
  // Every character of the face's Unicode map, in the order of the characters, and the
  // advance of the glyph shown for a character the face lacks.
  const CharacterAdvance* characterMap;
  std::size_t characterCount;
  std::uint16_t missingAdvance;
};

const FaceTable& faceTable(FaceId id);
