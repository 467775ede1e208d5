// The Length tool: both buttons pick the nearest dimension over its full extent.
#include "app/tools/length_tool.h"

#include "app/tool_context.h"
#include "document/drawing.h"

TLengthTool::TLengthTool(ToolContext& context) : TTool(QStringLiteral("Length"), context) {}

void TLengthTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  const std::int16_t i = drawing.findNearestDimension(p, DimensionReach::WithTails);
  if (i >= 0) drawing.placeDimensionText(i, p);
}

void TLengthTool::rightDown(Point p) {
  TDrawing& drawing = context.drawing();
  const std::int16_t i = drawing.findNearestDimension(p, DimensionReach::WithTails);
  if (i >= 0) drawing.cyclePrefix(i);
}
