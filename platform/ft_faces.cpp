// FreeType faces of the table's font files, kept for the process: each file is opened once
// and handed to cairo with hinting off, so glyphs keep the outlines and advances the tables
// measured.
#include "platform/ft_faces.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <mutex>

namespace {

struct Faces {
  FT_Library library = nullptr;
  std::array<LoadedFace, 3> faces{};
  std::array<FT_Face, 3> ftFaces{};
  std::array<std::once_flag, 3> loaded;
  std::once_flag started;
};

Faces& faces() {
  static Faces all;
  return all;
}

void load(Faces& all, FaceId id) {
  std::call_once(all.started, [&all] { FT_Init_FreeType(&all.library); });
  if (all.library == nullptr) return;
  const FaceTable& table = faceTable(id);
  FT_Face face = nullptr;
  if (FT_New_Face(all.library, table.file, 0, &face) != 0) return;
  all.ftFaces[std::size_t(id)] = face;
  LoadedFace& loaded = all.faces[std::size_t(id)];
  for (int byte = 0; byte < 256; ++byte)
    if (table.characters[byte] != 0)
      loaded.glyphs[byte] = FT_Get_Char_Index(face, table.characters[byte]);
  loaded.face = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
}

}  // namespace

const LoadedFace& loadedFace(FaceId id) {
  Faces& all = faces();
  std::call_once(all.loaded[std::size_t(id)], [&all, id] { load(all, id); });
  return all.faces[std::size_t(id)];
}

std::uint32_t glyphOfCharacter(FaceId id, char32_t character) {
  if (loadedFace(id).face == nullptr) return 0;
  return FT_Get_Char_Index(faces().ftFaces[std::size_t(id)], character);
}
