// THandTool: a press on a dimension line grabs it; it follows the pointer until the release.
#pragma once

#include "app/tool.h"

class THandTool : public TTool {
 public:
  explicit THandTool(ToolContext& context);
  void leftDown(Point p) override;
  void abandonGesture() override;
  void mouseMove(Point p) override;
  void leftUp() override;

  std::int16_t grabbedSlot = -1;
};
