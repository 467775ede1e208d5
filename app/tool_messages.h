// Why a press of a tool changed nothing, as the status bar tells it until the next press.
#pragma once

#include <QtGlobal>

namespace toolMessages {
inline constexpr const char* noFigure =
    QT_TRANSLATE_NOOP("TTool", "Pod kazalcem ni daljice, krožnice ali loka.");
inline constexpr const char* alreadyDimensioned =
    QT_TRANSLATE_NOOP("TTool", "Ta lik je že kotiran: premakni kotirno črto ali jo izbriši.");
inline constexpr const char* otherFigure =
    QT_TRANSLATE_NOOP("TTool", "Drugi klik ni na istem liku kot prvi: kota ni dodana.");
inline constexpr const char* noDimension = QT_TRANSLATE_NOOP("TTool", "Pod kazalcem ni kote.");
inline constexpr const char* noDimensionLine =
    QT_TRANSLATE_NOOP("TTool", "Pod kazalcem ni kotirne črte.");
inline constexpr const char* noDimensionEnd =
    QT_TRANSLATE_NOOP("TTool", "Pod kazalcem ni konca kotirne črte.");
inline constexpr const char* samePoint =
    QT_TRANSLATE_NOOP("TTool", "Točki sta enaki: kota ni dodana.");
inline constexpr const char* tableFull =
    QT_TRANSLATE_NOOP("TTool", "Tabela je polna: nove kote ni mogoče dodati.");
}  // namespace toolMessages
