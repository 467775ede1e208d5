// Rounding, angle and geometry helpers, the two surface mappings, pixel conversions and
// the text helpers of the unit system.
#include "shapes/units.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>

#include "platform/recording_surface.h"
#include "shape_test_support.h"

namespace {

// Negative halves go away from zero too. Adding 0.5 and truncating would turn -1.5 into -1 instead
// of -2, so the sign has to be taken into account.
TEST(RoundToInt, RoundsHalfAwayFromZero) {
  const struct {
    double x;
    std::int16_t expected;
  } cases[] = {{2.5, 3},    {-2.5, -3}, {0.49, 0},     {-0.5, -1}, {0.5, 1},
               {1.4999, 1}, {-1.5, -2}, {-1.4999, -1}, {0.0, 0},   {18499.5, 18500}};
  for (const auto& c : cases) EXPECT_EQ(roundToInt(c.x), c.expected) << c.x;
}

// Outside the 16-bit range a double keeps the low 16 bits of its 32-bit value, as
// dimensioning files with far points were always written; beyond 32 bits and for NaN or
// infinity it gives 0.
TEST(SixteenBitNarrowing, IsDefinedForEveryDouble) {
  // Converting a double to an integer type that cannot hold it is undefined in C++, so the range
  // has to be tested before the cast. For example 35355 does not fit 16 bits and becomes 35355 -
  // 65536 = -30181.
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* name;
    double x;
    std::int16_t truncated, rounded;
  } cases[] = {
      {"in range", 1234.7, 1234, 1235},
      {"negative in range", -1234.7, -1234, -1235},
      {"largest", 32767.4, 32767, 32767},
      {"one past the largest", 32768.2, -32768, -32768},
      {"far angle radius", 35355.3, -30181, -30181},
      {"rounds past the largest", 32767.5, 32767, -32768},
      {"negative past the smallest", -32769.0, 32767, 32767},
      {"low bits of a large value", 65536.0 * 3 + 5.9, 5, 6},
      {"negative large value", -65536.0 * 3 - 5.9, -5, -6},
      {"just below 2^31", 2147483647.0, -1, -1},
      {"2^31", 2147483648.0, 0, 0},
      {"minus 2^31", -2147483648.0, 0, 0},
      {"rounds to 2^31", 2147483647.5, -1, 0},
      {"far beyond", 1e300, 0, 0},
      {"plus infinity", inf, 0, 0},
      {"minus infinity", -inf, 0, 0},
      {"not a number", nan, 0, 0},
  };
  for (const auto& c : cases) {
    // Rounding comes before the narrowing, so the two results can part at a limit: 32767.5
    // truncates to 32767 but rounds to 32768, which wraps to -32768. In the same way 2147483647.5
    // truncates to a value whose low bits give -1, but rounds out of the 32-bit range and gives 0.
    EXPECT_EQ(truncToInt16(c.x), c.truncated) << c.name;
    EXPECT_EQ(roundToInt(c.x), c.rounded) << c.name;
  }
}

TEST(AngleConversion, UsesTheDecimalConstant) {
  EXPECT_EQ(radiansToTenths(1.0), 573);
  EXPECT_EQ(radiansToTenths(-0.4636476), -266);
  // The ten-digit constant is part of the behaviour. Replacing it with 1800 divided by a
  // full-precision pi changes the result by more than EXPECT_DOUBLE_EQ allows.
  EXPECT_DOUBLE_EQ(tenthsToRadians(5729), 5729 / 572.9577951);
}

TEST(PointDistance, RoundsTheEuclideanDistance) {
  EXPECT_EQ(pointDistance(0, 0, 30, 40), 50);
  EXPECT_EQ(pointDistance(10, 10, 10, 10), 0);
  EXPECT_EQ(pointDistance(0, 0, 1, 1), 1);    // 1.414
  EXPECT_EQ(pointDistance(0, 0, 3, 3), 4);    // 4.243
  EXPECT_EQ(pointDistance(0, 0, 10, 5), 11);  // 11.18
}

TEST(PointDistance, DifferencesWrapInSixteenBits) {
  // 40000 does not fit a 16-bit difference and wraps to -25536.
  EXPECT_EQ(pointDistance(-20000, 0, 20000, 0), 25536);
}

// Since y grows downwards, clockwise of a direction to the right means below it, and the point at
// y 30 is positive. Exchanging the two ends of the line would flip the sign.
TEST(SignedLineDistance, IsPositiveClockwiseOfTheDirection) {
  EXPECT_EQ(signedLineDistance(50, 30, 0, 0, 100, 0), 30);
  EXPECT_EQ(signedLineDistance(50, -30, 0, 0, 100, 0), -30);
  // Running down the sheet, clockwise is to the left.
  EXPECT_EQ(signedLineDistance(30, 50, 0, 0, 0, 100), -30);
  EXPECT_EQ(signedLineDistance(-30, 50, 0, 0, 0, 100), 30);
  // Off the segment, the infinite line still counts.
  EXPECT_EQ(signedLineDistance(500, 7, 0, 0, 100, 0), 7);
}

// Coincident ends have no direction and a length of 0 to divide by, so the distance to the point
// itself is returned. It has no side and is positive for both opposite points.
TEST(SignedLineDistance, CoincidentEndsGiveThePlainDistance) {
  EXPECT_EQ(signedLineDistance(30, 40, 0, 0, 0, 0), 50);
  EXPECT_EQ(signedLineDistance(-30, -40, 0, 0, 0, 0), 50);
  EXPECT_EQ(signedLineDistance(0, 0, 0, 0, 0, 0), 0);
}

TEST(NearerEndDistance, TakesTheCloserEnd) {
  EXPECT_EQ(nearerEndDistance(0, 10, 0, 0, 100, 0), 10);
  EXPECT_EQ(nearerEndDistance(100, 20, 0, 0, 100, 0), 20);
}

// Angles are in tenths of a degree and run counterclockwise as seen on the sheet, so a point
// above, with smaller y, lies at 900. Two equal points give 2700, the same as straight down.
TEST(DirectionAngle, FromOneHundredOneHundred) {
  const struct {
    std::int16_t bx, by, expected;
  } cases[] = {{200, 100, 0}, {100, 0, 900}, {0, 100, 1800}, {100, 200, 2700}, {100, 100, 2700},
               {200, 0, 450}, {0, 0, 1350},  {0, 200, 2250}, {200, 200, 3150}};
  for (const auto& c : cases)
    EXPECT_EQ(directionAngle(100, 100, c.bx, c.by), c.expected) << c.bx << "," << c.by;
}

TEST(DirectionAngle, NeverReachesThirtySixHundred) {
  // Just below the x axis to the right: a direction close to, but below, 3600.
  EXPECT_EQ(directionAngle(0, 0, 1000, 1), 3599);
  EXPECT_EQ(directionAngle(0, 0, 10000, 1), 0);  // 0.06 tenths rounds to 0
}

TEST(AngleInRange, IncludesBothEndsAndWrapsThroughZero) {
  // A start greater than the end means the range passes through zero: 3000 to 600 holds 0 but not
  // 1800.
  EXPECT_TRUE(angleInRange(0, 3000, 600));
  EXPECT_FALSE(angleInRange(1800, 3000, 600));
  EXPECT_TRUE(angleInRange(600, 300, 600));
  EXPECT_TRUE(angleInRange(300, 300, 600));
  EXPECT_FALSE(angleInRange(601, 300, 600));
  // Equal ends stand for the full circle, not for a single direction, so any angle is inside.
  EXPECT_TRUE(angleInRange(1234, 500, 500));
  EXPECT_TRUE(angleInRange(3000, 3000, 600));
  EXPECT_FALSE(angleInRange(2999, 3000, 600));
}

// A direction and its opposite share a slope, as 450 and 2250 both give -450. Results run from
// -900 to 899. Straight up and straight down both give -900, and one tenth further, at 2701, the
// slope jumps to 899.
TEST(ScreenSlopeTenths, FoldsDirectionsToSlopes) {
  const struct {
    std::int16_t a, expected;
  } cases[] = {{0, 0},       {450, -450},  {900, -900}, {1350, 450}, {1800, 0},
               {2250, -450}, {2700, -900}, {3150, 450}, {2701, 899}};
  for (const auto& c : cases) EXPECT_EQ(screenSlopeTenths(c.a), c.expected) << c.a;
}

// Side 1 is the right half and side 2 the left. Each border belongs to one side only: straight up,
// 900, counts as left and straight down, 2700, as right.
TEST(DirectionSide, SplitsAtUpAndDown) {
  const struct {
    std::int16_t a;
    int expected;
  } cases[] = {{0, 1}, {899, 1}, {900, 2}, {1800, 2}, {2699, 2}, {2700, 1}, {3599, 1}};
  for (const auto& c : cases) EXPECT_EQ(directionSide(c.a), c.expected) << c.a;
}

class MappingTest : public CanvasTest {};

TEST_F(MappingTest, ScreenMappingFillsTheCanvasWidthOnBothAxes) {
  RecordingSurface dc;
  // The result is the mapping mode that was set before, so a caller can put it back. That is why
  // the second call returns Anisotropic.
  EXPECT_EQ(setScreenMapping(dc, layout.canvasScale), MapMode::Text);
  EXPECT_EQ(dc.transcript(),
            "setMapMode 8\n"
            "setWindowOrg 0 0\n"
            "setWindowExt 18500 18500\n"
            "setViewportOrg 0 0\n"
            "setViewportExt 740 740\n");
  EXPECT_EQ(setScreenMapping(dc, layout.canvasScale), MapMode::Anisotropic);
}

TEST_F(MappingTest, PrinterMappingPrintsAnInchPer2560Units) {
  RecordingSurface dc;
  // The two resolutions differ on purpose: each axis must take its own, so that 2560 units make
  // one inch in both directions and a square stays square on paper.
  dc.setDeviceCaps(DeviceCap::LogPixelsX, 300);
  dc.setDeviceCaps(DeviceCap::LogPixelsY, 600);
  EXPECT_EQ(setPrinterMapping(dc), MapMode::Text);
  EXPECT_EQ(dc.transcript(),
            "setMapMode 8\n"
            "setWindowExt 2560 2560\n"
            "setViewportExt 300 600\n"
            "setWindowOrg 0 0\n"
            "setViewportOrg 176 0\n");
}

TEST_F(MappingTest, PixelConversionsRoundBothWays) {
  EXPECT_EQ(pixelsToUnits(layout.canvasScale, 37), 925);
  EXPECT_EQ(unitsToPixels(layout.canvasScale, 925), 37);
  EXPECT_EQ(pixelsToUnits(layout.canvasScale, 400), 10000);
  EXPECT_EQ(unitsToPixels(layout.canvasScale, 12), 0);  // 0.48
  EXPECT_EQ(unitsToPixels(layout.canvasScale, 13), 1);  // 0.52
  // Negative values round away from zero like positive ones: -13 / 25 = -0.52 gives -1.
  EXPECT_EQ(unitsToPixels(layout.canvasScale, -13), -1);
}

TEST_F(MappingTest, GridSnapReturnsTheCoordinateOrOneNearerZero) {
  // A step of 7 shares no factor with the 25 units of a pixel, so the loop meets every position
  // within a pixel on both sides of zero.
  for (int c = -2000; c < 18500; c += 7) {
    const std::int16_t snapped = snapToPixelGrid(layout.canvasScale, std::int16_t(c));
    if (c >= 0) {
      EXPECT_TRUE(snapped == c || snapped == c - 1) << c << " -> " << snapped;
    } else {
      EXPECT_TRUE(snapped == c || snapped == c + 1) << c << " -> " << snapped;
    }
  }
}

// This case uses the plain layout fixture, where no canvas size has been set. There is no grid to
// snap to, and both signs must come back unchanged.
TEST_F(LayoutTest, GridSnapWithoutCanvasLeavesTheCoordinate) {
  EXPECT_EQ(snapToPixelGrid(layout.canvasScale, 2420), 2420);
  EXPECT_EQ(snapToPixelGrid(layout.canvasScale, -580), -580);
}

TEST(TrimTrailingSpace, RemovesOnlyAsciiWhiteSpace) {
  // The text is shortened in place and the new length returned, so the tests need writable arrays
  // rather than string literals.
  char text[] = "Risba 1 \t\r\n\v\f";
  EXPECT_EQ(trimTrailingSpace(text), 7);
  EXPECT_STREQ(text, "Risba 1");
  char empty[] = "";
  EXPECT_EQ(trimTrailingSpace(empty), 0);
  char blank[] = "   ";
  EXPECT_EQ(trimTrailingSpace(blank), 0);
  EXPECT_STREQ(blank, "");
  // Where char is signed this byte is negative, and the character functions of the C library must
  // not be given it as it is. It has to count as an ordinary character.
  char highByte[] = "ab\xA0";  // a no-break space of the code page is not white space
  EXPECT_EQ(trimTrailingSpace(highByte), 3);
}

TEST(TrimLeadingSpace, MovesTheRestToTheFront) {
  char text[] = " \t L 10 20";
  // The remaining characters and the terminator move within the same buffer, so source and target
  // overlap. The result is the new length, 7 for the text without its three leading characters.
  EXPECT_EQ(trimLeadingSpace(text), 7);
  EXPECT_STREQ(text, "L 10 20");
  char none[] = "L 1";
  EXPECT_EQ(trimLeadingSpace(none), 3);
  EXPECT_STREQ(none, "L 1");
  char blank[] = " \n";
  EXPECT_EQ(trimLeadingSpace(blank), 0);
  EXPECT_STREQ(blank, "");
  char empty[] = "";
  EXPECT_EQ(trimLeadingSpace(empty), 0);
  char highByte[] = "\xA0x";
  EXPECT_EQ(trimLeadingSpace(highByte), 2);
}

TEST(CopyBounded, CutsAndZeroFills) {
  char longer[6];
  std::memset(longer, 'x', sizeof longer);
  // The last argument counts characters without the terminator, so the target needs one byte more:
  // 5 characters fill a buffer of 6. Filling it with x beforehand shows up any byte the call
  // leaves unwritten.
  copyBounded(longer, "abcdefgh", 5);
  EXPECT_EQ(std::string(longer, 6), std::string("abcde\0", 6));

  char shorter[6];
  std::memset(shorter, 'x', sizeof shorter);
  copyBounded(shorter, "ab", 5);
  // The length is given explicitly so that the zeros are compared as well. All four bytes after ab
  // must be cleared, not just the first.
  EXPECT_EQ(std::string(shorter, 6), std::string("ab\0\0\0\0", 6));
}

}  // namespace
