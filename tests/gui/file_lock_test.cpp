// One dimensioning file in two windows: the second is told who has it open and saves it
// under another name; a lock left by a program that is gone is taken over; a file changed
// on disk since it was read or written is not replaced without a question.
#include "app/file_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "tests/support/test_files.h"

namespace {

// Compiled in as an absolute or build-given source path by joining literals; each case works on a
// copy of it made by init(), so the sample itself is never written.
const QString sampleDimensioning =
    QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");

// Gives the window an unsaved change whose mark can be looked for in the saved bytes. drawer has
// to fit drawnBy with its ending zero, as strcpy checks no length. A failing QVERIFY leaves only
// this helper, not the case that called it.
void change(TSorvelinWin& window, const char* drawer) {
  std::strcpy(window.data.drawnBy, drawer);
  QVERIFY(window.history().record(QStringLiteral("podatki o risbi")));
}

}  // namespace

class FileLockTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Cases close windows while others are still to come; the last one closing must not end the
  // application.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void secondWindowIsToldAndSavesUnderAnotherName();
  void lockOfAProgramThatIsGoneIsTakenOver();
  void fileChangedOnDiskIsNotReplacedUnasked_data();
  void fileChangedOnDiskIsNotReplacedUnasked();

 private:
  // The path is queued before the call because openDimensioning() asks the chooser while it runs.
  void open(TSorvelinWin& window, const QString& path) {
    chooser_->answers << path;
    window.openDimensioning();
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its windows
  QString path_;
};

// Runs before each case and each data row, so every one starts with a fresh directory, no lock
// file and empty records.
void FileLockTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  // The further drawings of a case are built from this layout, so the scale is set before them.
  drawing_->layout.fixCanvasScale(740, 500);
  path_ = dir_->filePath("vaja.zel");
  QVERIFY(QFile::copy(sampleDimensioning, path_));
}

// The windows are locals of the cases and already destroyed here, so the directory goes after they
// are done with their files. drawing_ stays until the next init() replaces it.
void FileLockTest::cleanup() {
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void FileLockTest::secondWindowIsToldAndSavesUnderAnotherName() {
  const QByteArray original = contents(path_);
  // On the heap, so that the case can end this window midway and keep the second one.
  auto first = std::make_unique<TSorvelinWin>(*drawing_);
  open(*first, path_);
  QVERIFY(boxes_->shown.empty());

  // A drawing of its own, so the equal count below shows that the second window really read the
  // file.
  TDrawing otherDrawing(drawing_->layout);
  TSorvelinWin second(otherDrawing);
  open(second, path_);
  QCOMPARE(otherDrawing.count, drawing_->count);  // it is open all the same
  // The message names the lock file's owner and this machine, as "owner, host".
  const QString holder = QFileInfo(DrawingFileLock::lockPathOf(path_)).owner() +
                         QStringLiteral(", ") + QSysInfo::machineHostName();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("Zelbanje »vaja.zel« je odprto v drugem oknu (%1).").arg(holder));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Information);

  // "Shrani" says why it asks; the same name again is refused the same way.
  change(second, "Zofka");
  const QString elsewhere = dir_->filePath("druga.zel");
  // The first answer is the locked file again, the second a free name. So save() asks twice and
  // explains itself before each: one box from the opening plus two makes three.
  chooser_->answers << path_ << elsewhere;
  const std::size_t asked = chooser_->asked.size();
  QVERIFY(second.save());
  const QString why = QStringLiteral(
                          "Zelbanje »vaja.zel« je odprto v drugem oknu (%1), zato ga shranite pod "
                          "drugim imenom.")
                          .arg(holder);
  QCOMPARE(int(boxes_->shown.size()), 3);
  QCOMPARE(boxes_->shown[1].text, why);
  QCOMPARE(boxes_->shown[2].text, why);
  QCOMPARE(chooser_->asked.size(), asked + 2);
  // Byte for byte as before: the refused name wrote nothing.
  QCOMPARE(contents(path_), original);
  QVERIFY(contents(elsewhere).contains("Zofka"));

  // Once the first window let go, the file opens without a word and saves in place.
  first.reset();
  boxes_->shown.clear();
  // The second window is still alive here, but its save went to the other name.
  TDrawing thirdDrawing(drawing_->layout);
  TSorvelinWin third(thirdDrawing);
  open(third, path_);
  QVERIFY(boxes_->shown.empty());
  change(third, "Bojan");
  QVERIFY(third.save());
  QVERIFY(contents(path_).contains("Bojan"));
}

void FileLockTest::lockOfAProgramThatIsGoneIsTakenOver() {
  // A shell that says its process number and ends.
  QProcess gone;
  // The shell puts its own number in place of $$; once waitForFinished() returns, that number
  // belongs to an ended process.
  gone.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("echo $$")});
  QVERIFY(gone.waitForFinished());
  const QByteArray pid = gone.readAllStandardOutput().trimmed();
  QVERIFY(pid.toLongLong() > 0);
  const QString lockPath = DrawingFileLock::lockPathOf(path_);
  // Three lines: process number, program name, host. The host is this machine's, since a process
  // number can only be checked where it was given out.
  writeFile(lockPath, pid + "\nzelbanje\n" + QSysInfo::machineHostName().toUtf8() + "\n");

  TSorvelinWin window(*drawing_);
  open(window, path_);
  QVERIFY(boxes_->shown.empty());
  // The newline makes the match exact: 123 would otherwise also match a lock of 1234.
  QVERIFY(
      contents(lockPath).startsWith(QByteArray::number(QCoreApplication::applicationPid()) + '\n'));
  change(window, "Zofka");
  QVERIFY(window.save());
  QVERIFY(contents(path_).contains("Zofka"));
}

// Each row pairs the button pressed with where the change must end up; both flags false means
// nowhere.
void FileLockTest::fileChangedOnDiskIsNotReplacedUnasked_data() {
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("replaced");
  QTest::addColumn<bool>("savedElsewhere");
  QTest::newRow("Nadomesti") << int(QMessageBox::Yes) << true << false;
  QTest::newRow("Shrani pod drugim imenom") << int(QMessageBox::Save) << false << true;
  QTest::newRow("Prekliči") << int(QMessageBox::Cancel) << false << false;
}

void FileLockTest::fileChangedOnDiskIsNotReplacedUnasked() {
  QFETCH(int, answer);
  QFETCH(bool, replaced);
  QFETCH(bool, savedElsewhere);
  TSorvelinWin window(*drawing_);
  open(window, path_);
  change(window, "Zofka");
  // Another program saves the file meanwhile.
  writeFile(path_, contents(sampleDimensioning) + QByteArray(1, '\0'));
  // One zero byte longer than what the window read, so the two states differ in content and size.
  const QByteArray changedOnDisk = contents(path_);

  boxes_->answer = QMessageBox::StandardButton(answer);
  const QString elsewhere = dir_->filePath("moja.zel");
  // Queued for every row, though only "Shrani pod drugim imenom" should lead to a file under this
  // name.
  chooser_->answers << elsewhere;
  // True when the change was written to either place; after Cancel save() returns false and the
  // change stays unsaved.
  QCOMPARE(window.save(), replaced || savedElsewhere);
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("Zelbanje »vaja.zel« je bilo na disku spremenjeno, odkar ga je "
                          "program prebral ali shranil. Ga res želite nadomestiti?"));
  QCOMPARE(boxes_->shown[0].buttonTexts,
           QStringList({QStringLiteral("Shrani pod drugim imenom"), QStringLiteral("Nadomesti"),
                        QStringLiteral("Prekliči")}));
  QCOMPARE(contents(path_).contains("Zofka"), replaced);
  if (!replaced) QCOMPARE(contents(path_), changedOnDisk);
  QCOMPARE(contents(elsewhere).contains("Zofka"), savedElsewhere);
  QCOMPARE(window.hasUnsavedChanges(), !(replaced || savedElsewhere));

  // What it wrote itself is no change behind its back.
  if (!replaced) return;
  // A second save right after the replacement: the count of boxes staying at 1 shows that the
  // window now takes its own write as the known state of the file.
  change(window, "Bojan");
  QVERIFY(window.save());
  QCOMPARE(int(boxes_->shown.size()), 1);
}

QTEST_MAIN(FileLockTest)
#include "file_lock_test.moc"
