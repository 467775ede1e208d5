// Zoom and scroll steps on the big drawing in the real main window at 1366 x 768: every
// step up and down the zoom ladder, and line and page steps of the scroll bars at a zoomed
// view, each measured from the change of the view to the end of the paint it asks for.
// The counters give the median and the worst step in milliseconds.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <QStandardPaths>
#include <QtTest>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <sstream>
#include <vector>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/view_mapping.h"
#include "bench/bench_drawing.h"
#include "document/drawing.h"

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsOf(TCanvas& canvas, const std::function<void()>& step) {
  const auto begin = Clock::now();
  step();
  canvas.viewport()->repaint();
  return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
}

void report(benchmark::State& state, std::vector<double> steps) {
  std::sort(steps.begin(), steps.end());
  state.counters["median_ms"] = steps.empty() ? 0.0 : steps[steps.size() / 2];
  state.counters["worst_ms"] = steps.empty() ? 0.0 : steps.back();
}

// The window with the big drawing, painted once, at the ladder's natural size.
struct BigWindow {
  BigWindow() {
    window.resize(1366, 768);
    window.show();
    ok = QTest::qWaitForWindowExposed(&window);
    DrawingData data;
    std::istringstream in(fileBytes(benchFile("big500.zel")));
    ok = ok && drawing.readDimensioningFile(in, data).status == DimensioningReadStatus::Ok;
    canvas().requestRepaint();
    canvas().viewport()->repaint();
  }
  TCanvas& canvas() { return *window.canvas(); }

  TDrawing drawing;
  TSorvelinWin window{drawing};
  bool ok = false;
};

void BM_ZoomStep(benchmark::State& state) {
  BigWindow big;
  if (!big.ok) {
    state.SkipWithError("no big drawing (run scripts/bench.sh)");
    return;
  }
  TCanvas& canvas = big.canvas();
  std::vector<double> steps;
  for (auto _ : state) {
    canvas.setZoom(minimumZoom);
    canvas.viewport()->repaint();
    while (canvas.zoom() < maximumZoom)
      steps.push_back(millisecondsOf(canvas, [&] { canvas.zoomIn(); }));
    while (canvas.zoom() > minimumZoom)
      steps.push_back(millisecondsOf(canvas, [&] { canvas.zoomOut(); }));
  }
  report(state, steps);
}
BENCHMARK(BM_ZoomStep)->Unit(benchmark::kMillisecond)->MinTime(1.0);

void BM_ScrollStep(benchmark::State& state) {
  BigWindow big;
  if (!big.ok) {
    state.SkipWithError("no big drawing (run scripts/bench.sh)");
    return;
  }
  TCanvas& canvas = big.canvas();
  canvas.setZoom(double(state.range(0)) / 100.0);
  QScrollBar& bar = *canvas.verticalScrollBar();
  std::vector<double> steps;
  int direction = 1;
  for (auto _ : state) {
    if (bar.value() >= bar.maximum()) direction = -1;
    if (bar.value() <= bar.minimum()) direction = 1;
    steps.push_back(
        millisecondsOf(canvas, [&] { bar.setValue(bar.value() + direction * bar.singleStep()); }));
    steps.push_back(
        millisecondsOf(canvas, [&] { bar.setValue(bar.value() + direction * bar.pageStep()); }));
  }
  report(state, steps);
}
BENCHMARK(BM_ScrollStep)
    ->ArgName("zoom_percent")
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QStandardPaths::setTestModeEnabled(true);  // the recent files stay out of the user's settings
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
