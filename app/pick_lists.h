// The candidate lists of the LineUp and Arrow tools. The first list is one list for both
// tools: an Arrow pick writes its first entry, which a LineUp first click still pending
// then reads at its second click.
#pragma once

#include <array>

#include "document/pick_candidate.h"

using PickList = std::array<PickCandidate, pickListCapacity>;
