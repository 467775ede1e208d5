// The faces' vertical metrics, as the drawing surface places texts by them.
#include "document/dxf/write/output_units.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>

#include "document/dxf/units.h"
#include "document/text_font_widths.h"

namespace {

// Vertical metrics of a face in its own units: the drawing surface places a text by the
// bottom of its cell (descent below the baseline), a DXF text height is the cap height.
struct FaceMetrics {
  double em;
  double ascent;
  double descent;
  double capHeight;
};
constexpr FaceMetrics textFace{fontEm, 1854, fontDescent, fontCapHeight};
constexpr FaceMetrics dimensionFace{2048, 1542, 693, 1515};
constexpr double defaultEm = 400;  // a font of height 0: the usual dimension number

const FaceMetrics& metricsOf(const std::string& face) {
  return isDimensionFace(face) ? dimensionFace : textFace;
}

// A negative height is the em itself, a positive one the whole cell.
double emOf(const Font& font, const FaceMetrics& m) {
  const double em = font.height < 0 ? -font.height : font.height * m.em / (m.ascent + m.descent);
  return em == 0 ? defaultEm : em;
}

}  // namespace

double dxfXBetween(double x) { return x / unitsPerMillimetre; }
double dxfYBetween(double y) { return (dxfOriginYUnits - y) / unitsPerMillimetre; }

bool isDimensionFace(const std::string& face) {
  static const std::string name = "greekmathsymbols";
  return std::equal(face.begin(), face.end(), name.begin(), name.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

DxfTextPlacement dxfTextFromCell(double x, double y, const Font& font) {
  const FaceMetrics& m = metricsOf(font.face);
  const double em = emOf(font, m);
  const double theta = font.escapement / 10.0 * std::numbers::pi / 180.0;
  // The baseline lies the descent above the cell's bottom, "above" as the text stands.
  const double d = em * m.descent / m.em;
  DxfTextPlacement t;
  t.x = dxfXBetween(x - d * std::sin(theta));
  t.y = dxfYBetween(y - d * std::cos(theta));
  t.height = em * m.capHeight / m.em / unitsPerMillimetre;
  t.rotation = font.escapement / 10.0;
  return t;
}

double dimensionNumberWidth(const std::string& bytes, double em) {
  // Advance widths of the dimension face: square, diameter, degree sign, digits and minus.
  double advance = 0.0;
  for (unsigned char c : bytes)
    advance += c == 127 ? 1418 : c == 102 ? 1368 : c == 176 ? 800 : 1162;
  return em * advance / dimensionFace.em;
}

DxfTextBox dxfTextBox(const std::string& bytes, const Font& font) {
  const FaceMetrics& m = metricsOf(font.face);
  const double em = emOf(font, m);
  DxfTextBox box;
  box.height = em * (m.ascent + m.descent) / m.em;
  if (isDimensionFace(font.face)) {
    box.width = dimensionNumberWidth(bytes, em);
  } else {
    long advance = 0;
    for (unsigned char c : bytes) advance += textFontAdvance(c);
    box.width = em * double(advance) / m.em;
  }
  return box;
}
