// The drawing table's count of occupied slots. Every shape constructor takes its slot
// number from it and advances it; the table owns and assigns it otherwise.
#pragma once

#include <cstdint>

std::int16_t& tableCount();
