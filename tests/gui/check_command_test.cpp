// The comparison with a key on the real window: the findings listed in "Ugotovitve" and drawn
// over the canvas, the highlight of a chosen line, the findings taken away by every change
// of the drawing but not by a view or a save, and keys that cannot be used, which change
// nothing. The pupil's file is the key with a dimension taken away and a number changed.
#include "app/check/check_command.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/canvas.h"
#include "app/check/findings_window.h"
#include "app/drawing_data_dialog.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "app/undo_history.h"
#include "document/check/report.h"
#include "document/drawing_data.h"
#include "gui_test_support.h"
#include "shapes/line.h"
#include "tests/support/test_files.h"

namespace {

// The macro is pasted onto the literal at compile time, so the path points into the source tree
// and the cases do not depend on the folder they are run from.
const QString keyFile = QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");
constexpr int lineUpTool = 0;

// Gives the first slot below drawing.count that wanted accepts, or -1 when none does. Callers must
// rule out -1 before they use the result as a slot number.
int findSlot(const TDrawing& drawing, const std::function<bool(ShapeKind, const TShape&)>& wanted) {
  for (int i = 0; i < drawing.count; ++i)
    if (wanted(drawing.slots[i].kind, *drawing.shapeAt(i))) return i;
  return -1;
}

// The sheet's top line (3000,3000)-(12000,3000), dimensioned in the key.
bool isTopLine(ShapeKind kind, const TShape& shape) {
  // The kind is tested first because the cast below is unchecked: treating a circle as a TLine
  // would read members it does not have.
  if (kind != ShapeKind::Line) return false;
  const auto& line = static_cast<const TLine&>(shape);
  const Point a{3000, 3000};
  const Point b{12000, 3000};
  // The file may hold the line from either end, so both orders of the two points count as the same
  // line.
  return line.fromDrawing == 1 &&
         ((line.anchor == a && line.endPoint == b) || (line.anchor == b && line.endPoint == a));
}

// Used through findSlot, this picks the first circle that carries a dimension; other dimensioned
// circles may follow it.
bool isDimensionedCircle(ShapeKind kind, const TShape& shape) {
  return kind == ShapeKind::Circle && shape.hasDimension == 1;
}

}  // namespace

class KeyCheckTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // The window is destroyed after each case. Without this, closing the last one would ask the
  // application to quit while later cases still need it.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void listsTheFindingsAndDrawsThemOverTheDrawing();
  void theOverlayStaysOutOfTheSavedFile();
  void choosingALineHighlightsItsFindingAndScrollsToIt();
  void changesOfTheDrawingTakeTheFindingsAway_data();
  void changesOfTheDrawingTakeTheFindingsAway();
  void viewsAndGesturesThatChangeNothingKeepThem();
  void anOpeningsReportShowsOverACleanCanvas();
  void theUnitsQuestionShowsOverACleanCanvas();
  void aKeyThatCannotBeUsedIsReportedAndChangesNothing_data();
  void aKeyThatCannotBeUsedIsReportedAndChangesNothing();
  void savePdfWritesTheMarkedSheetAndItsLegend();

 private:
  void writePupil();
  void openPupil();
  // The answer is queued before the command is triggered, because the command asks for its file
  // while trigger() runs. The comparison is finished when this returns, so callers look at its
  // outcome at once.
  void compareWith(const QString& path) {
    chooser_->answers << path;
    window_->action(cmCompareWithKey)->trigger();
  }
  TCanvas* canvas() const { return window_->canvas(); }
  KeyCheck& check() const { return window_->keyCheck(); }
  // Null until a comparison has succeeded: a refused key makes no window. Callers that may come
  // earlier test the pointer first.
  CheckFindingsWindow* findings() const { return check().findingsWindow(); }
  // repaint() paints at once instead of waiting for the event loop, so the image holds what the
  // last step drew. copy() detaches it, and two pictures taken at different times can be compared.
  QImage image() const {
    canvas()->viewport()->repaint();
    return canvas()->image().copy();
  }
  // The bytes a save would write now, made in memory without asking for a file name. Taken before
  // and after a step, they show whether the drawing or its data changed, which a picture cannot
  // tell apart from an overlay.
  QByteArray fileBytes() const {
    std::ostringstream out;
    drawing_->writeDimensioningBytes(out, window_->data,
                                     drawing_->layout.canvasScale.canvasPixelWidth);
    return QByteArray::fromStdString(out.str());
  }
  // A canvas position of a point in units, at zoom 1 without scrolling.
  QPoint at(Point p) const {
    return canvas()->contentsRect().topLeft() +
           QPoint(unitsToPixels(drawing_->layout.canvasScale, p.x),
                  unitsToPixels(drawing_->layout.canvasScale, p.y));
  }
  void click(Point p) {
    QTest::mousePress(canvas(), Qt::LeftButton, {}, at(p));
    QTest::mouseRelease(canvas(), Qt::LeftButton, {}, at(p));
  }

  // Runs "O risbi", giving the title (unless empty) and closing with button.
  void answerDrawingData(const QString& title, QDialogButtonBox::StandardButton button) {
    // The handler is set before the command is triggered, since trigger() does not return until
    // the modal dialog closes. Setting it afterwards would leave the dialog waiting for an answer.
    whenModal<TDrawingDataDialog>([title, button](TDrawingDataDialog* dialog) {
      if (!title.isEmpty()) dialog->findChild<QLineEdit*>(QStringLiteral("title"))->setText(title);
      QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
    });
    window_->action(cmDrawingData)->trigger();
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  // The window works on *drawing_ by reference, so it is declared after it: members are destroyed
  // in reverse order, and the window goes first.
  std::unique_ptr<TSorvelinWin> window_;
  QString pupilFile_;
  int topLine_ = -1;  // its dimension taken away
  int circle_ = -1;   // its number 4 more than the key's
  int keyCircleValue_ = 0;
};

void KeyCheckTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  // Pointer positions are taken as given. The case that needs a snap marker turns snapping on for
  // itself.
  window_->canvas()->setSnapping(false);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  // writePupil takes over this window's layout and passes this width to the writer, so the window
  // must have been shown and its scale set before that call.
  QVERIFY(drawing_->layout.canvasScale.canvasPixelWidth > 0);
  writePupil();
  // A failed QVERIFY inside writePupil returns from writePupil alone. Without this test init would
  // go on to open a pupil's file that may not have been written.
  if (QTest::currentTestFailed()) return;
  openPupil();
}

// The window goes first, while the chooser, the boxes and the folder it may still use exist. The
// drawing is left for the next init, which replaces it when no window refers to it any more.
void KeyCheckTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void KeyCheckTest::writePupil() {
  // A drawing of its own, not the window's, so that making the file leaves no trace in the
  // window's history. It shares the window's layout.
  TDrawing pupil(drawing_->layout);
  DrawingData data;
  std::ifstream in(keyFile.toStdString(), std::ios::binary);
  QVERIFY(pupil.readDimensioningFile(in, data).status == DimensioningReadStatus::Ok);
  // These slot numbers are used later both for the key and for the drawing the window opens. That
  // holds because taking a dimension away clears a flag and leaves the shape in its slot, and
  // writing and reading keep the order.
  topLine_ = findSlot(pupil, isTopLine);
  circle_ = findSlot(pupil, isDimensionedCircle);
  QVERIFY(topLine_ >= 0 && pupil.shapeAt(topLine_)->hasDimension == 1);
  QVERIFY(circle_ >= 0);
  pupil.deleteDimension(std::int16_t(topLine_));
  QCOMPARE(pupil.shapeAt(topLine_)->hasDimension, std::int16_t(0));
  keyCircleValue_ = pupil.shapeAt(circle_)->value;
  // With a key value of v the pupil's circle says v + 4, so the comparison must report value v + 4
  // against expected v.
  pupil.shapeAt(circle_)->value = std::int16_t(keyCircleValue_ + 4);
  pupilFile_ = dir_->filePath(QStringLiteral("pupil.zel"));
  // The writer's result is true when something went wrong, hence the negation.
  QVERIFY(!pupil.writeDimensioningFile(pupilFile_.toStdString(), data,
                                       drawing_->layout.canvasScale.canvasPixelWidth));
}

// Also serves as one of the changes of the drawing, when it is called a second time. It demands
// that no message has been recorded so far, so it cannot follow a step that caused one.
void KeyCheckTest::openPupil() {
  chooser_->answers << pupilFile_;
  window_->action(cmOpenDimensioning)->trigger();
  QVERIFY(boxes_->shown.empty());
  QVERIFY(drawing_->count > 0);
  // at() holds for an unscrolled view at zoom 1, and the pictures compared later start from this
  // view.
  showSheetFromTop(*window_, *window_->canvas());
}

void KeyCheckTest::listsTheFindingsAndDrawsThemOverTheDrawing() {
  QAction* command = window_->action(cmCompareWithKey);
  QVERIFY(command != nullptr);
  QCOMPARE(command->text(), QString::fromUtf8("Primerjaj s &ključem …"));
  // Both are taken before the comparison, as the state that the picture must leave and the file
  // bytes must keep.
  const QImage without = image();
  const QByteArray drawing = fileBytes();
  compareWith(keyFile);

  QCOMPARE(chooser_->asked.back().request.filter, QStringLiteral("Zelbanje (*.zel)"));
  QVERIFY(boxes_->shown.empty());
  QVERIFY(check().shown());
  const CheckResult& result = check().result();
  QVERIFY(result.sameDrawing);
  const auto has = [&result](const std::function<bool(const CheckFinding&)>& wanted) {
    return std::any_of(result.findings.begin(), result.findings.end(), wanted);
  };
  // A missing dimension is identified by its slot in the key, a wrong number by its slot in the
  // pupil's drawing.
  QVERIFY(has([this](const CheckFinding& f) {
    return f.verdict == Verdict::Missing && f.keySlot == topLine_;
  }));
  QVERIFY(has([this](const CheckFinding& f) {
    return f.verdict == Verdict::Wrong && f.pupilSlot == circle_ &&
           f.value == keyCircleValue_ + 4 && f.expected == keyCircleValue_;
  }));
  // Exactly the two edits made in writePupil: a second missing or wrong finding would mean that
  // the comparison reports shapes that agree.
  QCOMPARE(result.missing, 1);
  QCOMPARE(result.wrong, 1);

  QVERIFY(findings() != nullptr);
  QVERIFY(findings()->isVisible());
  // Not modal: the command has returned while the window stays open, and the drawing can be worked
  // on beside it.
  QVERIFY(!findings()->isModal());
  QCOMPARE(findings()->windowTitle(), QStringLiteral("Ugotovitve"));
  QListWidget* list = findings()->list();
  QCOMPARE(list->count(), int(result.findings.size()));
  // Row i shows findings[i], which is what lets a chosen row be turned back into a finding. The
  // number in the text is the finding's own.
  for (int i = 0; i < list->count(); ++i) {
    const CheckFinding& f = result.findings[std::size_t(i)];
    // The number is put in first and the description last, so a percent sign in a description is
    // not taken for a place to fill.
    QCOMPARE(list->item(i)->text(), QStringLiteral("%1. %2").arg(f.number).arg(
                                        QString::fromStdString(describeFinding(f))));
  }
  const QStringList labels = [this] {
    QStringList texts;
    for (const QLabel* label : findings()->findChildren<QLabel*>()) texts << label->text();
    return texts;
  }();
  // Joined with bars, the labels that were found are printed if the expected one is not among
  // them.
  QVERIFY2(labels.contains(checkCountsText(result)), qPrintable(labels.join(u'|')));
  QVERIFY(labels.contains(QString::fromUtf8("Ključ: vaja1_dimensioned.zel")));

  // Over the drawing, in the view only; the main window keeps its layout.
  QVERIFY(canvas()->hasViewOverlay());
  // The picture differs while the bytes are equal, so the marks live in the view and not in the
  // drawing.
  QVERIFY(image() != without);
  QCOMPARE(fileBytes(), drawing);
  QVERIFY(!window_->hasUnsavedChanges());
  QVERIFY(!window_->action(cmUndo)->text().contains(QString::fromUtf8("ključ")));
  QCOMPARE(window_->history().stack().count(), 1);  // the opening alone
  // The canvas is still a direct child of the central widget: the findings have not been given a
  // splitter or panel around it.
  QCOMPARE(canvas()->parentWidget(), window_->centralWidget());
}

void KeyCheckTest::theOverlayStaysOutOfTheSavedFile() {
  const QString plain = dir_->filePath(QStringLiteral("plain.zel"));
  const QString overlaid = dir_->filePath(QStringLiteral("overlaid.zel"));
  // The first save is made before any comparison and is the measure for the second, which is made
  // with the marks on the canvas.
  chooser_->answers << plain;
  QVERIFY(window_->saveDimensioning());
  compareWith(keyFile);
  QVERIFY(canvas()->hasViewOverlay());
  chooser_->answers << overlaid;
  QVERIFY(window_->saveDimensioning());
  QVERIFY(canvas()->hasViewOverlay());  // a save is no change of the drawing
  // Two unreadable files would compare equal as empty, and the comparison below would prove
  // nothing.
  QVERIFY(!contents(plain).isEmpty());
  QCOMPARE(contents(overlaid), contents(plain));
}

void KeyCheckTest::choosingALineHighlightsItsFindingAndScrollsToIt() {
  compareWith(keyFile);
  const CheckResult& result = check().result();
  QVERIFY(result.findings.size() >= 2);
  // This picture already has the marks on it, so a later difference comes from the highlight
  // alone.
  const QImage plain = image();
  QListWidget* list = findings()->list();

  // The pixels that change lie about the chosen finding's mark.
  const auto changedAbout = [&](const QImage& before, const QImage& after, const CheckFinding& f) {
    // Starts as a null rectangle and grows to the box around the changed pixels. If pixels
    // (100,50) and (110,58) differ, the box widened by 2 accepts marks from (98,48) to (112,60).
    // The mark is in unzoomed pixels, so this works before the zoom is changed below.
    QRect changed;
    for (int y = 0; y < before.height(); ++y)
      for (int x = 0; x < before.width(); ++x)
        if (before.pixel(x, y) != after.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    const QPoint mark(unitsToPixels(drawing_->layout.canvasScale, f.mark.x),
                      unitsToPixels(drawing_->layout.canvasScale, f.mark.y));
    return !changed.isEmpty() && changed.adjusted(-2, -2, 2, 2).contains(mark);
  };
  list->setCurrentRow(0);
  QCOMPARE(check().highlightedNumber(), result.findings[0].number);
  const QImage first = image();
  QVERIFY(changedAbout(plain, first, result.findings[0]));
  list->setCurrentRow(1);
  QCOMPARE(check().highlightedNumber(), result.findings[1].number);
  const QImage second = image();
  // Compared with the plain picture, not with the first: against the first, the vanished highlight
  // would count as a change too, and the box could stretch over both marks.
  QVERIFY(changedAbout(plain, second, result.findings[1]));
  QVERIFY(second != first);

  // Zoomed in at the sheet's top-left corner, a finding out of view is scrolled to.
  list->setCurrentRow(-1);
  canvas()->setZoom(4.0, QPointF(0, 0));
  const auto inView = [this](Point p) {
    // The middle of the unzoomed pixel, scaled and then shifted by the scrolling. Pixel 100 at
    // zoom 4 lies at 402; scrolled by 300 it shows at 102.
    const QPointF shown = QPointF(unitsToPixels(drawing_->layout.canvasScale, p.x) + 0.5,
                                  unitsToPixels(drawing_->layout.canvasScale, p.y) + 0.5) *
                              canvas()->zoom() -
                          QPointF(canvas()->scrollOffset());
    return QRectF(canvas()->viewport()->rect()).contains(shown);
  };
  int away = -1;
  for (int i = 0; i < int(result.findings.size()) && away < 0; ++i)
    if (!inView(result.findings[std::size_t(i)].mark)) away = i;
  // If every mark were in view, the scrolling would go untested, so the case fails here instead of
  // passing for nothing.
  QVERIFY(away >= 0);
  list->setCurrentRow(away);
  QVERIFY(inView(result.findings[std::size_t(away)].mark));
}

namespace {

// Message boxes that note, as each shows, what the canvas behind it shows.
class WatchingBoxes : public RecordingMessageBoxes {
 public:
  explicit WatchingBoxes(TCanvas& canvas) : canvas_(canvas) {}
  QMessageBox::StandardButton show(QWidget* owner, QMessageBox::Icon icon, const QString& text,
                                   const QString& caption, QMessageBox::StandardButtons buttons,
                                   const QString& detail) override {
    // Noted before the base class records the message, so entry i of both lists belongs to
    // shown[i]. Looking at the canvas after the command would be too late: it could have been
    // cleared once the box was closed.
    overlayBehind.push_back(canvas_.hasViewOverlay());
    snapMarkerBehind.push_back(canvas_.snapMarker().has_value());
    return RecordingMessageBoxes::show(owner, icon, text, caption, buttons, detail);
  }
  std::vector<bool> overlayBehind;
  std::vector<bool> snapMarkerBehind;

 private:
  TCanvas& canvas_;
};

}  // namespace

// The next drawing's report does not stand over the last one's findings or snap marker.
void KeyCheckTest::anOpeningsReportShowsOverACleanCanvas() {
  compareWith(keyFile);
  QVERIFY(canvas()->hasViewOverlay());
  canvas()->setSnapping(true);
  window_->palette()->selectTool(1);  // AbsLineUp takes the drawing's points
  // Ten units off the corner at (3000,3000) in both directions, near enough for the snap to take
  // it.
  QTest::mouseMove(canvas(), at({3010, 3010}));
  QVERIFY(canvas()->snapMarker().has_value());
  // Made after boxes_, it receives the messages from here on, and it is gone again at the end of
  // this case, before cleanup lets go of boxes_.
  WatchingBoxes boxes(*canvas());
  chooser_->answers << QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/dxf/left_out.dxf");
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(boxes.shown.size()), 1);
  // The braces make a list of one element, so this checks both that one box was shown and that no
  // overlay stood behind it.
  QCOMPARE(boxes.overlayBehind, std::vector<bool>{false});
  QCOMPARE(boxes.snapMarkerBehind, std::vector<bool>{false});
}

// A question about the drawing just read (its units) is part of its report: the last
// drawing's findings are off the canvas before it too.
void KeyCheckTest::theUnitsQuestionShowsOverACleanCanvas() {
  compareWith(keyFile);
  QVERIFY(canvas()->hasViewOverlay());
  // DXF is pairs of lines, a group code and its value. The header declares metres as the unit, and
  // the one line runs from (0,0) to (240,0), which is enough to make the program ask.
  std::string dxf =
      "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n"
      "0\nLINE\n8\n0\n10\n0\n20\n0\n11\n240\n21\n0\n0\nENDSEC\n0\nEOF\n";
  const QString path = dir_->filePath(QStringLiteral("metres.dxf"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(dxf.c_str());
  // Closed before the program opens it, since the bytes may still be in the QFile's buffer until
  // then.
  file.close();
  WatchingBoxes boxes(*canvas());
  chooser_->answers << path;
  window_->action(cmOpenDrawing)->trigger();
  QVERIFY(!boxes.shown.empty());
  QCOMPARE(boxes.shown.front().icon, QMessageBox::Question);
  // The first box is the question; boxes that may follow it are left out of account.
  QCOMPARE(boxes.overlayBehind.front(), false);
}

// Each row is a case of its own, with a fresh init and cleanup, so one change cannot hide the
// effect of another.
void KeyCheckTest::changesOfTheDrawingTakeTheFindingsAway_data() {
  QTest::addColumn<QString>("change");
  QTest::newRow("undo and redo") << QStringLiteral("undo");
  QTest::newRow("a tool's gesture") << QStringLiteral("gesture");
  QTest::newRow("opening the same file again") << QStringLiteral("open");
  QTest::newRow("the drawing data") << QStringLiteral("data");
}

void KeyCheckTest::changesOfTheDrawingTakeTheFindingsAway() {
  QFETCH(QString, change);
  const QImage without = image();
  compareWith(keyFile);
  QVERIFY(check().shown());
  QVERIFY(image() != without);

  if (change == QStringLiteral("undo")) {
    // Ctrl+Z typed while the findings window has the focus undoes in the main window.
    QApplication::setActiveWindow(findings());
    QCOMPARE(QApplication::activeWindow(), findings());
    // This takes back the opening itself, the single step in the history, and leaves the drawing
    // empty.
    QTest::keyClick(findings()->list(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(!check().shown());
    compareWith(keyFile);  // an empty drawing is another drawing
    // The refusal is the one message, and it does not bring the findings back. Redo then restores
    // the pupil's drawing, so the checks below find the same state as after the other changes.
    QCOMPARE(int(boxes_->shown.size()), 1);
    window_->action(cmRedo)->trigger();
  } else if (change == QStringLiteral("gesture")) {
    window_->palette()->selectTool(lineUpTool);
    click({3000, 3000});
    click({12000, 3000});  // the top line's dimension made again
    // Shows that the two clicks did make a dimension. Had they missed the line, the findings would
    // rightly have stayed.
    QCOMPARE(drawing_->shapeAt(topLine_)->hasDimension, std::int16_t(1));
  } else if (change == QStringLiteral("data")) {
    answerDrawingData(QStringLiteral("Ploščica"), QDialogButtonBox::Ok);
  } else {
    openPupil();
  }
  QVERIFY(!check().shown());
  QVERIFY(!canvas()->hasViewOverlay());
  QVERIFY(findings()->outdated());
  QVERIFY(!findings()->list()->isEnabled());
  QVERIFY(findings()->statusText().contains(QString::fromUtf8("ne veljajo več")));
  // Undo with redo and opening again end at the drawing the picture was taken of. The gesture adds
  // a dimension and the drawing data a title, so their pictures must differ from it.
  if (change == QStringLiteral("undo") || change == QStringLiteral("open"))
    QVERIFY(image() == without);
  // Choosing a line of outdated findings highlights nothing.
  findings()->list()->setCurrentRow(0);
  QCOMPARE(check().highlightedNumber(), 0);

  // Compared again, the same window lists the new findings.
  CheckFindingsWindow* before = findings();
  compareWith(keyFile);
  QVERIFY(check().shown());
  // The same pointer: the window is filled anew, not replaced by a second one.
  QCOMPARE(findings(), before);
  QVERIFY(!findings()->outdated());
  QVERIFY(findings()->list()->isEnabled());
  QCOMPARE(findings()->list()->count(), int(check().result().findings.size()));
  // The row chosen above, while the findings were outdated, does not carry over to the new list.
  QCOMPARE(findings()->list()->currentRow(), -1);
  QCOMPARE(check().highlightedNumber(), 0);
}

void KeyCheckTest::viewsAndGesturesThatChangeNothingKeepThem() {
  compareWith(keyFile);
  QVERIFY(check().shown());
  window_->action(cmZoomIn)->trigger();
  // Back to zoom 1, which at() needs for the click below.
  window_->action(cmNaturalSize)->trigger();
  window_->palette()->selectTool(lineUpTool);
  click({3000, 3000});  // the first click of a line-up changes nothing yet
  answerDrawingData(QString(), QDialogButtonBox::Cancel);
  QVERIFY(check().shown());
  QVERIFY(canvas()->hasViewOverlay());
  QVERIFY(!findings()->outdated());
}

// Qt Test calls this before init, so there is no window or folder of the case yet. The rows
// therefore hold bare names and bytes, and the test joins them with its folder.
void KeyCheckTest::aKeyThatCannotBeUsedIsReportedAndChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("bytes");  // empty: no such file
  QTest::addColumn<QString>("told");
  const QByteArray key = contents(keyFile);
  // At least 231 bytes are then left after 70 are cut off below. A short key would give an empty
  // array, which stands for a file that does not exist.
  QVERIFY(key.size() > 300);
  // Another drawing: one line only.
  TDrawing other;
  std::istringstream figures("L 300 300 1200 300\n");
  other.readDrawingFile(figures);
  std::ostringstream otherBytes;
  // There is no window to take a pixel width from, so a fixed one is given.
  other.writeDimensioningBytes(otherBytes, DrawingData{}, 1000);
  QTest::newRow("no such file") << QStringLiteral("none.zel") << QByteArray()
                                << QString::fromUtf8("ni mogoče odpreti");
  QTest::newRow("refused") << QStringLiteral("drawing.zel") << QByteArray("L 300 300 1200 300\n")
                           << QString::fromUtf8("ni zelbanje");
  QTest::newRow("damaged") << QStringLiteral("short.zel") << key.left(key.size() - 70)
                           << QString::fromUtf8("poškodovan");
  QTest::newRow("another drawing")
      << QStringLiteral("other.zel") << QByteArray::fromStdString(otherBytes.str())
      << QString::fromUtf8("Druga risba");
}

void KeyCheckTest::aKeyThatCannotBeUsedIsReportedAndChangesNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, bytes);
  QFETCH(QString, told);
  const QString path = dir_->filePath(name);
  if (!bytes.isEmpty()) writeFile(path, bytes);
  const QByteArray drawing = fileBytes();
  const QImage without = image();

  // Without findings shown: none appear.
  compareWith(path);
  QCOMPARE(int(boxes_->shown.size()), 1);
  // A reference into the recorded messages, used up before the next comparison adds to them.
  const ShownMessage& message = boxes_->shown.back();
  QVERIFY2(message.text.contains(told), qPrintable(message.text));
  QVERIFY(message.text.contains(name));
  QCOMPARE(message.caption, QStringLiteral("Opozorilo"));
  QVERIFY(message.owned);
  QVERIFY(!check().shown());
  QVERIFY(findings() == nullptr);
  QVERIFY(image() == without);

  // With findings shown: they stay as they were.
  compareWith(keyFile);
  const int findingCount = int(check().result().findings.size());
  // With a line highlighted, the equal pictures below show that the refused key leaves the
  // highlight alone too.
  findings()->list()->setCurrentRow(0);
  const QImage shown = image();
  compareWith(path);
  // One for each use of the bad key; the good comparison in between added none.
  QCOMPARE(int(boxes_->shown.size()), 2);
  QVERIFY(check().shown());
  QCOMPARE(int(check().result().findings.size()), findingCount);
  QCOMPARE(findings()->list()->count(), findingCount);
  QVERIFY(!findings()->outdated());
  QVERIFY(image() == shown);
  QCOMPARE(fileBytes(), drawing);
  QCOMPARE(window_->history().stack().count(), 1);
}

// The words of a PDF's pages (first to last), as pdftotext finds them.
QString pdfWords(const QString& pdf, int first, int last) {
  QProcess tool;
  tool.start(QStringLiteral("pdftotext"),
             {QStringLiteral("-f"), QString::number(first), QStringLiteral("-l"),
              QString::number(last), pdf, QStringLiteral("-")});
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return {};
  return QString::fromUtf8(tool.readAllStandardOutput());
}

// Reads the count from the "Pages:" line of pdfinfo, so "Pages:   2" gives 2. Without the tool or
// that line it gives -1, which matches no expected count.
int pdfPages(const QString& pdf) {
  QProcess tool;
  tool.start(QStringLiteral("pdfinfo"), {pdf});
  if (!tool.waitForFinished(60000) || tool.exitCode() != 0) return -1;
  const QString info = QString::fromUtf8(tool.readAllStandardOutput());
  const QRegularExpressionMatch pages =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(info);
  return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

void KeyCheckTest::savePdfWritesTheMarkedSheetAndItsLegend() {
  compareWith(keyFile);
  QVERIFY(findings() != nullptr);
  QCOMPARE(findings()->savePdfButton()->text(), QString::fromUtf8("Shrani &PDF …"));
  QCOMPARE(findings()->printButton()->text(), QString::fromUtf8("&Natisni …"));
  const QString pdf = dir_->filePath(QStringLiteral("marked.pdf"));
  chooser_->answers << pdf;
  QTest::mouseClick(findings()->savePdfButton(), Qt::LeftButton);
  QVERIFY(boxes_->shown.empty());
  // Refers to the chooser's own record, so it is read before the second save below adds another
  // request.
  const FileRequest& asked = chooser_->asked.back().request;
  QVERIFY(chooser_->asked.back().save);
  QCOMPARE(asked.filter, QStringLiteral("PDF (*.pdf)"));
  // Built from the pupil's file, not the key's: pupil.zel loses its ending and gains
  // "-ugotovitve.pdf".
  QCOMPARE(asked.initialName, QStringLiteral("pupil-ugotovitve.pdf"));

  QCOMPARE(pdfPages(pdf), 2);
  const QString sheet = pdfWords(pdf, 1, 1);
  QVERIFY2(sheet.contains(QStringLiteral("RISAL")), qPrintable(sheet));
  const QString legend = pdfWords(pdf, 2, 2);
  const CheckResult& result = check().result();
  QVERIFY2(legend.contains(QStringLiteral("Ugotovitve: pupil.zel")), qPrintable(legend));
  QVERIFY2(legend.contains(checkCountsText(result)), qPrintable(legend));
  // The same number and description as in the list window, so a line on paper can be found on the
  // screen.
  for (const CheckFinding& f : result.findings)
    QVERIFY2(legend.contains(QStringLiteral("%1. %2").arg(f.number).arg(
                 QString::fromStdString(describeFinding(f)))),
             qPrintable(legend));
  QCOMPARE(window_->history().stack().count(), 1);  // the drawing itself is not touched

  // A file that cannot be written is told, and nothing is left in its place.
  const QString unwritable = dir_->filePath(QStringLiteral("no-such-folder/marked.pdf"));
  chooser_->answers << unwritable;
  QTest::mouseClick(findings()->savePdfButton(), Qt::LeftButton);
  // The first save was silent, so this one message belongs to the failed save.
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown.back().icon, QMessageBox::Warning);
  QVERIFY(!QFile::exists(unwritable));

  // Once the drawing changed the findings no longer apply: neither is offered.
  answerDrawingData(QStringLiteral("Spremenjen naslov"), QDialogButtonBox::Ok);
  QVERIFY(findings()->outdated());
  QVERIFY(!findings()->savePdfButton()->isEnabled());
  QVERIFY(!findings()->printButton()->isEnabled());
}

QTEST_MAIN(KeyCheckTest)
#include "check_command_test.moc"
