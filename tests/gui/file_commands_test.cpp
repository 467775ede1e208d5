// The file commands with real files in a temporary folder: what they ask, what they read
// and write, which drawing data and file names change, the caption and the messages;
// one case each drives the real file dialog.
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "tests/support/test_files.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
constexpr int sampleRecords = 18;
// A dimensioning file is 101 bytes followed by 140 for each record, so the sample's 18 records
// make 101 + 18 * 140 = 2621 bytes.
constexpr int headerAndDataBytes = 101;
constexpr int recordBytes = 140;

}  // namespace

// Each case works on its own folder, drawing and window. The commands are triggered as menu
// actions; boxes_ records the messages, and chooser_ hands out queued answers and records what was
// asked. A case that wants the real dialogs resets these two first.
class FileCommandsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // init() does not show the window, so a file dialog that closes may be the last visible one, at
  // which Qt would by default ask the application to quit.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void openDrawingReadsItAndSetsTheCaption();
  void openDrawingThatCannotBeOpenedKeepsTheDrawing();
  void cancelledChoosersChangeNothing();
  void saveAppendsZelOnlyToANameWithoutFullStop_data();
  void saveAppendsZelOnlyToANameWithoutFullStop();
  void savedFileOpensAgainAndIsProposedForSaving();
  void refusedFileKeepsTableAndData();
  void damagedFileLoadsWhatWasReadableAndSaysSo();
  void failedSaveKeepsThePreviousFile_data();
  void failedSaveKeepsThePreviousFile();
  void namedFileOpensByItsContents();
  void namedFileThatCannotBeOpenedKeepsTheDrawing();
  void realDialogLooksForATypedNameWithTheExtension();
  void realSaveDialogAsksBeforeOverwriting();
  void realSaveDialogStartsWhereTheDrawingWasOpened();

 private:
  void openSample();

  std::unique_ptr<QTemporaryDir> dir_;
  // The window is built on a reference to this drawing, so the drawing is declared first and
  // destroyed after it.
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
};

void FileCommandsTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  // This replaces the drawing of the case before, which cleanup() leaves alone; by then the window
  // that used it is gone.
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  // The canvas scale is fixed by hand, since init() neither shows nor resizes the window.
  drawing_->layout.fixCanvasScale(740, 500);
  // The cases work on a copy, so they may rename, cut or overwrite files without touching the
  // example in the source tree.
  QVERIFY(QFile::copy(sampleDrawing, dir_->filePath("vaja1.vor")));
}

void FileCommandsTest::cleanup() {
  // The window goes first, while the recorders it may still use are in place. The folder goes
  // last, and QTemporaryDir deletes its files with it.
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

// Opens the sample through the command itself, using up one queued answer. Afterwards the table
// has 18 records, the caption and file names are those of vaja1.vor, and chooser_->asked has one
// more entry.
void FileCommandsTest::openSample() {
  chooser_->answers << dir_->filePath("vaja1.vor");
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(drawing_->count), sampleRecords);
}

void FileCommandsTest::openDrawingReadsItAndSetsTheCaption() {
  // A reference into the window, so the checks below see what the opening changed; the date is
  // copied because it is the value to compare with.
  DrawingData& data = window_->data;
  std::strcpy(data.drawingTitle, "Stara risba");
  std::strcpy(data.drawnBy, "Janez");
  std::strcpy(data.schoolName, "OS Trnovo");
  data.sheetSize = SheetSize::A5;
  const DateRecord date = data.drawingDate;
  // These names belong to no real file. They only have to differ from what opening sets, and the
  // previous fileName must turn up as the name the chooser proposes.
  window_->files.dimFileTitle = QStringLiteral("stara.zel");
  window_->files.fileName = QStringLiteral("/tmp/prej.vor");
  window_->history().markSaved();  // the state set up here stands for a saved drawing

  openSample();
  const ScriptedFileChooser::Asked& asked = chooser_->asked.at(0);
  QVERIFY(!asked.save);
  QCOMPARE(asked.request.title, QStringLiteral("Odpri risbo"));
  QCOMPARE(asked.request.filter,
           QStringLiteral("Risbe (*.vor *.dxf);;Risbe DXF (*.dxf);;Risbe (*.vor)"));
  QCOMPARE(asked.request.defaultSuffix, QStringLiteral("vor"));
  QCOMPARE(asked.request.initialName, QStringLiteral("/tmp/prej.vor"));

  QCOMPARE(window_->windowTitle(), dir_->filePath("vaja1.vor"));
  QCOMPARE(window_->files.fileName, dir_->filePath("vaja1.vor"));
  QCOMPARE(window_->files.drawingFileTitle, QStringLiteral("vaja1.vor"));
  QCOMPARE(window_->files.dimFileTitle, QString());
  // The title belongs to the old drawing and is emptied, while the author, school, sheet size and
  // date carry over to the next one.
  QCOMPARE(data.drawingTitle[0], '\0');
  QCOMPARE(QByteArray(data.drawnBy), QByteArray("Janez"));
  QCOMPARE(QByteArray(data.schoolName), QByteArray("OS Trnovo"));
  QCOMPARE(data.sheetSize, SheetSize::A5);
  QVERIFY(data.drawingDate == date);
  QVERIFY(boxes_->shown.empty());
}

void FileCommandsTest::openDrawingThatCannotBeOpenedKeepsTheDrawing() {
  openSample();
  std::strcpy(window_->data.drawingTitle, "Vaja");
  window_->history().markSaved();  // no unsaved changes to ask about
  const QString missing = dir_->filePath("ni.vor");
  chooser_->answers << missing;
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text, QStringLiteral("ni.vor\n\nOpozorilo"));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Napaka pri odpiranju datoteke !"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Warning);
  QCOMPARE(boxes_->shown[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
  // The records, the title and the caption are those from before the failure; only the file names
  // have moved on.
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(QByteArray(window_->data.drawingTitle), QByteArray("Vaja"));
  QCOMPARE(window_->windowTitle(), dir_->filePath("vaja1.vor"));
  // The chooser had already taken the new name.
  QCOMPARE(window_->files.fileName, missing);
  QCOMPARE(window_->files.drawingFileTitle, QStringLiteral("ni.vor"));
}

void FileCommandsTest::cancelledChoosersChangeNothing() {
  openSample();
  for (int id : {cmOpenDrawing, cmOpenDimensioning, cmSaveDimensioning})
    window_->action(id)->trigger();  // no answers queued: every chooser is cancelled
  QVERIFY(boxes_->shown.empty());
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(window_->windowTitle(), dir_->filePath("vaja1.vor"));
  // The exact list of files shows that the cancelled save wrote nothing, not even under a
  // temporary name.
  QCOMPARE(QDir(dir_->path()).entryList(QDir::Files), QStringList{"vaja1.vor"});
}

void FileCommandsTest::saveAppendsZelOnlyToANameWithoutFullStop_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("written");
  QTest::newRow("vaja") << "vaja"
                        << "vaja.zel";
  // Only the part after the last slash counts: the full stop in risbe.old does not pass for an
  // extension, so vaja still gets .zel.
  QTest::newRow("folder with a full stop") << "risbe.old/vaja"
                                           << "risbe.old/vaja.zel";
  QTest::newRow("other extension") << "vaja.dat"
                                   << "vaja.dat";
  QTest::newRow("zel already") << "vaja.zel"
                               << "vaja.zel";
}

void FileCommandsTest::saveAppendsZelOnlyToANameWithoutFullStop() {
  QFETCH(QString, typed);
  QFETCH(QString, written);
  // Saving into a missing folder would fail, so the one named in the second row must exist
  // beforehand.
  QVERIFY(QDir(dir_->path()).mkpath("risbe.old"));
  openSample();
  chooser_->answers << dir_->filePath(typed);
  window_->action(cmSaveDimensioning)->trigger();
  QVERIFY(boxes_->shown.empty());
  const QByteArray bytes = contents(dir_->filePath(written));
  QCOMPARE(bytes.size(), headerAndDataBytes + sampleRecords * recordBytes);
  QVERIFY(bytes.startsWith("VORDAL@KJ-VER1.05"));
  // Where the extension was added, nothing may be left under the bare name, as with vaja beside
  // vaja.zel.
  if (typed != written) QVERIFY(!QFile::exists(dir_->filePath(typed)));
  QCOMPARE(window_->files.fileName, dir_->filePath(written));
  QCOMPARE(window_->files.dimFileTitle, QFileInfo(written).fileName());
  // Saving leaves the caption alone.
  QCOMPARE(window_->windowTitle(), dir_->filePath("vaja1.vor"));
  const ScriptedFileChooser::Asked& asked = chooser_->asked.back();
  QVERIFY(asked.save);
  QCOMPARE(asked.request.title, QStringLiteral("Shrani zelbanje"));
  QCOMPARE(asked.request.filter, QStringLiteral("Zelbanje (*.zel)"));
  // After a drawing file: its own name as a dimensioning file.
  QCOMPARE(asked.request.initialName, QStringLiteral("vaja1.zel"));
}

void FileCommandsTest::savedFileOpensAgainAndIsProposedForSaving() {
  openSample();
  DrawingData& data = window_->data;
  std::strcpy(data.drawingTitle,
              "Plo\xe8"
              "a");  // cp1250 č
  std::strcpy(data.drawnBy, "Ana");
  data.drawingDate = DateRecord{1995, 5, 3};
  chooser_->answers << dir_->filePath("vaja");
  window_->action(cmSaveDimensioning)->trigger();

  // Wiping the data makes sure that the name, date and caption checked below come from the file
  // and not from memory.
  data = DrawingData{};
  // Some other title, to show that opening neither proposes it (the initial name is empty) nor
  // keeps it.
  window_->files.dimFileTitle = QStringLiteral("drugo.zel");
  window_->history().markSaved();  // no unsaved changes to ask about
  chooser_->answers << dir_->filePath("vaja.zel");
  window_->action(cmOpenDimensioning)->trigger();
  const ScriptedFileChooser::Asked& open = chooser_->asked.back();
  QCOMPARE(open.request.title, QStringLiteral("Odpri zelbanje"));
  QCOMPARE(open.request.filter, QStringLiteral("Zelbanje (*.zel)"));
  QCOMPARE(open.request.defaultSuffix, QStringLiteral("zel"));
  QCOMPARE(open.request.initialName, QString());
  QVERIFY(boxes_->shown.empty());
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(QByteArray(data.drawnBy), QByteArray("Ana"));
  QVERIFY((data.drawingDate == DateRecord{1995, 5, 3}));
  // The caption is the title read from the file, with the stored byte E8 turned back into č.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Ploča"));
  QCOMPARE(window_->files.dimFileTitle, QStringLiteral("vaja.zel"));

  window_->action(cmSaveDimensioning)->trigger();  // cancelled, but it proposed the title
  QCOMPARE(chooser_->asked.back().request.initialName, QStringLiteral("vaja.zel"));
}

void FileCommandsTest::refusedFileKeepsTableAndData() {
  openSample();
  std::strcpy(window_->data.drawingTitle, "Vaja 1");
  std::strcpy(window_->data.drawnBy, "Ana");
  window_->history().markSaved();  // no unsaved changes to ask about
  const DrawingData before = window_->data;
  chooser_->answers << dir_->filePath("vaja1.vor");  // a drawing file is no dimensioning file
  window_->action(cmOpenDimensioning)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("vaja1.vor\n\nVsebina datoteke ni zapisana v pravilnem formatu !"));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Critical);
  QCOMPARE(int(drawing_->count), sampleRecords);
  // Comparing the bytes covers all fields at once, including what lies behind the end of each
  // text.
  QVERIFY(std::memcmp(&before, &window_->data, sizeof before) == 0);
  // The caption shows the title even though the file was refused; openSample() had left the file's
  // path there.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vaja 1"));
}

void FileCommandsTest::damagedFileLoadsWhatWasReadableAndSaysSo() {
  openSample();
  chooser_->answers << dir_->filePath("cela.zel");
  window_->action(cmSaveDimensioning)->trigger();
  const QByteArray whole = contents(dir_->filePath("cela.zel"));
  // Cuts the file at 101 + 5 * 140 + 70 = 871 bytes, in the middle of the sixth record. The five
  // whole records are loaded and the half one is not.
  writeFile(dir_->filePath("del.zel"), whole.left(headerAndDataBytes + 5 * recordBytes + 70));

  chooser_->answers << dir_->filePath("del.zel");
  window_->action(cmOpenDimensioning)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("del.zel\n\nDatoteka je poškodovana ali nepopolna: prebranih je bilo 5 "
                          "od 18 elementov."));
  QCOMPARE(int(drawing_->count), 5);
}

// The file named on the command line needs no chooser: a dimensioning file is known by its
// identification whatever its name, anything else is read as a drawing file.
void FileCommandsTest::namedFileOpensByItsContents() {
  openSample();
  std::strcpy(window_->data.drawingTitle, "Ime v glavi");
  window_->data.sheetSize = SheetSize::A5;
  chooser_->answers << dir_->filePath("shranjena.zel");
  window_->action(cmSaveDimensioning)->trigger();
  // The extension now contradicts the contents, so the file opens correctly only if its
  // identification decides.
  QVERIFY(QFile::rename(dir_->filePath("shranjena.zel"), dir_->filePath("shranjena.vor")));
  // Opening the sample and saving have each asked once. The count is compared at the end to show
  // that the named files were opened without a chooser.
  const int asked = int(chooser_->asked.size());
  window_->data = DrawingData{};
  drawing_->clear();
  window_->history().markSaved();  // as at start: nothing unsaved to ask about

  const QString previousFolder = QDir::currentPath();
  // The names below have no folder and are looked up in the current one; the window must still end
  // up with their full paths.
  QDir::setCurrent(dir_->path());
  window_->openNamedFile(QStringLiteral("shranjena.vor"));
  QCOMPARE(window_->windowTitle(), QStringLiteral("Ime v glavi"));
  QCOMPARE(window_->data.sheetSize, SheetSize::A5);
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(window_->files.dimFileTitle, QStringLiteral("shranjena.vor"));
  QCOMPARE(window_->files.fileName, dir_->filePath("shranjena.vor"));

  // Now a real drawing file, after one with a title: the title is emptied and the caption becomes
  // the path, just as when it is opened through the chooser.
  window_->openNamedFile(QStringLiteral("vaja1.vor"));
  QDir::setCurrent(previousFolder);
  QCOMPARE(window_->windowTitle(), dir_->filePath("vaja1.vor"));  // the full path
  QCOMPARE(window_->files.drawingFileTitle, QStringLiteral("vaja1.vor"));
  QCOMPARE(window_->files.dimFileTitle, QString());
  QCOMPARE(window_->data.drawingTitle[0], '\0');
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(int(chooser_->asked.size()), asked);
  QVERIFY(boxes_->shown.empty());
}

void FileCommandsTest::namedFileThatCannotBeOpenedKeepsTheDrawing() {
  openSample();
  window_->openNamedFile(dir_->filePath("ni.vor"));
  // A missing file named directly gives the same warning as one picked in the chooser, and the 18
  // records stay.
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Napaka pri odpiranju datoteke !"));
  QCOMPARE(int(drawing_->count), sampleRecords);
}

void FileCommandsTest::failedSaveKeepsThePreviousFile_data() {
  QTest::addColumn<QString>("target");
  QTest::addColumn<QString>("reason");
  // The reason as the system words it in the test's language.
  QTest::newRow("missing folder") << "ni/vaja.zel" << QString::fromLocal8Bit(std::strerror(ENOENT));
  // A plain file stands where the path needs a folder, which the system reports as ENOTDIR and not
  // ENOENT. Both targets end in vaja.zel, so the message text is the same and only the detail
  // differs.
  QTest::newRow("folder replaced by a file")
      << "datoteka/vaja.zel" << QString::fromLocal8Bit(std::strerror(ENOTDIR));
}

void FileCommandsTest::failedSaveKeepsThePreviousFile() {
  QFETCH(QString, target);
  QFETCH(QString, reason);
  // Serves as the false folder of the second row; the first row does not use it.
  writeFile(dir_->filePath("datoteka"), "x");
  openSample();
  chooser_->answers << dir_->filePath("prej.zel");
  window_->action(cmSaveDimensioning)->trigger();
  const QByteArray saved = contents(dir_->filePath("prej.zel"));
  QVERIFY(!saved.isEmpty());

  // With the drawing emptied, anything written over prej.zel by mistake would differ from the
  // bytes kept in saved.
  drawing_->clear();
  chooser_->answers << dir_->filePath(target);
  window_->action(cmSaveDimensioning)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text, QStringLiteral("vaja.zel\n\nZelbanja ni bilo mogoče shraniti !"));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].detail, reason);
  QCOMPARE(contents(dir_->filePath("prej.zel")), saved);
  // After a failed save the file names are still those of the last good one, unlike a failed
  // opening, which keeps the newly chosen name.
  QCOMPARE(window_->files.dimFileTitle, QStringLiteral("prej.zel"));
  QCOMPARE(window_->files.fileName, dir_->filePath("prej.zel"));
}

void FileCommandsTest::realDialogLooksForATypedNameWithTheExtension() {
  chooser_.reset();  // the real QFileDialog
  QString title;
  // The handler is set up first because trigger() blocks in the dialog's own event loop, and it is
  // there that the handler runs. The field is found by the object name that Qt's own file dialog
  // gives it.
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    title = dialog->windowTitle();
    dialog->setDirectory(dir_->path());
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name);
    // Typed without an extension: the dialog adds the default suffix, and vaja1 finds vaja1.vor.
    name->setText(QStringLiteral("vaja1"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(title, QStringLiteral("Odpri risbo"));
  QCOMPARE(window_->files.fileName, dir_->filePath("vaja1.vor"));
  QCOMPARE(int(drawing_->count), sampleRecords);
  QVERIFY(boxes_->shown.empty());
}

void FileCommandsTest::realSaveDialogAsksBeforeOverwriting() {
  chooser_.reset();
  boxes_.reset();  // the file dialog's own question is a real QMessageBox
  writeFile(dir_->filePath("vaja.zel"), "prej");
  // Prepares both answers before the command runs. The handlers run after this lambda has
  // returned, so they capture its parameters by value; the string behind the pointer must live
  // until the command is done.
  const auto typeAndConfirm = [this](QMessageBox::StandardButton answer, QString* question) {
    whenModal<QFileDialog>([this, answer, question](QFileDialog* dialog) {
      dialog->setDirectory(dir_->path());
      // Set up before Return is typed, because the question appears while that key is being
      // handled and keyClick() does not return until it is answered.
      whenModal<QMessageBox>([answer, question, dialog](QMessageBox* box) {
        *question = box->text();
        QTest::mouseClick(box->button(answer), Qt::LeftButton);
        // After "No" the dialog stays open: cancel it.
        if (answer == QMessageBox::No)
          QMetaObject::invokeMethod(dialog, &QDialog::reject, Qt::QueuedConnection);
      });
      auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      name->setText(QStringLiteral("vaja"));
      QTest::keyClick(name, Qt::Key_Return);
    });
  };
  QString question;
  typeAndConfirm(QMessageBox::No, &question);
  window_->action(cmSaveDimensioning)->trigger();
  // Only vaja was typed, so the extension is added before the dialog looks for an existing file;
  // otherwise vaja.zel would be overwritten without a question.
  QVERIFY2(question.contains(QStringLiteral("vaja.zel")), qPrintable(question));
  QCOMPARE(contents(dir_->filePath("vaja.zel")), QByteArray("prej"));

  // Emptied so that the check below proves the question was asked a second time.
  question.clear();
  typeAndConfirm(QMessageBox::Yes, &question);
  window_->action(cmSaveDimensioning)->trigger();
  QVERIFY(!question.isEmpty());
  QVERIFY(contents(dir_->filePath("vaja.zel")).startsWith("VORDAL@KJ-VER1.05"));
}

void FileCommandsTest::realSaveDialogStartsWhereTheDrawingWasOpened() {
  chooser_.reset();
  // The drawing is chosen by typing its whole path, as a pupil may.
  whenModal<QFileDialog>([this](QFileDialog* dialog) {
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    // The whole path is typed and the dialog's folder is not set, so the folder reaches the save
    // dialog only through the file that was opened.
    name->setText(dir_->filePath("vaja1.vor"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(window_->files.fileName, dir_->filePath("vaja1.vor"));

  // The save dialog is left where it opens: a bare name lands next to the drawing.
  QString startedIn;
  whenModal<QFileDialog>([&startedIn](QFileDialog* dialog) {
    // Read before anything is typed, so it is the folder the dialog chose by itself.
    startedIn = dialog->directory().absolutePath();
    auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    name->setText(QStringLiteral("nova"));
    QTest::keyClick(name, Qt::Key_Return);
  });
  window_->action(cmSaveDimensioning)->trigger();
  QCOMPARE(startedIn, QDir(dir_->path()).absolutePath());
  // The bare name nova ends up as nova.zel beside the opened drawing, with the identification of a
  // dimensioning file at its start.
  QVERIFY(contents(dir_->filePath("nova.zel")).startsWith("VORDAL@KJ-VER1.05"));
}

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
