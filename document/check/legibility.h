// The legibility half of the teacher's check: numbers written over the drawing's lines or
// over other numbers, and dimension lines that cross, all in the pupil's own table.
#pragma once

#include <cstdint>
#include <vector>

#include "document/check/checked_table.h"
#include "document/check/comparison.h"

// One finding per problem, in the order of the pupil's slots: for each dimension its
// number on a figure (the first figure it covers), then its number on each later number,
// then its line crossing each later dimension line. Numbers, marks and counts are left to
// the caller.
std::vector<CheckFinding> legibilityFindings(const CheckedTable& pupil, std::int16_t dimTextHeight);
