// What the user is told after a drawing was opened, in Slovenian (UTF-8): what a DXF
// drawing lost, was approximated, moved or replaced, and a drawing file without figures or
// with more than the table holds. Empty when there is nothing to tell.
#pragma once

#include <string>

#include "document/drawing.h"
#include "document/dxf/read/conversion.h"

// The four forms of a counted noun: n mod 100 = 1, 2, 3 or 4, and the rest.
struct CountedForms {
  const char* one;
  const char* two;
  const char* few;
  const char* many;
};
// "3 kote", "1 šrafura", "105 kot"
std::string counted(long n, const CountedForms& forms);

std::string dxfReportText(const DxfReport& report);
// Whether the report tells of something not read: entities left out, the drawing cut,
// figures over the limit or outside the sheet, or no figure at all.
bool dxfReportWarns(const DxfReport& report);
std::string drawingFileReportText(int kept, int found);
// The question asked when a drawing in a unit larger than the millimetre fits on the sheet
// only when read as millimetres; the unit by its $INSUNITS code.
std::string unitsQuestionText(int insunits);
// A dimensioning file whose header holds a scale that is none of the standard ones.
inline constexpr char unknownScaleReport[] =
    "Merilo v datoteki ni eno od običajnih; risba je odprta v merilu 1:1.";
// A dimensioning file with bytes after its last record.
inline constexpr char trailingBytesReport[] =
    "Za zadnjim zapisom so v datoteki še podatki, ki niso del risbe; niso prebrani.";
// What to tell of a dimensioning file that was read: its scale, bytes after its records.
std::string dimensioningReportText(const DimensioningReadResult& result);
