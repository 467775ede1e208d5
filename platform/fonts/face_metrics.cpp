// Text measures from the face tables, in the 1/64 steps of a font rasteriser: the em and the
// average width rounded to them, each glyph's advance cut down to them.
#include "platform/fonts/face_metrics.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace {

// A double, so that rounded() divides in floating point; advanceSteps casts it back to stay in
// integers.
constexpr double step = 64.0;
// The size given to a font whose height is 0, in device pixels.
constexpr double defaultDevicePixels = 12.0;

// The four-iterator std::equal also compares lengths, so a mere prefix of the name does not match.
// The casts keep bytes above 127 from reaching tolower as negative values.
bool sameFace(const std::string& face, std::string_view name) {
  return std::equal(face.begin(), face.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) ==
           std::tolower(static_cast<unsigned char>(b));
  });
}

// A measure in font units at an em, rounded to the nearest 1/64 of a logical unit.
double rounded(int fontUnits, int em, int unitsPerEm) {
  return std::round(double(fontUnits) * em * step / unitsPerEm) / step;
}

// Measures the cell at em 1000 and scales by proportion: if ascent plus descent come to 1150
// there, a cell height of 23 gives em 20. The result is at least 1, unless the table has no height
// and cellHeight itself is returned.
int emForCellHeight(const FaceTable& table, int cellHeight) {
  const double cell = rounded(table.ascent, 1000, table.unitsPerEm) +
                      rounded(table.descent, 1000, table.unitsPerEm);
  if (cell <= 0.0) return cellHeight;
  return std::max(1, int(std::lround(cellHeight * 1000.0 / cell)));
}

int emSize(const Font& font, const FaceTable& table, double deviceScale) {
  if (font.height < 0) return -font.height;
  if (font.height > 0) return emForCellHeight(table, font.height);
  // A scale that is not positive counts as 1. At 0.5 device pixels per logical unit the default 12
  // pixels become em 24.
  const double scale = deviceScale > 0.0 ? deviceScale : 1.0;
  return std::max(1, int(std::lround(defaultDevicePixels / scale)));
}

}  // namespace

std::optional<FaceId> tableFaceFor(const Font& font) {
  if (sameFace(font.face, dimensionFace)) return FaceId::Dimension;
  if (font.face.empty() || sameFace(font.face, "Arial"))
    return font.weight >= 600 ? FaceId::SansBold : FaceId::Sans;
  return std::nullopt;
}

double averageWidthOf(const FaceTable& table, int em) {
  return rounded(table.averageWidth, em, table.unitsPerEm);
}

SizedFace sizedFace(const Font& font, FaceId id, double deviceScale) {
  SizedFace face{&faceTable(id), 0, 100};
  // The em has to be set first, because the natural width below is measured at it.
  face.em = emSize(font, *face.table, deviceScale);
  const double natural = averageWidthOf(*face.table, face.em);
  // A width of 6 against a natural 8 gives 75 percent; a width of 0 keeps 100.
  if (font.width > 0 && natural > 0.0)
    face.stretch = std::clamp(int(std::lround(100.0 * font.width / natural)), 1, 4000);
  return face;
}

double ascentOf(const SizedFace& face) {
  return rounded(face.table->ascent, face.em, face.table->unitsPerEm);
}

double descentOf(const SizedFace& face) {
  return rounded(face.table->descent, face.em, face.table->unitsPerEm);
}

namespace {

// A glyph's advance in whole 1/64 steps at the face's em and stretch, cut down.
std::int64_t advanceSteps(const SizedFace& face, std::uint16_t fontUnits) {
  // The 100 cancels the percent in stretch. Dividing once, at the end, cuts each advance down only
  // once: 1139 units of 2048 at em 10 and stretch 100 are 355.9 steps, kept as 355.
  const std::int64_t divisor = std::int64_t(face.table->unitsPerEm) * 100;
  const std::int64_t scale = std::int64_t(face.em) * std::int64_t(step) * face.stretch;
  return fontUnits * scale / divisor;
}

// The binary search needs characterMap sorted by ascending character. It lands on the first entry
// not below the one sought, hence the test for the end and for equality.
const CharacterAdvance* mapped(const FaceTable& table, char32_t character) {
  const CharacterAdvance* end = table.characterMap + table.characterCount;
  const CharacterAdvance* found =
      std::lower_bound(table.characterMap, end, character,
                       [](const CharacterAdvance& a, char32_t c) { return a.character < c; });
  return found != end && found->character == character ? found : nullptr;
}

std::uint16_t fontUnitsOf(const FaceTable& table, char32_t character) {
  const CharacterAdvance* found = mapped(table, character);
  return found != nullptr ? found->advance : table.missingAdvance;
}

}  // namespace

double advanceOf(const SizedFace& face, std::string_view bytes) {
  std::int64_t steps = 0;
  // The byte is unsigned so that codes from 128 up index the table's upper half. Whole steps are
  // summed, so no rounding error builds up over a long text.
  for (unsigned char byte : bytes) steps += advanceSteps(face, face.table->advances[byte]);
  return double(steps) / step;
}

bool faceHasCharacter(const FaceTable& table, char32_t character) {
  return mapped(table, character) != nullptr;
}

FaceId faceShowing(FaceId face, char32_t character) {
  // The sign is swapped only when the given face lacks it and the dimension face has it; otherwise
  // the face stays, even if that shows the missing glyph.
  const bool dimensionSign = character == U'\u2300' || character == U'\u25A1';  // ⌀ □
  if (!dimensionSign || faceHasCharacter(faceTable(face), character) ||
      !faceHasCharacter(faceTable(FaceId::Dimension), character))
    return face;
  return FaceId::Dimension;
}

// Each character is cut down before summing, so the total equals the sum of characterAdvanceOf
// over the same characters.
double advanceOfCharacters(const SizedFace& face, std::u32string_view characters) {
  std::int64_t steps = 0;
  for (char32_t c : characters) steps += advanceSteps(face, fontUnitsOf(*face.table, c));
  return double(steps) / step;
}

double characterAdvanceOf(const SizedFace& face, char32_t character) {
  return double(advanceSteps(face, fontUnitsOf(*face.table, character))) / step;
}

Extent textExtentOf(const SizedFace& face, std::string_view bytes) {
  // Without this an empty text would still get the height of a line.
  if (bytes.empty()) return {};
  // Ascent and descent are added before rounding up: 9.25 and 2.5 give 12, where rounding each
  // would give 13.
  return {int(std::ceil(advanceOf(face, bytes))), int(std::ceil(ascentOf(face) + descentOf(face)))};
}
