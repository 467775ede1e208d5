// Integer scaling with round-to-nearest, as used by the mappings and pixel conversions.
#include "platform/mul_div.h"

#include <cstdint>
#include <cstdlib>

int mulDiv(int a, int b, int c) {
  if (c == 0) return -1;
  const std::int64_t product = std::int64_t(a) * b;
  const std::int64_t magnitude =
      (std::llabs(product) + std::llabs(std::int64_t(c)) / 2) / std::llabs(std::int64_t(c));
  const bool negative = (product < 0) != (c < 0);
  return int(negative ? -magnitude : magnitude);
}
