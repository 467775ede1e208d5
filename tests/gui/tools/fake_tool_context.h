// A tool context for tool tests: a real drawing wired to this context as its canvas, fresh
// recording surfaces (or surfaces on a white image) for every take, scripted answers to the
// choice questions and counters for the drag capture.
#pragma once

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <deque>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/tool_context.h"
#include "document/canvas_services.h"
#include "document/drawing.h"
#include "platform/qt_surface.h"
#include "platform/recording_surface.h"
#include "shapes/layout_context.h"

inline ShapeKind kindAt(const TDrawing& drawing, int i) { return drawing.slots[i].kind; }

inline constexpr int canvasWidthPixels = 720;  // 25.69 units per pixel
inline constexpr int canvasHeightPixels = 400;

struct Question {
  std::string resource;  // "CHOOSEARROW" or "CHOOSELINEUP"
  Point pixels;
};

class FakeToolContext : public ToolContext, public CanvasServices {
 public:
  FakeToolContext() {
    table.layout.fixCanvasScale(canvasWidthPixels, canvasHeightPixels);
    table.setCanvasServices(this);
  }
  ~FakeToolContext() override { table.setCanvasServices(nullptr); }

  // Reads drawing-file records ("L 100 100 500 100\n...") into the table.
  void load(const std::string& records) {
    std::istringstream in(records);
    table.readDrawingFile(in);
    clearLog();
  }

  // Every call made on every canvas surface, in order; those still held come last.
  std::vector<RecordedCall> calls() const {
    std::vector<RecordedCall> all = log;
    for (const auto& s : live) all.insert(all.end(), s->calls.begin(), s->calls.end());
    return all;
  }
  std::vector<RecordedCall> primitives() const {
    std::vector<RecordedCall> out;
    for (const RecordedCall& c : calls()) {
      if (c.op == "polyline" || c.op == "polygon" || c.op == "rectangle" || c.op == "ellipse" ||
          c.op == "arc" || c.op == "moveTo" || c.op == "lineTo" || c.op == "textOut")
        out.push_back(c);
    }
    return out;
  }
  void clearLog() {
    log.clear();
    for (auto& s : live) s->clear();
    questions.clear();
    repaints = 0;
  }
  int surfacesHeld() const { return int(live.size()) + int(imageSurfaces.size()); }

  // ToolContext
  TDrawing& drawing() override { return table; }
  CanvasSurface canvasSurface() override {
    return CanvasServices::canvasSurface(table.layout.canvasScale);
  }
  void beginDrag() override { ++dragsBegun; }
  void releaseCapture() override { ++capturesReleased; }
  std::int16_t askChoice(const char* resourceName, Point clickPixels) override {
    questions.push_back({resourceName, clickPixels});
    if (answers.empty()) return 2;
    const std::int16_t answer = answers.front();
    answers.pop_front();
    return answer;
  }
  void markerToggled(Point p) override {
    const auto it = std::find(shownMarkers.begin(), shownMarkers.end(), p);
    if (it != shownMarkers.end())
      shownMarkers.erase(it);
    else
      shownMarkers.push_back(p);
  }
  bool markerShown(Point p) const override {
    return std::find(shownMarkers.begin(), shownMarkers.end(), p) != shownMarkers.end();
  }

  // CanvasServices: the drawing's own use of the canvas.
  void requestRepaint() override { ++repaints; }

  TDrawing table;
  std::deque<std::int16_t> answers;  // the next answers to a choice; 2 (Escape) when empty
  std::vector<Question> questions;
  int dragsBegun = 0;
  int capturesReleased = 0;
  int surfacesTaken = 0;
  int foreignReleases = 0;  // releases of a surface this context never handed out
  int repaints = 0;
  std::vector<Point> shownMarkers;  // the click markers drawn and not drawn again

  // With onImage, surfaces paint on this white canvas image instead of recording.
  bool onImage = false;
  QImage image = whiteImage();

 private:
  DrawingSurface* getCanvasSurface() override {
    ++surfacesTaken;
    if (onImage) {
      imageSurfaces.push_back(std::make_unique<ImageSurface>(image));
      return &imageSurfaces.back()->surface;
    }
    live.push_back(std::make_unique<RecordingSurface>());
    return live.back().get();
  }
  void releaseCanvasSurface(DrawingSurface* surface) override {
    for (auto it = live.begin(); it != live.end(); ++it) {
      if (it->get() == surface) {
        log.insert(log.end(), (*it)->calls.begin(), (*it)->calls.end());
        live.erase(it);
        return;
      }
    }
    for (auto it = imageSurfaces.begin(); it != imageSurfaces.end(); ++it) {
      if (&(*it)->surface == surface) {
        imageSurfaces.erase(it);
        return;
      }
    }
    ++foreignReleases;
  }

  struct ImageSurface {
    explicit ImageSurface(QImage& target)
        : painter(&target),
          surface(painter, DeviceMetrics{96, 96, target.width(), target.height()}) {}
    QPainter painter;
    QtSurface surface;
  };
  static QImage whiteImage() {
    QImage white(canvasWidthPixels, canvasHeightPixels, QImage::Format_RGB32);
    white.fill(Qt::white);
    return white;
  }

  std::vector<std::unique_ptr<RecordingSurface>> live;
  std::vector<std::unique_ptr<ImageSurface>> imageSurfaces;
  std::vector<RecordedCall> log;
};
