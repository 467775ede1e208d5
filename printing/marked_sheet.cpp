// The marked sheet and its legend painted through Qt: the sheet through the drawing surface
// as every printed sheet, the legend as wrapped lines of text, a page at a time.
#include "printing/marked_sheet.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QString>
#include <QStringList>
#include <vector>

#include "document/check/overlay.h"
#include "document/drawing.h"
#include "printing/sheet_page.h"
#include "shapes/units.h"

namespace {

// Sizes on the page in millimetres.
constexpr double marginMm = 18.0;
constexpr double headSizeMm = 4.2;
constexpr double lineSizeMm = 3.4;
constexpr double spacing = 1.45;  // line height over character height

double pixelsOf(double mm, int dpi) { return mm * dpi / 25.4; }

// The text's lines no wider than width, broken between words (a word longer than the line
// stands alone on its line).
QStringList wrapped(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  QString line;
  for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (!line.isEmpty() && metrics.horizontalAdvance(longer) > width) {
      lines << line;
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.isEmpty() || lines.isEmpty()) lines << line;
  return lines;
}

class LegendWriter {
 public:
  LegendWriter(QPainter& painter, int dpi, const NewPage& newPage)
      : painter_(painter), dpi_(dpi), newPage_(newPage) {
    const QRect page(0, 0, painter.device()->width(), painter.device()->height());
    left_ = page.left() + pixelsOf(marginMm, dpi);
    width_ = page.width() - 2 * pixelsOf(marginMm, dpi);
    top_ = page.top() + pixelsOf(marginMm, dpi);
    bottom_ = page.bottom() - pixelsOf(marginMm, dpi);
  }

  bool startPage() {
    if (!newPage_()) return false;
    y_ = top_;
    return true;
  }

  // Writes text wrapped; goes on to a new page (headed by continued) when it does not fit.
  bool write(const std::string& text, bool head, const QString& continued) {
    const QFont font = fontOf(head ? headSizeMm : lineSizeMm, head);
    const QFontMetricsF metrics(font, painter_.device());
    const double step = metrics.height() * spacing / 1.15;
    for (const QString& line : wrapped(QString::fromStdString(text), metrics, width_)) {
      if (y_ + step > bottom_) {
        if (!startPage()) return false;
        if (!continued.isEmpty() && !write(continued.toStdString(), true, QString())) return false;
        y_ += step / 2;
      }
      painter_.setFont(font);
      painter_.drawText(QPointF(left_, y_ + metrics.ascent()), line);
      y_ += step;
    }
    return true;
  }

  void gap() { y_ += pixelsOf(lineSizeMm, dpi_); }

 private:
  QFont fontOf(double mm, bool bold) const {
    QFont font(QString::fromLatin1(titleBlockFont().face.c_str()));
    font.setPixelSize(int(pixelsOf(mm, dpi_) + 0.5));
    font.setBold(bold);
    return font;
  }

  QPainter& painter_;
  int dpi_;
  const NewPage& newPage_;
  double left_ = 0, width_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
};

}  // namespace

bool paintCheckLegend(QPainter& painter, int dpi, const CheckLegendText& legend,
                      const NewPage& newPage) {
  painter.save();
  painter.resetTransform();
  const QRect page(0, 0, painter.device()->width(), painter.device()->height());
  painter.setWindow(page);
  painter.setViewport(page);
  painter.setPen(Qt::black);
  LegendWriter writer(painter, dpi, newPage);
  bool written = writer.startPage();
  for (std::size_t i = 0; written && i < legend.head.size(); ++i)
    written = writer.write(legend.head[i], i < 2, QString());
  writer.gap();
  const QString continued = QString::fromStdString(legend.continued);
  for (std::size_t i = 0; written && i < legend.findings.size(); ++i)
    written = writer.write(legend.findings[i], false, continued);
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
