// The Delete tool: a figure of the file keeps its shape and loses its dimension; a shape the
// tools added goes altogether (the drawing decides which).
#include "app/tools/delete_tool.h"

#include "app/tool_context.h"
#include "app/tool_messages.h"
#include "document/drawing.h"

namespace {
constexpr ToolTexts texts{QT_TRANSLATE_NOOP("TTool", "Brisanje kote"),
                          QT_TRANSLATE_NOOP("TTool", "klikni koto, ki jo želiš izbrisati"),
                          QT_TRANSLATE_NOOP("TTool", "brisanje kote")};
}

TDeleteTool::TDeleteTool(ToolContext& context) : TTool(QStringLiteral("Delete"), context, texts) {}

void TDeleteTool::leftDown(Point p) {
  TDrawing& drawing = context.drawing();
  const std::int16_t i = drawing.findNearestDimension(p, DimensionReach::WithTails);
  if (i < 0) {
    tellWhy(toolMessages::noDimension);
    return;
  }
  drawing.deleteDimension(i);
}
