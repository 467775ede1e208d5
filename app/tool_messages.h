// Why a press of a tool changed nothing, as the status bar tells it until the next press.
#pragma once

namespace toolMessages {
inline constexpr const char* noFigure = "Pod kazalcem ni daljice, krožnice ali loka.";
inline constexpr const char* alreadyDimensioned =
    "Ta lik je že kotiran: premakni kotirno črto ali jo izbriši.";
inline constexpr const char* otherFigure = "Drugi klik ni na istem liku kot prvi: kota ni dodana.";
inline constexpr const char* noDimension = "Pod kazalcem ni kote.";
inline constexpr const char* noDimensionLine = "Pod kazalcem ni kotirne črte.";
inline constexpr const char* noDimensionEnd = "Pod kazalcem ni konca kotirne črte.";
inline constexpr const char* samePoint = "Točki sta enaki: kota ni dodana.";
inline constexpr const char* tableFull = "Tabela je polna: nove kote ni mogoče dodati.";
}  // namespace toolMessages
