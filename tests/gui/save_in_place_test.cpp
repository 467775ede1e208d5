// "Shrani" on the real window with real files: Ctrl+S writes over the drawing's own
// dimensioning file without a dialog, the same bytes as "Shrani zelbanje" to that name; a
// drawing without one, or a file it may not write, asks for a name.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sstream>

#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "tests/support/test_files.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
const QString sampleDimensioning =
    QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");

}  // namespace

class SaveInPlaceTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void ctrlSWritesTheOpenedFileWithoutADialog();
  void ctrlSAfterSavingUnderANameWritesThatName();
  void ctrlSAsksWithoutADimensioningFile_data();
  void ctrlSAsksWithoutADimensioningFile();
  void undoneOpeningTakesItsSaveTargetBack();
  void refusedOpeningKeepsTheSaveTarget();

 private:
  void pressCtrlS() { QTest::keyClick(window_.get(), Qt::Key_S, Qt::ControlModifier); }
  void change(const char* drawer) {
    std::strcpy(window_->data.drawnBy, drawer);
    QVERIFY(window_->history().record(QStringLiteral("podatki o risbi")));
  }
  void openDimensioning(const QString& path) {
    chooser_->answers << path;
    window_->action(cmOpenDimensioning)->trigger();
    QCOMPARE(window_->files.dimFilePath, path);
  }

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
};

void SaveInPlaceTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowActive(window_.get()));
  QVERIFY(QFile::copy(sampleDimensioning, dir_->filePath("vaja.zel")));
}

void SaveInPlaceTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void SaveInPlaceTest::ctrlSWritesTheOpenedFileWithoutADialog() {
  const QString path = dir_->filePath("vaja.zel");
  const QByteArray original = contents(path);
  openDimensioning(path);
  change("Zofka");
  const std::size_t asked = chooser_->asked.size();

  pressCtrlS();
  QCOMPARE(chooser_->asked.size(), asked);
  QVERIFY(boxes_->shown.empty());
  QVERIFY(!window_->hasUnsavedChanges());
  const QByteArray inPlace = contents(path);
  QVERIFY(inPlace != original);
  QVERIFY(inPlace.contains("Zofka"));

  // "Shrani zelbanje" to the same name asks, and writes the very same bytes.
  chooser_->answers << path;
  window_->action(cmSaveDimensioning)->trigger();
  QCOMPARE(chooser_->asked.size(), asked + 1);
  QCOMPARE(chooser_->asked.back().request.title, QStringLiteral("Shrani zelbanje"));
  QCOMPARE(contents(path), inPlace);
}

void SaveInPlaceTest::ctrlSAfterSavingUnderANameWritesThatName() {
  chooser_->answers << sampleDrawing;
  window_->action(cmOpenDrawing)->trigger();
  change("Zofka");
  const QString named = dir_->filePath("nova.zel");
  chooser_->answers << named;
  window_->action(cmSaveDimensioning)->trigger();
  QVERIFY(contents(named).contains("Zofka"));

  change("Bojan");
  const std::size_t asked = chooser_->asked.size();
  pressCtrlS();
  QCOMPARE(chooser_->asked.size(), asked);
  QVERIFY(contents(named).contains("Bojan"));
  QVERIFY(!window_->hasUnsavedChanges());
}

void SaveInPlaceTest::ctrlSAsksWithoutADimensioningFile_data() {
  QTest::addColumn<QString>("opened");  // empty: the new drawing of the start
  QTest::addColumn<QString>("proposed");
  QTest::newRow("new drawing") << QString() << QString();
  QTest::newRow("drawing file") << sampleDrawing << QStringLiteral("vaja1.zel");
}

void SaveInPlaceTest::ctrlSAsksWithoutADimensioningFile() {
  QFETCH(QString, opened);
  QFETCH(QString, proposed);
  if (!opened.isEmpty()) {
    chooser_->answers << opened;
    window_->action(cmOpenDrawing)->trigger();
  }
  change("Zofka");
  const std::size_t asked = chooser_->asked.size();
  const QString target = dir_->filePath("izbrana.zel");
  chooser_->answers << target;

  pressCtrlS();
  QCOMPARE(chooser_->asked.size(), asked + 1);
  QVERIFY(chooser_->asked.back().save);
  QCOMPARE(chooser_->asked.back().request.title, QStringLiteral("Shrani zelbanje"));
  QCOMPARE(chooser_->asked.back().request.initialName, proposed);
  QVERIFY(contents(target).contains("Zofka"));
  QCOMPARE(window_->files.dimFilePath, target);
}

// Undoing an opening brings back the drawing that was on screen, so "Shrani" must write
// that drawing's file again, not the one opened after it.
void SaveInPlaceTest::undoneOpeningTakesItsSaveTargetBack() {
  const QString first = dir_->filePath("vaja.zel");
  const QString second = dir_->filePath("druga.zel");
  openDimensioning(first);
  change("Cene");
  chooser_->answers << second;
  window_->action(cmSaveDimensioning)->trigger();
  openDimensioning(first);
  openDimensioning(second);
  const QByteArray secondBytes = contents(second);
  window_->undo();
  QCOMPARE(window_->files.dimFilePath, first);
  change("Zofka");
  pressCtrlS();
  QVERIFY(contents(first).contains("Zofka"));
  QCOMPARE(contents(second), secondBytes);
}

// A file that is no dimensioning file leaves the drawing on screen, and so where it saves.
void SaveInPlaceTest::refusedOpeningKeepsTheSaveTarget() {
  const QString first = dir_->filePath("vaja.zel");
  const QString refused = dir_->filePath("tuja.zel");
  writeFile(refused, "ni zelbanje");
  openDimensioning(first);
  chooser_->answers << refused;
  window_->action(cmOpenDimensioning)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  change("Zofka");
  pressCtrlS();
  QVERIFY(contents(first).contains("Zofka"));
  QCOMPARE(contents(refused), QByteArray("ni zelbanje"));
}

QTEST_MAIN(SaveInPlaceTest)
#include "save_in_place_test.moc"
