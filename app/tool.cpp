// TTool: loads the tool's palette icon and canvas cursor by its name and words its texts;
// the mouse handlers of the base do nothing.
#include "app/tool.h"

#include "app/resource_names.h"
#include "app/tool_context.h"

TTool::TTool(const QString& name, ToolContext& context, const ToolTexts& texts)
    : toolCursor(loadCursor(name + QStringLiteral("Cursor"))),
      toolIcon(loadIcon(name + QStringLiteral("Tool"))),
      context(context),
      name_(name),
      texts_(texts) {}

void TTool::leftDown(Point) {}
void TTool::rightDown(Point) {}
void TTool::mouseMove(Point) {}
void TTool::leftUp() {}
void TTool::abandonGesture() {}

QString TTool::toolTip() const {
  if (texts_.tip == nullptr) return name_;
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(texts_.tip), name_);
}

QString TTool::nextStepHint() const {
  const char* step = message_ != nullptr ? message_ : laterStep();
  if (step == nullptr) step = texts_.firstStep;
  if (step == nullptr) return name_;
  return name_ + QStringLiteral(": ") + QString::fromUtf8(step);
}

QString TTool::stepName(Qt::MouseButton) const {
  return texts_.stepName != nullptr ? QString::fromUtf8(texts_.stepName) : name_;
}

std::int16_t TTool::askLineUp(Point clickPixels) const {
  return context.askChoice("CHOOSELINEUP", clickPixels);
}
