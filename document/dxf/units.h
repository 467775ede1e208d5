// The conversion rules between a DXF drawing (millimetres, y up from the sheet's bottom edge,
// degrees, text heights as cap heights on the baseline) and the sheet's own numbers (units of
// 0.01 mm, y down from the top edge, tenths of a degree, texts as em cells on their
// bottom-left corner), in both directions, so that a drawing written and read again keeps its
// numbers.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/point.h"

// The sheet units per millimetre, and the y of the DXF origin: the bottom of a 297 mm sheet.
inline constexpr double unitsPerMillimetre = 100.0;
inline constexpr double dxfOriginYUnits = 29700.0;

// The sheet's drawing area: extents inside it are kept where they are.
inline constexpr std::int32_t sheetMaxX = 18499;
inline constexpr std::int32_t sheetEndY = 24975;  // exclusive

// The text font's metrics (Liberation Sans), in font units of its em.
inline constexpr double fontEm = 2048.0;
inline constexpr double fontDescent = 434.0;
inline constexpr double fontCapHeight = 1409.0;

// A point in rounded units before narrowing to 16 bits, for range tests and extents.
struct UnitPoint {
  std::int32_t x = 0;
  std::int32_t y = 0;
  friend bool operator==(UnitPoint, UnitPoint) = default;
};

// Half away from zero, in 32 bits; values beyond ±1e9 units (10 km) are held at ±1e9 so
// that sums and differences of them never wrap, and NaN counts as +1e9.
std::int32_t roundToUnits(double value);
bool fitsInt16(std::int32_t value);

// Millimetres per drawing unit for a $INSUNITS code; unitless and unknown codes are
// millimetres.
double millimetresPerDrawingUnit(int insunits);

// DXF millimetres to unrounded sheet units, and rounded once.
double unitsFromDxfX(double xMm);
double unitsFromDxfY(double yMm);
std::int32_t sheetX(double xMm);
std::int32_t sheetY(double yMm);
std::int32_t sheetLength(double mm);
// Sheet units back to DXF millimetres.
double dxfX(std::int32_t x);
double dxfY(std::int32_t y);
double dxfLength(std::int32_t length);

// DXF degrees (counter-clockwise with y up, the same sense on the sheet) to 0..3599 tenths,
// and back.
std::int16_t arcAngleTenths(double degrees);
double dxfArcDegrees(std::int16_t tenths);
// A text's rotation in whole degrees 0..359.
std::int16_t textRotationDegrees(double degrees);

// A text's size (its em in tenths of a millimetre) from a DXF height (the cap height in
// mm), before narrowing; and the DXF height of a size.
std::int32_t textSizeFromHeight(double capHeightMm);
double dxfTextHeight(std::int16_t size);
// In sheet units for a rounded size: the em, the descent below the baseline, the cap
// height above it.
double textEmUnits(std::int16_t size);
double textDescentUnits(std::int16_t size);
double textCapHeightUnits(std::int16_t size);
// The advance width of a code-page 1250 text at a size, in sheet units.
double textWidthUnits(std::string_view cp1250, std::int16_t size);

// The anchor (bottom-left corner of the cell, below the descenders) of a text whose
// baseline starts at (x, y) in unrounded sheet units, and the way back.
UnitPoint anchorFromBaseline(double x, double y, std::int16_t size, std::int16_t rotation);
void baselineFromAnchor(Point anchor, std::int16_t size, std::int16_t rotation, double& x,
                        double& y);

// Where a text's baseline starts, in unrounded sheet units, for a DXF TEXT justification:
// horizontal 0 left, 1 centre, 2 right, 3 aligned, 4 middle, 5 fit; vertical 0 baseline,
// 1 bottom, 2 middle, 3 top. (px, py) is the justification point in sheet units; aligned
// and fit take the midpoint of the two alignment points as their centre on the baseline.
struct TextJustification {
  int horizontal = 0;
  int vertical = 0;
};
void baselineStart(TextJustification justification, double px, double py, double width,
                   std::int16_t size, std::int16_t rotation, double& x, double& y);

// What a linetype name draws: the centre/dash-dot and hidden/dashed families, else solid.
enum class LinetypeFamily { Solid, DashDot, Dashed };
LinetypeFamily linetypeFamily(std::string_view name);
