// One step of a Hand-tool drag in the real main window: the move event reaches the canvas,
// the drawing moves the grabbed dimension in XOR on the held surface, and the event loop
// paints and flushes what the move asked for. Measured with a drawing of one
// dimensioned line and with the big drawing, at two window sizes; "own_ms" is the table's
// own part (the XOR redraw on the held surface without the widget's paint).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <QStandardPaths>
#include <QtTest>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "bench/bench_drawing.h"
#include "document/drawing.h"
#include "shapes/metrics.h"
#include "shapes/shape.h"
#include "shapes/units.h"

namespace {

constexpr int handTool = 5;
constexpr int stepPixels = 3;

using Clock = std::chrono::steady_clock;

// The viewport position of the centre of the logical pixel holding a unit point.
QPointF viewportAt(const TCanvas& canvas, const CanvasScale& scale, Point units) {
  const QPoint s = canvas.scrollOffset();
  const double zoom = canvas.zoom();
  return QPointF((unitsToPixels(scale, units.x) + 0.5) * zoom - s.x(),
                 (unitsToPixels(scale, units.y) + 0.5) * zoom - s.y());
}

void send(TCanvas& canvas, QEvent::Type type, QPointF at, Qt::MouseButton button,
          Qt::MouseButtons buttons) {
  QMouseEvent event(type, at, canvas.viewport()->mapToGlobal(at), button, buttons, {});
  QCoreApplication::sendEvent(canvas.viewport(), &event);
}

// Fills the table: one horizontal line with its dimension, or the big drawing. Returns the
// slot of a horizontal linear dimension to grab, -1 when there is none.
int fillTable(TDrawing& drawing, bool big) {
  drawing.clear();
  if (big) {
    DrawingData data;
    std::istringstream in(fileBytes(benchFile("big500.zel")));
    if (drawing.readDimensioningFile(in, data).status != DimensioningReadStatus::Ok) return -1;
  } else {
    // As long as the big drawing's first dimensioned edge, so both drag the same picture.
    std::istringstream in("L 200 300 340 300\n");
    drawing.readDrawingFile(in);
    drawing.applyLineUp(0, drawing.shapeAt(0)->anchor);
  }
  for (int i = 0; i < drawing.count; ++i) {
    const TShape& s = *drawing.shapeAt(i);
    if (drawing.slots[i].kind == ShapeKind::Line && s.hasDimension && s.dimStart.y == s.dimEnd.y)
      return i;
  }
  return -1;
}

void BM_DragStep(benchmark::State& state) {
  const QSize windowSize(int(state.range(0)), int(state.range(1)));
  const bool big = state.range(2) != 0;
  // Every window here is the program's first: its first layout fixes the scale anew.
  TDrawing drawing;
  TSorvelinWin window(drawing);
  window.resize(windowSize);
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) {
    state.SkipWithError("the window was not shown");
    return;
  }
  TCanvas& canvas = *window.canvas();
  const int grabbed = fillTable(drawing, big);
  if (grabbed < 0) {
    state.SkipWithError("no dimension to grab (run scripts/bench.sh)");
    return;
  }
  canvas.requestRepaint();
  canvas.viewport()->repaint();
  window.palette()->selectTool(handTool);
  const TShape& shape = *drawing.shapeAt(grabbed);
  const Point middle{std::int16_t((shape.dimStart.x + shape.dimEnd.x) / 2), shape.dimStart.y};
  const QPointF start = viewportAt(canvas, drawing.layout.canvasScale, middle);
  send(canvas, QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
  if (!canvas.dragActive()) {
    state.SkipWithError("the press grabbed nothing");
    return;
  }
  canvas.viewport()->repaint();

  double total = 0;
  int step = 0;
  for (auto _ : state) {
    const QPointF to = start + QPointF(0, (++step % 2 ? stepPixels : -stepPixels));
    const auto begin = Clock::now();
    send(canvas, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    QCoreApplication::processEvents();  // the paint the move asked for, and its flush
    total += std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  }
  state.counters["step_ms"] = total / double(state.iterations());
  state.counters["shapes"] = drawing.count;

  // The table's own part of a step, on the held drag surface.
  CanvasSurface held = canvas.surfaces().canvasSurface(drawing.layout.canvasScale);
  const auto begin = Clock::now();
  constexpr int ownSteps = 200;
  for (int i = 0; i < ownSteps; ++i)
    drawing.dragDimension(
        *held, std::int16_t(grabbed),
        Point{middle.x, std::int16_t(middle.y + (i % 2 ? 1 : -1) * stepPixels * 10)});
  state.counters["own_ms"] =
      std::chrono::duration<double, std::milli>(Clock::now() - begin).count() / ownSteps;
  held.reset();
  send(canvas, QEvent::MouseButtonRelease, start, Qt::LeftButton, Qt::NoButton);
  drawing.clear();
}
BENCHMARK(BM_DragStep)
    ->ArgNames({"width", "height", "big"})
    ->Args({1920, 1080, 0})
    ->Args({1920, 1080, 1})
    ->Args({1366, 768, 0})
    ->Args({1366, 768, 1})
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
