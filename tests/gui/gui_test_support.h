// Helpers of the GUI tests: message boxes and file choosers that answer at once and record
// what they were asked, a tool that records what the canvas hands it, and the reset of the
// program-wide state between cases.
#pragma once

#include <QApplication>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "app/tool.h"
#include "app/tool_context.h"
#include "document/drawing.h"
#include "platform/surface.h"
#include "shapes/units.h"
#include "tests/support/answering_dialogs.h"
#include "tests/support/private_settings.h"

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
    const CanvasSurface dc = context.canvasSurface();
    dc->selectBrush(Brush::Black);
    dc->rectangle(0, 0, 2000, 2000);
  }
};

// After an opening the view shows the drawing: a test that clicks at sheet positions takes
// the start-up view back first, natural size scrolled to the sheet's top-left corner, as a
// user would with Ctrl+0 and Home.
inline void showSheetFromTop(QWidget& window, QWidget& canvas) {
  QTest::keyClick(&window, Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(&canvas, Qt::Key_Home);
}

// Program-wide state back to start-up: private settings, no seams. Each case makes the
// drawing it shows.
inline void resetProgramState() { usePrivateSettings(); }
