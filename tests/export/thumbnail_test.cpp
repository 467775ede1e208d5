// The thumbnails file managers show: the sample's drawing cut out of the canvas view and
// fitted in the square, its ink where the drawing's ink is.
#include "export/thumbnail.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <filesystem>

#include "document/drawing.h"
#include "export/export_render.h"

namespace fs = std::filesystem;

namespace {

const std::string sample = std::string(ZELBANJE_SOURCE_DIR) + "/tests/data/vaja1_dimensioned.zel";

// The sample's canvas view at the program's width, cut to its ink.
QImage canvasInk() {
  Conversion options;
  options.input = sample;
  options.inputKind = InputKind::Dimensioning;
  const int height = canvasHeightFor(options.width);
  TDrawing drawing;
  drawing.layout.fixCanvasScale(std::int16_t(options.width), std::int16_t(height));
  DrawingData data;
  std::string warning;
  EXPECT_EQ(loadInput(options, drawing, data, warning), "");
  QImage canvas(options.width, height, QImage::Format_RGB32);
  {
    QPainter painter(&canvas);
    renderCanvasOn(painter, options.width, height, drawing, true);
  }
  return canvas.copy(inkBounds(canvas));
}

// Whether a cell of a grid over the image holds a pixel darker than the threshold.
std::vector<bool> inkedCells(const QImage& image, int cells, int threshold) {
  std::vector<bool> inked(std::size_t(cells * cells), false);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < threshold)
        inked[std::size_t(y * cells / image.height() * cells + x * cells / image.width())] = true;
  return inked;
}

class ThumbnailTest : public ::testing::TestWithParam<int> {
 protected:
  fs::path output = fs::temp_directory_path() / ("zelbanje-thumbnail-" + std::to_string(getpid()));
  void TearDown() override { fs::remove(output); }
};

TEST_P(ThumbnailTest, HasInkWhereTheDrawingIs) {
  const int size = GetParam();
  ThumbnailCommand command{size, sample, output.string(), InputKind::Dimensioning};
  ASSERT_EQ(writeThumbnail(command), "");
  const QImage thumbnail(QString::fromStdString(output.string()));
  ASSERT_EQ(thumbnail.size(), QSize(size, size));
  EXPECT_EQ(thumbnail.pixel(0, 0), qRgb(255, 255, 255));

  // Fitted: the drawing fills the square's width with a narrow white margin, centred.
  const QRect ink = inkBounds(thumbnail);
  const QImage reference = canvasInk();
  ASSERT_GT(reference.width(), reference.height());  // the sample is wider than high
  EXPECT_GE(ink.width(), size * 85 / 100) << ink.width();
  EXPECT_LE(std::abs(ink.left() - (size - 1 - ink.right())), 2);
  EXPECT_LE(std::abs(ink.top() - (size - 1 - ink.bottom())), 2);
  EXPECT_NEAR(double(ink.height()) / ink.width(), double(reference.height()) / reference.width(),
              0.04);

  // Every part of the drawing with ink has ink in the thumbnail, and the empty parts of the
  // drawing stay empty there.
  constexpr int cells = 8;
  const std::vector<bool> want = inkedCells(reference, cells, 128);
  const std::vector<bool> got = inkedCells(thumbnail.copy(ink), cells, 250);
  for (int cell = 0; cell < cells * cells; ++cell)
    EXPECT_EQ(got[std::size_t(cell)], want[std::size_t(cell)])
        << "cell " << cell % cells << "," << cell / cells;
}

INSTANTIATE_TEST_SUITE_P(Sizes, ThumbnailTest, ::testing::Values(128, 256));

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
