// The class overview painted through Qt: a heading, then the table's rows under the
// column headings, which stand again at the top of every further page.
#include "export/class_overview.h"

#include <QDate>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <array>
#include <string>

#include "document/check/report.h"
#include "document/drawing.h"
#include "document/words.h"
#include "export/export_render.h"

namespace {

constexpr int dpi = 600;
constexpr double marginMm = 15.0;
constexpr double textMm = 3.2;
constexpr double headingMm = 5.0;
// The columns' shares of the width: file, name, the six counts, the score.
constexpr std::array<double, 9> columnShares = {0.17,  0.19,  0.095, 0.095, 0.095,
                                                0.095, 0.095, 0.095, 0.07};
constexpr double headingsMm = 2.5;

double pixels(double mm) { return mm * dpi / 25.4; }

QFont fontOf(double mm, bool bold) {
  QFont font(QString::fromLatin1(titleBlockFont().face.c_str()));
  font.setPixelSize(int(pixels(mm) + 0.5));
  font.setBold(bold);
  return font;
}

class OverviewPainter {
 public:
  OverviewPainter(QPainter& painter, QPdfWriter& pdf) : painter_(painter), pdf_(pdf) {
    left_ = pixels(marginMm);
    width_ = pdf.width() - 2 * pixels(marginMm);
    bottom_ = pdf.height() - pixels(marginMm);
    y_ = pixels(marginMm);
  }

  bool paint(const ClassOverview& o) {
    line(QString::fromUtf8("Pregled razreda"), headingMm, true);
    line(QString::fromUtf8("Ključ: %1").arg(QString::fromStdString(o.keyName)), textMm, false);
    line(QString::fromUtf8("Datum: %1").arg(QString::fromStdString(o.date)), textMm, false);
    y_ += pixels(textMm);
    headings_ = checkSummaryHeadings();
    row(headings_, true);
    for (const std::vector<std::string>& cells : o.rows) {
      if (y_ + step(textMm) > bottom_) {
        if (!pdf_.newPage()) return false;
        y_ = pixels(marginMm);
        line(QString::fromUtf8("Pregled razreda (nadaljevanje)"), textMm, true);
        row(headings_, true);
      }
      row(cells, false);
    }
    return true;
  }

 private:
  static double step(double mm) { return pixels(mm) * 1.6; }

  void line(const QString& text, double mm, bool bold) {
    const QFont font = fontOf(mm, bold);
    painter_.setFont(font);
    painter_.drawText(QPointF(left_, y_ + QFontMetricsF(font, &pdf_).ascent()), text);
    y_ += step(mm);
  }

  // Each cell cut to its column with an ellipsis; the numbers stand right in theirs.
  void row(const std::vector<std::string>& cells, bool bold) {
    const QFont font = fontOf(bold ? headingsMm : textMm, bold);
    const QFontMetricsF metrics(font, &pdf_);
    painter_.setFont(font);
    double x = left_;
    double start = left_;  // where this cell's room begins: empty counts before it lend theirs
    for (std::size_t i = 0; i < columnShares.size(); ++i) {
      const QString cell = i < cells.size() ? QString::fromStdString(cells[i]) : QString();
      x += columnShares[i] * width_;
      if (i >= 2 && cell.isEmpty()) continue;
      const double w = x - start;
      const QString shown = metrics.elidedText(cell, Qt::ElideRight, w - pixels(1.5));
      const QRectF box(start, y_, w - pixels(1.0), step(textMm));
      painter_.drawText(box, Qt::AlignVCenter | (i < 2 ? Qt::AlignLeft : Qt::AlignRight), shown);
      start = x;
    }
    y_ += step(textMm);
    painter_.drawLine(QPointF(left_, y_), QPointF(left_ + width_, y_));
  }

  QPainter& painter_;
  QPdfWriter& pdf_;
  std::vector<std::string> headings_;
  double left_ = 0, width_ = 0, bottom_ = 0, y_ = 0;
};

}  // namespace

std::string overviewDate() {
  const QDate today = QDate::currentDate();
  return QString::fromUtf8("%1. %2. %3")
      .arg(today.day())
      .arg(today.month())
      .arg(today.year())
      .toStdString();
}

std::string writeClassOverview(const std::string& path, const ClassOverview& overview) {
  // Written into the check's folder: a link planted there is replaced, not written through.
  return writePdfFile(path, AtLink::Replace, "pregled", [&](QPdfWriter& pdf) -> std::string {
    pdf.setResolution(dpi);
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&pdf))
      return fillIn(words("Export", "ni mogoče zapisati %1: datoteke PDF ni bilo mogoče začeti"),
                    {path});
    const bool drawn = OverviewPainter(painter, pdf).paint(overview);
    if (!painter.end())
      return fillIn(words("Export", "ni mogoče zapisati %1: datoteke PDF ni bilo mogoče dokončati"),
                    {path});
    return drawn ? std::string() : words("Export", "pregleda razreda ni mogoče narisati");
  });
}
