// TTool: loads the tool's palette icon and canvas cursor by its name and words its texts;
// the mouse handlers of the base do nothing.
#include "app/tool.h"

#include <QCoreApplication>
#include <utility>

#include "app/resource_names.h"
#include "app/tool_context.h"

namespace {

// The texts of the tools, in the language chosen when they are read.
QString translated(const char* text) { return QCoreApplication::translate("TTool", text); }

// The name a person reads, before translation; the resource name stays the key of icons,
// cursors and settings.
const char* shownNameOf(const QString& name) {
  static const std::pair<const char*, const char*> names[] = {
      {"LineUp", QT_TRANSLATE_NOOP("TTool", "Kotiraj")},
      {"AbsLineUp", QT_TRANSLATE_NOOP("TTool", "Prosta kota")},
      {"Angle", QT_TRANSLATE_NOOP("TTool", "Kot")},
      {"Arrow", QT_TRANSLATE_NOOP("TTool", "Puščica")},
      {"Length", QT_TRANSLATE_NOOP("TTool", "Številka")},
      {"Hand", QT_TRANSLATE_NOOP("TTool", "Premik")},
      {"Delete", QT_TRANSLATE_NOOP("TTool", "Brisanje")},
      {"Kota", QT_TRANSLATE_NOOP("TTool", "Hitra kota")},
  };
  for (const auto& [resource, shown] : names)
    if (name == QLatin1String(resource)) return shown;
  return nullptr;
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

QString TTool::shownName() const { return shownName_ != nullptr ? translated(shownName_) : name_; }

QString TTool::toolTip() const {
  if (texts_.tip == nullptr) return shownName();
  return QStringLiteral("%1 (%2)").arg(translated(texts_.tip), shownName());
}

QString TTool::nextStepHint() const {
  const char* step = message_ != nullptr ? message_ : laterStep();
  if (step == nullptr) step = texts_.firstStep;
  if (step == nullptr) return shownName();
  return shownName() + QStringLiteral(": ") + translated(step);
}

QString TTool::stepName(Qt::MouseButton) const {
  return texts_.stepName != nullptr ? translated(texts_.stepName) : shownName();
}

std::int16_t TTool::askLineUp(Point clickPixels) const {
  return context.askChoice("CHOOSELINEUP", clickPixels);
}
