// TDeleteTool: a click near a dimension removes it.
#pragma once

#include "app/tool.h"

class TDeleteTool : public TTool {
 public:
  explicit TDeleteTool(ToolContext& context);
  void leftDown(Point p) override;
};
