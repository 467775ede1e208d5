// The DXF conversion rules: rounding once per coordinate, the y flip, angle and rotation
// wrapping, the text size and anchor rules with their inverses, justifications and
// linetype names.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "document/dxf/units.h"

namespace {

// Pins the arithmetic between DXF millimetres, where y grows upwards, and sheet units of a
// hundredth of a millimetre, where y grows downwards from 297 mm. Tables of worked cases feed the
// forward functions, and loops send stored integers out through the inverse and back, so a value
// that was saved must come back unchanged. Positions stay in doubles until a single final
// rounding, and several cases fail if a step rounds earlier. Text cases build on the same units,
// with a size counted in tenths of a millimetre of em.
TEST(DxfUnits, CoordinatesAreRoundedOnceHalfAwayFromZero) {
  struct Case {
    double mm;
    std::int32_t x, y;
  } cases[] = {
      {0.0, 0, 29700},
      {12.125, 1213, 28488},    // 1212.5 -> 1213; 29700 - 1212.5 = 28487.5 -> 28488
      {-12.125, -1213, 30913},  // -1212.5 -> -1213; 30912.5 -> 30913
      {297.0, 29700, 0},
      {0.004, 0, 29700},                 // 0.4 of a unit rounds away
      {400.0, 40000, -10300},            // beyond 16 bits is still a number here
      {1e300, 1000000000, -1000000000},  // held at the limit, never wrapped
  };
  for (const Case& c : cases) {
    // y is rounded from the millimetres and not from the rounded x: at 12.125 mm, 29700 - 1213
    // would give 28487 instead of 28488.
    EXPECT_EQ(sheetX(c.mm), c.x) << c.mm;
    EXPECT_EQ(sheetY(c.mm), c.y) << c.mm;
  }
  EXPECT_EQ(sheetLength(2.5), 250);
  // NaN has no order against the limits, so its result is pinned too: it ends at the upper limit.
  EXPECT_EQ(roundToUnits(std::nan("")), 1000000000);
}

TEST(DxfUnits, SheetUnitsGoBackToTheSameMillimetres) {
  // Dividing by 100 is inexact in binary, so the way back depends on rounding. The list includes
  // both ends of the 16-bit range.
  for (std::int32_t v : {0, 1, -1, 1850, 18499, 24974, 29700, 32767, -32768}) {
    EXPECT_EQ(sheetX(dxfX(v)), v);
    EXPECT_EQ(sheetY(dxfY(v)), v);
    EXPECT_EQ(sheetLength(dxfLength(v)), v);
  }
  EXPECT_DOUBLE_EQ(dxfY(0), 297.0);
  EXPECT_DOUBLE_EQ(dxfX(12345), 123.45);
}

TEST(DxfUnits, RangeTestBeforeNarrowing) {
  EXPECT_TRUE(fitsInt16(32767));
  EXPECT_TRUE(fitsInt16(-32768));
  EXPECT_FALSE(fitsInt16(32768));
  EXPECT_FALSE(fitsInt16(-32769));
}

TEST(DxfUnits, DrawingUnitsToMillimetres) {
  EXPECT_DOUBLE_EQ(millimetresPerDrawingUnit(0), 1.0);   // unitless
  EXPECT_DOUBLE_EQ(millimetresPerDrawingUnit(1), 25.4);  // inches
  EXPECT_DOUBLE_EQ(millimetresPerDrawingUnit(4), 1.0);
  EXPECT_DOUBLE_EQ(millimetresPerDrawingUnit(5), 10.0);
  EXPECT_DOUBLE_EQ(millimetresPerDrawingUnit(6), 1000.0);
  // A code outside the table counts as millimetres, the same as unitless.
  EXPECT_DOUBLE_EQ(millimetresPerDrawingUnit(-7), 1.0);
}

// Rounding to tenths comes before wrapping. -45.25 becomes -452.5, then -453, then 3147; wrapping
// first would give 3147.5 and so 3148. Wrapping last also turns 359.96, rounded to 3600, into 0.
// Huge angles must be reduced in floating point, because 1e301 fits no integer type.
TEST(DxfUnits, ArcAnglesWrapIntoTenthsOfACircle) {
  struct Case {
    double degrees;
    std::int16_t tenths;
  } cases[] = {
      {0.0, 0},
      {90.0, 900},
      {360.0, 0},
      {-90.0, 2700},
      {45.25, 453},
      {-45.25, 3147},
      {359.96, 0},
      {-0.04, 0},
      {-0.05, 3599},
      {7200.5, 5},
      {1e300, std::int16_t(std::fmod(1e301, 3600.0))},
  };
  for (const Case& c : cases) EXPECT_EQ(arcAngleTenths(c.degrees), c.tenths) << c.degrees;
  // Runs through the whole range of stored angles, since a single tenth that drifts would change
  // an arc on saving and reopening.
  for (std::int16_t t = 0; t < 3600; ++t) ASSERT_EQ(arcAngleTenths(dxfArcDegrees(t)), t);
}

TEST(DxfUnits, TextRotationInWholeDegrees) {
  EXPECT_EQ(textRotationDegrees(0.0), 0);
  EXPECT_EQ(textRotationDegrees(90.4), 90);
  EXPECT_EQ(textRotationDegrees(90.5), 91);
  EXPECT_EQ(textRotationDegrees(359.6), 0);
  // -0.5 rounds away from zero to -1 and wraps to 359; wrapping first would give 359.5, then 360,
  // and so 0.
  EXPECT_EQ(textRotationDegrees(-0.5), 359);
  EXPECT_EQ(textRotationDegrees(-450.0), 270);
}

TEST(DxfUnits, TextSizeIsTheEmOfTheCapHeight) {
  // The capital height is 1409/2048 of the em, so 2.5 mm needs 2.5 * 20480 / 1409 = 36.34 tenths
  // of a millimetre.
  EXPECT_EQ(textSizeFromHeight(2.5), 36);  // 36.34
  EXPECT_EQ(textSizeFromHeight(3.5), 51);  // 50.87
  EXPECT_EQ(textSizeFromHeight(0.0), 0);
  EXPECT_DOUBLE_EQ(dxfTextHeight(36), 36 * 1409.0 / 20480.0);
  for (std::int16_t s = 1; s <= 2000; ++s) ASSERT_EQ(textSizeFromHeight(dxfTextHeight(s)), s);
}

TEST(DxfUnits, AnchorLiesTheDescentBelowTheBaseline) {
  // size 35: em 350 units, descent 350 * 434 / 2048 = 74.17 units
  EXPECT_EQ(anchorFromBaseline(1000.0, 2000.0, 35, 0), (UnitPoint{1000, 2074}));
  // Text turned up by 90 degrees has its descent pointing to the right, so the 74 units move from
  // y to x.
  EXPECT_EQ(anchorFromBaseline(1000.0, 2000.0, 35, 90), (UnitPoint{1074, 2000}));
  EXPECT_EQ(anchorFromBaseline(1000.0, 2000.0, 35, 180), (UnitPoint{1000, 1926}));
  // 2000.4 + 74.17 = 2074.57 gives 2075; rounding the two parts separately would give 2074.
  EXPECT_EQ(anchorFromBaseline(1000.4, 2000.4, 35, 0), (UnitPoint{1000, 2075}));  // one rounding
  for (std::int16_t size : {1, 25, 35, 50, 120})
    for (std::int16_t rotation : {0, 1, 30, 45, 90, 135, 200, 359}) {
      double x, y;
      // The baseline comes back as unrounded doubles, which lets the next call recover the integer
      // anchor at slanted rotations too.
      baselineFromAnchor(Point{1234, 5678}, size, rotation, x, y);
      ASSERT_EQ(anchorFromBaseline(x, y, size, rotation), (UnitPoint{1234, 5678}))
          << size << ' ' << rotation;
    }
}

TEST(DxfUnits, JustificationsFindTheBaselineStart) {
  const double w = 1000.0;
  const double cap = textCapHeightUnits(35);
  const double descent = textDescentUnits(35);
  // The two numbers in j are the horizontal and vertical justification codes of DXF. y grows
  // downwards here: a top anchor puts the baseline a capital height further down, at 5000 + cap,
  // and a bottom anchor puts it a descent higher. Turned up, the text runs towards smaller y, so a
  // right-justified one starts at 5000 + 1000.
  struct Case {
    const char* name;
    TextJustification j;
    std::int16_t rotation;
    double x, y;
  } cases[] = {
      {"left baseline", {0, 0}, 0, 5000, 5000},
      {"centre", {1, 0}, 0, 4500, 5000},
      {"right", {2, 0}, 0, 4000, 5000},
      {"aligned", {3, 0}, 0, 4500, 5000},
      {"middle", {4, 0}, 0, 4500, 5000 + cap / 2},
      {"fit", {5, 0}, 0, 4500, 5000},
      {"bottom left", {0, 1}, 0, 5000, 5000 - descent},
      {"middle left", {0, 2}, 0, 5000, 5000 + cap / 2},
      {"top right", {2, 3}, 0, 4000, 5000 + cap},
      {"right, turned up", {2, 0}, 90, 5000, 6000},
      {"top left, turned up", {0, 3}, 90, 5000 + cap, 5000},
  };
  for (const Case& c : cases) {
    double x, y;
    baselineStart(c.j, 5000.0, 5000.0, w, 35, c.rotation, x, y);
    EXPECT_NEAR(x, c.x, 1e-9) << c.name;
    EXPECT_NEAR(y, c.y, 1e-9) << c.name;
  }
}

TEST(DxfUnits, TextWidthFromTheFontsAdvances) {
  // "A" 1366, "l" 455, "č" (0xE8) 1024, space 569 font units of the 2048 em
  EXPECT_DOUBLE_EQ(textWidthUnits("A", 35), 350.0 * 1366 / 2048);
  // The text is in single bytes of code page 1250. The advances add up to 3414 font units, giving
  // 350 * 3414 / 2048 = 583.4 sheet units, unrounded.
  EXPECT_DOUBLE_EQ(textWidthUnits("Al \xE8", 35), 350.0 * (1366 + 455 + 569 + 1024) / 2048);
  EXPECT_DOUBLE_EQ(textWidthUnits("", 35), 0.0);
}

TEST(DxfUnits, LinetypeNamesByFamily) {
  struct Case {
    const char* name;
    LinetypeFamily family;
  } cases[] = {
      {"CENTER", LinetypeFamily::DashDot},
      {"center2", LinetypeFamily::DashDot},
      {"CENTERX2", LinetypeFamily::DashDot},
      {"DASHDOT", LinetypeFamily::DashDot},
      {"DASHDOTX2", LinetypeFamily::DashDot},
      {"PHANTOM", LinetypeFamily::DashDot},
      {"ACAD_ISO04W100", LinetypeFamily::DashDot},
      {"ACAD_ISO09W100", LinetypeFamily::DashDot},
      {"ACAD_ISO10W100", LinetypeFamily::DashDot},
      {"HIDDEN", LinetypeFamily::Dashed},
      {"HIDDEN2", LinetypeFamily::Dashed},
      {"DASHED", LinetypeFamily::Dashed},
      {"dashedx2", LinetypeFamily::Dashed},
      {"ACAD_ISO02W100", LinetypeFamily::Dashed},
      {"ACAD_ISO03W100", LinetypeFamily::Dashed},
      {"CONTINUOUS", LinetypeFamily::Solid},
      {"ACAD_ISO01W100", LinetypeFamily::Solid},
      {"ACAD_ISO4W100", LinetypeFamily::Solid},
      {"DOT", LinetypeFamily::Solid},
      {"", LinetypeFamily::Solid},
  };
  // Case is ignored but spelling is not: ACAD_ISO04W100 is dash-dot, while ACAD_ISO4W100 without
  // the zero falls back to solid, as do DOT and the empty name.
  for (const Case& c : cases) EXPECT_EQ(linetypeFamily(c.name), c.family) << c.name;
}

}  // namespace
