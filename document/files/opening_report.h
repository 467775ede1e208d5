// What the user is told after a drawing was opened (UTF-8, through words()): what a DXF
// drawing lost, was approximated, moved or replaced, and a drawing file without figures or
// with more than the table holds. Empty when there is nothing to tell.
#pragma once

#include <string>

#include "document/drawing.h"
#include "document/dxf/read/conversion.h"

std::string dxfReportText(const DxfReport& report);
// Whether the report tells of something not read: entities left out, the drawing cut,
// figures over the limit or outside the sheet, or no figure at all.
bool dxfReportWarns(const DxfReport& report);
std::string drawingFileReportText(int kept, int found);
// The question asked when a drawing in a unit larger than the millimetre fits on the sheet
// only when read as millimetres; the unit by its $INSUNITS code.
std::string unitsQuestionText(int insunits);
// A dimensioning file whose header holds a scale that is none of the standard ones.
std::string unknownScaleReport();
// A dimensioning file with bytes after its last record.
std::string trailingBytesReport();
// What to tell of a dimensioning file that was read: its scale, bytes after its records.
std::string dimensioningReportText(const DimensioningReadResult& result);
