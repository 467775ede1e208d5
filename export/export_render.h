// The outputs of zelbanje-export that Qt draws: the canvas picture and the printed sheet as
// a picture or on a painter, and the PDF files of the check's marked sheets.
#pragma once

#include <functional>
#include <string>

#include "document/drawing_data.h"
#include "export/export_options.h"
#include "export/export_output.h"

class QImage;
class QPainter;
class QPdfWriter;
class DrawingSurface;
class TDrawing;
struct DeviceMetrics;

// The canvas view or the printed sheet as the PNG or SVG options.output; an error message,
// empty on success.
std::string writePictureOutput(const Conversion& options, TDrawing& drawing,
                               const DrawingData& data);

// A PDF file written through the checked writer (atLink: what becomes of a link at output):
// write sets up and paints the writer, which
// has the title and the creator already; it returns an error message, empty on success.
std::string writePdfFile(const std::string& output, AtLink atLink, const std::string& title,
                         const std::function<std::string(QPdfWriter&)>& write);
// A PDF of pages of a sheet's size written to output through the checked writer: paint
// draws the first page on the painter, whose sheet the metrics describe, and starts every
// further page with newPage; it returns whether all was drawn.
using SheetPdfPages =
    std::function<bool(QPainter&, const DeviceMetrics&, const std::function<bool()>& newPage)>;
std::string writeSheetPdfPages(const std::string& output, AtLink atLink, const std::string& title,
                               SheetSize sheetSize, const SheetPdfPages& paint);

// The canvas view, width x height canvas pixels on white, drawn on a painter (whose own
// transform still applies).
void renderCanvasOn(QPainter& painter, int width, int height, TDrawing& drawing,
                    bool withDimensions);
// The image as a PNG file, replaced only once complete; an error message, empty on success.
std::string writePicture(const std::string& output, AtLink atLink, const QImage& image);

// The printed sheet drawn on a painter whose device the metrics describe.
bool renderSheetOn(QPainter& painter, const DeviceMetrics& metrics, TDrawing& drawing,
                   const Conversion& options, const DrawingData& data);
