// Undo and redo on the real window: every tool's gesture made with real mouse events,
// opening a drawing and the drawing data each give one step that undo takes back and redo
// makes again, byte for byte as the dimensioning file holds them; an angle whose fields
// the file reader would derive differently survives them; a gesture in progress is given
// up first.
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>
#include <sstream>

#include "app/canvas.h"
#include "app/choice_dialog.h"
#include "app/drawing_data_dialog.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "app/tools/line_up_tool.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "shapes/angle.h"
#include "shapes/shape.h"
#include "tests/support/test_files.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");

enum ToolRow { lineUp, absLineUp, angle, arrow, length, hand, deleting };

QByteArray fileBytes(const TDrawing& drawing, const TSorvelinWin& window) {
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
  return QByteArray::fromStdString(out.str());
}

}  // namespace

// checkStep, ending the test case when it failed.
#define CHECK_STEP(before, name)            \
  do {                                      \
    checkStep(before, name);                \
    if (QTest::currentTestFailed()) return; \
  } while (false)

class UndoTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void everyStepUndoesAndRedoesExactly();
  void undoGivesUpAPendingClickAndARunningDrag();
  void drawingDataAndItsSheetSizeAreOneStep();
  void aChangeOfScaleIsOneStep();
  void keepsAtLeastAHundredSteps();
  void zoomingAndClicksThatChangeNothingAreNoSteps();

 private:
  // A canvas position of a point in units.
  QPoint at(Point p) const {
    return window_->canvas()->contentsRect().topLeft() +
           QPoint(unitsToPixels(drawing_->layout.canvasScale, p.x),
                  unitsToPixels(drawing_->layout.canvasScale, p.y));
  }
  void select(ToolRow row) { window_->palette()->selectTool(std::size_t(row)); }
  void press(Point p, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mousePress(window_->canvas(), button, {}, at(p));
  }
  void release(Point p) { QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at(p)); }
  void click(Point p, Qt::MouseButton button = Qt::LeftButton) {
    press(p, button);
    if (button == Qt::LeftButton) release(p);
  }
  void drag(Point from, Point to) {
    press(from);
    QTest::mouseMove(window_->canvas(), at(Point{std::int16_t((from.x + to.x) / 2),
                                                 std::int16_t((from.y + to.y) / 2)}));
    QTest::mouseMove(window_->canvas(), at(to));
    release(to);
  }
  // The step just made is called name; undo gives before, redo gives it again.
  void checkStep(const QByteArray& before, const QString& name);
  void openSample();

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void UndoTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  // The gestures are given where they are meant, not taken to the drawing's points.
  window_->canvas()->setSnapping(false);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  QVERIFY(drawing_->layout.canvasScale.canvasPixelWidth > 0);
  window_->canvas()->repaint();
}

void UndoTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void UndoTest::openSample() {
  chooser_->answers << sampleDrawing;
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(drawing_->count), 18);
  showSheetFromTop(*window_, *window_->canvas());
}

void UndoTest::checkStep(const QByteArray& before, const QString& name) {
  const QByteArray after = fileBytes(*drawing_, *window_);
  QVERIFY2(after != before, qPrintable(name));
  QAction* undo = window_->action(cmUndo);
  QAction* redo = window_->action(cmRedo);
  QVERIFY(undo->isEnabled());
  QCOMPARE(undo->text(), QStringLiteral("&Razveljavi: ") + name);
  undo->trigger();
  QCOMPARE(fileBytes(*drawing_, *window_), before);
  QVERIFY(redo->isEnabled());
  QCOMPARE(redo->text(), QStringLiteral("&Uveljavi: ") + name);
  redo->trigger();
  QCOMPARE(fileBytes(*drawing_, *window_), after);
  QCOMPARE(undo->text(), QStringLiteral("&Razveljavi: ") + name);
  QVERIFY(!redo->isEnabled());
  QCOMPARE(redo->text(), QStringLiteral("&Uveljavi"));
}

void UndoTest::everyStepUndoesAndRedoesExactly() {
  TDrawing& drawing = *drawing_;
  const QByteArray start = fileBytes(*drawing_, *window_);
  QCOMPARE(window_->action(cmUndo)->text(), QStringLiteral("&Razveljavi"));
  openSample();
  CHECK_STEP(start, QStringLiteral("odpiranje risbe"));
  QCOMPARE(window_->windowTitle(), sampleDrawing);  // the opened file: nothing unsaved

  // LineUp: both ends of the top line (3000,3000)-(12000,3000).
  select(lineUp);
  QByteArray before = fileBytes(*drawing_, *window_);
  click({3000, 3000});
  click({12000, 3000});
  QCOMPARE(drawing.shapeAt(0)->hasDimension, std::int16_t(1));
  CHECK_STEP(before, QStringLiteral("linijska kota"));
  QCOMPARE(window_->windowTitle(), sampleDrawing + u'*');

  // AbsLineUp: two free points below the figure.
  select(absLineUp);
  before = fileBytes(*drawing_, *window_);
  click({3000, 11000});
  click({9000, 11000});
  QCOMPARE(int(drawing.count), 19);
  const int freeSlot = 18;
  CHECK_STEP(before, QStringLiteral("prosta kota"));

  // Angle: the vertex where the two right lines meet, the sloping one as the first arm,
  // swung over to the level one.
  select(angle);
  before = fileBytes(*drawing_, *window_);
  click({14500, 3000});
  press({15868, 3793});  // a radius whose ends round so that the reader would differ
  QTest::mouseMove(window_->canvas(), at({16800, 3400}));
  QTest::mouseMove(window_->canvas(), at({17000, 3000}));
  release({17000, 3000});
  QCOMPARE(int(drawing.count), 20);
  QCOMPARE(drawing.slots[19].kind, ShapeKind::Angle);
  CHECK_STEP(before, QStringLiteral("kot"));
  // The reader would take another radius or other angles from the stored points.
  const auto& made = static_cast<const TAngle&>(*drawing.shapeAt(19));
  {
    TAngle again(made.anchor.x, made.anchor.y, made.dimStart.x, made.dimStart.y, made.dimEnd.x,
                 made.dimEnd.y);
    QVERIFY(again.radius != made.radius || again.startAngle != made.startAngle ||
            again.endAngle != made.endAngle);
  }

  // Arrow: a dot at the right end of the top dimension, chosen in the real dialog.
  select(arrow);
  before = fileBytes(*drawing_, *window_);
  // Undo and redo make the shapes anew: always the one in the slot now.
  const auto top = [&drawing]() -> const TShape& { return *drawing.shapeAt(0); };
  const Point rightEnd = top().dimEnd.x > top().dimStart.x ? top().dimEnd : top().dimStart;
  whenModal<TChoiceDialog>([](TChoiceDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("button52")), Qt::LeftButton);
  });
  click({std::int16_t(rightEnd.x - 100), rightEnd.y});
  CHECK_STEP(before, QStringLiteral("puščica"));

  // Length: the number placed by a left click, the prefix changed by a right click.
  select(length);
  const Point middle{std::int16_t((top().dimStart.x + top().dimEnd.x) / 2), top().dimStart.y};
  before = fileBytes(*drawing_, *window_);
  click({std::int16_t(middle.x - 1500), middle.y});
  CHECK_STEP(before, QStringLiteral("številka kote"));
  before = fileBytes(*drawing_, *window_);
  click(middle, Qt::RightButton);
  CHECK_STEP(before, QStringLiteral("predpona"));

  // Hand: the top dimension dragged further up.
  select(hand);
  before = fileBytes(*drawing_, *window_);
  drag(Point{std::int16_t(middle.x + 1000), middle.y},
       Point{std::int16_t(middle.x + 1000), std::int16_t(middle.y - 600)});
  CHECK_STEP(before, QStringLiteral("premik kote"));

  // Delete: the free dimension goes with its slot.
  select(deleting);
  before = fileBytes(*drawing_, *window_);
  const TShape& free = *drawing.shapeAt(freeSlot);
  click({std::int16_t((free.dimStart.x + free.dimEnd.x) / 2), free.dimStart.y});
  QCOMPARE(int(drawing.count), 19);
  CHECK_STEP(before, QStringLiteral("brisanje kote"));
  QCOMPARE(drawing.slots[freeSlot].kind, ShapeKind::Angle);  // the last slot moved in

  // All the way back and forth again, and what the save command writes is the same.
  const QByteArray end = fileBytes(*drawing_, *window_);
  int steps = 0;
  while (window_->action(cmUndo)->isEnabled()) {
    window_->action(cmUndo)->trigger();
    ++steps;
  }
  QCOMPARE(steps, 9);
  QCOMPARE(fileBytes(*drawing_, *window_), start);
  while (window_->action(cmRedo)->isEnabled()) window_->action(cmRedo)->trigger();
  QCOMPARE(fileBytes(*drawing_, *window_), end);
  chooser_->answers << dir_->filePath("vaja1.zel");
  window_->action(cmSaveDimensioning)->trigger();
  QCOMPARE(contents(dir_->filePath("vaja1.zel")), end);
  QCOMPARE(window_->windowTitle(), sampleDrawing);
  QVERIFY(boxes_->shown.empty());
}

void UndoTest::undoGivesUpAPendingClickAndARunningDrag() {
  openSample();
  select(lineUp);
  click({3000, 3000});
  click({12000, 3000});
  const QByteArray dimensioned = fileBytes(*drawing_, *window_);
  const QImage clean = (window_->canvas()->repaint(), window_->canvas()->image());

  // A first click of LineUp and of AbsLineUp pending, their markers on the canvas.
  click({3000, 9000});
  QCOMPARE(static_cast<const TLineUpTool&>(*window_->palette()->tools()[lineUp]).firstHits > 0,
           true);
  select(absLineUp);
  click({5000, 11000});
  window_->canvas()->repaint();
  QVERIFY(window_->canvas()->image() != clean);
  QCOMPARE(window_->toolHint(), QStringLiteral("Prosta kota: klikni drugo točko proste kote"));
  window_->action(cmUndo)->trigger();
  window_->action(cmRedo)->trigger();
  QCOMPARE(fileBytes(*drawing_, *window_), dimensioned);
  QCOMPARE(static_cast<const TLineUpTool&>(*window_->palette()->tools()[lineUp]).firstHits,
           std::int16_t(0));
  window_->canvas()->repaint();
  QCOMPARE(window_->canvas()->image(), clean);  // both markers gone
  QCOMPARE(window_->toolHint(), QStringLiteral("Prosta kota: klikni prvo točko proste kote"));
  // The next click is a first click again: it adds nothing.
  click({9000, 11000});
  QCOMPARE(fileBytes(*drawing_, *window_), dimensioned);

  // A Hand drag running when undo comes: the drag is dropped with its rubber band, the
  // release reaches no tool, and the dimension is where the undo put it.
  select(hand);
  const TShape& top = *drawing_->shapeAt(0);
  const Point grip{std::int16_t((top.dimStart.x + top.dimEnd.x) / 2 + 1000), top.dimStart.y};
  press(grip);
  QTest::mouseMove(window_->canvas(), at(Point{grip.x, std::int16_t(grip.y - 800)}));
  QVERIFY(window_->canvas()->dragActive());
  QCOMPARE(window_->toolHint(), QStringLiteral("Premik: spusti gumb, ko je kota na pravem mestu"));
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
  QVERIFY(!window_->canvas()->dragActive());
  release(Point{grip.x, std::int16_t(grip.y - 800)});
  const QByteArray opened = fileBytes(*drawing_, *window_);
  QCOMPARE(drawing_->shapeAt(0)->hasDimension, std::int16_t(0));
  QCOMPARE(window_->action(cmUndo)->text(), QStringLiteral("&Razveljavi: odpiranje risbe"));
  QTest::keyClick(window_.get(), Qt::Key_Y, Qt::ControlModifier);
  QCOMPARE(fileBytes(*drawing_, *window_), dimensioned);
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(fileBytes(*drawing_, *window_), dimensioned);  // nothing more to redo
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(fileBytes(*drawing_, *window_), opened);
  QTest::keyClick(window_.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(fileBytes(*drawing_, *window_), dimensioned);

  // An Angle swing running: dropped the same way.
  select(angle);
  click({14500, 3000});
  press({16000, 4000});
  QTest::mouseMove(window_->canvas(), at({17000, 3000}));
  QVERIFY(window_->canvas()->dragActive());
  window_->action(cmUndo)->trigger();
  release({17000, 3000});
  QCOMPARE(fileBytes(*drawing_, *window_), opened);
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: klikni vrh kota"));
  window_->canvas()->repaint();
  window_->action(cmRedo)->trigger();
  window_->canvas()->repaint();
  QCOMPARE(window_->canvas()->image(), clean);
}

void UndoTest::drawingDataAndItsSheetSizeAreOneStep() {
  openSample();
  const QByteArray before = fileBytes(*drawing_, *window_);
  whenModal<TDrawingDataDialog>([](TDrawingDataDialog* dialog) {
    dialog->findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("Ploščica"));
    dialog->findChild<QRadioButton*>(QStringLiteral("a5"))->setChecked(true);
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  window_->action(cmDrawingData)->trigger();
  QCOMPARE(window_->data.sheetSize, SheetSize::A5);
  QCOMPARE(window_->windowTitle(), QStringLiteral("Ploščica*"));
  CHECK_STEP(before, QStringLiteral("podatki o risbi"));
  QCOMPARE(window_->data.sheetSize, SheetSize::A5);

  // The sheet size alone is a step too, though the file's bytes may not show it.
  window_->action(cmUndo)->trigger();
  QCOMPARE(window_->data.sheetSize, SheetSize::A4);
  QCOMPARE(window_->windowTitle(), sampleDrawing);  // the caption from before the step
  window_->action(cmRedo)->trigger();
  QCOMPARE(window_->data.sheetSize, SheetSize::A5);
  QCOMPARE(window_->windowTitle(), QStringLiteral("Ploščica*"));

  // Closed without a change: no step.
  whenModal<TDrawingDataDialog>([](TDrawingDataDialog* dialog) {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  window_->action(cmDrawingData)->trigger();
  QCOMPARE(window_->history().stack().count(), 2);
}

void UndoTest::aChangeOfScaleIsOneStep() {
  openSample();
  const QByteArray before = fileBytes(*drawing_, *window_);
  whenModal<TDrawingDataDialog>([](TDrawingDataDialog* dialog) {
    auto* box = dialog->findChild<QComboBox*>(QStringLiteral("scale"));
    box->setCurrentIndex(box->findText(QStringLiteral("1:2")));
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                      Qt::LeftButton);
  });
  window_->action(cmDrawingData)->trigger();
  QCOMPARE(drawing_->scale, (DrawingScale{1, 2}));
  QVERIFY(window_->windowTitle().endsWith(u'*'));
  CHECK_STEP(before, QStringLiteral("podatki o risbi"));
  window_->action(cmUndo)->trigger();
  QCOMPARE(drawing_->scale, DrawingScale{});
  window_->action(cmRedo)->trigger();
  QCOMPARE(drawing_->scale, (DrawingScale{1, 2}));
}

void UndoTest::keepsAtLeastAHundredSteps() {
  openSample();
  select(length);
  click({3000, 3000});
  select(lineUp);
  click({3000, 3000});
  click({12000, 3000});
  const TShape& top = *drawing_->shapeAt(0);
  const Point middle{std::int16_t((top.dimStart.x + top.dimEnd.x) / 2), top.dimStart.y};
  select(length);
  std::vector<QByteArray> states{fileBytes(*drawing_, *window_)};  // after k prefix changes
  for (int i = 0; i < 120; ++i) {
    click(middle, Qt::RightButton);  // the prefix goes round
    states.push_back(fileBytes(*drawing_, *window_));
  }
  for (int i = 0; i < 100; ++i) {
    QVERIFY(window_->action(cmUndo)->isEnabled());
    window_->action(cmUndo)->trigger();
    QCOMPARE(fileBytes(*drawing_, *window_), states[std::size_t(119 - i)]);
  }
  for (int i = 0; i < 100; ++i) window_->action(cmRedo)->trigger();
  QCOMPARE(fileBytes(*drawing_, *window_), states[120]);
}

void UndoTest::zoomingAndClicksThatChangeNothingAreNoSteps() {
  openSample();
  const int steps = window_->history().stack().count();
  // Clicks that pick nothing, with every tool.
  for (int row = lineUp; row <= deleting; ++row) {
    select(ToolRow(row));
    if (row == arrow || row == hand) {
      click({9000, 12500});
      continue;
    }
    click({9000, 12500});
    click({9000, 12500});
  }
  select(length);
  click({9000, 12500}, Qt::RightButton);
  // Zooming and scrolling change the view, not the drawing.
  for (int id : {cmZoomIn, cmZoomIn, cmZoomOut, cmFitWidth, cmWholeSheet, cmNaturalSize})
    window_->action(id)->trigger();
  QCOMPARE(window_->history().stack().count(), steps);
  QCOMPARE(window_->action(cmUndo)->text(), QStringLiteral("&Razveljavi: odpiranje risbe"));
  QVERIFY(!window_->hasUnsavedChanges());
  QCOMPARE(window_->windowTitle(), sampleDrawing);
}

QTEST_MAIN(UndoTest)
#include "undo_test.moc"
