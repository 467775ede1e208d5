// Habits of a desktop program: the recent files, the palette's tooltips and status-bar
// hints and the hint of each tool's next step, and Slovenian on the program's buttons,
// in its file dialogs and on Qt's own standard buttons.
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHelpEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolTip>
#include <cstring>

#include "app/canvas.h"
#include "app/drawing_data_dialog.h"
#include "app/main_window.h"
#include "app/recent_files.h"
#include "app/slovenian_texts.h"
#include "app/tool_palette.h"
#include "app/undo_history.h"
#include "gui_test_support.h"

namespace {

const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");

// Goes through the first menu of the bar and takes the first entry that has a submenu, so it
// counts on the recent files being the first submenu there. An empty result means an empty submenu
// or none at all.
QStringList recentMenuTexts(const TSorvelinWin& window) {
  for (QAction* item : window.menuBar()->actions().first()->menu()->actions())
    if (item->menu() != nullptr) {
      QStringList texts;
      for (QAction* recent : item->menu()->actions()) texts << recent->text();
      return texts;
    }
  return {};
}

QAction* recentItem(const TSorvelinWin& window, int index) {
  for (QAction* item : window.menuBar()->actions().first()->menu()->actions())
    if (item->menu() != nullptr) return item->menu()->actions().value(index);
  return nullptr;
}

QStringList buttonTexts(const QList<QAbstractButton*>& buttons) {
  QStringList texts;
  for (const QAbstractButton* b : buttons) texts << b->text();
  // A button box orders its buttons by the habits of the platform, so the texts are sorted. The
  // expected lists in the cases have to be written in sorted order as well.
  texts.sort();
  return texts;
}

}  // namespace

class DesktopHabitsTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void recentFilesNewestFirstAtMostSix();
  void recentFileOpensByItsContentsAndAMissingOneGoes();
  void saveDialogStartsBesideAFileOpenedByName();
  void paletteTellsAboutEachTool();
  void hintFollowsTheToolsNextStep();
  void programButtonsAreSlovenian();
  void fileDialogsAreSlovenian();
  void qtStandardButtonsAreSlovenian();

 private:
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void DesktopHabitsTest::init() {
  resetProgramState();
  // The list of recent files outlives a window, as the first case checks, so what an earlier case
  // left is removed before the new window builds its menu.
  for (const QString& path : RecentFiles::list()) RecentFiles::remove(path);
  dir_ = std::make_unique<QTemporaryDir>();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void DesktopHabitsTest::cleanup() {
  // The window goes while the drawing, the boxes and the chooser it works with still exist. The
  // drawing stays until the next init replaces it.
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void DesktopHabitsTest::recentFilesNewestFirstAtMostSix() {
  QVERIFY(recentMenuTexts(*window_).isEmpty());
  QStringList paths;
  // Eight files for six places, so the two oldest must drop out. The "&" in each name tests that
  // the menu does not take it for a shortcut mark.
  for (int i = 1; i <= 8; ++i) {
    paths << dir_->filePath(QStringLiteral("vaja%1 & co.vor").arg(i));
    QVERIFY(QFile::copy(sampleDrawing, paths.back()));
    chooser_->answers << paths.back();
    window_->action(cmOpenDrawing)->trigger();
  }
  QCOMPARE(RecentFiles::list(),
           (QStringList{paths[7], paths[6], paths[5], paths[4], paths[3], paths[2]}));
  const QStringList texts = recentMenuTexts(*window_);
  QCOMPARE(texts.size(), 6);
  // A single "&" marks the shortcut key, here the digit, and a doubled one shows as itself: "vaja8
  // & co.vor" ends as "vaja8 && co.vor" behind "&1 ".
  QCOMPARE(texts[0], QStringLiteral("&1 ") + QString(paths[7]).replace(u'&', QStringLiteral("&&")));
  QCOMPARE(texts[5].left(3), QStringLiteral("&6 "));

  // Opened again: first, once. Saved: first.
  chooser_->answers << paths[4];
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(RecentFiles::list(),
           (QStringList{paths[4], paths[7], paths[6], paths[5], paths[3], paths[2]}));
  chooser_->answers << dir_->filePath("vaja.zel");
  window_->action(cmSaveDimensioning)->trigger();
  QCOMPARE(RecentFiles::list().first(), dir_->filePath("vaja.zel"));
  QCOMPARE(RecentFiles::list().size(), 6);

  // The next run finds them.
  window_.reset();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  QCOMPARE(recentMenuTexts(*window_).size(), 6);
  QVERIFY(recentMenuTexts(*window_)[0].endsWith(QStringLiteral("vaja.zel")));
}

void DesktopHabitsTest::recentFileOpensByItsContentsAndAMissingOneGoes() {
  chooser_->answers << sampleDrawing;
  window_->action(cmOpenDrawing)->trigger();
  // The title is stored in the .zel file and not in the .vor file, so seeing it again later proves
  // that the dimensioning was read.
  std::strcpy(window_->data.drawingTitle, "Ploscica");
  chooser_->answers << dir_->filePath("vaja.zel");
  window_->action(cmSaveDimensioning)->trigger();
  QVERIFY(QFile::copy(sampleDrawing, dir_->filePath("druga.vor")));
  chooser_->answers << dir_->filePath("druga.vor");
  window_->action(cmOpenDrawing)->trigger();
  QCOMPARE(window_->windowTitle(), dir_->filePath("druga.vor"));
  // An entry of the menu must open its file without asking for a name, so this number may not
  // grow.
  const std::size_t asked = chooser_->asked.size();

  // The list is now druga.vor, vaja.zel, vaja1.vor, so index 1 is the dimensioning.
  recentItem(*window_, 1)->trigger();  // vaja.zel, as a dimensioning file
  QCOMPARE(window_->windowTitle(), QStringLiteral("Ploscica"));
  QCOMPARE(window_->files.dimFileTitle, QStringLiteral("vaja.zel"));
  QCOMPARE(window_->action(cmUndo)->text(), QStringLiteral("&Razveljavi: odpiranje zelbanja"));
  QCOMPARE(chooser_->asked.size(), asked);
  QCOMPARE(RecentFiles::list().first(), dir_->filePath("vaja.zel"));

  // Opening vaja.zel moved it to the front, and druga.vor is now at index 1. It is deleted behind
  // the program's back, so that choosing it fails.
  QVERIFY(QFile::remove(dir_->filePath("druga.vor")));
  recentItem(*window_, 1)->trigger();
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Napaka pri odpiranju datoteke !"));
  // The failed entry is gone, and the two others keep their order.
  QCOMPARE(RecentFiles::list(), (QStringList{dir_->filePath("vaja.zel"), sampleDrawing}));
  QCOMPARE(recentMenuTexts(*window_).size(), 2);
}

void DesktopHabitsTest::saveDialogStartsBesideAFileOpenedByName() {
  QVERIFY(QFile::copy(sampleDrawing, dir_->filePath("vaja1.vor")));
  window_->openNamedFile(dir_->filePath("vaja1.vor"));
  // Takes the scripted chooser out of use, since it would answer without a dialog whose folder and
  // name could be read.
  setFileChooser(nullptr);  // the real dialog
  QString folder;
  QString name;
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    folder = dialog->directory().absolutePath();
    // Qt's own dialog gives its name field this object name; a native dialog of the system would
    // have no such child.
    name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
    // Closed without accepting, so no file is written. The folder and name were copied out because
    // the dialog may not outlive the command.
    dialog->reject();
  });
  window_->action(cmSaveDimensioning)->trigger();
  QCOMPARE(folder, QDir(dir_->path()).absolutePath());
  QCOMPARE(name, QStringLiteral("vaja1.zel"));
}

void DesktopHabitsTest::paletteTellsAboutEachTool() {
  TToolPalette* palette = window_->palette();
  // Each row holds the tooltip first and the status-bar hint second, in the order of the cells. In
  // the last row the two are the same.
  const char* expected[][2] = {
      {"Kota daljice, kroga ali loka (Kotiraj)", "Kotiraj: klikni konec daljice ali krožnico"},
      {"Prosta kota med dvema točkama (Prosta kota)", "Prosta kota: klikni prvo točko proste kote"},
      {"Kota kota (Kot)", "Kot: klikni vrh kota"},
      {"Puščica na koncu kotirne črte (Puščica)",
       "Puščica: klikni konec kotirne črte in izberi puščico"},
      {"Številka kote in predpona (Številka)",
       "Številka: levi klik postavi številko kote, desni zamenja predpono"},
      {"Premik kote (Premik)", "Premik: pritisni na koto in jo povleci"},
      {"Brisanje kote (Brisanje)", "Brisanje: klikni koto, ki jo želiš izbrisati"},
      {"Hitra kota: pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto",
       "Hitra kota: pritisni na daljico, krožnico ali lok in povleci kotirno črto na mesto"}};
  for (int row = 0; row < 8; ++row) {
    // The middle of a cell 32 pixels high: row 2 gives y = 80.
    const QPoint inCell(16, 32 * row + 16);
    QHelpEvent help(QEvent::ToolTip, inCell, palette->mapToGlobal(inCell));
    // Sent directly, which avoids waiting for the pointer to rest. The text is then awaited,
    // because a tooltip may take over the new one with a delay.
    QApplication::sendEvent(palette, &help);
    QTRY_COMPARE(QToolTip::text(), QString::fromUtf8(expected[row][0]));
    QTest::mouseMove(palette, inCell);
    QCOMPARE(window_->statusBar()->currentMessage(), QString::fromUtf8(expected[row][1]));
  }
  // Below the eighth cell: nothing.
  QHelpEvent below(QEvent::ToolTip, QPoint(16, 262), palette->mapToGlobal(QPoint(16, 262)));
  QApplication::sendEvent(palette, &below);
  // Qt can hide a tooltip a moment before it clears its text, or the other way round, so either is
  // taken as gone.
  QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
}

void DesktopHabitsTest::hintFollowsTheToolsNextStep() {
  chooser_->answers << sampleDrawing;
  window_->action(cmOpenDrawing)->trigger();
  showSheetFromTop(*window_, *window_->canvas());
  window_->canvas()->repaint();
  TCanvas* canvas = window_->canvas();
  // Turns units into a position on the canvas for an unscrolled view at zoom 1, which is why the
  // sheet is brought into view first.
  const auto at = [this, canvas](int x, int y) {
    return canvas->contentsRect().topLeft() +
           QPoint(unitsToPixels(drawing_->layout.canvasScale, x),
                  unitsToPixels(drawing_->layout.canvasScale, y));
  };
  const auto click = [&](int x, int y) { QTest::mouseClick(canvas, Qt::LeftButton, {}, at(x, y)); };
  const auto select = [this](int row) {
    QTest::mouseClick(window_->palette(), Qt::LeftButton, {}, QPoint(16, 32 * row + 16));
  };
  select(0);
  QCOMPARE(window_->toolHint(), QStringLiteral("Kotiraj: klikni konec daljice ali krožnico"));
  // The hint moves on after the first end of the line. The second end completes the dimension and
  // the hint returns to the start, with the tool still chosen.
  click(3000, 3000);
  QCOMPARE(window_->toolHint(), QStringLiteral("Kotiraj: klikni drugi konec daljice ali krožnico"));
  click(12000, 3000);
  QCOMPARE(window_->toolHint(), QStringLiteral("Kotiraj: klikni konec daljice ali krožnico"));
  select(1);
  // Leaves a free dimension half made. The change of tool that follows must drop this point, which
  // is checked at the end by choosing the tool again.
  click(3000, 11000);
  QCOMPARE(window_->toolHint(), QStringLiteral("Prosta kota: klikni drugo točko proste kote"));
  select(2);
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: klikni vrh kota"));
  click(14500, 3000);
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: pritisni na prvi krak in povleci do drugega"));
  // Pressed and released separately, because the hint in between exists only while the button is
  // down. Letting go at the same place, without reaching a second leg, also takes the tool back to
  // its first step.
  QTest::mousePress(canvas, Qt::LeftButton, {}, at(16000, 4000));
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: povleci do drugega kraka in spusti gumb"));
  QTest::mouseRelease(canvas, Qt::LeftButton, {}, at(16000, 4000));
  QCOMPARE(window_->toolHint(), QStringLiteral("Kot: klikni vrh kota"));
  select(1);  // its first point was given up with the change of tool
  QCOMPARE(window_->toolHint(), QStringLiteral("Prosta kota: klikni prvo točko proste kote"));
}

void DesktopHabitsTest::programButtonsAreSlovenian() {
  setMessageBoxes(nullptr);  // the real boxes
  const struct {
    QMessageBox::StandardButtons buttons;
    QStringList texts;
  } cases[] = {
      {QMessageBox::Ok, {"V redu"}},
      {QMessageBox::Ok | QMessageBox::Cancel, {"Prekliči", "V redu"}},
      {QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
       {"Ne shrani", "Prekliči", "Shrani"}},
      {QMessageBox::Yes | QMessageBox::No, {"Da", "Ne"}},
  };
  // The handler is set before each box is shown, as showMessage() waits until the box is closed.
  // The texts are compared after it returns, when the handler has filled them in.
  for (const auto& c : cases) {
    QStringList shown;
    whenModal<QMessageBox>([&](QMessageBox* box) {
      shown = buttonTexts(box->buttons());
      box->reject();
    });
    showMessage(window_.get(), QMessageBox::Question, QStringLiteral("?"), QString(), c.buttons);
    QCOMPARE(shown, c.texts);
  }
  QStringList dialogButtons;
  // This dialog has a button box of its own and does not go through showMessage(), so it is
  // checked separately.
  whenModal<TDrawingDataDialog>([&](TDrawingDataDialog* dialog) {
    dialogButtons = buttonTexts(dialog->findChild<QDialogButtonBox*>()->buttons());
    dialog->reject();
  });
  window_->action(cmDrawingData)->trigger();
  QCOMPARE(dialogButtons, (QStringList{"Prekliči", "V redu"}));
}

void DesktopHabitsTest::fileDialogsAreSlovenian() {
  setFileChooser(nullptr);  // the real dialogs
  QtFileChooser chooser;
  for (const bool save : {false, true}) {
    QStringList texts;
    whenModal<QFileDialog>([&](QFileDialog* dialog) {
      texts << dialog->labelText(QFileDialog::Accept) << dialog->labelText(QFileDialog::Reject)
            << dialog->labelText(QFileDialog::FileName) << dialog->labelText(QFileDialog::LookIn);
      const auto* buttons = dialog->findChild<QDialogButtonBox*>();
      // The dialog's label for rejecting and the text of its actual Cancel button are read
      // separately, to show that the label reached the button.
      texts << buttons->button(QDialogButtonBox::Cancel)->text();
      dialog->reject();
    });
    // The same request, titled for saving, serves both turns. The accept button must therefore
    // take "Odpri" or "Shrani" from the call and not from the title.
    const FileRequest request{QStringLiteral("Shrani zelbanje"), QStringLiteral("Zelbanje (*.zel)"),
                              QStringLiteral("zel"), QString()};
    if (save)
      chooser.chooseSave(window_.get(), request);
    else
      chooser.chooseOpen(window_.get(), request);
    QCOMPARE(texts, (QStringList{save ? "Shrani" : "Odpri", "Prekliči",
                                 "Ime datoteke:", "Išči v:", "Prekliči"}));
  }
}

void DesktopHabitsTest::qtStandardButtonsAreSlovenian() {
  // Buttons the program does not name itself, as Qt's own dialogs show them.
  QDialogButtonBox before(QDialogButtonBox::Cancel);
  QCOMPARE(before.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  installSlovenianTranslations(*QCoreApplication::instance());
  QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel |
                           QDialogButtonBox::Save | QDialogButtonBox::Discard |
                           QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Close |
                           QDialogButtonBox::Open);
  QStringList texts = buttonTexts(buttons.buttons());
  // Whether a standard button has a shortcut mark depends on the platform and its theme, so the
  // marks are left out of the comparison.
  for (QString& text : texts) text.remove(u'&');
  // Discard is "Zavrzi" on Qt's own buttons, while the program's message boxes name it "Ne
  // shrani".
  QCOMPARE(texts,
           (QStringList{"Da", "Ne", "Odpri", "Prekliči", "Shrani", "V redu", "Zapri", "Zavrzi"}));
  // Qt's own catalogue (qt6-translations-l10n) is loaded beneath it.
  QVERIFY(QCoreApplication::translate("QFileDialog", "Look in:") != QStringLiteral("Look in:"));
  // What that catalogue lacks in the page settings of the printer choice.
  QCOMPARE(QCoreApplication::translate("QPageSetupWidget", "Page order:"),
           QStringLiteral("Vrstni red strani:"));
}

QTEST_MAIN(DesktopHabitsTest)
#include "desktop_habits_test.moc"
