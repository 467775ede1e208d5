// The teacher's check's marked sheet as a PDF drawn through cairo: the pupil's sheet with the
// check's marks over it, then the legend's pages as every surface lays them out.
#pragma once

#include <string>

#include "document/check/report.h"
#include "document/drawing_data.h"
#include "export/sheet_pdf.h"

class TDrawing;
struct CheckResult;

// The bytes of the marked sheet's PDF, titled as given.
PdfBytes markedSheetPdfBytes(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                             const CheckResult& result, const CheckLegendText& legend,
                             const std::string& title);

// The marked sheet written as path through the checked writer, a link there replaced; an
// error message, empty on success.
std::string writeMarkedSheetPdf(const std::string& path, TDrawing& pupil, const DrawingData& data,
                                TDrawing& key, const CheckResult& result,
                                const CheckLegendText& legend, const std::string& title);
