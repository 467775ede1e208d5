// TTool: loads the tool's palette icon and canvas cursor by its name and words its texts;
// the mouse handlers of the base do nothing.
#include "app/tool.h"

#include <utility>

#include "app/resource_names.h"
#include "app/tool_context.h"

namespace {

// The name a person reads; the resource name stays the key of icons, cursors and settings.
QString shownNameOf(const QString& name) {
  static const std::pair<const char*, const char*> names[] = {
      {"LineUp", "Kotiraj"},  {"AbsLineUp", "Prosta kota"}, {"Angle", "Kot"},
      {"Arrow", "Puščica"},   {"Length", "Številka"},       {"Hand", "Premik"},
      {"Delete", "Brisanje"}, {"Kota", "Hitra kota"},
  };
  for (const auto& [resource, shown] : names)
    if (name == QLatin1String(resource)) return QString::fromUtf8(shown);
  return name;
}

}  // namespace

TTool::TTool(const QString& name, ToolContext& context, const ToolTexts& texts)
    : toolCursor(loadCursor(name + QStringLiteral("Cursor"))),
      toolIcon(loadIcon(name + QStringLiteral("Tool"))),
      context(context),
      name_(name),
      shownName_(shownNameOf(name)),
      texts_(texts) {}

void TTool::leftDown(Point) {}
void TTool::rightDown(Point) {}
void TTool::mouseMove(Point) {}
void TTool::leftUp() {}
void TTool::abandonGesture() {}

QString TTool::toolTip() const {
  if (texts_.tip == nullptr) return shownName_;
  return QStringLiteral("%1 (%2)").arg(QString::fromUtf8(texts_.tip), shownName_);
}

QString TTool::nextStepHint() const {
  const char* step = message_ != nullptr ? message_ : laterStep();
  if (step == nullptr) step = texts_.firstStep;
  if (step == nullptr) return shownName_;
  return shownName_ + QStringLiteral(": ") + QString::fromUtf8(step);
}

QString TTool::stepName(Qt::MouseButton) const {
  return texts_.stepName != nullptr ? QString::fromUtf8(texts_.stepName) : shownName_;
}

std::int16_t TTool::askLineUp(Point clickPixels) const {
  return context.askChoice("CHOOSELINEUP", clickPixels);
}
