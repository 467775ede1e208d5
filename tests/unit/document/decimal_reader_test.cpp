// The decimal reader the drawing file and the date share: the %d scan and its saturation.
#include "document/decimal_reader.h"

#include <gtest/gtest.h>

namespace {

TEST(DecimalReaderTest, ReadsAsTheCLibraryScansADecimal) {
  const struct {
    const char* text;
    long long value;
    std::size_t end;
    bool hasDigits;
  } cases[] = {
      {" \t\n\v\f\r-42 7", -42, 9, true},
      {"+17x", 17, 3, true},
      {"65537", 65537, 5, true},  // beyond 16 bits: range checks still see it
      {"-", 0, 1, false},
      {"  x1", 0, 2, false},
      {"", 0, 0, false},
      {"- 5", 0, 1, false},  // no white space between sign and digits
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DecimalRead read = readDecimal(c.text);
    EXPECT_EQ(read.value, c.value);
    EXPECT_EQ(read.end, c.end);
    EXPECT_EQ(read.hasDigits, c.hasDigits);
  }
}

TEST(DecimalReaderTest, HugeNumbersSaturateWithoutOverflow) {
  const DecimalRead read = readDecimal("-99999999999999999999999999");
  EXPECT_TRUE(read.hasDigits);
  EXPECT_EQ(read.end, 27u);
  EXPECT_LT(read.value, -1000000000000LL);  // far outside 16 bits, still negative
  EXPECT_GT(read.value, -100000000000000LL);
}

}  // namespace
