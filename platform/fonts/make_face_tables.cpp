// Build tool: reads the font files of the faces the drawings are written in and prints the
// C++ table of their measures (em, ascent, descent, average width, the character and
// advance of each code-page 1250 byte, and the advance of every character the face maps and
// of its missing glyph), the one source every surface measures text by.
//   make_face_tables OUTPUT SANS_FILE SANS_BOLD_FILE DIMENSION_FILE
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <iconv.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>

namespace {

// The character of a code-page 1250 byte, 0 for control characters, unassigned bytes and the
// soft hyphen (a hint where a line may break, shown as nothing within a line).
char32_t cp1250Character(unsigned char byte) {
  if (byte < 32 || byte == 0xAD) return 0;
  iconv_t convert = iconv_open("UTF-32LE", "CP1250");
  if (convert == iconv_t(-1)) return 0;
  char in[1] = {char(byte)};
  unsigned char out[4] = {};
  char* inPointer = in;
  char* outPointer = reinterpret_cast<char*>(out);
  std::size_t inLeft = 1, outLeft = 4;
  const std::size_t converted = iconv(convert, &inPointer, &inLeft, &outPointer, &outLeft);
  iconv_close(convert);
  if (converted == std::size_t(-1) || outLeft != 0) return 0;
  return char32_t(out[0]) | char32_t(out[1]) << 8 | char32_t(out[2]) << 16 | char32_t(out[3]) << 24;
}

// The dimension face shows a square and a diameter sign for two of its codes.
char32_t dimensionCharacter(unsigned char byte) {
  if (byte == 127) return 0x25A1;
  if (byte == 102) return 0x2300;
  return cp1250Character(byte);
}

long advanceOf(FT_Face face, FT_UInt glyph) {
  return FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0 ? face->glyph->advance.x : 0;
}

// Every character of the face's Unicode map with its advance, in the order of the codes.
void writeCharacterMap(std::ostream& out, FT_Face face, const char* name) {
  std::map<std::uint32_t, long> advances;
  if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) == 0) {
    FT_UInt glyph = 0;
    for (FT_ULong c = FT_Get_First_Char(face, &glyph); glyph != 0;
         c = FT_Get_Next_Char(face, c, &glyph))
      advances[std::uint32_t(c)] = advanceOf(face, glyph);
  }
  out << "constexpr CharacterAdvance " << name << "Map[] = {";
  int i = 0;
  for (const auto& [c, advance] : advances)
    out << (i++ % 6 == 0 ? "\n    " : " ") << "{" << c << ", " << advance << "},";
  out << "\n};\n\n";
}

bool writeFace(std::ostream& out, FT_Library library, const char* name, const char* file,
               bool dimension) {
  FT_Face face = nullptr;
  if (FT_New_Face(library, file, 0, &face) != 0) {
    std::cerr << "make_face_tables: cannot read the font file " << file << '\n';
    return false;
  }
  writeCharacterMap(out, face, name);
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  out << "constexpr FaceTable " << name << "{\n    \"" << file << "\",\n    " << face->units_per_EM
      << ", " << face->ascender << ", " << -face->descender << ", "
      << (os2 ? os2->xAvgCharWidth : 0) << ",\n    {";
  std::ostringstream advances;
  for (int byte = 0; byte < 256; ++byte) {
    const char32_t c = dimension ? dimensionCharacter(byte) : cp1250Character(byte);
    const FT_UInt glyph = c != 0 ? FT_Get_Char_Index(face, c) : 0;
    const long advance = glyph != 0 ? advanceOf(face, glyph) : 0;
    out << (byte % 8 == 0 ? "\n        " : " ") << (glyph != 0 ? std::uint32_t(c) : 0) << ",";
    advances << (byte % 8 == 0 ? "\n        " : " ") << advance << ",";
  }
  out << "\n    },\n    {" << advances.str() << "\n    },\n    " << name << "Map,\n    std::size("
      << name << "Map),\n    " << advanceOf(face, 0) << "};\n\n";
  FT_Done_Face(face);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::cerr << "usage: make_face_tables OUTPUT SANS_FILE SANS_BOLD_FILE DIMENSION_FILE\n";
    return 2;
  }
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return 1;
  std::ostringstream out;
  out << "// Made by make_face_tables from the font files named below; not to be edited.\n"
         "#include \"platform/fonts/face_tables.h\"\n\n#include <iterator>\n\nnamespace {\n\n";
  const bool read = writeFace(out, library, "sans", argv[2], false) &&
                    writeFace(out, library, "sansBold", argv[3], false) &&
                    writeFace(out, library, "dimension", argv[4], true);
  FT_Done_FreeType(library);
  if (!read) return 1;
  out << "}  // namespace\n\n"
         "const FaceTable& faceTable(FaceId id) {\n"
         "  switch (id) {\n"
         "    case FaceId::SansBold: return sansBold;\n"
         "    case FaceId::Dimension: return dimension;\n"
         "    case FaceId::Sans: break;\n"
         "  }\n"
         "  return sans;\n"
         "}\n";
  std::ofstream file(argv[1], std::ios::binary);
  file << out.str();
  file.close();
  if (!file) {
    std::cerr << "make_face_tables: cannot write " << argv[1] << '\n';
    return 1;
  }
  return 0;
}
