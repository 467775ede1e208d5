// Text measured by the face tables: which table face a font description is drawn in, its
// em and horizontal stretch in logical units, and the advances, ascent and descent of code-
// page 1250 text in it. The Qt surface and the PDF surface both measure by these, so a
// layout that fits text gets the same answer from either.
#pragma once

#include <optional>
#include <string_view>

#include "platform/fonts/face_tables.h"
#include "platform/surface.h"

// The face of the dimension numbers, which shows a square and a diameter sign for two
// of its character codes.
inline constexpr const char* dimensionFace = "GreekMathSymbols";

// The table face a description names ("Arial" or no name: the sans face, bold from weight
// 600; the dimension face), or none for another name.
std::optional<FaceId> tableFaceFor(const Font& font);

// A table face at a size. em is in logical units; stretch in percent of the natural width.
struct SizedFace {
  const FaceTable* table = nullptr;
  int em = 0;
  int stretch = 100;
};

// The face at the description's size: a negative height is the em, a positive one the
// character cell (ascent plus descent), 0 twelve device pixels (deviceScale device pixels
// per logical unit); a non-zero width asks for that average character width.
SizedFace sizedFace(const Font& font, FaceId id, double deviceScale);

// In logical units, in steps of 1/64 as a font rasteriser measures.
double ascentOf(const SizedFace& face);
double descentOf(const SizedFace& face);
double averageWidthOf(const FaceTable& table, int em);
// The advance of the bytes laid out one after another without kerning.
double advanceOf(const SizedFace& face, std::string_view bytes);

// Text beyond the code page (a file name in any script) in the face's full character map:
// a character the face lacks is measured, and drawn, as the face's missing glyph, on every
// surface alike, rather than in another font that one surface would pick and another not
// (faceShowing below names the one face that may stand in).
bool faceHasCharacter(const FaceTable& table, char32_t character);
// The face a character of text set in face is shown in: that face, or, for the diameter and
// square signs of a report's numbers ("⌀24") when the face lacks them, the dimension face,
// which is made for them. Every other character the face lacks stays its missing glyph.
FaceId faceShowing(FaceId face, char32_t character);
// The advance of the characters laid out one after another without kerning, each glyph's
// advance cut down to 1/64 as advanceOf does.
double advanceOfCharacters(const SizedFace& face, std::u32string_view characters);
// The advance of each character in turn, in the same steps.
double characterAdvanceOf(const SizedFace& face, char32_t character);

// The box text of these bytes fills, rounded up: cx the advance, cy ascent plus descent.
Extent textExtentOf(const SizedFace& face, std::string_view bytes);
