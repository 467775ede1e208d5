// The sheet's PDF through cairo against the same sheet through Qt's PDF writer, and the
// check's marked sheet with its legend pages against the desktop program's: at 150 dpi every
// dark pixel of either page lies within one pixel of a dark pixel of the other, the words
// are the same, and the file passes qpdf's check.
#include "export/sheet_pdf.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "document/check/comparison.h"
#include "document/check/report.h"
#include "document/drawing.h"
#include "export/export_job.h"
#include "export/export_output.h"
#include "export/export_render.h"
#include "export/marked_sheet_pdf.h"
#include "platform/qt_surface.h"
#include "printing/marked_sheet.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace fs = std::filesystem;

namespace {

struct Page {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;
  // Ink is darker than mid-grey; a mark is any pixel clearly not white, so an antialiased
  // edge that falls just either side of mid-grey on the two pages still counts as there.
  bool darkerThan(int x, int y, int level) const {
    const unsigned char* p = &rgb[3 * (std::size_t(y) * width + x)];
    return std::min({p[0], p[1], p[2]}) < level;
  }
  bool ink(int x, int y) const { return darkerThan(x, y, 128); }
  bool mark(int x, int y) const { return darkerThan(x, y, 192); }
};

std::string run(const std::string& command) {
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  pclose(pipe);
  return out;
}

// A page (the first unless told) as pdftoppm draws it at 150 dpi (a binary PPM).
Page pageOf(const fs::path& pdf, int number = 1) {
  const std::string n = std::to_string(number);
  std::istringstream in(run("pdftoppm -r 150 -f " + n + " -l " + n + " '" + pdf.string() + "'"));
  Page page;
  std::string magic;
  int maximum = 0;
  in >> magic >> page.width >> page.height >> maximum;
  in.get();
  if (magic != "P6" || maximum != 255) return {};
  page.rgb.resize(std::size_t(page.width) * page.height * 3);
  in.read(reinterpret_cast<char*>(page.rgb.data()), std::streamsize(page.rgb.size()));
  return page;
}

// How many ink pixels of a lie farther than one pixel from every mark of b.
int strayInk(const Page& a, const Page& b) {
  int stray = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      if (!a.ink(x, y)) continue;
      bool near = false;
      for (int dy = -1; dy <= 1 && !near; ++dy)
        for (int dx = -1; dx <= 1 && !near; ++dx) {
          const int nx = x + dx, ny = y + dy;
          near = nx >= 0 && ny >= 0 && nx < b.width && ny < b.height && b.mark(nx, ny);
        }
      if (!near) ++stray;
    }
  return stray;
}

std::vector<std::string> wordsOf(const fs::path& pdf) {
  std::istringstream in(run("pdftotext '" + pdf.string() + "' -"));
  std::vector<std::string> words{std::istream_iterator<std::string>(in), {}};
  std::sort(words.begin(), words.end());
  return words;
}

int pagesOf(const fs::path& pdf) {
  const std::string info = run("pdfinfo '" + pdf.string() + "'");
  const std::size_t at = info.find("Pages:");
  return at == std::string::npos ? 0 : std::atoi(info.c_str() + at + 6);
}

// The pages of the two files, one by one, within a pixel of each other.
void expectSamePages(const fs::path& cairo, const fs::path& qt) {
  const int pages = pagesOf(cairo);
  ASSERT_GT(pages, 0);
  ASSERT_EQ(pages, pagesOf(qt));
  for (int n = 1; n <= pages; ++n) {
    const Page a = pageOf(cairo, n), b = pageOf(qt, n);
    ASSERT_GT(a.width, 0);
    ASSERT_EQ(a.width, b.width) << "page " << n;
    ASSERT_EQ(a.height, b.height) << "page " << n;
    EXPECT_EQ(strayInk(a, b), 0) << "cairo's ink away from Qt's on page " << n;
    EXPECT_EQ(strayInk(b, a), 0) << "Qt's ink away from cairo's on page " << n;
  }
}

void writeBytes(const fs::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
}

struct SheetCase {
  const char* input;
  SheetSize size;
};

void PrintTo(const SheetCase& c, std::ostream* out) {
  *out << c.input << (c.size == SheetSize::A5 ? " A5" : " A4");
}

class SheetPdf : public testing::TestWithParam<SheetCase> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelbanje-sheet-pdf-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_P(SheetPdf, MatchesTheQtPagesWithinAPixel) {
  const SheetCase& c = GetParam();
  Conversion o;
  o.input = std::string(ZELBANJE_SOURCE_DIR) + "/" + c.input;
  o.inputKind = o.input.ends_with(".zel") ? InputKind::Dimensioning : InputKind::Drawing;
  o.outputFormat = FileFormatId::Pdf;
  o.sheet = true;
  o.sheetSize = c.size;
  const fs::path cairo = dir_ / "cairo.pdf", qt = dir_ / "qt.pdf";
  o.output = cairo.string();

  TDrawing drawing;
  drawing.layout.fixCanvasScale(std::int16_t(o.width), std::int16_t(canvasHeightFor(o.width)));
  DrawingData data;
  std::string warning;
  ASSERT_EQ(loadInput(o, drawing, data, warning), "");
  ASSERT_GT(drawing.count, 0);
  ASSERT_EQ(writeOutput(o, drawing, data), "");
  ASSERT_EQ(writeSheetPdfPages(
                qt.string(), AtLink::Follow, "qt", data.sheetSize,
                [&](QPainter& painter, const DeviceMetrics& metrics, const std::function<bool()>&) {
                  return renderSheetOn(painter, metrics, drawing, o, data);
                }),
            "");

  expectSamePages(cairo, qt);
  EXPECT_EQ(wordsOf(cairo), wordsOf(qt));
  EXPECT_EQ(std::system(("qpdf --check '" + cairo.string() + "' >/dev/null").c_str()), 0);
  // The faces are embedded as subsets (a tag before the name).
  const std::string fonts = run("pdffonts '" + cairo.string() + "'");
  EXPECT_NE(fonts.find("+LiberationSans"), std::string::npos) << fonts;
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, SheetPdf,
    testing::Values(SheetCase{"examples/vaja1.vor", SheetSize::A4},
                    SheetCase{"examples/vaja1.vor", SheetSize::A5},
                    SheetCase{"tests/data/vaja1_dimensioned.zel", SheetSize::A4},
                    SheetCase{"tests/data/vaja1_dimensioned.zel", SheetSize::A5},
                    SheetCase{"tests/data/render/big500.zel", SheetSize::A4},
                    SheetCase{"tests/data/render/big500.zel", SheetSize::A5}));

// The check's marked sheets: a pupil's findings over the sheet with a one-page legend, seventy
// findings whose legend takes two pages, and a file name in Greek, Cyrillic and letters the
// face lacks, long enough to wrap, whose missing letters both paths measure and draw as the
// face's missing glyph rather than in another font; and the exercise's key against the bare
// drawing, whose legend names diameters.
struct MarkedCase {
  const char* pupil;
  const char* legendName;  // the file name the legend gives
  SheetSize size;
  int pages;
  // Letters the face lacks: cairo's page keeps them as the missing glyph's text, Qt's drops it.
  std::string unmapped = {};
  // The legend names a diameter ("⌀24"), a sign its face lacks.
  bool diameterSign = false;
  const char* key = "key.zel";
};

std::vector<std::string> without(std::vector<std::string> words, const std::string& letters) {
  if (letters.empty()) return words;
  for (std::string& word : words)
    for (std::size_t at; (at = word.find(letters)) != std::string::npos;)
      word.erase(at, letters.size());
  std::erase(words, std::string());
  std::sort(words.begin(), words.end());
  return words;
}

void PrintTo(const MarkedCase& c, std::ostream* out) {
  *out << c.pupil << (c.size == SheetSize::A5 ? " A5" : " A4");
}

class MarkedSheetPdf : public testing::TestWithParam<MarkedCase> {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("zelbanje-marked-pdf-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const std::string make = std::string(ZELBANJE_MAKE_CHECK_FILES) + " '" + ZELBANJE_SOURCE_DIR +
                             "/examples/vaja1.vor' '" + dir_.string() + "'";
    ASSERT_EQ(std::system(make.c_str()), 0);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // The dimensioning file read as the check reads it.
  std::string read(const std::string& name, TDrawing& drawing, DrawingData& data) {
    Conversion o;
    o.input = (dir_ / name).string();
    o.inputKind = name.ends_with(".zel") ? InputKind::Dimensioning : InputKind::Drawing;
    drawing.layout.fixCanvasScale(std::int16_t(o.width), std::int16_t(canvasHeightFor(o.width)));
    std::string warning;
    return loadInput(o, drawing, data, warning);
  }
  fs::path dir_;
};

TEST_P(MarkedSheetPdf, MatchesTheDesktopPagesWithinAPixel) {
  const MarkedCase& c = GetParam();
  TDrawing key, pupil;
  DrawingData keyData, data;
  ASSERT_EQ(read(c.key, key, keyData), "");
  ASSERT_EQ(read(c.pupil, pupil, data), "");
  data.sheetSize = c.size;
  const CheckResult result =
      checkDimensioning(key, pupil, CheckMetrics{pupil.layout.dimTextHeight});
  ASSERT_FALSE(result.findings.empty());
  const CheckLegendText legend = checkLegendText(c.legendName, "Mojca Novak", result);

  const fs::path cairo = dir_ / "cairo.pdf", qt = dir_ / "qt.pdf";
  const PdfBytes bytes = markedSheetPdfBytes(pupil, data, key, result, legend, c.legendName);
  ASSERT_TRUE(bytes.drawn);
  ASSERT_EQ(bytes.failure, "");
  writeBytes(cairo, bytes.bytes);
  const QByteArray desktop =
      markedSheetPdf(pupil, data, key, result, legend, QString::fromUtf8(c.legendName));
  ASSERT_FALSE(desktop.isEmpty());
  writeBytes(qt, std::string_view(desktop.constData(), std::size_t(desktop.size())));

  EXPECT_EQ(pagesOf(cairo), c.pages);
  expectSamePages(cairo, qt);
  EXPECT_EQ(without(wordsOf(cairo), c.unmapped), without(wordsOf(qt), c.unmapped));
  EXPECT_EQ(std::system(("qpdf --check '" + cairo.string() + "' >/dev/null").c_str()), 0);
  // A diameter sign of a finding, which the legend's face lacks, comes from the dimension face
  // on the legend's first page, on both.
  bool diameter = false;
  for (const auto* lines : {&legend.head, &legend.findings})
    for (const std::string& l : *lines) diameter |= l.find("⌀") != std::string::npos;
  EXPECT_EQ(diameter, c.diameterSign);
  if (diameter) {
    for (const fs::path& pdf : {cairo, qt}) {
      EXPECT_NE(run("pdffonts -f 2 -l 2 '" + pdf.string() + "'").find("osifont"), std::string::npos)
          << pdf.filename();
    }
  }
  // The legend's faces only, on both: no other font stood in for a missing letter.
  for (const fs::path& pdf : {cairo, qt}) {
    std::istringstream fonts(run("pdffonts '" + pdf.string() + "'"));
    std::string line;
    std::getline(fonts, line);
    std::getline(fonts, line);
    while (std::getline(fonts, line))
      EXPECT_TRUE(line.find("LiberationSans") != std::string::npos ||
                  line.find("osifont") != std::string::npos)
          << pdf.filename() << ": " << line;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Sheets, MarkedSheetPdf,
    testing::Values(MarkedCase{"ana.zel", "ana.zel", SheetSize::A4, 2},
                    MarkedCase{"mnogo.zel", "mnogo.zel", SheetSize::A4, 3},
                    MarkedCase{"ana.zel",
                               "Ελένη Παπαδοπούλου Ёлка Иванова 中文 שלום Šeškić "
                               "Ελένη Παπαδοπούλου Ёлка Иванова 中文 שלום Šeškić.zel",
                               SheetSize::A5, 2, "中文"},
                    MarkedCase{ZELBANJE_SOURCE_DIR "/examples/vaja1.vor", "ucenec.zel",
                               SheetSize::A4, 2, "", true,
                               ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel"}));

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
