// The DXF conversion rules: units and the y flip, angles, text sizes and anchors, text
// justifications and linetype names, each direction a plain function.
#include "document/dxf/units.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

#include "document/text_font_widths.h"
#include "shapes/units.h"

namespace {

// Conversions here run both ways between DXF millimetres and the sheet's whole units, whose y axis
// points down. Values going to the sheet pass through roundToUnits, which keeps them within this
// limit, while the functions going back to DXF return unrounded doubles. The text functions build
// on one another: the em follows from the size, descent and cap height are fractions of the em,
// and the anchor and justification functions shift points by those measures along the rotated
// text. Linetype names are sorted into families by prefix or ISO number.
constexpr double unitLimit = 1e9;

// Halves move away from zero on both sides: 2.5 gives 3 and -2.5 gives -3.
double roundHalfAway(double v) { return v >= 0 ? std::trunc(v + 0.5) : std::trunc(v - 0.5); }

// A rounded whole number taken modulo m into 0..m-1.
std::int16_t wrapped(double whole, double m) {
  // fmod keeps the sign of its first argument, hence the correction: -450 modulo 3600 becomes
  // 3150.
  double r = std::fmod(whole, m);
  if (r < 0) r += m;
  return truncToInt16(r);  // a NaN of a damaged file gives 0
}

double radians(std::int16_t degrees) { return degrees * std::numbers::pi / 180.0; }

std::string upper(std::string_view name) {
  std::string s(name);
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return char(std::toupper(c)); });
  return s;
}

// With position 0, rfind can match only at the start and does not search the rest of the string.
bool startsWith(const std::string& s, std::string_view prefix) { return s.rfind(prefix, 0) == 0; }

// The number nn of an ACAD_ISOnnW100 name, or -1.
int isoLinetypeNumber(const std::string& name) {
  // The length check comes first so that the fixed positions below exist. "ACAD_ISO04W100" has 14
  // characters and gives 4; the name must already be in upper case.
  if (name.size() != 14 || !startsWith(name, "ACAD_ISO") || name.substr(10) != "W100") return -1;
  if (!std::isdigit(static_cast<unsigned char>(name[8])) ||
      !std::isdigit(static_cast<unsigned char>(name[9])))
    return -1;
  return (name[8] - '0') * 10 + (name[9] - '0');
}

}  // namespace

std::int32_t roundToUnits(double value) {
  // clamp lets a NaN through, and converting one to an integer is undefined, so it becomes the
  // limit. Infinities are clamped to the limit of their sign.
  if (std::isnan(value)) return std::int32_t(unitLimit);
  return std::int32_t(roundHalfAway(std::clamp(value, -unitLimit, unitLimit)));
}

bool fitsInt16(std::int32_t value) { return value >= INT16_MIN && value <= INT16_MAX; }

double millimetresPerDrawingUnit(int insunits) {
  switch (insunits) {
    case 1: return 25.4;    // inches
    case 2: return 304.8;   // feet
    case 5: return 10.0;    // centimetres
    case 6: return 1000.0;  // metres
    case 10: return 914.4;  // yards
    case 13: return 0.001;  // micrometres
    case 14: return 100.0;  // decimetres
    default: return 1.0;    // unitless, millimetres and the rest
  }
}

double unitsFromDxfX(double xMm) { return unitsPerMillimetre * xMm; }
// The y axis is flipped about dxfOriginYUnits, so a larger DXF y gives a smaller sheet y; dxfY
// undoes it. Lengths carry no origin and are only scaled.
double unitsFromDxfY(double yMm) { return dxfOriginYUnits - unitsPerMillimetre * yMm; }
std::int32_t sheetX(double xMm) { return roundToUnits(unitsFromDxfX(xMm)); }
std::int32_t sheetY(double yMm) { return roundToUnits(unitsFromDxfY(yMm)); }
std::int32_t sheetLength(double mm) { return roundToUnits(unitsPerMillimetre * mm); }

double dxfX(std::int32_t x) { return x / unitsPerMillimetre; }
double dxfY(std::int32_t y) { return (dxfOriginYUnits - y) / unitsPerMillimetre; }
double dxfLength(std::int32_t length) { return length / unitsPerMillimetre; }

std::int16_t arcAngleTenths(double degrees) {
  // Rounding comes before wrapping so that the result stays below 3600: 359.96 degrees becomes
  // 3600 tenths and then 0.
  return wrapped(roundHalfAway(10.0 * degrees), 3600.0);
}
double dxfArcDegrees(std::int16_t tenths) { return tenths / 10.0; }
std::int16_t textRotationDegrees(double degrees) { return wrapped(roundHalfAway(degrees), 360.0); }

std::int32_t textSizeFromHeight(double capHeightMm) {
  // A text size counts tenths of a millimetre of the em, while DXF gives the height of capitals,
  // so the height is scaled up by em over cap height. The result stays 32-bit, so a size too large
  // for int16 is not cut here.
  return roundToUnits(10.0 * capHeightMm * fontEm / fontCapHeight);
}
double dxfTextHeight(std::int16_t size) { return size * fontCapHeight / (10.0 * fontEm); }

double textEmUnits(std::int16_t size) { return 10.0 * size; }
double textDescentUnits(std::int16_t size) { return 10.0 * size * fontDescent / fontEm; }
double textCapHeightUnits(std::int16_t size) { return 10.0 * size * fontCapHeight / fontEm; }

double textWidthUnits(std::string_view cp1250, std::int16_t size) {
  long advance = 0;
  // The cast keeps bytes from 0x80 up from becoming negative where char is signed.
  for (char c : cp1250) advance += textFontAdvance(static_cast<unsigned char>(c));
  return textEmUnits(size) * double(advance) / fontEm;
}

UnitPoint anchorFromBaseline(double x, double y, std::int16_t size, std::int16_t rotation) {
  // The anchor lies one descent below the baseline, at right angles to the text: at rotation 0 it
  // is (x, y + d), at 90 degrees (x + d, y).
  const double d = textDescentUnits(size);
  const double a = radians(rotation);
  return {roundToUnits(x + d * std::sin(a)), roundToUnits(y + d * std::cos(a))};
}

void baselineFromAnchor(Point anchor, std::int16_t size, std::int16_t rotation, double& x,
                        double& y) {
  // Reverses anchorFromBaseline but does not round.
  const double d = textDescentUnits(size);
  const double a = radians(rotation);
  x = anchor.x - d * std::sin(a);
  y = anchor.y - d * std::cos(a);
}

void baselineStart(TextJustification j, double px, double py, double width, std::int16_t size,
                   std::int16_t rotation, double& x, double& y) {
  // along: from the baseline start to the point, along the text; above: the point's height
  // over the baseline.
  double along = 0.0;
  // A centred point lies half the width along the text, a right-aligned one the full width; with
  // other values the point is already at the start.
  if (j.horizontal == 1 || j.horizontal == 3 || j.horizontal == 4 || j.horizontal == 5)
    along = width / 2.0;
  else if (j.horizontal == 2)
    along = width;
  double above = 0.0;
  if (j.horizontal == 4 && j.vertical == 0) above = textCapHeightUnits(size) / 2.0;
  // Horizontal 3 and 5 ignore the vertical setting. For the rest, a nonzero vertical replaces the
  // value above; bottom is negative because the point lies below the baseline.
  if (j.horizontal != 3 && j.horizontal != 5) {
    if (j.vertical == 1) above = -textDescentUnits(size);
    if (j.vertical == 2) above = textCapHeightUnits(size) / 2.0;
    if (j.vertical == 3) above = textCapHeightUnits(size);
  }
  // On the sheet (y down) the text runs along (cos, -sin) and up is (-sin, -cos).
  const double a = radians(rotation);
  // At rotation 0, a right and top justified point with width 100 and cap height 30 gives (px -
  // 100, py + 30).
  x = px - along * std::cos(a) + above * std::sin(a);
  y = py + along * std::sin(a) + above * std::cos(a);
}

LinetypeFamily linetypeFamily(std::string_view name) {
  const std::string n = upper(name);
  // Prefixes also catch scaled variants such as "CENTER2" or "DASHDOTX2".
  for (std::string_view p : {"CENTER", "DASHDOT", "DIVIDE", "PHANTOM", "BORDER"})
    if (startsWith(n, p)) return LinetypeFamily::DashDot;
  for (std::string_view p : {"HIDDEN", "DASHED"})
    if (startsWith(n, p)) return LinetypeFamily::Dashed;
  const int iso = isoLinetypeNumber(n);
  // A name that is not an ISO one gives -1, misses both ranges and ends as Solid.
  if (iso == 2 || iso == 3) return LinetypeFamily::Dashed;
  if (iso >= 4 && iso <= 15) return LinetypeFamily::DashDot;
  return LinetypeFamily::Solid;
}
