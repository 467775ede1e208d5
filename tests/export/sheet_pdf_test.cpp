// The sheet's PDF through cairo against the same sheet through Qt's PDF writer: at 150 dpi
// every dark pixel of either page lies within one pixel of a dark pixel of the other, the
// words are the same, and the file passes qpdf's check.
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

#include "document/drawing.h"
#include "export/export_job.h"
#include "export/export_render.h"
#include "platform/qt_surface.h"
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

// The first page as pdftoppm draws it at 150 dpi (a binary PPM).
Page pageOf(const fs::path& pdf) {
  std::istringstream in(run("pdftoppm -r 150 -f 1 -l 1 '" + pdf.string() + "'"));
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

  const Page a = pageOf(cairo), b = pageOf(qt);
  ASSERT_GT(a.width, 0);
  ASSERT_EQ(a.width, b.width);
  ASSERT_EQ(a.height, b.height);
  EXPECT_EQ(strayInk(a, b), 0) << "cairo's ink away from Qt's";
  EXPECT_EQ(strayInk(b, a), 0) << "Qt's ink away from cairo's";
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

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
