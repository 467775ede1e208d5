// A whole repaint of the big drawing through the drawing surface against plain QPainter
// drawing the same primitives into the same image: the rendering pass is recorded once,
// and the replay sets pens and fonts only when they change, with fonts and their metrics
// made beforehand, as a program drawing straight on QPainter would. The two run in turn
// in every iteration, so both see the same machine; "ratio" is surface time / plain time.
#include <benchmark/benchmark.h>

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <chrono>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <tuple>

#include "bench/bench_drawing.h"
#include "document/drawing.h"
#include "platform/qt_font.h"
#include "platform/qt_surface.h"
#include "platform/recording_surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

namespace {

// Measures two ways of painting the same picture. BM_Repaint loads the drawing, records its
// primitives once and hands them to PlainReplay, which prepares its fonts before the timed loop;
// each iteration then times repaintThroughSurface and repaintPlain on one shared image. Both clear
// the image and open their own painter, so that cost falls on both sides alike.
constexpr int canvasWidth = 1850;

using Clock = std::chrono::steady_clock;

// Red sits in the lowest byte, then green, then blue: 0x00FF80 becomes red 128, green 255, blue 0.
QColor qtColour(Colour c) {
  return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

// The recorded primitives replayed on a plain QPainter.
class PlainReplay {
 public:
  PlainReplay(std::vector<RecordedCall> calls, double scale)
      : calls_(std::move(calls)), scale_(scale) {
    // Reads the member, as the parameter has been moved from. Every font a textOut call uses gets
    // its entry here, which paint relies on when it looks fonts up with at.
    for (const RecordedCall& c : calls_)
      if (c.op == "textOut" && !fonts_.contains(key(c.font))) {
        QFont font = qtFontFor(c.font, scale_, false);
        fonts_.emplace(key(c.font), Prepared{font, QFontMetricsF(font)});
      }
  }

  void paint(QPainter& p) const {
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setTransform(QTransform::fromScale(scale_, scale_));
    Pen pen{PenStyle::Null, -1, 0};
    QPointF current;
    for (const RecordedCall& c : calls_) {
      if (!(c.pen == pen)) {
        pen = c.pen;
        // Width 0 makes a cosmetic pen, one pixel wide at whatever scale; the recorded width is
        // not used.
        QPen q(qtColour(pen.colour), 0);
        if (pen.style == PenStyle::Dotted) q.setStyle(Qt::DotLine);
        q.setCapStyle(Qt::FlatCap);
        p.setPen(q);
      }
      const std::vector<int>& a = c.args;
      if (c.op == "polyline" || c.op == "polygon") {
        QPolygonF poly;
        // The arguments are x, y pairs; the bound i + 1 keeps an odd last value from being read as
        // half a point.
        for (std::size_t i = 0; i + 1 < a.size(); i += 2) poly << QPointF(a[i], a[i + 1]);
        if (c.op == "polyline")
          p.drawPolyline(poly);
        else
          p.drawPolygon(poly);
      } else if (c.op == "ellipse" || c.op == "rectangle") {
        const QRectF box(a[0], a[1], a[2] - a[0], a[3] - a[1]);
        if (c.op == "ellipse")
          p.drawEllipse(box);
        else
          p.drawRect(box);
      } else if (c.op == "arc") {
        // The box comes first, then a point on the start ray and one on the end ray. Since y grows
        // downward, centre minus point gives counter-clockwise angles: box 0, 0, 1200, 1200 with
        // start 1200, 600 and end 600, 0 gives 0 and 90 degrees.
        const QRectF box(a[0], a[1], a[2] - a[0], a[3] - a[1]);
        const QPointF centre = box.center();
        const double start =
            std::atan2(centre.y() - a[5], a[4] - centre.x()) * 180 / std::numbers::pi;
        const double end =
            std::atan2(centre.y() - a[7], a[6] - centre.x()) * 180 / std::numbers::pi;
        // drawArc counts in sixteenths of a degree. Adding 720 keeps the fmod operand positive:
        // from 90 to 0 degrees, 630 becomes a sweep of 270.
        p.drawArc(box, int(start * 16), int(std::fmod(end - start + 720, 360) * 16));
      } else if (c.op == "moveTo") {
        current = QPointF(a[0], a[1]);
      } else if (c.op == "lineTo") {
        const QPointF to(a[0], a[1]);
        p.drawLine(current, to);
        current = to;
      } else if (c.op == "textOut") {
        const Prepared& f = fonts_.at(key(c.font));
        const QString text = textForFace(c.text, c.font.face);
        const double width = f.metrics.horizontalAdvance(text);
        const double cell = f.metrics.ascent() + f.metrics.descent();
        p.save();
        // The text's origin is the lower left corner of its cell, so the white box reaches up by
        // the cell height and the baseline lies one descent higher. Escapement counts tenths of a
        // degree counter-clockwise while rotate turns clockwise: 900 becomes -90.
        p.translate(a[0], a[1]);
        p.rotate(-c.font.escapement / 10.0);
        p.fillRect(QRectF(0, -cell, width, cell), Qt::white);
        p.setFont(f.font);
        p.drawText(QPointF(0, -f.metrics.descent()), text);
        p.restore();
      }
    }
  }

 private:
  struct Prepared {
    QFont font;
    QFontMetricsF metrics;
  };
  static std::tuple<int, int, std::string> key(const Font& f) {
    return {f.height, f.escapement, f.face};
  }

  std::vector<RecordedCall> calls_;
  double scale_;
  std::map<std::tuple<int, int, std::string>, Prepared> fonts_;
};

void repaintThroughSurface(QImage& image, TDrawing& drawing) {
  image.fill(Qt::white);
  QPainter painter(&image);
  QtSurface surface(painter, DeviceMetrics{96, 96, image.width(), image.height()});
  setScreenMapping(surface, drawing.layout.canvasScale);
  drawing.drawAll(surface, Dimensions::Drawn);
}

void repaintPlain(QImage& image, const PlainReplay& replay) {
  image.fill(Qt::white);
  QPainter painter(&image);
  replay.paint(painter);
}

double millisecondsOf(const std::function<void()>& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_Repaint(benchmark::State& state) {
  TDrawing drawing;
  DrawingData data;
  if (!loadBenchDrawing(drawing, data, benchFile("big500.zel"), canvasWidth)) {
    state.SkipWithError("big500.zel cannot be read (run scripts/bench.sh)");
    return;
  }
  RecordingSurface recording;
  setScreenMapping(recording, drawing.layout.canvasScale);
  drawing.drawAll(recording, Dimensions::Drawn);
  const std::vector<RecordedCall> primitives = recording.primitives();
  // With both widths at 1850 the scale is 1 / unitFactor, from drawing units to pixels.
  const PlainReplay replay(primitives, double(canvasWidth) / (1850.0 * unitFactor));
  QImage image(canvasWidth, int(std::lround(canvasWidth * 1.35)), QImage::Format_RGB32);
  double surfaceTotal = 0, plainTotal = 0;
  for (auto _ : state) {
    surfaceTotal += millisecondsOf([&] { repaintThroughSurface(image, drawing); });
    plainTotal += millisecondsOf([&] { repaintPlain(image, replay); });
  }
  const double n = double(state.iterations());
  state.counters["primitives"] = double(primitives.size());
  state.counters["surface_ms"] = surfaceTotal / n;
  state.counters["plain_ms"] = plainTotal / n;
  // The totals divide directly, as both cover the same iterations.
  state.counters["ratio"] = surfaceTotal / plainTotal;
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
