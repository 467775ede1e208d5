// The Length tool: both buttons pick the nearest dimension over its full extent.
#include "app/tools/length_tool.h"

#include <QCoreApplication>

#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"

namespace {
constexpr ToolTexts texts{
    QT_TRANSLATE_NOOP("TTool", "Številka kote in predpona"),
    QT_TRANSLATE_NOOP("TTool", "levi klik postavi številko kote, desni zamenja predpono"),
    QT_TRANSLATE_NOOP("TTool", "številka kote")};
}

TLengthTool::TLengthTool(ToolContext& context) : TTool(QStringLiteral("Length"), context, texts) {}

// The left button places the number; the right one changes its prefix.
QString TLengthTool::stepName(Qt::MouseButton button) const {
  return button == Qt::RightButton ? QCoreApplication::translate("TTool", "predpona")
                                   : TTool::stepName(button);
}

void TLengthTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  const std::int16_t i = drawing.findNearestDimension(p, DimensionReach::WithTails);
  if (i < 0) {
    tellWhy(toolMessages::noDimension);
    return;
  }
  drawing.placeDimensionText(i, p);
}

void TLengthTool::rightDown(Point p) {
  TDrawing& drawing = context.drawing();
  const std::int16_t i = drawing.findNearestDimension(p, DimensionReach::WithTails);
  if (i < 0) {
    tellWhy(toolMessages::noDimension);
    return;
  }
  drawing.cyclePrefix(i);
}
