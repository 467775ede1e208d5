// "Hitra kota" in the real window with real mouse events: selected at start, a dimension of
// each kind in one drag, a drag of an existing dimension line, each gesture one undo step,
// Escape during a drag; and every tool's words in the status bar for a press that changes
// nothing, and the Angle tool's live value while it swings.
#include <QTest>
#include <cstdlib>
#include <sstream>

#include "app/canvas.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "app/tools/quick_dimension_tool.h"
#include "gui_test_support.h"
#include "shapes/angle.h"
#include "shapes/shape.h"

namespace {

// Drives the main window through QTest mouse and key events and judges the result in two ways: by
// the words in the status bar and by the bytes the drawing would save. Before each case init()
// opens the sample drawing in a new window, and cleanup() takes that window down, so no case
// depends on another. Cases give positions in drawing units; at() turns them into canvas pixels
// and drag() strings them into a gesture. Taking fileBytes() before and after a gesture shows
// whether it changed anything that is saved, including after undo and redo.
const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");

// Slots of the sample drawing.
constexpr int topLine = 0, upperArc = 4, ring = 6;

// Serialises the drawing to memory with the same writer a dimensioning file uses, so two equal
// results mean that nothing which would be saved differs. State outside those bytes, such as the
// hint or the drag feedback, has to be checked separately.
QByteArray fileBytes(const TDrawing& drawing, const TSorvelinWin& window) {
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
  return QByteArray::fromStdString(out.str());
}

}  // namespace

class QuickDimensionTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // cleanup() destroys the only window between cases; with Qt's default setting, closing the last
  // window could end the application in the middle of the run.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void selectedAtStart();
  void oneDragForEachKindIsOneStep();
  void aDimensionLineIsMoved();
  void escapeDuringTheDragAddsNothing();
  void aMissedPressSaysWhy();
  void everyToolSaysWhyNothingChanged_data();
  void everyToolSaysWhyNothingChanged();
  void lineUpOnTwoFiguresSaysSo();
  void theAngleShowsItsValueWhileSwinging();

 private:
  // Converts drawing units to whole pixels and adds the corner of the canvas contents. Because of
  // the rounding, a position read back from the drawing can differ slightly from the one asked
  // for, so compare with a tolerance.
  QPoint at(Point p) const {
    return window_->canvas()->contentsRect().topLeft() +
           QPoint(unitsToPixels(drawing_->layout.canvasScale, p.x),
                  unitsToPixels(drawing_->layout.canvasScale, p.y));
  }
  // Sends press, two moves and release, so the tool sees motion with a position in between: from
  // (7000, 3000) to (7000, 2000) the first move goes to (7000, 2500). The halves are summed as int
  // before the cast back to 16 bits.
  void drag(Point from, Point to) {
    QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, at(from));
    QTest::mouseMove(window_->canvas(), at(Point{std::int16_t((from.x + to.x) / 2),
                                                 std::int16_t((from.y + to.y) / 2)}));
    QTest::mouseMove(window_->canvas(), at(to));
    QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at(to));
  }

  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  // Built on *drawing_ and declared after it, so it is also destroyed before it, even if cleanup()
  // did not run.
  std::unique_ptr<TSorvelinWin> window_;
};

void QuickDimensionTest::init() {
  resetProgramState();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->canvas()->setSnapping(false);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // The answer must be queued before the action is triggered, because opening asks the chooser for
  // a file.
  chooser_->answers << sampleDrawing;
  window_->action(cmOpenDrawing)->trigger();
  // Confirms that the sample was really loaded; the slot constants and all the coordinates in the
  // cases hold only for this drawing.
  QCOMPARE(int(drawing_->count), 18);
  showSheetFromTop(*window_, *window_->canvas());
}

void QuickDimensionTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
}

// No palette button is pressed here, so the tool found is the one the window chose itself, still
// selected after a drawing was opened.
void QuickDimensionTest::selectedAtStart() {
  QVERIFY(dynamic_cast<TQuickDimensionTool*>(window_->currentTool()) != nullptr);
  QCOMPARE(
      window_->toolHint(),
      QStringLiteral(
          "Hitra kota: pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto"));
}

void QuickDimensionTest::oneDragForEachKindIsOneStep() {
  struct Case {
    int slot;
    Point press, release;
    std::uint8_t prefix;
  };
  // A straight line gets no prefix (0), the full circle the diameter sign and the arc the radius
  // sign. Each press point lies on its figure, and the release is where the dimension is to go.
  const Case cases[] = {{topLine, {7000, 3000}, {7000, 2000}, 0},
                        {ring, {6349, 5151}, {7500, 4500}, diameterPrefix},
                        {upperArc, {12700, 3300}, {13500, 2500}, radiusPrefix}};
  // The drawing is not reset between passes: the redo leaves each dimension in place, so the bytes
  // to return to are taken afresh every time. A single undo must restore them exactly, which would
  // fail if the gesture were recorded as several steps.
  for (const Case& c : cases) {
    const QByteArray before = fileBytes(*drawing_, *window_);
    drag(c.press, c.release);
    const TShape& shape = *drawing_->shapeAt(c.slot);
    QVERIFY2(shape.hasDimension == 1, qPrintable(QString::number(c.slot)));
    QCOMPARE(int(shape.textShown), 1);
    QCOMPARE(shape.prefixChar, c.prefix);
    QVERIFY(shape.arrow1Shown || shape.arrow2Shown);
    QCOMPARE(window_->action(cmUndo)->text(), QStringLiteral("&Razveljavi: hitra kota"));
    // The whole gesture goes back with one undo, and comes again with one redo.
    const QByteArray after = fileBytes(*drawing_, *window_);
    window_->action(cmUndo)->trigger();
    QCOMPARE(fileBytes(*drawing_, *window_), before);
    window_->action(cmRedo)->trigger();
    QCOMPARE(fileBytes(*drawing_, *window_), after);
  }
}

void QuickDimensionTest::aDimensionLineIsMoved() {
  drag({7000, 3000}, {7000, 2000});
  const TShape& line = *drawing_->shapeAt(topLine);
  // Reads where the dimension line really landed instead of assuming 2000, so that the second drag
  // presses right on it. If it landed at 2000, that drag releases at 1500.
  const std::int16_t y = line.dimStart.y;
  const int count = drawing_->count;
  drag({7000, y}, {7000, std::int16_t(y - 500)});
  // The count must stay the same: the second drag moves the existing dimension line and adds no
  // new shape.
  QCOMPARE(int(drawing_->count), count);
  // The release lands on a pixel of the canvas.
  QVERIFY(std::abs(line.dimStart.y - (y - 500)) <= pixelsToUnits(drawing_->layout.canvasScale, 1));
  QCOMPARE(window_->action(cmUndo)->text(), QStringLiteral("&Razveljavi: premik kote"));
}

void QuickDimensionTest::escapeDuringTheDragAddsNothing() {
  window_->canvas()->repaint();
  // Taken before the press as the reference picture. It is used twice: the drag must make the
  // canvas differ from it, and after Escape the canvas must match it again pixel for pixel.
  const QImage clean = window_->canvas()->viewport()->grab().toImage();
  const QByteArray before = fileBytes(*drawing_, *window_);
  QTest::mousePress(window_->canvas(), Qt::LeftButton, {}, at({7000, 3000}));
  QTest::mouseMove(window_->canvas(), at({7000, 2500}));
  QTest::mouseMove(window_->canvas(), at({7000, 2000}));
  QVERIFY(window_->canvas()->viewport()->grab().toImage() != clean);  // the feedback shows
  QTest::keyClick(window_->canvas(), Qt::Key_Escape);
  // The button is still down when Escape is pressed, so its release arrives afterwards. It must
  // not complete the cancelled gesture, which is why the bytes are compared only after it.
  QTest::mouseRelease(window_->canvas(), Qt::LeftButton, {}, at({7000, 2000}));
  QCOMPARE(fileBytes(*drawing_, *window_), before);
  QVERIFY(!window_->action(cmUndo)->text().contains(QStringLiteral("hitra kota")));
  QCOMPARE(window_->canvas()->viewport()->grab().toImage(), clean);
}

void QuickDimensionTest::aMissedPressSaysWhy() {
  const auto press = [this](Point p) {
    QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, at(p));
  };
  press({6000, 1000});  // empty paper above the plate
  QCOMPARE(window_->toolHint(),
           QStringLiteral("Hitra kota: Pod kazalcem ni daljice, krožnice ali loka."));
  // A successful drag replaces the message about the miss with the normal hint, and it also gives
  // the top line the dimension that the next press needs to be refused.
  drag({7000, 3000}, {7000, 2000});
  QCOMPARE(
      window_->toolHint(),
      QStringLiteral(
          "Hitra kota: pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto"));
  // A press on the line itself, away from its dimension line.
  press({5000, 3000});
  QCOMPARE(
      window_->toolHint(),
      QStringLiteral("Hitra kota: Ta lik je že kotiran: premakni kotirno črto ali jo izbriši."));
}

// The values serve as indexes for the palette's selectTool(), from lineUp = 0 to deleting = 6, so
// their order must follow the order of the tools in the palette.
enum ToolRow { lineUp, absLineUp, angle, arrow, length, hand, deleting };

// The Angle tool has no row because a press on empty paper is not a miss for it: it sets the
// vertex there. Its own case is at the end.
void QuickDimensionTest::everyToolSaysWhyNothingChanged_data() {
  QTest::addColumn<int>("row");
  QTest::addColumn<QString>("hint");
  QTest::newRow("LineUp") << int(lineUp)
                          << QStringLiteral("Kotiraj: Pod kazalcem ni daljice, krožnice ali loka.");
  QTest::newRow("Arrow") << int(arrow)
                         << QStringLiteral("Puščica: Pod kazalcem ni konca kotirne črte.");
  QTest::newRow("Length") << int(length) << QStringLiteral("Številka: Pod kazalcem ni kote.");
  QTest::newRow("Hand") << int(hand) << QStringLiteral("Premik: Pod kazalcem ni kotirne črte.");
  QTest::newRow("Delete") << int(deleting) << QStringLiteral("Brisanje: Pod kazalcem ni kote.");
}

void QuickDimensionTest::everyToolSaysWhyNothingChanged() {
  QFETCH(int, row);
  QFETCH(QString, hint);
  window_->palette()->selectTool(std::size_t(row));
  const QByteArray before = fileBytes(*drawing_, *window_);
  QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, at({6000, 1000}));  // empty paper
  QCOMPARE(window_->toolHint(), hint);
  // Moving the mouse without a press must not wipe the message, or the user would lose it before
  // reading it.
  QTest::mouseMove(window_->canvas(), at({6100, 1100}));
  QCOMPARE(window_->toolHint(), hint);  // until the next press
  QCOMPARE(fileBytes(*drawing_, *window_), before);
}

void QuickDimensionTest::lineUpOnTwoFiguresSaysSo() {
  window_->palette()->selectTool(std::size_t(lineUp));
  const QByteArray before = fileBytes(*drawing_, *window_);
  // The ends of two lines of the angle figure that share no end with each other here.
  QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, at({17500, 5000}));
  // The first click is accepted as one end; only this second one, on another figure, makes the
  // pair invalid.
  QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, at({17500, 3000}));
  QCOMPARE(window_->toolHint(),
           QStringLiteral("Kotiraj: Drugi klik ni na istem liku kot prvi: kota ni dodana."));
  QCOMPARE(fileBytes(*drawing_, *window_), before);
  // The next press brings the step's hint back.
  QTest::mouseClick(window_->canvas(), Qt::LeftButton, {}, at({17500, 5000}));
  // The hint asks for the second end, so the press counted as the first click of a new pair and
  // nothing of the failed one was kept.
  QCOMPARE(window_->toolHint(), QStringLiteral("Kotiraj: klikni drugi konec daljice ali krožnico"));
}

// Angles are measured anticlockwise from the arm, and y grows downwards on the sheet. With the arm
// to the right of the vertex, y = 11000 lies above it and gives 90°, while y = 13000 lies below
// and gives 270°, not the smaller 90° on the other side.
void QuickDimensionTest::theAngleShowsItsValueWhileSwinging() {
  window_->palette()->selectTool(std::size_t(angle));
  TCanvas* canvas = window_->canvas();
  QTest::mouseClick(canvas, Qt::LeftButton, {}, at({14000, 12000}));  // the vertex, on paper
  QTest::mousePress(canvas, Qt::LeftButton, {}, at({16000, 12000}));  // the arm, to the right
  QTest::mouseMove(canvas, at({14000, 11000}));                       // straight up: 90°
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: kot: 90°"));
  QTest::mouseMove(canvas, at({14000, 13000}));  // straight down: the other way round
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: kot: 270°"));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, at({14000, 13000}));
  // The angle added is the one the status bar said.
  const auto& made = dynamic_cast<const TAngle&>(*drawing_->shapeAt(drawing_->count - 1));
  // The new shape is looked up in the last slot, and the cast to a reference throws if it is not
  // an angle. Its value is computed from the stored start and end, independently of the status bar
  // text.
  QCOMPARE(int(angleValue(made.startAngle, made.endAngle)), 270);
}

QTEST_MAIN(QuickDimensionTest)
#include "quick_dimension_test.moc"
