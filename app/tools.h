// The eight dimensioning tools in palette order: LineUp, AbsLineUp, Angle, Arrow, Length,
// Hand, Delete and the one-gesture tool "Hitra kota", which is selected at start.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "app/tool.h"

std::vector<std::unique_ptr<TTool>> makeTools(ToolContext& context);

// The palette row of the tool selected when the program starts.
inline constexpr std::size_t startToolRow = 7;
