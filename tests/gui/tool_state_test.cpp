// A gesture under way ends cleanly: Escape on the canvas takes every marker and rubber band
// off exactly (the canvas's pixels equal a fresh paint of the same drawing), the status bar
// shows the tool's first step again, a drag given up leaves the drawing as it was, and the
// next click starts a new gesture.
#include <QTest>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "gui_test_support.h"
#include "shapes/shape.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");

enum ToolRow { lineUp, absLineUp, angle, arrow, length, hand, deleting };

// The gesture left half-way before Escape.
enum class Pending { lineUpFirstClick, absLineUpFirstPoint, angleVertex, angleSwing, handDrag };

}  // namespace

Q_DECLARE_METATYPE(Pending)

class ToolStateTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void escapeEndsTheGesture_data();
  void escapeEndsTheGesture();

 private:
  QPoint at(Point p) const {
    return window_->canvas()->contentsRect().topLeft() +
           QPoint(unitsToPixels(p.x), unitsToPixels(p.y));
  }
  void select(ToolRow row) { window_->palette()->selectTool(std::size_t(row)); }
  void press(Point p) { QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, at(p)); }
  void release(Point p) { QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at(p)); }
  void move(Point p) { QTest::mouseMove(window_->canvas(), at(p)); }
  void click(Point p) {
    press(p);
    release(p);
  }
  QByteArray fileBytes() const {
    std::ostringstream out;
    theDrawing().writeDimensioningBytes(out, window_->data, canvasScale.canvasPixelWidth);
    return QByteArray::fromStdString(out.str());
  }
  // The canvas as a paint of the drawing from scratch shows it.
  QImage freshPaint() {
    window_->canvas()->requestRepaint();
    window_->canvas()->repaint();
    return window_->canvas()->image();
  }
  QImage shownNow() {
    window_->canvas()->repaint();
    return window_->canvas()->image();
  }

  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TSorvelinWin> window_;
};

void ToolStateTest::init() {
  resetProgramState();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  window_ = std::make_unique<TSorvelinWin>(theDrawing());
  window_->canvas()->setSnapping(false);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  chooser_->answers << sampleDrawing;
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(theDrawing().count), 18);
  showSheetFromTop(*window_, *window_->canvas());
  // The top line dimensioned, for the Hand to grab.
  select(lineUp);
  click({3000, 3000});
  click({12000, 3000});
  QCOMPARE(theDrawing().shapeAt(0)->hasDimension, std::int16_t(1));
}

void ToolStateTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
}

void ToolStateTest::escapeEndsTheGesture_data() {
  QTest::addColumn<Pending>("pending");
  QTest::newRow("LineUp first click") << Pending::lineUpFirstClick;
  QTest::newRow("AbsLineUp first point") << Pending::absLineUpFirstPoint;
  QTest::newRow("Angle vertex") << Pending::angleVertex;
  QTest::newRow("Angle swing") << Pending::angleSwing;
  QTest::newRow("Hand drag") << Pending::handDrag;
}

void ToolStateTest::escapeEndsTheGesture() {
  QFETCH(Pending, pending);
  const QImage clean = freshPaint();
  const QByteArray before = fileBytes();
  const TShape& top = *theDrawing().shapeAt(0);
  const Point grip{std::int16_t((top.dimStart.x + top.dimEnd.x) / 2 + 1000), top.dimStart.y};
  const ToolRow row = pending == Pending::lineUpFirstClick      ? lineUp
                      : pending == Pending::absLineUpFirstPoint ? absLineUp
                      : pending == Pending::handDrag            ? hand
                                                                : angle;
  select(row);
  const QString firstStep = window_->toolHint();
  switch (pending) {
    case Pending::lineUpFirstClick: click({3000, 9000}); break;
    case Pending::absLineUpFirstPoint: click({5000, 11000}); break;
    case Pending::angleVertex: click({14500, 3000}); break;
    case Pending::angleSwing:
      click({14500, 3000});
      press({16000, 4000});
      move({17000, 3000});
      move({17500, 1500});
      QVERIFY(window_->canvas()->dragActive());
      break;
    case Pending::handDrag:
      press(grip);
      move(Point{grip.x, std::int16_t(grip.y - 800)});
      move(Point{grip.x, std::int16_t(grip.y - 1600)});
      QVERIFY(window_->canvas()->dragActive());
      break;
  }
  QVERIFY(window_->toolHint() != firstStep);
  QVERIFY(shownNow() != clean);

  QTest::keyClick(window_->canvas(), Qt::Key_Escape);
  QVERIFY(!window_->canvas()->dragActive());
  QCOMPARE(shownNow(), clean);  // erased without a repaint of the drawing
  QCOMPARE(freshPaint(), clean);
  QCOMPARE(fileBytes(), before);
  QCOMPARE(window_->toolHint(), firstStep);

  // The release of an abandoned drag reaches no tool; a click starts a new gesture.
  release({17500, 5000});
  QCOMPARE(fileBytes(), before);
  if (pending == Pending::handDrag) return;
  click({3000, 9000});
  QCOMPARE(fileBytes(), before);
  QVERIFY(window_->toolHint() != firstStep);
}

QTEST_MAIN(ToolStateTest)
#include "tool_state_test.moc"
