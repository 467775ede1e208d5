// The seven dimensioning tools in palette order: LineUp, AbsLineUp, Angle, Arrow, Length,
// Hand, Delete.
#pragma once

#include <memory>
#include <vector>

#include "app/tool.h"

std::vector<std::unique_ptr<TTool>> makeTools(ToolContext& context);
