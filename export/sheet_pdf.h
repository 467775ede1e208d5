// The printed sheet as a PDF file drawn through cairo: the page of the sheet's size, the
// sheet on a cairo surface in the printer mapping, the fonts embedded as subsets.
#pragma once

#include <functional>
#include <string>

#include "document/drawing_data.h"
#include "export/export_options.h"
#include "platform/device_metrics.h"

class DrawingSurface;
class TDrawing;

// The page in points and the device of 600 pixels an inch that the sheet is laid out on.
struct PdfSheetPage {
  double widthPoints = 0;
  double heightPoints = 0;
  DeviceMetrics metrics;
};
PdfSheetPage pdfSheetPage(SheetSize sheetSize);

// A one-page PDF titled as given: paint draws the page on the surface and says whether it
// all was drawn; failure says why the file could not be made (empty when it was).
struct PdfBytes {
  std::string bytes;
  bool drawn = false;
  std::string failure;
};
PdfBytes sheetPdfBytes(SheetSize sheetSize, const std::string& title,
                       const std::function<bool(DrawingSurface&, const DeviceMetrics&)>& paint);

// The printed sheet of the options' input as the PDF options.output; an error message, empty
// on success.
std::string writeSheetPdf(const Conversion& options, TDrawing& drawing, const DrawingData& data);
