// The names of the undo steps that are no tool's gesture, as the "&Urejanje" menu shows
// them after "Razveljavi: " (a gesture's step is named by its tool), in the language chosen
// when the step is taken.
#pragma once

#include <QCoreApplication>
#include <QString>

namespace stepName {
inline QString openDrawing() {
  return QCoreApplication::translate("TSorvelinWin", "odpiranje risbe");
}
inline QString openDimensioning() {
  return QCoreApplication::translate("TSorvelinWin", "odpiranje zelbanja");
}
inline QString drawingData() {
  return QCoreApplication::translate("TSorvelinWin", "podatki o risbi");
}
inline QString recovery() { return QCoreApplication::translate("TSorvelinWin", "obnova risbe"); }
inline QString proposedDimensions() {
  return QCoreApplication::translate("TSorvelinWin", "predlagane kote");
}
}  // namespace stepName
