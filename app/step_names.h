// The names of the undo steps that are no tool's gesture, as the "&Urejanje" menu shows
// them after "Razveljavi: " (a gesture's step is named by its tool).
#pragma once

#include <QString>

namespace stepName {
inline const QString openDrawing = QStringLiteral("odpiranje risbe");
inline const QString openDimensioning = QStringLiteral("odpiranje zelbanja");
inline const QString drawingData = QStringLiteral("podatki o risbi");
inline const QString recovery = QStringLiteral("obnova risbe");
inline const QString proposedDimensions = QStringLiteral("predlagane kote");
}  // namespace stepName
