// The legibility half of the teacher's check: numbers written over the drawing's lines or
// over other numbers, and dimension lines that cross, in one table.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "document/check/checked_table.h"
#include "document/check/comparison.h"

// The three tests, for any table; the number's box as numberBox gives it.
bool numberCoversFigure(const DimensionUnderCheck& d, const CheckedFigure& figure,
                        std::int16_t dimTextHeight);
bool numbersOverlap(const DimensionUnderCheck& a, const DimensionUnderCheck& b,
                    std::int16_t dimTextHeight);
bool dimensionLinesCross(const DimensionUnderCheck& a, const DimensionUnderCheck& b);

// A problem as found, by places in the table: the dimension (its index in dimensions) and
// the other party (an index in figures for a number on a figure, in dimensions otherwise).
struct LegibilityProblemAt {
  LegibilityProblem problem = LegibilityProblem::None;
  std::size_t dimension = 0;
  std::size_t other = 0;
};
// Answers whether a problem is excused (the key has it too); an empty one excuses nothing.
using LegibilityExcuse = std::function<bool(const LegibilityProblemAt&)>;

// One finding per problem not excused, in the order of the table's slots: for each dimension
// its number on a figure (the first such figure), then its number on each later number, then
// its line crossing each later dimension line. The findings name the dimension as pupilSlot;
// numbers, marks and counts are left to the caller.
std::vector<CheckFinding> legibilityFindings(const CheckedTable& table, std::int16_t dimTextHeight,
                                             const LegibilityExcuse& excused = {});
