// The table faces loaded from their font files through FreeType, unhinted, as cairo font
// faces: loaded once per process at first use, by the paths fixed at build time, without
// fontconfig.
#pragma once

#include <cairo.h>

#include <cstdint>

#include "platform/fonts/face_tables.h"

struct LoadedFace {
  cairo_font_face_t* face = nullptr;  // null when the file could not be read
  // The glyph of each code-page 1250 byte in this face (0: none).
  std::uint32_t glyphs[256] = {};
};

// The face loaded; it lives as long as the process.
const LoadedFace& loadedFace(FaceId id);
// The glyph the loaded face shows for a character: 0, its missing glyph, for a character it
// lacks or when the face could not be read.
std::uint32_t glyphOfCharacter(FaceId id, char32_t character);
