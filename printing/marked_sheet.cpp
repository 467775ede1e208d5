// The marked sheet and its legend painted through Qt: the sheet through the drawing surface
// as every printed sheet, the legend's lines where the layout for every surface puts them.
#include "printing/marked_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QPdfWriter>
#include <QString>

#include "document/check/overlay.h"
#include "document/drawing.h"
#include "platform/fonts/face_metrics.h"
#include "platform/qt_font.h"
#include "printing/legend_layout.h"
#include "printing/sheet_page.h"
#include "shapes/units.h"

namespace {

// The table face at em pixels, unhinted and unkerned as the tables measure it, and without
// another font standing in for a character it lacks: the layout has already given such a
// character to the dimension face, or left it as the face's own missing glyph, as on every
// other surface.
QFont legendFont(FaceId face, int em) {
  QFont font(qtFamilyFor(face == FaceId::Dimension ? dimensionFace : titleBlockFont().face));
  font.setPixelSize(em);
  font.setBold(face == FaceId::SansBold);
  font.setKerning(false);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::NoFontMerging);
  return font;
}

// Every line runs left to right in the characters' own order, as the layout measured it and
// as the other surfaces draw it: right-to-left letters are not turned round.
const QString leftToRight(QChar(0x202D));

}  // namespace

bool paintCheckLegend(QPainter& painter, int dpi, const CheckLegendText& legend,
                      const NewPage& newPage) {
  painter.save();
  painter.resetTransform();
  const QRect page(0, 0, painter.device()->width(), painter.device()->height());
  painter.setWindow(page);
  painter.setViewport(page);
  painter.setPen(Qt::black);
  bool written = true;
  for (const LegendPage& lines : legendPages(legend, dpi, page.width(), page.height())) {
    if (!(written = newPage())) break;
    for (const LegendLine& line : lines)
      for (const LegendRun& run : line.runs) {
        painter.setFont(legendFont(run.face, line.em));
        painter.drawText(
            QPointF(run.x, line.baseline),
            leftToRight + QString::fromUcs4(run.text.data(), qsizetype(run.text.size())));
      }
  }
  painter.restore();
  return written;
}

bool paintMarkedSheet(QPainter& painter, const DeviceMetrics& metrics, TDrawing& pupil,
                      const DrawingData& data, TDrawing& key, const CheckResult& result,
                      const CheckLegendText& legend, const NewPage& newPage,
                      const std::function<bool()>& keepGoing) {
  bool drawn = false;
  {
    QtSurface surface(painter, metrics, TextSmoothing::Smoothed);
    if (keepGoing) surface.setAbortCheck(keepGoing);
    setPrinterMapping(surface);
    drawn = pupil.printSheet(surface, Dimensions::Drawn, nullptr, data) != 0;
    if (drawn) {
      moveToSheetDrawing(surface, data.sheetSize);
      drawCheckOverlay(surface, key, result);
    }
  }
  return drawn && paintCheckLegend(painter, metrics.logPixelsY, legend, newPage);
}

QByteArray markedSheetPdf(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                          const CheckResult& result, const CheckLegendText& legend,
                          const QString& title) {
  constexpr int dpi = 600;
  const SheetPage page = filePage(data.sheetSize, dpi);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly)) return {};
  bool drawn = false;
  {
    QPdfWriter pdf(&buffer);
    pdf.setResolution(dpi);
    pdf.setPageLayout(page.layout);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Zelbanje"));
    QPainter painter;
    if (!painter.begin(&pdf)) return {};
    drawn = paintMarkedSheet(painter, DeviceMetrics{dpi, dpi, pdf.width(), page.layoutHeight},
                             pupil, data, key, result, legend, [&pdf] { return pdf.newPage(); });
    if (!painter.end()) drawn = false;
  }
  return drawn ? bytes : QByteArray();
}
