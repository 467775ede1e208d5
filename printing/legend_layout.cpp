// The legend laid out line by line in device pixels: the first two head lines in the bold
// face, the rest in the plain one, a gap before the findings.
#include "printing/legend_layout.h"

#include "document/utf8_text.h"
#include "platform/fonts/face_metrics.h"

namespace {

// Sizes on the page in millimetres.
constexpr double marginMm = 18.0;
constexpr double headSizeMm = 4.2;
constexpr double lineSizeMm = 3.4;
constexpr double spacing = 1.45;  // line height over character height

double pixelsOf(double mm, int dpi) { return mm * dpi / 25.4; }

// The advance of a character of text set in face, in the face that shows it.
double advanceShown(FaceId face, int em, char32_t c) {
  const FaceId shown = faceShowing(face, c);
  return characterAdvanceOf(SizedFace{&faceTable(shown), em, 100}, c);
}

double advanceShown(FaceId face, int em, const std::u32string& text) {
  double advance = 0;
  for (char32_t c : text) advance += advanceShown(face, em, c);
  return advance;
}

// The line cut where the face that shows its characters changes.
std::vector<LegendRun> runsOf(const std::u32string& text, FaceId face, int em, double x) {
  std::vector<LegendRun> runs;
  for (char32_t c : text) {
    const FaceId shown = faceShowing(face, c);
    if (runs.empty() || runs.back().face != shown) runs.push_back({{}, shown, x});
    runs.back().text += c;
    x += advanceShown(face, em, c);
  }
  return runs;
}

// The text's lines no wider than width, broken between words.
std::vector<std::u32string> wrapped(const std::u32string& text, FaceId face, int em, double width) {
  std::vector<std::u32string> lines;
  std::u32string line;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U' ', start);
    if (end == std::u32string::npos) end = text.size();
    if (end > start) {
      const std::u32string word = text.substr(start, end - start);
      const std::u32string longer = line.empty() ? word : line + U' ' + word;
      if (!line.empty() && advanceShown(face, em, longer) > width) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
    }
    start = end + 1;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

class LegendWriter {
 public:
  LegendWriter(int dpi, int width, int height) : dpi_(dpi) {
    left_ = pixelsOf(marginMm, dpi);
    width_ = width - 2 * pixelsOf(marginMm, dpi);
    top_ = pixelsOf(marginMm, dpi);
    bottom_ = (height - 1) - pixelsOf(marginMm, dpi);
    startPage();
  }

  void startPage() {
    pages_.emplace_back();
    y_ = top_;
  }

  // Writes text wrapped; goes on to a new page (headed by continued) when it does not fit.
  void write(const std::string& text, bool head, const std::string& continued) {
    const FaceId id = head ? FaceId::SansBold : FaceId::Sans;
    SizedFace face{&faceTable(id), int(pixelsOf(head ? headSizeMm : lineSizeMm, dpi_) + 0.5), 100};
    const double ascent = ascentOf(face);
    const double step = (ascent + descentOf(face)) * spacing / 1.15;
    for (const std::u32string& line : wrapped(decodeUtf8(text), id, face.em, width_)) {
      if (y_ + step > bottom_) {
        startPage();
        if (!continued.empty()) write(continued, true, std::string());
        y_ += step / 2;
      }
      pages_.back().push_back({runsOf(line, id, face.em, left_), face.em, y_ + ascent});
      y_ += step;
    }
  }

  void gap() { y_ += pixelsOf(lineSizeMm, dpi_); }

  std::vector<LegendPage> pages() && { return std::move(pages_); }

 private:
  int dpi_;
  double left_ = 0, width_ = 0, top_ = 0, bottom_ = 0, y_ = 0;
  std::vector<LegendPage> pages_;
};

}  // namespace

std::vector<LegendPage> legendPages(const CheckLegendText& legend, int dpi, int width, int height) {
  LegendWriter writer(dpi, width, height);
  for (std::size_t i = 0; i < legend.head.size(); ++i) writer.write(legend.head[i], i < 2, {});
  writer.gap();
  for (const std::string& finding : legend.findings) writer.write(finding, false, legend.continued);
  return std::move(writer).pages();
}
