// TArrowTool: a click near an end of a dimension line asks for a terminator and gives that
// end the one chosen.
#pragma once

#include <cstdint>
#include <memory>

#include "app/pick_lists.h"
#include "app/tool.h"

class TArrowTool : public TTool {
 public:
  // firstPickList is the one the LineUp tool shares; a tool alone gets a list of its own.
  explicit TArrowTool(ToolContext& context,
                      std::shared_ptr<PickList> firstPickList = std::make_shared<PickList>());
  void leftDown(Point p) override;

  std::int16_t firstHits = 0;  // how often the last click's pick found a nearer end

 private:
  std::shared_ptr<PickList> firstPickList_;
};
