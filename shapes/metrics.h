// The unit factor and the sheet's fixed measures in units; the metrics a drawing lays out
// its dimensions by are its LayoutContext.
#pragma once

#include <cstdint>

inline constexpr std::int16_t unitFactor = 10;
// The sheet's width in units; the canvas shows it whole across its width.
inline constexpr int sheetWidthUnits = 1850 * unitFactor;
// The distance of dimension numbers from their lines without a "/p:" option.
inline constexpr std::int16_t defaultTextGap = 5 * unitFactor;
