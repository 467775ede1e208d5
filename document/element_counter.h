// Receives the index of each element as the sheet is printed (the abort dialog shows it).
#pragma once

#include <cstdint>

class ElementCounter {
 public:
  virtual ~ElementCounter() = default;
  virtual void setElementNumber(std::uint16_t n) = 0;
};
