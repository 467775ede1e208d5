// The printed sheet as a PDF file drawn through cairo: the page of the sheet's size, the
// sheet on a cairo surface in the printer mapping, the fonts embedded as subsets.
#pragma once

#include <cairo.h>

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

// A PDF file's bytes; failure says why the file could not be made (empty when it was).
struct PdfBytes {
  std::string bytes;
  bool drawn = false;
  std::string failure;
};

// Pages drawn on the context in device pixels (600 an inch) of pages of width × height:
// the first is begun, newPage ends one and begins the next; whether they all were drawn.
using PdfPages =
    std::function<bool(cairo_t* cr, int width, int height, const std::function<bool()>& newPage)>;
// A PDF of pages of the size in points, titled as given.
PdfBytes pdfPagesBytes(double widthPoints, double heightPoints, const std::string& title,
                       const PdfPages& pages);

// The sheet's PDF: paint draws the sheet's page on the surface and says whether it all was
// drawn; laterPages, when given, draws pages after it, begun each by newPage.
PdfBytes sheetPdfBytes(SheetSize sheetSize, const std::string& title,
                       const std::function<bool(DrawingSurface&, const DeviceMetrics&)>& paint,
                       const PdfPages& laterPages = {});

// The printed sheet of the options' input as the PDF options.output; an error message, empty
// on success.
std::string writeSheetPdf(const Conversion& options, TDrawing& drawing, const DrawingData& data);
