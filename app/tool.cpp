// TTool: loads the tool's palette icon and canvas cursor by its name; the mouse handlers of
// the base do nothing.
#include "app/tool.h"

#include "app/resource_names.h"
#include "app/tool_context.h"

TTool::TTool(const QString& name, ToolContext& context)
    : toolCursor(loadCursor(name + QStringLiteral("Cursor"))),
      toolIcon(loadIcon(name + QStringLiteral("Tool"))),
      context(context),
      name_(name) {}

void TTool::leftDown(Point) {}
void TTool::rightDown(Point) {}
void TTool::mouseMove(Point) {}
void TTool::leftUp() {}
void TTool::abandonGesture() {}

std::int16_t TTool::askLineUp(Point clickPixels) const {
  return context.askChoice("CHOOSELINEUP", clickPixels);
}
