// The AbsLineUp tool: every click toggles between remembering a first point (with a marker)
// and adding the dimension from it to the second point; both clicks take the snap points.
#include "app/tools/abs_line_up_tool.h"

#include "app/marker.h"
#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"

namespace {
constexpr ToolTexts texts{QT_TRANSLATE_NOOP("TTool", "Prosta kota med dvema točkama"),
                          QT_TRANSLATE_NOOP("TTool", "klikni prvo točko proste kote"),
                          QT_TRANSLATE_NOOP("TTool", "prosta kota")};
}

TAbsLineUpTool::TAbsLineUpTool(ToolContext& context)
    : TTool(QStringLiteral("AbsLineUp"), context, texts) {}

void TAbsLineUpTool::leftDown(Point click) {
  const Point p = context.snapTarget(click).value_or(click);
  if (!waitingForSecond) {
    firstPoint = p;
    waitingForSecond = true;
    drawMarker(context, p);
    return;
  }
  secondPoint = p;
  waitingForSecond = false;
  eraseMarker(context, firstPoint);
  if (secondPoint == firstPoint) {
    tellWhy(toolMessages::samePoint);
    return;
  }
  TDrawing& drawing = context.drawing();
  const std::int16_t i = drawing.addLinearDimension(firstPoint, secondPoint);
  if (i < 0) {
    tellWhy(toolMessages::tableFull);
    return;
  }
  drawing.applyLineUp(i, p, [this](Point pixels) { return askLineUp(pixels); });
}

const char* TAbsLineUpTool::laterStep() const {
  return waitingForSecond ? QT_TRANSLATE_NOOP("TTool", "klikni drugo točko proste kote") : nullptr;
}

void TAbsLineUpTool::abandonGesture() {
  if (waitingForSecond) eraseMarker(context, firstPoint);
  waitingForSecond = false;
}
