// A shape found near a click: its slot and an end number or a direction.
#pragma once

#include <cstdint>

struct PickCandidate {
  std::int16_t slot = 0;
  std::int16_t value = 0;
};

inline constexpr int pickListCapacity = 50;
