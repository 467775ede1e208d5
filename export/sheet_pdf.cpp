// The sheet's PDF through cairo's PDF surface, made in memory and written through the one
// checked writer, so the target changes only once the file is complete.
#include "export/sheet_pdf.h"

#include <cairo-pdf.h>
#include <cairo.h>

#include <cmath>
#include <filesystem>

#include "document/drawing.h"
#include "document/words.h"
#include "platform/cairo_surface.h"
#include "platform/file_writer.h"
#include "shapes/units.h"

namespace {

// Makes PDFs in memory on a cairo context scaled so that drawing code works in 600 dpi pixels
// while the page is measured in points. pdfPagesBytes keeps the surface from creation to finish
// and calls back for the pages; sheetPdfBytes puts a sheet on the first page and hands the same
// context on for later ones. writeSheetPdf writes the bytes to the target only if the PDF was
// finished and the sheet drawn.
constexpr int pdfDpi = 600;
// A4 upright and A5 across in whole points, the page sizes the sheet's PDF has always had.
constexpr double a4WidthPoints = 595, a4HeightPoints = 842, a5HeightPoints = 420;

// 595 points give 4958 pixels (4958.33 rounded) and 842 points give 7017 (7016.67 rounded).
int pixelsOf(double points) { return int(std::lround(points * pdfDpi / 72.0)); }

// Cairo hands the file over piece by piece, so each piece is added to the end of the string. The
// closure is that string, which must outlive the surface.
cairo_status_t appendTo(void* closure, const unsigned char* data, unsigned int length) {
  static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
  return CAIRO_STATUS_SUCCESS;
}

}  // namespace

// An A5 page is 420 points high, yet its metrics report 7017 pixels, not 3500.
PdfSheetPage pdfSheetPage(SheetSize sheetSize) {
  PdfSheetPage page;
  page.widthPoints = a4WidthPoints;
  page.heightPoints = sheetSize == SheetSize::A5 ? a5HeightPoints : a4HeightPoints;
  // An A5 sheet is laid out on the top half of the A4 paper, so its layout measures the
  // printable height A4 would have.
  page.metrics = DeviceMetrics{pdfDpi, pdfDpi, pixelsOf(a4WidthPoints), pixelsOf(a4HeightPoints)};
  return page;
}

PdfBytes pdfPagesBytes(double widthPoints, double heightPoints, const std::string& title,
                       const PdfPages& pages) {
  PdfBytes result;
  cairo_surface_t* pdf =
      cairo_pdf_surface_create_for_stream(appendTo, &result.bytes, widthPoints, heightPoints);
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_TITLE, title.c_str());
  cairo_pdf_surface_set_metadata(pdf, CAIRO_PDF_METADATA_CREATOR, "zelbanje-export");
  cairo_t* cr = cairo_create(pdf);
  cairo_scale(cr, 72.0 / pdfDpi, 72.0 / pdfDpi);
  if (cairo_status(cr) == CAIRO_STATUS_SUCCESS) {
    const auto newPage = [cr] {
      cairo_show_page(cr);
      return cairo_status(cr) == CAIRO_STATUS_SUCCESS;
    };
    // The callback must leave its last page open, because the cairo_show_page below ends it; a
    // newPage call after the last drawing would add a blank page.
    result.drawn = pages(cr, pixelsOf(widthPoints), pixelsOf(heightPoints), newPage);
  }
  cairo_show_page(cr);
  const bool made = cairo_status(cr) == CAIRO_STATUS_SUCCESS;
  cairo_destroy(cr);
  // Finishing writes out the rest of the file and can itself fail, so the surface's status is read
  // only afterwards, while the context's had to be read before it was destroyed.
  cairo_surface_finish(pdf);
  const bool finished = made && cairo_surface_status(pdf) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(pdf);
  if (!finished) {
    // A partial file is dropped, so a result with a failure message carries no bytes.
    result.bytes.clear();
    result.failure = words("Export", "datoteke PDF ni bilo mogoče dokončati");
  }
  return result;
}

PdfBytes sheetPdfBytes(SheetSize sheetSize, const std::string& title,
                       const std::function<bool(DrawingSurface&, const DeviceMetrics&)>& paint,
                       const PdfPages& laterPages) {
  const PdfSheetPage page = pdfSheetPage(sheetSize);
  return pdfPagesBytes(
      page.widthPoints, page.heightPoints, title,
      [&](cairo_t* cr, int width, int height, const std::function<bool()>& newPage) {
        bool drawn;
        {
          // The block ends this surface's life before laterPages draws on the same context.
          CairoSurface surface(cr, page.metrics);
          drawn = paint(surface, page.metrics);
        }
        // An empty laterPages makes a PDF of one page, and a sheet that failed to draw skips the
        // later pages.
        if (!drawn || !laterPages) return drawn;
        return laterPages(cr, width, height, newPage);
      });
}

std::string writeSheetPdf(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  const PdfBytes pdf = sheetPdfBytes(
      data.sheetSize, std::filesystem::path(o.input).filename().string(),
      [&](DrawingSurface& surface, const DeviceMetrics&) {
        setPrinterMapping(surface);
        const Dimensions dimensions = o.withDimensions ? Dimensions::Drawn : Dimensions::LeftOut;
        return drawing.printSheet(surface, dimensions, nullptr, data) != 0;
      });
  if (!pdf.failure.empty())
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {o.output, pdf.failure});
  if (!pdf.drawn) return words("Export", "lista ni mogoče narisati");
  const std::error_code failed = writeFileAtomically(o.output, pdf.bytes, o.atOutputLink);
  if (failed)
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {o.output, failed.message()});
  return {};
}
