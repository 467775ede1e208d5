// Helpers of the GUI tests: message boxes and file choosers that answer at once and record
// what they were asked, a tool that records what the canvas hands it, and the reset of the
// program-wide state between cases.
#pragma once

#include "document/drawing.h"

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/tool.h"
#include "app/tool_context.h"
#include "platform/surface.h"
#include "shapes/metrics.h"
#include "shapes/units.h"

struct ShownMessage {
  QMessageBox::Icon icon;
  QString text;
  QString caption;
  QMessageBox::StandardButtons buttons;
};

// Installed for its lifetime; answers every box with `answer`.
class RecordingMessageBoxes : public MessageBoxes {
 public:
  RecordingMessageBoxes() { setMessageBoxes(this); }
  ~RecordingMessageBoxes() override { setMessageBoxes(nullptr); }

  QMessageBox::StandardButton show(QWidget*, QMessageBox::Icon icon, const QString& text,
                                   const QString& caption,
                                   QMessageBox::StandardButtons buttons) override {
    shown.push_back({icon, text, caption, buttons});
    return answer;
  }

  QMessageBox::StandardButton answer = QMessageBox::Ok;
  std::vector<ShownMessage> shown;
};

// Installed for its lifetime; answers with the queued paths (empty: cancel).
class ScriptedFileChooser : public FileChooser {
 public:
  ScriptedFileChooser() { setFileChooser(this); }
  ~ScriptedFileChooser() override { setFileChooser(nullptr); }

  QString chooseOpen(QWidget*, const FileRequest& request) override { return next(request, false); }
  QString chooseSave(QWidget*, const FileRequest& request) override { return next(request, true); }

  QStringList answers;
  struct Asked {
    FileRequest request;
    bool save;
  };
  std::vector<Asked> asked;

 private:
  QString next(const FileRequest& request, bool save) {
    asked.push_back({request, save});
    return answers.isEmpty() ? QString() : answers.takeFirst();
  }
};

// Records every call the canvas makes; can draw a black square at the sheet's top-left
// corner and start a drag on a left press.
class RecordingTool : public TTool {
 public:
  explicit RecordingTool(ToolContext& context, const QString& name = QStringLiteral("Recording"))
      : TTool(name, context) {}

  struct Call {
    std::string what;
    Point p;
  };
  std::vector<Call> calls;
  bool markOnLeftDown = false;
  bool dragOnLeftDown = false;

  void leftDown(Point p) override {
    calls.push_back({"leftDown", p});
    if (markOnLeftDown) drawMark();
    if (dragOnLeftDown) context.beginDrag();
  }
  void rightDown(Point p) override { calls.push_back({"rightDown", p}); }
  void mouseMove(Point p) override { calls.push_back({"mouseMove", p}); }
  void leftUp() override {
    calls.push_back({"leftUp", {}});
    context.releaseCapture();
  }

  int count(const std::string& what) const {
    int n = 0;
    for (const Call& c : calls) n += c.what == what;
    return n;
  }

 private:
  void drawMark() {
    DrawingSurface* dc = context.getCanvasSurface();
    setScreenMapping(*dc);
    dc->selectBrush(Brush::Black);
    dc->rectangle(0, 0, 2000, 2000);
    context.releaseCanvasSurface(dc);
  }
};

// Program-wide state back to start-up: shape globals, an empty drawing, no seams.
inline void resetProgramState() {
  theDrawing().clear();
  resetShapeGlobals();
}

// Runs action on the next modal widget of class W once it is up (polled, so a box that
// opens inside another modal dialog is found too).
template <class W>
void whenModal(std::function<void(W*)> action) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, action] {
    W* modal = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    action(modal);
  });
  timer->start();
}
