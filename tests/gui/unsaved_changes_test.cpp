// Unsaved changes: the quit, close and session-end question and the one before opening
// another drawing appear only when the drawing differs from the one last opened or saved,
// and each answer does what it says.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sstream>

#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"

namespace {

// Drives a real main window through its leaving and opening commands, with a scripted file chooser
// and recorded message boxes in place of the dialogs. Each case starts from a fresh drawing and
// window, usually opens the sample and changes the drawer's name, then queues answers before
// triggering the command, since the command asks its questions while it runs. Afterwards it
// compares the boxes shown, the choosers asked, the files on disk and the drawing's serialized
// bytes with what the answer should have caused.
const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
const QString exitQuestion = QStringLiteral("Izhod iz programa ?");

// Writes what a dimensioning file would hold into memory, so two calls can be compared to show
// that neither the drawing nor its data changed in between. The canvas width goes into the call
// too, so compared snapshots need the same scale.
QByteArray fileBytes(const TDrawing& drawing, const TSorvelinWin& window) {
  std::ostringstream out;
  drawing.writeDimensioningBytes(out, window.data, drawing.layout.canvasScale.canvasPixelWidth);
  return QByteArray::fromStdString(out.str());
}

enum class Entry { quitCommand, windowClose, sessionEnd };

}  // namespace

// Lets QtTest carry an Entry in a data column and fetch it back. The macro has to stand at global
// scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Entry)

class UnsavedChangesTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Cases close their only window and then go on checking; Qt's default would ask the application
  // to quit at that moment.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void withoutChangesTheExitQuestion();
  void changesAskToSave_data();
  void changesAskToSave();
  void openingAsksOnlyWithChanges_data();
  void openingAsksOnlyWithChanges();
  void theNameOfTheDrawing_data();
  void theNameOfTheDrawing();

 private:
  // Queues the path first because the command takes its answer from the chooser at once. A failed
  // check in a helper like this one returns from the helper only, so the calling test still runs
  // on.
  void openSample() {
    chooser_->answers << sampleDrawing;
    window_->action(cmOpenDrawing)->trigger();
    QCOMPARE(int(drawing_->count), 18);
  }
  // A change the way the drawing data dialog makes one.
  void change() {
    std::strcpy(window_->data.drawnBy, "Ana");
    QVERIFY(window_->history().record(QStringLiteral("podatki o risbi")));
  }
  // Asks as the entry does; true when the program would end.
  bool leave(Entry entry) {
    switch (entry) {
      case Entry::quitCommand: window_->action(cmQuit)->trigger(); return !window_->isVisible();
      case Entry::windowClose: window_->close(); return !window_->isVisible();
      case Entry::sessionEnd: return window_->canClose();
    }
    return false;
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void UnsavedChangesTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  // Replacing the previous case's drawing is possible here because cleanup() has already destroyed
  // the window that referred to it.
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  // Fixes the canvas width at 740, the same number openingAsksOnlyWithChanges() passes when it
  // writes its own file.
  drawing_->layout.fixCanvasScale(740, 500);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

// The window goes first, while the drawing, the chooser and the boxes still exist. The drawing is
// left for init() to replace.
void UnsavedChangesTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void UnsavedChangesTest::withoutChangesTheExitQuestion() {
  boxes_->answer = QMessageBox::Cancel;
  // Quits with Cancel as the answer, so the window survives and the next step can ask again.
  // Clearing the list first makes the count of one apply to this step alone; the text given names
  // the step if leaving was not stopped.
  const auto asksToExit = [this](const char* when) {
    boxes_->shown.clear();
    QVERIFY2(!leave(Entry::quitCommand), when);
    QCOMPARE(int(boxes_->shown.size()), 1);
    QCOMPARE(boxes_->shown[0].text, exitQuestion);
  };
  asksToExit("at start");
  openSample();
  asksToExit("after opening");
  change();
  QVERIFY(window_->hasUnsavedChanges());
  // Undoing must bring back the state as opened, not merely add another change, so the plain
  // question returns.
  window_->action(cmUndo)->trigger();
  asksToExit("after the change was undone");
  // Redo brings the change back, so that the save has something to store.
  window_->action(cmRedo)->trigger();
  chooser_->answers << dir_->filePath("vaja1.zel");
  window_->action(cmSaveDimensioning)->trigger();
  asksToExit("after saving");
  QCOMPARE(window_->windowTitle(), sampleDrawing);
}

void UnsavedChangesTest::changesAskToSave_data() {
  QTest::addColumn<Entry>("entry");
  QTest::addColumn<int>("answer");
  QTest::addColumn<QString>("saveAs");  // the save chooser's answer; empty: cancelled
  QTest::addColumn<bool>("ends");
  QTest::addColumn<bool>("saved");
  const struct {
    const char* name;
    Entry entry;
  } entries[] = {{"Konec", Entry::quitCommand},
                 {"window close", Entry::windowClose},
                 {"session end", Entry::sessionEnd}};
  // Crosses three ways of leaving with five answers, giving 15 rows. The last answer names a file
  // in the folder "ni", which is not created in the temporary folder, so the save fails.
  for (const auto& e : entries) {
    const struct {
      const char* name;
      QMessageBox::StandardButton answer;
      const char* saveAs;
      bool ends;
      bool saved;
    } answers[] = {{"Prekliči", QMessageBox::Cancel, "", false, false},
                   {"Ne shrani", QMessageBox::Discard, "", true, false},
                   {"Shrani", QMessageBox::Save, "vaja1.zel", true, true},
                   {"Shrani, chooser cancelled", QMessageBox::Save, "", false, false},
                   {"Shrani, failing", QMessageBox::Save, "ni/vaja1.zel", false, false}};
    for (const auto& a : answers)
      QTest::addRow("%s, %s", e.name, a.name)
          << e.entry << int(a.answer) << QString::fromUtf8(a.saveAs) << a.ends << a.saved;
  }
}

void UnsavedChangesTest::changesAskToSave() {
  QFETCH(Entry, entry);
  QFETCH(int, answer);
  QFETCH(QString, saveAs);
  QFETCH(bool, ends);
  QFETCH(bool, saved);
  openSample();
  change();
  const QByteArray changed = fileBytes(*drawing_, *window_);
  QCOMPARE(window_->windowTitle(), sampleDrawing + u'*');
  boxes_->answer = QMessageBox::StandardButton(answer);
  // An empty name queues nothing, which is how the cancelled chooser is played.
  if (!saveAs.isEmpty()) chooser_->answers << dir_->filePath(saveAs);
  // Opening the sample has already used the chooser once, so only requests beyond this count
  // belong to leaving.
  const std::size_t choosersBefore = chooser_->asked.size();

  QCOMPARE(leave(entry), ends);
  // Stops the test before the checks below index an empty list.
  QVERIFY(!boxes_->shown.empty());
  QCOMPARE(boxes_->shown[0].text, QStringLiteral("Shranim spremembe risbe »vaja1.vor«?"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Question);
  QCOMPARE(boxes_->shown[0].buttons,
           QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
  // The save question replaces the exit question; the user must not get both.
  for (const ShownMessage& shown : boxes_->shown) QVERIFY(shown.text != exitQuestion);
  const bool chooserAsked = chooser_->asked.size() > choosersBefore;
  QCOMPARE(chooserAsked, answer == QMessageBox::Save);
  if (chooserAsked)
    QCOMPARE(chooser_->asked.back().request.initialName, QStringLiteral("vaja1.zel"));
  // A failed save says so, and the program stays.
  QCOMPARE(int(boxes_->shown.size()), saveAs.startsWith(QStringLiteral("ni/")) ? 2 : 1);
  QCOMPARE(QFile::exists(dir_->filePath(QStringLiteral("vaja1.zel"))), saved);
  if (saved)
    QCOMPARE(QFile(dir_->filePath(QStringLiteral("vaja1.zel"))).size(), qint64(changed.size()));
  // What stays keeps the drawing as it was, changes and all.
  QCOMPARE(fileBytes(*drawing_, *window_), changed);
  // Discarding lets the program end but does not mark the drawing as saved, so only a successful
  // save clears the state.
  QCOMPARE(window_->hasUnsavedChanges(), !saved);
  if (!ends) QCOMPARE(window_->windowTitle(), sampleDrawing + u'*');
}

void UnsavedChangesTest::openingAsksOnlyWithChanges_data() {
  QTest::addColumn<int>("command");
  QTest::addColumn<bool>("changed");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("opens");
  for (int command : {int(cmOpenDrawing), int(cmOpenDimensioning)}) {
    const char* name = command == cmOpenDrawing ? "Odpri risbo" : "Odpri zelbanje";
    QTest::addRow("%s, no changes", name) << command << false << int(QMessageBox::Cancel) << true;
    QTest::addRow("%s, Prekliči", name) << command << true << int(QMessageBox::Cancel) << false;
    QTest::addRow("%s, Ne shrani", name) << command << true << int(QMessageBox::Discard) << true;
    QTest::addRow("%s, Shrani", name) << command << true << int(QMessageBox::Save) << true;
  }
}

void UnsavedChangesTest::openingAsksOnlyWithChanges() {
  QFETCH(int, command);
  QFETCH(bool, changed);
  QFETCH(int, answer);
  QFETCH(bool, opens);
  // A dimensioning file of the sample with a title of its own, to open.
  openSample();
  // The title is set only to get into the file and is then wiped over its full length. The check
  // after it proves that the detour left no change behind.
  std::strcpy(window_->data.drawingTitle, "Druga");
  QVERIFY(drawing_->writeDimensioningFile(dir_->filePath("druga.zel").toStdString(), window_->data,
                                          740) == std::error_code());
  std::memset(window_->data.drawingTitle, 0, sizeof window_->data.drawingTitle);
  QVERIFY(!window_->hasUnsavedChanges());
  if (changed) change();
  const QByteArray before = fileBytes(*drawing_, *window_);
  boxes_->answer = QMessageBox::StandardButton(answer);
  // Answers are used in order: the save chooser comes before the one for opening. In the Cancel
  // row with changes the opening answer stays unused.
  if (answer == QMessageBox::Save) chooser_->answers << dir_->filePath("shranjena.zel");
  chooser_->answers << (command == cmOpenDrawing ? sampleDrawing : dir_->filePath("druga.zel"));
  const std::size_t choosersBefore = chooser_->asked.size();

  window_->action(command)->trigger();
  QCOMPARE(int(boxes_->shown.size()), changed ? 1 : 0);
  if (changed)
    QCOMPARE(boxes_->shown[0].text, QStringLiteral("Shranim spremembe risbe »vaja1.vor«?"));
  QCOMPARE(QFile::exists(dir_->filePath("shranjena.zel")), answer == QMessageBox::Save);
  // Cancelling must ask for no file at all, saving asks for two (where to save, what to open), and
  // discarding or having no changes asks for one.
  QCOMPARE(chooser_->asked.size() - choosersBefore, std::size_t(!opens                        ? 0
                                                                : answer == QMessageBox::Save ? 2
                                                                                              : 1));
  if (!opens) {
    QCOMPARE(fileBytes(*drawing_, *window_), before);
    QVERIFY(window_->hasUnsavedChanges());
    return;
  }
  QVERIFY(!window_->hasUnsavedChanges());
  // Opening a drawing file keeps the drawer; a dimensioning file brings its own.
  QCOMPARE(QByteArray(window_->data.drawnBy),
           QByteArray(command == cmOpenDrawing && changed ? "Ana" : ""));
  QCOMPARE(window_->windowTitle(),
           command == cmOpenDrawing ? sampleDrawing : QStringLiteral("Druga"));
}

void UnsavedChangesTest::theNameOfTheDrawing_data() {
  QTest::addColumn<QString>("title");
  QTest::addColumn<QString>("dimFile");
  QTest::addColumn<QString>("drawingFile");
  QTest::addColumn<QString>("name");
  QTest::newRow("title first") << "Ploščica"
                               << "vaja.zel"
                               << "vaja1.vor"
                               << "Ploščica";
  QTest::newRow("then the dimensioning file") << ""
                                              << "vaja.zel"
                                              << "vaja1.vor"
                                              << "vaja.zel";
  QTest::newRow("then the drawing file") << ""
                                         << ""
                                         << "vaja1.vor"
                                         << "vaja1.vor";
  QTest::newRow("else no name") << ""
                                << ""
                                << ""
                                << "brez imena";
}

void UnsavedChangesTest::theNameOfTheDrawing() {
  QFETCH(QString, title);
  QFETCH(QString, dimFile);
  QFETCH(QString, drawingFile);
  QFETCH(QString, name);
  // The title field holds Windows-1250 bytes, where 0x9a is š and 0xe8 is č, while drawingName()
  // must return the decoded text. An empty title gives an empty array, whose constData() still
  // points to a terminator that strcpy can copy.
  const QByteArray cp1250 =
      title == QStringLiteral("Ploščica") ? QByteArray("Plo\x9a\xe8ica") : QByteArray();
  std::strcpy(window_->data.drawingTitle, cp1250.constData());
  // Set directly, without opening a file: names alone do not count as a change, so the rows
  // without a title get the plain exit question.
  window_->files.dimFileTitle = dimFile;
  window_->files.drawingFileTitle = drawingFile;
  QCOMPARE(window_->drawingName(), name);
  boxes_->answer = QMessageBox::Cancel;
  window_->action(cmQuit)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  // A title alone is a change; without it the drawing is as it started.
  QCOMPARE(boxes_->shown[0].text, title.isEmpty()
                                      ? exitQuestion
                                      : QStringLiteral("Shranim spremembe risbe »%1«?").arg(name));
  // Asking and cancelling must leave the name as it was.
  QCOMPARE(window_->drawingName(), name);
}

// Runs each private slot, with init() and cleanup() around each data row. The moc file is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
