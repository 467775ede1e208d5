// Each tool's gesture has one name, except the Length tool's two buttons.
#include "app/step_names.h"

#include "app/tool.h"

// Compares the tool's name, case included, with the known ones and returns the Slovenian undo
// label. The button matters for Length alone, where anything but the right button gives the
// number's label.
QString gestureStepName(const TTool& tool, Qt::MouseButton button) {
  const QString& name = tool.name();
  if (name == QLatin1String("LineUp")) return QStringLiteral("linijska kota");
  if (name == QLatin1String("AbsLineUp")) return QStringLiteral("prosta kota");
  if (name == QLatin1String("Angle")) return QStringLiteral("kot");
  if (name == QLatin1String("Arrow")) return QStringLiteral("puščica");
  if (name == QLatin1String("Length"))
    return button == Qt::RightButton ? QStringLiteral("predpona") : QStringLiteral("številka kote");
  if (name == QLatin1String("Hand")) return QStringLiteral("premik kote");
  if (name == QLatin1String("Delete")) return QStringLiteral("brisanje kote");
  // Returned by value, so the text does not depend on the tool's lifetime.
  return name;
}
