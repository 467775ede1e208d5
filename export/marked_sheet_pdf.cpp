// The marked sheet on cairo: the sheet and overlay on the cairo surface, the legend's lines
// in the table faces placed by the tables' advances.
#include "export/marked_sheet_pdf.h"

#include "document/check/overlay.h"
#include "document/drawing.h"
#include "document/words.h"
#include "export/pdf_text.h"
#include "platform/file_writer.h"
#include "printing/legend_layout.h"
#include "shapes/units.h"

namespace {

// Draws the pupil's sheet with the check's overlay as the first page and the legend on the pages
// after it, building the whole PDF in memory before a file is touched. sheetPdfBytes runs the two
// callbacks in that order and skips the legend if the sheet fails. Both draw on one context scaled
// to 600 units per inch, so this value has to agree with that scale, or the legend's lines would
// be sized and placed wrongly.
constexpr int legendDpi = 600;

// Each legend page begins with newPage because the context still holds the sheet's page when this
// starts. If legendPages yields none, no page is added and the result rests on the context's
// status alone.
bool drawLegend(cairo_t* cr, const CheckLegendText& legend, int width, int height,
                const std::function<bool()>& newPage) {
  cairo_save(cr);
  useTableGlyphs(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  bool drawn = true;
  for (const LegendPage& lines : legendPages(legend, legendDpi, width, height)) {
    if (!(drawn = newPage())) break;
    for (const LegendLine& line : lines)
      for (const LegendRun& run : line.runs)
        showTableText(cr, run.face, line.em, run.x, line.baseline, run.text);
  }
  cairo_restore(cr);
  return drawn && cairo_status(cr) == CAIRO_STATUS_SUCCESS;
}

}  // namespace

PdfBytes markedSheetPdfBytes(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                             const CheckResult& result, const CheckLegendText& legend,
                             const std::string& title) {
  return sheetPdfBytes(
      data.sheetSize, title,
      [&](DrawingSurface& surface, const DeviceMetrics&) {
        setPrinterMapping(surface);
        if (pupil.printSheet(surface, Dimensions::Drawn, nullptr, data) == 0) return false;
        moveToSheetDrawing(surface, data.sheetSize);
        // Painted after the sheet so that the marks lie on top of the pupil's lines.
        drawCheckOverlay(surface, key, result);
        return true;
      },
      [&](cairo_t* cr, int width, int height, const std::function<bool()>& newPage) {
        return drawLegend(cr, legend, width, height, newPage);
      });
}

std::string writeMarkedSheetPdf(const std::string& path, TDrawing& pupil, const DrawingData& data,
                                TDrawing& key, const CheckResult& result,
                                const CheckLegendText& legend, const std::string& title) {
  const PdfBytes pdf = markedSheetPdfBytes(pupil, data, key, result, legend, title);
  if (!pdf.failure.empty())
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {path, pdf.failure});
  // A PDF can be finished although its sheet failed to draw; stopping here leaves the file at path
  // as it was.
  if (!pdf.drawn) return words("Export", "lista ni mogoče narisati");
  if (const std::error_code failed = writeFileAtomically(path, pdf.bytes, AtLink::Replace))
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {path, failed.message()});
  return {};
}
