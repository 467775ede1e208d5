// The Arrow tool: picks the nearest dimension end into the first pick list, asks
// "CHOOSEARROW" by the click and sets the terminator kind answered.

#include "document/drawing.h"

#include "app/tools/arrow_tool.h"

#include "app/pick_lists.h"
#include "app/tool_context.h"
#include "shapes/units.h"

TArrowTool::TArrowTool(ToolContext& context) : TTool(QStringLiteral("Arrow"), context) {}

void TArrowTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  PickCandidate& picked = firstPickList[0];
  firstHits = std::int16_t(drawing.pickDimensionEnd(p, picked));
  if (firstHits <= 0) return;
  const Point pixels{unitsToPixels(p.x), unitsToPixels(p.y)};
  const std::int16_t kind = context.askChoice("CHOOSEARROW", pixels);
  drawing.setTerminator(picked.slot, picked.value, kind);  // the value is the end, 1 or 2
}
