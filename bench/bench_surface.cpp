// Cost of painting a canvas-sized drawing through the QPainter surface into an image:
// figure lines, circles, arcs, dotted XOR rubber bands and dimension numbers.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "platform/qt_surface.h"

namespace {

constexpr int sheetUnits = 18500;
constexpr int canvasPixels = 1000;

void screenMapping(QtSurface& surface) {
  surface.setMapMode(MapMode::Anisotropic);
  surface.setWindowOrg(0, 0);
  surface.setWindowExt(sheetUnits, sheetUnits);
  surface.setViewportOrg(0, 0);
  surface.setViewportExt(canvasPixels, canvasPixels);
}

// One shape of each kind per step, spread over the sheet.
void paintShapes(QtSurface& surface, int count) {
  const Font numbers{.height = -400, .face = "GreekMathSymbols"};
  surface.selectFont(numbers);
  surface.setTextAlign(TextAlign::Centre | TextAlign::Bottom);
  for (int i = 0; i < count; ++i) {
    const std::int16_t x = std::int16_t(500 + (i * 977) % 16000);
    const std::int16_t y = std::int16_t(500 + (i * 613) % 10000);
    surface.selectPen(Pen{PenStyle::Solid, 18, rgb(255, 0, 0)});
    const Point line[] = {{x, y}, {std::int16_t(x + 1500), std::int16_t(y + 700)}};
    surface.polyline(line, 2);
    surface.ellipse(x, y, x + 800, y + 800);
    surface.arc(x, y, x + 1200, y + 1200, x + 1200, y + 600, x + 600, y);
    surface.selectPen(Pen{PenStyle::Dotted, 18, rgb(0, 0, 0)});
    surface.setMixMode(MixMode::XorPen);
    surface.polyline(line, 2);
    surface.setMixMode(MixMode::Copy);
    surface.textOut(x + 700, y - 50, "f125", 4);
  }
}

void BM_PaintShapes(benchmark::State& state) {
  QImage image(canvasPixels, 700, QImage::Format_RGB32);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    QtSurface surface(painter, DeviceMetrics{96, 96, canvasPixels, 700});
    screenMapping(surface);
    paintShapes(surface, int(state.range(0)));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PaintShapes)->Arg(50)->Arg(500);

}  // namespace
