// TArrowTool: a click near an end of a dimension line asks for a terminator and gives that
// end the one chosen.
#pragma once

#include "app/tool.h"

class TArrowTool : public TTool {
 public:
  explicit TArrowTool(ToolContext& context);
  void leftDown(Point p) override;
};
