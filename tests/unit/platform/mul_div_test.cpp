// mulDiv: 64-bit product, quotient rounded half away from zero, -1 for a zero divisor.
#include "platform/mul_div.h"

#include <gtest/gtest.h>

namespace {

struct MulDivCase {
  const char* name;
  int a, b, c;
  int expected;
};

TEST(MulDiv, RoundsHalfAwayFromZero) {
  // Worked values: 300 * 150 / 256 = 175.78 gives 176, and 5 * 1 / -2 = -2.5 gives -3, so the sign
  // of the quotient decides the rounding direction, not that of either factor. 65536 * 65536 is
  // 2^32, which a 32-bit product would lose before the division.
  const MulDivCase cases[] = {
      {"pixels to units on a 740-pixel canvas", 37, 18500, 740, 925},
      {"units to pixels on a 740-pixel canvas", 925, 740, 18500, 37},
      {"printer origin at 300 dpi", 300, 150, 256, 176},
      {"A4 drawing offset at 600 dpi", 600, 500, 256, 1172},
      {"exact quotient", 12, 10, 4, 30},
      {"half rounds up", 1, 1, 2, 1},
      {"below half rounds down", 1, 1, 3, 0},
      {"negative half rounds away from zero", -1, 1, 2, -1},
      {"negative one and a half", -3, 1, 2, -2},
      {"negative divisor", 5, 1, -2, -3},
      {"both negative", -5, -1, 2, 3},
      {"negative below half", -7, 1, 3, -2},
      {"product beyond 32 bits", 65536, 65536, 65536, 65536},
      {"large negative product", -100000, 30000, 60000, -50000},
      {"zero numerator", 0, 123, 7, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(mulDiv(c.a, c.b, c.c), c.expected) << c.name;
}

// The numerator makes no difference, not even 0 * 0. A caller can't tell this -1 from a true
// quotient, as -1 * 1 / 2 also gives -1.
TEST(MulDiv, ZeroDivisorGivesMinusOne) {
  EXPECT_EQ(mulDiv(5, 7, 0), -1);
  EXPECT_EQ(mulDiv(0, 0, 0), -1);
  EXPECT_EQ(mulDiv(-5, 7, 0), -1);
}

}  // namespace
