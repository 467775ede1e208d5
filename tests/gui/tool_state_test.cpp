// A gesture under way ends cleanly at every opening, undo, redo, change of tool and Escape:
// its markers and rubber bands leave the canvas (its pixels equal a fresh paint of the same
// drawing), the status bar shows the tool's first step again, a drag given up leaves the
// drawing as it was, and the next click starts a new gesture.
#include <QTest>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "gui_test_support.h"
#include "shapes/shape.h"

namespace {

// Crosses six half-finished gestures with six ways to end them and plays each pair with mouse
// events on a shown window. init opens a drawing and makes two undo steps on it; the test then
// keeps a clean image and the file bytes, starts the gesture, ends it and compares. The canvas
// image is checked against a fresh paint, the drawing through the bytes it would save, and the
// tool's step through the status bar hint.
const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
const QString sampleDimensioning =
    QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");

// The values are the palette rows handed to selectTool, so their order must follow the palette.
// arrow and deleting are never selected here but keep the later numbers right: hand is 5 and quick
// 7.
enum ToolRow { lineUp, absLineUp, angle, arrow, length, hand, deleting, quick };

// The gesture left half-way.
enum class Pending {
  lineUpFirstClick,
  absLineUpFirstPoint,
  angleVertex,
  angleSwing,
  handDrag,
  quickDrag
};
// What ends it.
enum class Ending { escape, toolChange, undo, redo, openDrawing, openDimensioning };

}  // namespace

// QFETCH and addColumn need the enums as metatypes, and the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Pending)
Q_DECLARE_METATYPE(Ending)

class ToolStateTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void gestureEndsCleanly_data();
  void gestureEndsCleanly();

 private:
  // Turns drawing units into a widget position; contentsRect skips the canvas's border, which the
  // unit scale knows nothing of.
  QPoint at(Point p) const {
    return window_->canvas()->contentsRect().topLeft() +
           QPoint(unitsToPixels(drawing_->layout.canvasScale, p.x),
                  unitsToPixels(drawing_->layout.canvasScale, p.y));
  }
  void select(ToolRow row) { window_->palette()->selectTool(std::size_t(row)); }
  void press(Point p) { QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, at(p)); }
  void release(Point p) { QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at(p)); }
  void move(Point p) { QTest::mouseMove(window_->canvas(), at(p)); }
  void click(Point p) {
    press(p);
    release(p);
  }
  // The answer is queued before the trigger because the file chooser is asked while the command
  // runs.
  void open(QAction* command, const QString& path) {
    chooser_->answers << path;
    command->trigger();
  }
  QByteArray fileBytes() const {
    std::ostringstream out;
    drawing_->writeDimensioningBytes(out, window_->data,
                                     drawing_->layout.canvasScale.canvasPixelWidth);
    return QByteArray::fromStdString(out.str());
  }
  // The canvas as a paint of the drawing from scratch shows it.
  QImage freshPaint() {
    window_->canvas()->requestRepaint();
    window_->canvas()->repaint();
    return window_->canvas()->image();
  }
  // Differs from freshPaint only by not calling requestRepaint. With that call, leftovers of a
  // gesture would be painted over before the comparison could see them.
  QImage shownNow() {
    window_->canvas()->repaint();
    return window_->canvas()->image();
  }

  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void ToolStateTest::init() {
  resetProgramState();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->canvas()->setSnapping(false);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  open(window_->action(cmOpenDrawing), sampleDrawing);
  QCOMPARE(int(drawing_->count), 18);
  showSheetFromTop(*window_, *window_->canvas());
  // Two steps: the top line dimensioned, for the Hand to grab, and a free dimension below,
  // for undo and redo to take back and make again.
  select(lineUp);
  click({3000, 3000});
  click({12000, 3000});
  QCOMPARE(drawing_->shapeAt(0)->hasDimension, std::int16_t(1));
  select(absLineUp);
  click({5000, 14000});
  click({9000, 14000});
  // The file brings 18 shapes. LineUp only marks shape 0 as dimensioned, while AbsLineUp adds a
  // shape of its own, the nineteenth.
  QCOMPARE(int(drawing_->count), 19);
}

// The window goes first, since it works on the drawing and the scripted helpers. drawing_ stays
// until the next init replaces it, when no window refers to it any more.
void ToolStateTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
}

void ToolStateTest::gestureEndsCleanly_data() {
  QTest::addColumn<Pending>("pending");
  QTest::addColumn<Ending>("ending");
  const std::pair<const char*, Pending> gestures[] = {
      {"LineUp first click", Pending::lineUpFirstClick},
      {"AbsLineUp first point", Pending::absLineUpFirstPoint},
      {"Angle vertex", Pending::angleVertex},
      {"Angle swing", Pending::angleSwing},
      {"Hand drag", Pending::handDrag},
      {"quick dimension drag", Pending::quickDrag},
  };
  const std::pair<const char*, Ending> endings[] = {
      {"Escape", Ending::escape},
      {"tool change", Ending::toolChange},
      {"undo", Ending::undo},
      {"redo", Ending::redo},
      {"opening a drawing", Ending::openDrawing},
      {"opening a dimensioning file", Ending::openDimensioning},
  };
  for (const auto& [gestureName, gesture] : gestures)
    for (const auto& [endingName, ending] : endings)
      QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(gestureName, endingName)))
          << gesture << ending;
}

void ToolStateTest::gestureEndsCleanly() {
  QFETCH(Pending, pending);
  QFETCH(Ending, ending);
  // Redo needs a step taken back. This happens before the clean image and bytes are kept, so they
  // show the drawing without the free dimension.
  if (ending == Ending::redo) window_->action(cmUndo)->trigger();
  const QImage clean = freshPaint();
  const QByteArray before = fileBytes();
  const TShape& top = *drawing_->shapeAt(0);
  // A point on the dimension line, 1000 units right of its middle: ends at 3000 and 12000 would
  // give 7500 + 1000 = 8500. It is a copy, so the shape is not needed after an ending has changed
  // the drawing.
  const Point grip{std::int16_t((top.dimStart.x + top.dimEnd.x) / 2 + 1000), top.dimStart.y};
  const ToolRow row = pending == Pending::lineUpFirstClick      ? lineUp
                      : pending == Pending::absLineUpFirstPoint ? absLineUp
                      : pending == Pending::handDrag            ? hand
                      : pending == Pending::quickDrag           ? quick
                                                                : angle;
  select(row);
  // Read after the selection, because the hint belongs to the chosen tool; the later checks
  // compare with it.
  const QString firstStep = window_->toolHint();
  switch (pending) {
    case Pending::lineUpFirstClick: click({3000, 9000}); break;
    case Pending::absLineUpFirstPoint: click({5000, 11000}); break;
    case Pending::angleVertex: click({14500, 3000}); break;
    // The vertex click comes first, then a press that is not released, so the ending meets the
    // tool in the middle of a drag.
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
    case Pending::quickDrag:
      press({3000, 9000});
      move({2000, 9500});
      move({1500, 9800});
      QVERIFY(window_->canvas()->dragActive());
      break;
  }
  // Proves that the gesture really began and left a mark; otherwise the checks after the ending
  // would pass without testing anything.
  QVERIFY(window_->toolHint() != firstStep);
  QVERIFY(shownNow() != clean);

  switch (ending) {
    case Ending::escape: QTest::keyClick(window_->canvas(), Qt::Key_Escape); break;
    // No gesture above uses the length tool, so this is a real change in every row.
    case Ending::toolChange: select(length); break;
    case Ending::undo: window_->action(cmUndo)->trigger(); break;
    case Ending::redo: window_->action(cmRedo)->trigger(); break;
    case Ending::openDrawing: open(window_->action(cmOpenDrawing), sampleDrawing); break;
    case Ending::openDimensioning:
      open(window_->action(cmOpenDimensioning), sampleDimensioning);
      break;
  }
  QVERIFY(!window_->canvas()->dragActive());
  // Kept before freshPaint runs, which redraws the canvas and would wipe out the leftovers looked
  // for.
  const QImage shown = shownNow();
  QCOMPARE(shown, freshPaint());  // nothing of the gesture left on the canvas
  // Undo, redo and the openings may change the drawing itself, so the image and bytes from before
  // are not compared there.
  if (ending == Ending::escape) {
    QCOMPARE(shown, clean);
    QCOMPARE(fileBytes(), before);  // a drag given up puts the dimension back
  }
  if (ending == Ending::toolChange) {
    QCOMPARE(window_->toolHint(),
             QStringLiteral("Številka: levi klik postavi številko kote, desni zamenja predpono"));
    // The hint now belongs to the length tool; going back to the gesture's tool must find it at
    // its first step, not where it was left.
    select(row);
  }
  QCOMPARE(window_->toolHint(), firstStep);

  // The release of an abandoned drag reaches no tool; a click starts a new gesture.
  const QByteArray after = fileBytes();
  release({17500, 1500});
  QCOMPARE(fileBytes(), after);
  // The remaining check starts a gesture with a plain click, while these two are begun by
  // dragging.
  if (pending == Pending::handDrag || pending == Pending::quickDrag) return;
  if (ending == Ending::openDrawing || ending == Ending::openDimensioning)
    showSheetFromTop(*window_, *window_->canvas());
  // LineUp gets the right end of the top line, as in init. Had the old first point survived, this
  // click could complete a dimension and change the bytes; unchanged bytes with a new hint show
  // that it counted as a first click.
  click(row == lineUp ? Point{12000, 3000} : Point{3000, 9000});
  QCOMPARE(fileBytes(), after);
  QVERIFY(window_->toolHint() != firstStep);
}

QTEST_MAIN(ToolStateTest)
#include "tool_state_test.moc"
