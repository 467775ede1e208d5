// The drawing table's count of occupied slots, from which every shape takes its slot number.
#include "shapes/table_count.h"

std::int16_t& tableCount() {
  static std::int16_t count = 0;
  return count;
}
