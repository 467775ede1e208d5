// The outputs of zelbanje-export that Qt draws: the canvas view (PNG, SVG), the printed sheet
// as a picture (SVG, PNG) or on a Qt paint device, each file replaced only once complete.
#include "export/export_render.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>

#include "document/drawing.h"
#include "document/words.h"
#include "export/large_image.h"
#include "export/palette_image.h"
#include "export/palette_png.h"
#include "export/svg_size.h"
#include "platform/file_writer.h"
#include "platform/qt_surface.h"
#include "printing/sheet_page.h"
#include "shapes/units.h"

namespace fs = std::filesystem;

namespace {

constexpr int pdfDpi = 600;
constexpr int pictureDpi = 150;
constexpr int canvasDpi = 96;
// Pictures of more than 256 colours go through Qt's writer at zlib level 3 (Qt maps quality
// 0..100 to levels 9..0): long runs of one colour compress at a third of the default level's
// time, in about 1.6 times its bytes.
constexpr int pngQuality = 60;

QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

Dimensions dimensionsOf(bool withDimensions) {
  return withDimensions ? Dimensions::Drawn : Dimensions::LeftOut;
}

std::string fileName(const std::string& path) { return fs::path(path).filename().string(); }

QSize pagePixels(const SheetPage& page, int dpi) { return page.layout.fullRectPixels(dpi).size(); }

bool renderSheet(QPainter& painter, const DeviceMetrics& metrics, TDrawing& drawing,
                 const Conversion& o, const DrawingData& data) {
  QtSurface surface(painter, metrics, TextSmoothing::Smoothed);
  setPrinterMapping(surface);
  return drawing.printSheet(surface, dimensionsOf(o.withDimensions), nullptr, data) != 0;
}

void renderCanvas(QPainter& painter, int width, int height, TDrawing& drawing,
                  bool withDimensions) {
  painter.fillRect(QRect(0, 0, width, height), Qt::white);
  QtSurface surface(painter, DeviceMetrics{canvasDpi, canvasDpi, width, height});
  setScreenMapping(surface, drawing.layout.canvasScale);
  drawing.drawAll(surface, dimensionsOf(withDimensions));
}

// An output file: the path and what becomes of a link found there.
struct Target {
  const std::string& path;
  AtLink atLink;
};

Target targetOf(const Conversion& o) { return {o.output, o.atOutputLink}; }

std::string writeBytes(const Target& target, std::string_view bytes) {
  return writeOutputBytes(target.path, target.atLink, bytes);
}

// Qt's PDF and SVG writers do not report a short write, so every picture is made in memory
// and written through the one checked writer; the target changes only on success.
std::string saveAtomically(const Target& target,
                           const std::function<std::string(QIODevice&)>& write,
                           const std::function<void(QByteArray&)>& finish = {}) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (std::string error = write(buffer); !error.empty()) return error;
  buffer.close();
  if (finish) finish(bytes);
  return writeBytes(target, std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

std::string writeImage(const Target& target, const QImage& image) {
  // Drawings hold a few colours (and smoothed text some more): a palette keeps the pixels in
  // as few bits as hold them.
  const std::optional<QImage> palette = paletteImage(image);
  if (palette) {
    if (const QByteArray png = palettePng(*palette); !png.isEmpty())
      return writeBytes(target, std::string_view(png.constData(), std::size_t(png.size())));
  }
  return saveAtomically(target, [&](QIODevice& device) -> std::string {
    if (!image.save(&device, "PNG", pngQuality))
      return fillIn(words("Export", "ni mogoče zapisati %1: slike PNG ni bilo mogoče narediti"),
                    {target.path});
    return {};
  });
}

// Its pixels are left as they come: for a painting that covers all of them.
QImage pictureImage(QSize size, int dpi) {
  QImage image = largeImage(size, QImage::Format_RGB32);
  const int dotsPerMetre = int(std::lround(dpi / 0.0254));
  image.setDotsPerMeterX(dotsPerMetre);
  image.setDotsPerMeterY(dotsPerMetre);
  return image;
}

QImage whiteImage(QSize size, int dpi) {
  QImage image = pictureImage(size, dpi);
  image.fill(Qt::white);
  return image;
}

std::string writeCanvasPng(const Conversion& o, TDrawing& drawing) {
  const int height = canvasHeightFor(o.width);
  QImage image = pictureImage(QSize(o.width, height), canvasDpi);  // the canvas paints it white
  {
    QPainter painter(&image);
    renderCanvas(painter, o.width, height, drawing, o.withDimensions);
  }
  return writeImage(targetOf(o), image);
}

std::string writeSvg(const Conversion& o, QSize size, int dpi, QSizeF declaredMillimetres,
                     const std::function<bool(QPainter&)>& render) {
  const auto declareSize = [&](QByteArray& svg) { declareSvgSize(svg, declaredMillimetres); };
  return saveAtomically(
      targetOf(o),
      [&](QIODevice& device) -> std::string {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(size);
        svg.setViewBox(QRect(QPoint(0, 0), size));
        svg.setResolution(dpi);
        svg.setTitle(qtPath(fileName(o.input)));
        QPainter painter;
        if (!painter.begin(&svg))
          return fillIn(words("Export", "ni mogoče zapisati %1: slike SVG ni bilo mogoče začeti"),
                        {o.output});
        painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
        const bool drawn = render(painter);
        painter.end();
        return drawn ? std::string() : words("Export", "lista ni mogoče narisati");
      },
      declareSize);
}

}  // namespace

std::string writePdfFile(const std::string& output, AtLink atLink, const std::string& title,
                         const std::function<std::string(QPdfWriter&)>& write) {
  return saveAtomically({output, atLink}, [&](QIODevice& device) -> std::string {
    QPdfWriter pdf(&device);
    pdf.setTitle(qtPath(title));
    pdf.setCreator("zelbanje-export");
    return write(pdf);
  });
}

std::string writeSheetPdfPages(const std::string& output, AtLink atLink, const std::string& title,
                               SheetSize sheetSize, const SheetPdfPages& paint) {
  const SheetPage page = filePage(sheetSize, pdfDpi);
  return writePdfFile(output, atLink, title, [&](QPdfWriter& pdf) -> std::string {
    pdf.setResolution(pdfDpi);
    pdf.setPageLayout(page.layout);
    QPainter painter;
    if (!painter.begin(&pdf))
      return fillIn(words("Export", "ni mogoče zapisati %1: datoteke PDF ni bilo mogoče začeti"),
                    {output});
    const DeviceMetrics metrics{pdfDpi, pdfDpi, pdf.width(), page.layoutHeight};
    const bool drawn = paint(painter, metrics, [&pdf] { return pdf.newPage(); });
    if (!painter.end())
      return fillIn(words("Export", "ni mogoče zapisati %1: datoteke PDF ni bilo mogoče dokončati"),
                    {output});
    return drawn ? std::string() : words("Export", "lista ni mogoče narisati");
  });
}

namespace {

std::string writeSheetPicture(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  const SheetPage page = filePage(data.sheetSize, pictureDpi);
  const QSize size = pagePixels(page, pictureDpi);
  const DeviceMetrics metrics{pictureDpi, pictureDpi, size.width(), page.layoutHeight};
  auto render = [&](QPainter& painter) { return renderSheet(painter, metrics, drawing, o, data); };
  if (o.outputFormat == FileFormatId::Svg)
    return writeSvg(o, size, pictureDpi, page.layout.fullRect(QPageLayout::Millimeter).size(),
                    render);
  QImage image = whiteImage(size, pictureDpi);
  bool drawn;
  {
    QPainter painter(&image);
    drawn = render(painter);
  }
  if (!drawn) return words("Export", "lista ni mogoče narisati");
  return writeImage(targetOf(o), image);
}

std::string writeCanvasSvg(const Conversion& o, TDrawing& drawing) {
  const QSize size(o.width, canvasHeightFor(o.width));
  // The canvas shows the 185 mm wide sheet, 1.35 times as high.
  return writeSvg(o, size, canvasDpi, QSizeF(185.0, 185.0 * 1.35), [&](QPainter& painter) {
    renderCanvas(painter, size.width(), size.height(), drawing, o.withDimensions);
    return true;
  });
}

}  // namespace

void renderCanvasOn(QPainter& painter, int width, int height, TDrawing& drawing,
                    bool withDimensions) {
  renderCanvas(painter, width, height, drawing, withDimensions);
}

std::string writePicture(const std::string& output, AtLink atLink, const QImage& image) {
  return writeImage({output, atLink}, image);
}

bool renderSheetOn(QPainter& painter, const DeviceMetrics& metrics, TDrawing& drawing,
                   const Conversion& o, const DrawingData& data) {
  return renderSheet(painter, metrics, drawing, o, data);
}

std::string writePictureOutput(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  if (o.sheet) return writeSheetPicture(o, drawing, data);
  return o.outputFormat == FileFormatId::Png ? writeCanvasPng(o, drawing)
                                             : writeCanvasSvg(o, drawing);
}
