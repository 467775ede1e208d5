// The program's language: Slovenian everywhere a person reads, also on a computer whose LANG
// is English; English with LANGUAGE=en or from "Pogled → Jezik", remembered for later starts.
#include "app/language.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/about_dialog.h"
#include "app/drawing_data_dialog.h"
#include "app/file_chooser.h"
#include "app/main_window.h"
#include "app/tool_palette.h"
#include "gui_test_support.h"

namespace {

// Words Qt or an English text would show where the Slovenian program has its own.
const QStringList englishWords = {
    "Folder",    "unknown", "Open",    "Save",     "Cancel",  "File",  "Files",    "Print",
    "LineUp",    "Arrow",   "Delete",  "Hand",     "Length",  "Angle", "Name",     "Size",
    "Type",      "Kind",    "Date",    "Modified", "Look",    "Back",  "Forward",  "Parent",
    "Directory", "Detail",  "List",    "View",     "Create",  "New",   "Yes",      "No",
    "OK",        "Close",   "Undo",    "Redo",     "Zoom",    "Quit",  "Computer", "bytes",
    "AM",        "PM",      "Drawing", "Choose",   "Printer", "Page",  "Layout",   "Options",
};

// The words of texts that are English, each with the text it stands in.
QStringList englishIn(const QStringList& texts) {
  QStringList found;
  // Only runs of ASCII letters count as words, so a letter such as č ends one: "Prekliči" gives
  // "Prekli" and "i". A word must then equal an entry of the list in full and in case: "Open
  // drawing" is reported for "Open", not for "drawing".
  static const QRegularExpression word(QStringLiteral("[A-Za-z]+"));
  for (const QString& text : texts) {
    QString plain = text;
    // The mnemonic sign goes before the split, or it would cut a word in two: "Cl&ose" would give
    // "Cl" and "ose" and pass unnoticed. The report below still quotes the text with its sign.
    plain.remove(u'&');
    for (auto m = word.globalMatch(plain); m.hasNext();) {
      const QString w = m.next().captured();
      if (englishWords.contains(w)) found << w + QStringLiteral(" in \"") + text + u'"';
    }
  }
  return found;
}

// Appends to texts and calls itself for each submenu, so one call on the menu bar's actions
// reaches the items at every depth. Separators and unset tips add empty strings; callers must
// expect them.
void addActionTexts(const QList<QAction*>& actions, QStringList& texts) {
  for (QAction* action : actions) {
    texts << action->text() << action->toolTip() << action->statusTip();
    if (action->menu()) addActionTexts(action->menu()->actions(), texts);
  }
}

// Everything a person can read in a window: captions, labels, buttons, lists, tooltips,
// menus, and the rows and headers of item views (a file dialog's folder listing).
QStringList readableTexts(QWidget* root) {
  QStringList texts{root->windowTitle()};
  // findChildren goes down through all descendants, hidden ones too, but leaves out root itself;
  // that is why root is put in front.
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    texts << w->toolTip() << w->statusTip() << w->whatsThis() << w->accessibleName();
    addActionTexts(w->actions(), texts);
    if (auto* label = qobject_cast<QLabel*>(w)) texts << label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) texts << button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) texts << group->title();
    // The placeholder alone is taken; what stands typed in the field is the user's data, not a
    // text of the program.
    if (auto* edit = qobject_cast<QLineEdit*>(w)) texts << edit->placeholderText();
    // Every entry is read, not just the current one, so an English word further down a closed list
    // is found too.
    if (auto* list = qobject_cast<QComboBox*>(w))
      for (int i = 0; i < list->count(); ++i) texts << list->itemText(i);
    // A file model holds far more than the folder on show, so rows are counted and read under the
    // view's root index. Only that one level is read, without going into subfolders.
    if (auto* view = qobject_cast<QAbstractItemView*>(w); view && view->model()) {
      const QAbstractItemModel& model = *view->model();
      const QModelIndex folder = view->rootIndex();
      for (int c = 0; c < model.columnCount(folder); ++c) {
        // Headers belong to the model, not to child widgets with a text of their own, so the casts
        // above would miss them.
        texts << model.headerData(c, Qt::Horizontal).toString();
        for (int r = 0; r < model.rowCount(folder); ++r)
          texts << model.index(r, c, folder).data().toString()
                << model.index(r, c, folder).data(Qt::ToolTipRole).toString();
      }
    }
  }
  // Empty strings equal QString() and go out here. A window without any readable text thus gives
  // an empty list, which a caller can tell from one whose texts are all in order.
  texts.removeAll(QString());
  return texts;
}

// Runs the command and reads the modal dialog of class W it opens, then closes it.
template <class W>
QStringList textsOfDialog(const std::function<void()>& open) {
  // The handler fills these locals by reference, so it has to run before open() returns. It is set
  // up first because the command stays inside the modal dialog until something closes it.
  QStringList texts;
  bool seen = false;
  whenModal<W>([&](W* dialog) {
    seen = true;
    texts = readableTexts(dialog);
    // Closes the dialog without accepting it, which lets open() come back and leaves the drawing's
    // data alone.
    dialog->reject();
  });
  open();
  // Without this mark a command that opened nothing would look like a dialog with nothing to read.
  // The callers look for the mark.
  if (!seen) texts << QStringLiteral("(no dialog)");
  return texts;
}

// A file dialog over a folder with a subfolder and a dimensioning file (and a file the filter
// hides), read once its listing of the two has arrived.
QStringList textsOfFileDialog(QWidget* owner, bool save) {
  // The folder and its files are removed when this goes out of scope, after the dialog has been
  // closed.
  QTemporaryDir folder;
  QDir(folder.path()).mkdir(QStringLiteral("mapa"));
  // The filter *.zel lets vaja.zel through and hides podatki.bin; with the subfolder that makes
  // the two rows waited for below.
  for (const char* name : {"vaja.zel", "podatki.bin"}) {
    QFile file(folder.filePath(QString::fromUtf8(name)));
    file.open(QIODevice::WriteOnly);
    // Ten bytes, so that the size column has a figure and a unit to show; an English "bytes" there
    // is among the words searched for.
    file.write("0123456789");
  }
  // Takes the path of a file and not of the folder. It comes before the dialog is opened, which is
  // to start in this folder.
  rememberDialogFolder(folder.filePath(QStringLiteral("vaja.zel")));
  QStringList texts;
  whenModal<QFileDialog>([&](QFileDialog* dialog) {
    // "treeView" is the object name of the detailed list in Qt's own file dialog, and the code
    // below needs that view to exist. The wait for its rows ends after 500 rounds of 10 ms, about
    // 5 seconds.
    auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("treeView"));
    // The listing is read by a thread of Qt's file model.
    for (int i = 0; i < 500 && view->model()->rowCount(view->rootIndex()) < 2; ++i)
      QTest::qWait(10);
    texts = readableTexts(dialog);
    // Tells a listing that came too late from one that was read, since the texts of the buttons
    // and labels alone would still fill the list.
    if (view->model()->rowCount(view->rootIndex()) < 2) texts << QStringLiteral("(no listing)");
    dialog->reject();
  });
  const FileRequest request{QStringLiteral("Odpri zelbanje"), QStringLiteral("Zelbanje (*.zel)"),
                            QStringLiteral("zel"), QString()};
  QtFileChooser chooser;
  // Either call returns once the handler has rejected the dialog. The chosen name is of no
  // interest, so the result is dropped.
  save ? chooser.chooseSave(owner, request) : chooser.chooseOpen(owner, request);
  return texts;
}

// The titles keep their & signs, so comparing them checks the mnemonics as well as the words.
QStringList menuBarTitles(TSorvelinWin& window) {
  QStringList titles;
  for (QAction* menu : window.menuBar()->actions()) titles << menu->text();
  return titles;
}

}  // namespace

// The cases put a language in use, collect the texts a window or dialog then shows, and compare
// them or search them for English words. The language, the remembered choice and the environment
// belong to the whole process, so init() resets them before each case and each data row.
class LanguageTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Runs once before all cases. Closing a window must not ask the application to quit, as the
  // cases after it still need their event loops.
  void initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    // A computer installed in English.
    qputenv("LANG", "en_US.UTF-8");
  }
  // LANGUAGE set by an earlier case would stay in the process, so it is removed here; LANG stays
  // English throughout.
  void init() {
    resetProgramState();
    qunsetenv("LANGUAGE");
  }

  void startLanguageReadsChoiceThenLanguage_data();
  void startLanguageReadsChoiceThenLanguage();
  void slovenianWindowShowsNoEnglish();
  void englishOnRequestAndRemembered();
  void englishModeLeavesQtDialogsEnglish();
  void openingReportFollowsTheLanguage();
};

// The rows give the order of precedence: a remembered choice first, then the first entry of
// LANGUAGE, and Slovenian when neither speaks for English.
void LanguageTest::startLanguageReadsChoiceThenLanguage_data() {
  QTest::addColumn<QString>("remembered");
  QTest::addColumn<QByteArray>("languageVariable");
  QTest::addColumn<bool>("english");
  QTest::newRow("nothing") << QString() << QByteArray() << false;
  QTest::newRow("LANGUAGE=sl") << QString() << QByteArray("sl") << false;
  QTest::newRow("LANGUAGE=en") << QString() << QByteArray("en") << true;
  // The country part is ignored and the first entry decides, so en_GB:sl is English although
  // Slovenian follows.
  QTest::newRow("LANGUAGE=en_GB:sl") << QString() << QByteArray("en_GB:sl") << true;
  // English further down the list does not count: de:en begins with a language the program does
  // not have, and the result is Slovenian.
  QTest::newRow("English second") << QString() << QByteArray("de:en") << false;
  QTest::newRow("chosen Slovenian over en") << "sl" << QByteArray("en_US") << false;
  QTest::newRow("chosen English over sl") << "en" << QByteArray("sl") << true;
  // A remembered value that names no language is passed over as if nothing were remembered, and
  // LANGUAGE=en decides.
  QTest::newRow("unreadable choice") << "xx" << QByteArray("en") << true;
}

void LanguageTest::startLanguageReadsChoiceThenLanguage() {
  QFETCH(QString, remembered);
  QFETCH(QByteArray, languageVariable);
  QFETCH(bool, english);
  // Both arguments are passed in, so the rows need neither the environment nor stored settings.
  QCOMPARE(startLanguage(remembered, languageVariable) == UiLanguage::English, english);
}

void LanguageTest::slovenianWindowShowsNoEnglish() {
  // The language is put in use before the window is made, so that its menu and tools have their
  // texts in it from the start.
  useLanguage(startLanguage());  // LANGUAGE unset, LANG English
  QCOMPARE(languageInUse(), UiLanguage::Slovenian);
  TDrawing drawing;
  TSorvelinWin window(drawing);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));

  QStringList texts;
  // Menu texts are taken from the actions, submenus included, without opening a menu. The tools
  // are asked directly because hints and step names show only while a tool is at work.
  addActionTexts(window.menuBar()->actions(), texts);
  for (const auto& tool : window.palette()->tools())
    texts << tool->toolTip() << tool->nextStepHint() << tool->stepName(Qt::LeftButton)
          << tool->shownName();
  texts << window.toolHint();
  // An empty collection would contain no English either, and the search below would pass without
  // having read anything.
  QVERIFY(!texts.isEmpty());
  // Findings are gathered over the window and all dialogs and judged once at the end, so one run
  // names every text to be translated.
  QStringList found = englishIn(texts);

  // A failed check in this lambda marks the case as failed but returns from the lambda alone, so
  // the dialogs that follow are still opened. Each finding gets the dialog's name in front:
  // "&Close" in the About box would read: about: Close in "&Close".
  const auto inDialog = [&](const QString& what, const QStringList& dialogTexts) {
    QVERIFY2(!dialogTexts.isEmpty() && !dialogTexts.contains(QStringLiteral("(no dialog)")),
             qPrintable(what));
    for (const QString& f : englishIn(dialogTexts)) found << what + QStringLiteral(": ") + f;
  };
  inDialog("drawing data",
           textsOfDialog<TDrawingDataDialog>([&] { window.action(cmDrawingData)->trigger(); }));
  inDialog("about", textsOfDialog<TAboutDialog>([&] { window.action(cmAbout)->trigger(); }));
  // The printer choice comes from the printing library, loaded then: known as a dialog only.
  inDialog("printer choice",
           textsOfDialog<QDialog>([&] { window.action(cmChoosePrinter)->trigger(); }));
  setFileChooser(nullptr);
  // Opening and saving put different words on the button and in the title, so both forms of the
  // dialog are read.
  for (const bool save : {false, true}) {
    const QStringList dialogTexts = textsOfFileDialog(&window, save);
    QVERIFY(!dialogTexts.contains(QStringLiteral("(no listing)")));
    // The match is exact and minds the case, so the subfolder's own name "mapa" cannot satisfy it;
    // the word has to come from the dialog's texts.
    QVERIFY(dialogTexts.contains(QStringLiteral("Mapa")));
    inDialog(save ? "save dialog" : "open dialog", dialogTexts);
  }
  QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void LanguageTest::englishOnRequestAndRemembered() {
  // startLanguage() without arguments looks at the environment, so the variable must be set before
  // the call.
  qputenv("LANGUAGE", "en");
  useLanguage(startLanguage());
  TDrawing drawing;
  TSorvelinWin window(drawing);
  // The extra parentheses keep the commas of the braced list from splitting it into several macro
  // arguments.
  QCOMPARE(menuBarTitles(window), (QStringList{"&Drawing", "&Edit", "&View", "D&ata"}));
  QCOMPARE(window.action(cmOpenDrawing)->text(), QStringLiteral("&Open drawing"));
  QCOMPARE(window.action(cmUndo)->text(), QStringLiteral("&Undo"));
  QVERIFY(window.action(cmEnglish)->isChecked());
  QCOMPARE(window.toolHint(), QStringLiteral("Quick dimension: press on a line, circle or arc and "
                                             "drag the dimension line into place"));
  // The reference is kept over the change of language: the same tool object has to give its
  // tooltip in Slovenian further down.
  const TTool& lineUp = *window.palette()->tools().front();
  QCOMPARE(lineUp.toolTip(), QStringLiteral("Dimension of a line, circle or arc (Dimension)"));

  // Chosen in the menu: the window changes at once and says what waits for the next start;
  // its items stay the same objects, which other windows hold for their shortcuts.
  QAction* const open = window.action(cmOpenDrawing);
  RecordingMessageBoxes boxes;
  window.action(cmSlovenian)->trigger();
  // The texts need not have changed when trigger() returns, so the comparison is repeated while
  // events run, until it holds or time is up.
  QTRY_COMPARE(menuBarTitles(window), (QStringList{"&Risba", "&Urejanje", "Po&gled", "&Podatki"}));
  QCOMPARE(window.toolHint(), QString::fromUtf8("Hitra kota: pritisni na daljico, krožnico ali "
                                                "lok in povleci kotirno črto na mesto"));
  QCOMPARE(lineUp.toolTip(), QString::fromUtf8("Kota daljice, kroga ali loka (Kotiraj)"));
  // Compares the pointers: the action must be the same object with a new text, not a new action in
  // its place.
  QCOMPARE(window.action(cmOpenDrawing), open);
  QCOMPARE(open->text(), QStringLiteral("Odpri &risbo"));
  QVERIFY(window.action(cmSlovenian)->isChecked());
  QVERIFY(!window.action(cmEnglish)->isChecked());
  // One choice gives one message. The box is recorded, so nobody has to press a button.
  QCOMPARE(boxes.shown.size(), std::size_t(1));
  QVERIFY(boxes.shown[0].text.contains(QString::fromUtf8("naslednjega zagona")));
  // Remembered: it wins over LANGUAGE=en at the next start.
  QCOMPARE(startLanguage(), UiLanguage::Slovenian);

  window.action(cmEnglish)->trigger();
  QTRY_COMPARE(window.action(cmOpenDrawing)->text(), QStringLiteral("&Open drawing"));
  QVERIFY(boxes.shown.back().text.contains(QStringLiteral("starts again")));
  // LANGUAGE now says the opposite of the choice just made, so English can only come from what was
  // remembered.
  qputenv("LANGUAGE", "sl");
  QCOMPARE(startLanguage(), UiLanguage::English);
  // The language already in use: nothing to change, nothing to say.
  const std::size_t said = boxes.shown.size();
  window.action(cmEnglish)->trigger();
  QCOMPARE(boxes.shown.size(), said);
}

void LanguageTest::englishModeLeavesQtDialogsEnglish() {
  // Slovenian comes first to show that a translation of Qt's texts was in place; only then does
  // English below prove that it was taken away again.
  useLanguage(UiLanguage::Slovenian);
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8("Prekliči"));
  useLanguage(UiLanguage::English);
  // These buttons have their captions from Qt and not from the program, so they show which
  // translation Qt itself is using.
  QDialogButtonBox qtButtons(QDialogButtonBox::Cancel | QDialogButtonBox::Open);
  QCOMPARE(qtButtons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
  QCOMPARE(qtButtons.button(QDialogButtonBox::Open)->text(), QStringLiteral("Open"));
  // translate() hands back the source text when it finds no translation, and this is how Qt's
  // texts become English.
  QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
  // The program's own texts on Qt's buttons and its file filters follow the language too.
  QCOMPARE(drawingFilters(),
           QStringLiteral("Drawings (*.vor *.dxf);;DXF drawings (*.dxf);;Drawings (*.vor)"));
  TDrawing drawing;
  TSorvelinWin window(drawing);
  const QStringList texts =
      textsOfDialog<TDrawingDataDialog>([&] { window.action(cmDrawingData)->trigger(); });
  // Looks for a text that is exactly "Cancel"; a longer text containing the word would not do.
  QVERIFY2(texts.contains(QStringLiteral("Cancel")), qPrintable(texts.join(u'|')));
  QVERIFY(texts.contains(QStringLiteral("Drawing data")));
  // The language in use outlasts the window and this case, so it is put back.
  useLanguage(UiLanguage::Slovenian);
}

void LanguageTest::openingReportFollowsTheLanguage() {
  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;
  const QString leftOut = QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/dxf/left_out.dxf");
  TDrawing drawing;
  TSorvelinWin window(drawing);
  // The window was made before either language is set here, and it stays the same for both rounds.
  // The report must therefore take its words at the moment of opening.
  for (const UiLanguage language : {UiLanguage::English, UiLanguage::Slovenian}) {
    useLanguage(language);
    // One answer for each opening, put in line before the command asks for a file.
    chooser.answers << leftOut;
    window.action(cmOpenDrawing)->trigger();
    QVERIFY(!boxes.shown.empty());
    // The boxes of both rounds stay in the list, so the report of this round is the last one. The
    // reference is used up before the next opening can add to the list.
    const ShownMessage& report = boxes.shown.back();
    if (language == UiLanguage::English) {
      QCOMPARE(report.caption, QStringLiteral("Warning"));
      QVERIFY2(report.text.contains(QStringLiteral("1 figure was read from the drawing.")),
               qPrintable(report.text));
    } else {
      QCOMPARE(report.caption, QStringLiteral("Opozorilo"));
      QVERIFY2(report.text.contains(QString::fromUtf8("Iz risbe je prebran 1 lik.")),
               qPrintable(report.text));
    }
  }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
