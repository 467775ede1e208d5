// The files a teacher's check with an output folder writes: a marked-up sheet for each pupil,
// summary.csv and the class overview.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "export/export_options.h"

// The class overview's file name in the output folder.
inline constexpr const char* classOverviewName = "pregled.pdf";

std::filesystem::path checkSheetPath(const CheckCommand& command, const std::string& pupil);
std::filesystem::path checkSummaryPath(const CheckCommand& command);
std::filesystem::path checkOverviewPath(const CheckCommand& command);
// All of them, the sheets first in the pupils' order.
std::vector<std::filesystem::path> checkOutputs(const CheckCommand& command);
