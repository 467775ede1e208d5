// The names of the undo steps, as the "&Urejanje" menu shows them after "Razveljavi: ".
#pragma once

#include <QString>
#include <Qt>

class TTool;

namespace stepName {
inline const QString openDrawing = QStringLiteral("odpiranje risbe");
inline const QString openDimensioning = QStringLiteral("odpiranje zelbanja");
inline const QString drawingData = QStringLiteral("podatki o risbi");
}  // namespace stepName

// What a completed gesture of the tool did, by the tool and the button that ended it
// (the Length tool places the number with the left button and changes the prefix with
// the right one); a tool of no known name gives its own name.
QString gestureStepName(const TTool& tool, Qt::MouseButton button);
