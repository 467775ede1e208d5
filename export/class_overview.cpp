// The class overview drawn through cairo: a heading, then the table's rows under the column
// headings, which stand again at the top of every further page; every text measured by the
// face tables.
#include "export/class_overview.h"

#include <array>
#include <ctime>
#include <string>

#include "document/check/report.h"
#include "document/utf8_text.h"
#include "document/words.h"
#include "export/pdf_text.h"
#include "export/sheet_pdf.h"
#include "platform/file_writer.h"
#include "platform/fonts/face_metrics.h"

namespace {

constexpr int dpi = 600;
constexpr double a4WidthPoints = 595, a4HeightPoints = 842;
constexpr double marginMm = 15.0;
constexpr double textMm = 3.2;
constexpr double headingMm = 5.0;
// The columns' shares of the width: file, name, the six counts, the score.
constexpr std::array<double, 9> columnShares = {0.17,  0.19,  0.095, 0.095, 0.095,
                                                0.095, 0.095, 0.095, 0.07};
constexpr double headingsMm = 2.5;
constexpr char32_t ellipsis = U'\u2026';

double pixels(double mm) { return mm * dpi / 25.4; }

SizedFace faceOf(double mm, bool bold) {
  const FaceId id = bold ? FaceId::SansBold : FaceId::Sans;
  return SizedFace{&faceTable(id), int(pixels(mm) + 0.5), 100};
}

FaceId idOf(const SizedFace& face) {
  return face.table == &faceTable(FaceId::SansBold) ? FaceId::SansBold : FaceId::Sans;
}

// The text as it fits width: whole, or its longest beginning that fits with an ellipsis
// after it (nothing when not even the ellipsis fits).
std::u32string elided(const std::u32string& text, const SizedFace& face, double width) {
  if (advanceOfCharacters(face, text) <= width) return text;
  const double room = width - characterAdvanceOf(face, ellipsis);
  if (room < 0) return {};
  std::size_t kept = 0;
  double used = 0;
  while (kept < text.size()) {
    const double next = used + characterAdvanceOf(face, text[kept]);
    if (next > room) break;
    used = next;
    ++kept;
  }
  return text.substr(0, kept) + ellipsis;
}

class OverviewPainter {
 public:
  OverviewPainter(cairo_t* cr, int width, int height, const std::function<bool()>& newPage)
      : cr_(cr), newPage_(newPage) {
    left_ = pixels(marginMm);
    width_ = width - 2 * pixels(marginMm);
    bottom_ = height - pixels(marginMm);
    y_ = pixels(marginMm);
  }

  bool paint(const ClassOverview& o) {
    cairo_set_source_rgb(cr_, 0, 0, 0);
    useTableGlyphs(cr_);
    line("Pregled razreda", headingMm, true);
    line("Ključ: " + o.keyName, textMm, false);
    line("Datum: " + o.date, textMm, false);
    y_ += pixels(textMm);
    headings_ = checkSummaryHeadings();
    row(headings_, true);
    for (const std::vector<std::string>& cells : o.rows) {
      if (y_ + step(textMm) > bottom_) {
        if (!newPage_()) return false;
        y_ = pixels(marginMm);
        line("Pregled razreda (nadaljevanje)", textMm, true);
        row(headings_, true);
      }
      row(cells, false);
    }
    return cairo_status(cr_) == CAIRO_STATUS_SUCCESS;
  }

 private:
  static double step(double mm) { return pixels(mm) * 1.6; }

  void line(const std::string& text, double mm, bool bold) {
    const SizedFace face = faceOf(mm, bold);
    showTableText(cr_, idOf(face), face.em, left_, y_ + ascentOf(face), decodeUtf8(text));
    y_ += step(mm);
  }

  // Each cell cut to its column with an ellipsis, standing in the middle of the row's height;
  // the numbers stand right in theirs.
  void row(const std::vector<std::string>& cells, bool bold) {
    const SizedFace face = faceOf(bold ? headingsMm : textMm, bold);
    const double ascent = ascentOf(face);
    const double height = ascent + descentOf(face);
    double x = left_;
    double start = left_;  // where this cell's room begins: empty counts before it lend theirs
    for (std::size_t i = 0; i < columnShares.size(); ++i) {
      const std::string cell = i < cells.size() ? cells[i] : std::string();
      x += columnShares[i] * width_;
      if (i >= 2 && cell.empty()) continue;
      const double w = x - start;
      const std::u32string shown = elided(decodeUtf8(cell), face, w - pixels(1.5));
      const double boxWidth = w - pixels(1.0);
      const double textX = i < 2 ? start : start + boxWidth - advanceOfCharacters(face, shown);
      const double baseline = y_ + (step(textMm) - height) / 2 + ascent;
      showTableText(cr_, idOf(face), face.em, textX, baseline, shown);
      start = x;
    }
    y_ += step(textMm);
    cairo_move_to(cr_, left_, y_);
    cairo_line_to(cr_, left_ + width_, y_);
    cairo_set_line_width(cr_, 1.0);
    cairo_stroke(cr_);
  }

  cairo_t* cr_;
  const std::function<bool()>& newPage_;
  std::vector<std::string> headings_;
  double left_ = 0, width_ = 0, bottom_ = 0, y_ = 0;
};

}  // namespace

std::string overviewDate() {
  const std::time_t now = std::time(nullptr);
  std::tm today{};
  localtime_r(&now, &today);
  return std::to_string(today.tm_mday) + ". " + std::to_string(today.tm_mon + 1) + ". " +
         std::to_string(today.tm_year + 1900);
}

std::string writeClassOverview(const std::string& path, const ClassOverview& overview) {
  const PdfBytes pdf =
      pdfPagesBytes(a4WidthPoints, a4HeightPoints, "pregled",
                    [&](cairo_t* cr, int width, int height, const std::function<bool()>& newPage) {
                      return OverviewPainter(cr, width, height, newPage).paint(overview);
                    });
  if (!pdf.failure.empty())
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {path, pdf.failure});
  if (!pdf.drawn) return words("Export", "pregleda razreda ni mogoče narisati");
  // Written into the check's folder: a link planted there is replaced, not written through.
  if (const std::error_code failed = writeFileAtomically(path, pdf.bytes, AtLink::Replace))
    return fillIn(words("Export", "ni mogoče zapisati %1: %2"), {path, failed.message()});
  return {};
}
