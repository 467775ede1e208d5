// The Arrow tool: picks the nearest dimension end into the first pick list, asks
// "CHOOSEARROW" by the click and sets the terminator kind answered.
#include "app/tools/arrow_tool.h"

#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"
#include "shapes/units.h"

namespace {
constexpr ToolTexts texts{QT_TRANSLATE_NOOP("TTool", "Puščica na koncu kotirne črte"),
                          QT_TRANSLATE_NOOP("TTool", "klikni konec kotirne črte in izberi puščico"),
                          QT_TRANSLATE_NOOP("TTool", "puščica")};
}

TArrowTool::TArrowTool(ToolContext& context, std::shared_ptr<PickList> firstPickList)
    : TTool(QStringLiteral("Arrow"), context, texts), firstPickList_(std::move(firstPickList)) {}

void TArrowTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  PickCandidate& picked = firstPickList_->front();
  firstHits = std::int16_t(drawing.pickDimensionEnd(p, picked));
  if (firstHits <= 0) {
    tellWhy(toolMessages::noDimensionEnd);
    return;
  }
  const CanvasScale& scale = drawing.layout.canvasScale;
  const Point pixels{unitsToPixels(scale, p.x), unitsToPixels(scale, p.y)};
  const std::int16_t kind = context.askChoice("CHOOSEARROW", pixels);
  drawing.setTerminator(picked.slot, picked.value, kind);  // the value is the end, 1 or 2
}
