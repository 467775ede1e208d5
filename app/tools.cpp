// Makes the eight dimensioning tools in palette order, all working in one context, the
// LineUp and Arrow tools on one first pick list.
#include "app/tools.h"

#include "app/tools/abs_line_up_tool.h"
#include "app/tools/angle_tool.h"
#include "app/tools/arrow_tool.h"
#include "app/tools/delete_tool.h"
#include "app/tools/hand_tool.h"
#include "app/tools/length_tool.h"
#include "app/tools/line_up_tool.h"
#include "app/tools/quick_dimension_tool.h"

std::vector<std::unique_ptr<TTool>> makeTools(ToolContext& context) {
  const auto firstPickList = std::make_shared<PickList>();
  std::vector<std::unique_ptr<TTool>> tools;
  tools.push_back(std::make_unique<TLineUpTool>(context, firstPickList));
  tools.push_back(std::make_unique<TAbsLineUpTool>(context));
  tools.push_back(std::make_unique<TAngleTool>(context));
  tools.push_back(std::make_unique<TArrowTool>(context, firstPickList));
  tools.push_back(std::make_unique<TLengthTool>(context));
  tools.push_back(std::make_unique<THandTool>(context));
  tools.push_back(std::make_unique<TDeleteTool>(context));
  tools.push_back(std::make_unique<TQuickDimensionTool>(context));
  return tools;
}
