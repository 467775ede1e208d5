// Reading a decimal number as the C library's %d scans one: white space, an optional sign and
// digits, with a magnitude that saturates far outside 16 bits so range checks still see it.
#pragma once

#include <cstddef>
#include <string_view>

struct DecimalRead {
  long long value = 0;  // 0 without digits
  std::size_t end = 0;  // just after the last digit
  bool hasDigits = false;
};

DecimalRead readDecimal(std::string_view text);
