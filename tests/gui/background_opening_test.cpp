// Opening off the window's thread, with a reader that takes as long as the test wants: the
// progress window comes up while the drawing on screen stays as it was; "Prekliči" leaves
// that drawing, its caption and its undo history untouched; a reading that ends puts the
// new drawing in place as one undo step.
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <atomic>
#include <cstring>
#include <sstream>
#include <thread>

#include "app/background_reading.h"
#include "app/main_window.h"
#include "app/undo_history.h"
#include "document/reading_control.h"
#include "gui_test_support.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
const QString sampleDimensioning =
    QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");

QByteArray drawingBytes(const TDrawing& drawing, const TSorvelinWin& window) {
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
  return QByteArray::fromStdString(out.str());
}

// The drawing on screen as the user sees and can undo it.
struct Seen {
  QByteArray bytes;
  QString caption;
  int steps;
  int index;
  QString undoText;
  friend bool operator==(const Seen&, const Seen&) = default;
};

Seen seen(const TDrawing& drawing, TSorvelinWin& window) {
  QUndoStack& stack = window.history().stack();
  return {drawingBytes(drawing, window), window.windowTitle(), stack.count(), stack.index(),
          stack.undoText()};
}

}  // namespace

class BackgroundOpeningTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void cancelLeavesTheDrawingAndItsHistory();
  void readingThatEndsPutsTheNewDrawingInPlace();

 private:
  // Answers the progress window once it is up: checks it and that the drawing on screen is
  // still the old one, then runs then.
  void whenProgressShows(const Seen& before, std::function<void(QProgressDialog*)> then);

  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  bool progressChecked_ = false;
};

void BackgroundOpeningTest::init() {
  resetProgramState();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  chooser_->answers << sampleDrawing;
  window_->openDrawing();
  QCOMPARE(int(drawing_->count), 18);
  std::strcpy(window_->data.drawnBy, "Zofka");
  QVERIFY(window_->history().record(QStringLiteral("podatki o risbi")));
  boxes_->answer = QMessageBox::Discard;  // the unsaved changes may go
  progressChecked_ = false;
}

void BackgroundOpeningTest::cleanup() {
  setOpeningReader(nullptr);
  window_.reset();
  drawing_.reset();
  chooser_.reset();
  boxes_.reset();
}

void BackgroundOpeningTest::whenProgressShows(const Seen& before,
                                              std::function<void(QProgressDialog*)> then) {
  whenModal<QProgressDialog>([this, before, then](QProgressDialog* dialog) {
    progressChecked_ = dialog->labelText() == QStringLiteral("Odpiram risbo …") &&
                       seen(*drawing_, *window_) == before;
    const QList<QPushButton*> buttons = dialog->findChildren<QPushButton*>();
    progressChecked_ =
        progressChecked_ && buttons.size() == 1 && buttons[0]->text() == QStringLiteral("Prekliči");
    then(dialog);
  });
}

void BackgroundOpeningTest::cancelLeavesTheDrawingAndItsHistory() {
  // A reading that goes on until it is cancelled, as a large DXF drawing would.
  const OpeningReader endless = [](std::istream&, TDrawing&, DrawingData&, std::string_view,
                                   const DxfPlacing&, const ReadingControl& control) {
    while (!control.cancelled()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    DrawingOpening opening;
    opening.refused = opening.cancelled = true;
    return opening;
  };
  setOpeningReader(&endless);
  const Seen before = seen(*drawing_, *window_);
  whenProgressShows(before, [](QProgressDialog* dialog) {
    QPushButton* cancel = dialog->findChildren<QPushButton*>().value(0);
    QTest::mouseClick(cancel, Qt::LeftButton);
  });
  chooser_->answers << sampleDimensioning;
  window_->openDrawing();
  QVERIFY(progressChecked_);
  QCOMPARE(seen(*drawing_, *window_), before);
  QVERIFY(window_->hasUnsavedChanges());
  QCOMPARE(window_->files.drawingFileTitle, QStringLiteral("vaja1.vor"));
  QCOMPARE(int(boxes_->shown.size()), 1);  // only the question about the changes
  QVERIFY(QApplication::activeModalWidget() == nullptr);
}

void BackgroundOpeningTest::readingThatEndsPutsTheNewDrawingInPlace() {
  // The real reader, held back until the progress window was seen.
  std::atomic<bool> go{false};
  const OpeningReader held = [&go](std::istream& in, TDrawing& table, DrawingData& data,
                                   std::string_view name, const DxfPlacing& placing,
                                   const ReadingControl& control) {
    while (!go.load()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return openDrawingFile(in, table, data, name, placing, &control);
  };
  setOpeningReader(&held);
  const Seen before = seen(*drawing_, *window_);
  whenProgressShows(before, [&go](QProgressDialog*) { go.store(true); });
  chooser_->answers << sampleDimensioning;
  window_->openDrawing();
  QVERIFY(progressChecked_);
  QCOMPARE(window_->files.dimFileTitle, QStringLiteral("vaja1_dimensioned.zel"));
  QCOMPARE(window_->history().stack().undoText(), QStringLiteral("odpiranje zelbanja"));
  QVERIFY(!window_->hasUnsavedChanges());
  QVERIFY(drawingBytes(*drawing_, *window_) != before.bytes);
  window_->undo();
  QCOMPARE(drawingBytes(*drawing_, *window_), before.bytes);
}

QTEST_MAIN(BackgroundOpeningTest)
#include "background_opening_test.moc"
