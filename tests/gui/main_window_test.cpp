// The main window: its menu, the first layout that fixes the canvas scale once, the close
// question (through the seam and through the real message box) and the About box.
#include "app/main_window.h"

#include <QActionGroup>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <cmath>

#include "app/about_dialog.h"
#include "app/canvas.h"
#include "app/tool_palette.h"
#include "document/date.h"
#include "gui_test_support.h"

// Each case makes its own drawing and then a window over it, so the drawing outlives the window
// that refers to it. Commands are triggered through window.action(). Questions go either to
// RecordingMessageBoxes, which notes them and gives a preset answer, or to the real dialog, which
// whenModal operates while trigger() is still waiting.
class MainWindowTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Some cases really close their window, the last one open; that must not make the application
  // quit before the remaining cases have run.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init() { resetProgramState(); }

  void menuHasTheCommands();
  void startsWithCaptionToolAndDrawingData();
  void firstLayoutFixesTheScaleOnce();
  void closeAsksFirst_data();
  void closeAsksFirst();
  void realQuestionBoxCanKeepTheProgram();
  void aboutBoxShowsFreeMemoryInBytes();
  void memAvailableIsReadInBytes_data();
  void memAvailableIsReadInBytes();
};

// Holds the menu bar against the table place by place: the order, the separators, the mnemonics,
// the command numbers and the shortcuts all count.
void MainWindowTest::menuHasTheCommands() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  struct Row {
    const char* text;  // "-" separator, "+" a submenu: the recent files, the languages
    // The number the action carries in data() and under which window.action() finds it. It is 0
    // and not looked at for separators and submenus.
    int id;
    // Compared as a list, so the order matters: Ctrl+Y stands before Ctrl+Shift+Z for the same
    // command. An empty list demands that there is no shortcut.
    QList<QKeySequence> keys;
  };
  const std::vector<std::pair<QString, std::vector<Row>>> expected = {
      {"&Risba",
       {{"Odpri &risbo", 100, {QKeySequence("Ctrl+O")}},
        {"&Odpri zelbanje", 103, {QKeySequence("Ctrl+Shift+O")}},
        {"S&hrani", 108, {QKeySequence("Ctrl+S")}},
        {"&Shrani zelbanje", 104, {QKeySequence("Ctrl+Shift+S")}},
        {"Izvozi v &DXF", 105, {}},
        {"-", 0, {}},
        {"&Tiskanje", 101, {QKeySequence("Ctrl+P")}},
        {"&Izbira tiskalnika", 102, {}},
        {"-", 0, {}},
        {"+", 0, {}},
        {"-", 0, {}},
        {"&Konec", 99, {QKeySequence("Ctrl+Q")}}}},
      {"&Urejanje",
       {{"&Razveljavi", 106, {QKeySequence("Ctrl+Z")}},
        {"&Uveljavi", 107, {QKeySequence("Ctrl+Y"), QKeySequence("Ctrl+Shift+Z")}}}},
      {"Po&gled",
       {{"Po&večaj", 300, {QKeySequence("Ctrl++"), QKeySequence("Ctrl+=")}},
        {"Po&manjšaj", 301, {QKeySequence("Ctrl+-")}},
        {"&Naravna velikost", 302, {QKeySequence("Ctrl+0")}},
        {"Na š&irino", 303, {}},
        {"Cel &list", 304, {}},
        {"Po&kaži risbo", 306, {QKeySequence("Ctrl+9")}},
        {"-", 0, {}},
        {"Lovi &točke", 305, {}},
        {"-", 0, {}},
        {"+", 0, {}}}},
      {"&Podatki",
       {{"O &risbi", 201, {}},
        {"Primerjaj s &ključem …", 202, {}},
        {"Pre&veri kotiranje", 203, {QKeySequence("Ctrl+K")}},
        {"Predla&gaj kote", 204, {}},
        {"-", 0, {}},
        {"&O programu ..", 200, {QKeySequence("F1")}}}}};
  const QList<QAction*> menus = window.menuBar()->actions();
  // The sizes are compared first: a missing menu would otherwise be read past the end of the list,
  // and an additional one would go unnoticed.
  QCOMPARE(menus.size(), int(expected.size()));
  for (std::size_t m = 0; m < expected.size(); ++m) {
    QCOMPARE(menus[int(m)]->text(), expected[m].first);
    const QList<QAction*> items = menus[int(m)]->menu()->actions();
    QCOMPARE(items.size(), int(expected[m].second.size()));
    for (std::size_t i = 0; i < expected[m].second.size(); ++i) {
      const Row& row = expected[m].second[i];
      if (QString::fromUtf8(row.text) == "-") {
        QVERIFY(items[int(i)]->isSeparator());
        continue;
      }
      if (QString::fromUtf8(row.text) == "+") {
        QVERIFY(items[int(i)]->menu() != nullptr);
        // The first menu has one submenu, the recent files, and the other "+" row is in the third,
        // the languages; the menu's index is enough to tell them apart.
        QCOMPARE(items[int(i)]->text(),
                 m == 0 ? QStringLiteral("&Nedavne datoteke") : QStringLiteral("&Jezik"));
        continue;
      }
      QCOMPARE(items[int(i)]->text(), QString::fromUtf8(row.text));
      QCOMPARE(items[int(i)]->data().toInt(), row.id);
      QCOMPARE(items[int(i)]->shortcuts(), row.keys);
      // The lookup by number must give the very action that stands in the menu, not another one
      // with an equal text.
      QCOMPARE(window.action(row.id), items[int(i)]);
    }
  }
  // The languages, each by its own name, as radio items.
  for (const auto& [id, name] :
       {std::pair{cmSlovenian, "Slovenščina"}, std::pair{cmEnglish, "English"}}) {
    QAction* item = window.action(id);
    QVERIFY(item != nullptr);
    QCOMPARE(item->text(), QString::fromUtf8(name));
    QVERIFY(item->isCheckable());
    // The exclusive group is what makes them radio items: checking one language unchecks the
    // other.
    QVERIFY(item->actionGroup() != nullptr && item->actionGroup()->isExclusive());
  }
  // Nothing to undo or redo at start.
  QVERIFY(!window.action(cmUndo)->isEnabled());
  QVERIFY(!window.action(cmRedo)->isEnabled());
}

void MainWindowTest::startsWithCaptionToolAndDrawingData() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  QCOMPARE(window.windowTitle(), QStringLiteral("Zelbanje"));
  QVERIFY(!window.windowIcon().isNull());
  QCOMPARE(window.currentTool()->name(), QStringLiteral("Kota"));
  QCOMPARE(window.data.sheetSize, SheetSize::A4);
  // The title is a C string in a fixed array, so a zero in its first place means that it is empty.
  QCOMPARE(window.data.drawingTitle[0], '\0');
  QVERIFY(window.data.drawingDate == todaysDate());
  // Two empty dates could compare equal above, so the date must also be filled in.
  QVERIFY(!window.data.drawingDate.isEmpty());
}

// Follows the scale through three states: not set while the window is hidden, set by the first
// layout, and unchanged by a later resize.
void MainWindowTest::firstLayoutFixesTheScaleOnce() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  window.resize(900, 640);
  QCoreApplication::processEvents();
  // Zero stands for a scale not fixed yet. Giving the hidden window a size and running the events
  // must not fix it.
  QCOMPARE(int(drawing.layout.canvasScale.canvasPixelWidth), 0);  // not shown yet

  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Kept for the comparison after the second resize, where only the growth counts and not the
  // margins.
  const QSize client = window.centralWidget()->size();
  QCOMPARE(window.palette()->geometry(), QRect(4, 4, 32, 257));
  // The canvas lies right of the palette, inside the client area; its width is the scale's.
  const QRect canvas = window.canvas()->geometry();
  // QRect::right() is the last column inside, 4 + 32 - 1 = 35, so the canvas starts at 36 or
  // further right.
  QVERIFY(canvas.left() > window.palette()->geometry().right());
  QVERIFY(window.centralWidget()->rect().contains(canvas));
  const int width = canvas.width();
  QCOMPARE(int(drawing.layout.canvasScale.canvasPixelWidth), width);
  // The logical canvas holds the whole sheet, whatever the window's height.
  QCOMPARE(int(drawing.layout.canvasScale.canvasPixelHeight), int(std::lround(1.35 * width)));
  // The width always stands for 18500 logical units: a canvas of 740 pixels would have 25 units to
  // the pixel and a logical height of lround(999) = 999 pixels.
  QCOMPARE(drawing.layout.canvasScale.unitsPerPixel, 18500.0 / width);
  QCOMPARE(int(drawing.layout.dimTextHeight), -400);

  window.resize(1100, 760);
  // The window system may apply a new size later than resize() returns, so the test waits for it
  // before measuring anything.
  QTRY_COMPARE(window.centralWidget()->width(), 1100);
  const QSize larger = window.centralWidget()->size();
  QCOMPARE(window.palette()->geometry(), QRect(4, 4, 32, 257));
  // The canvas follows the window, from the same corner; the scale stays.
  QCOMPARE(window.canvas()->geometry().topLeft(), canvas.topLeft());
  // The canvas has to grow by as many pixels as the client area in each direction, which keeps the
  // margins on the right and below as they were.
  QCOMPARE(window.canvas()->width() - width, larger.width() - client.width());
  QCOMPARE(window.canvas()->height() - canvas.height(), larger.height() - client.height());
  // The first width is still the one in the scale, although the canvas is wider now.
  QCOMPARE(int(drawing.layout.canvasScale.canvasPixelWidth), width);
  QCOMPARE(drawing.layout.canvasScale.unitsPerPixel, 18500.0 / width);
}

// Two ways to close, the menu command and the window's own close, each with both answers. The
// answer goes in as an int and is turned back into a button in the test.
void MainWindowTest::closeAsksFirst_data() {
  QTest::addColumn<bool>("throughMenu");
  QTest::addColumn<int>("answer");
  QTest::addColumn<bool>("closed");
  QTest::newRow("Konec, Cancel") << true << int(QMessageBox::Cancel) << false;
  QTest::newRow("Konec, OK") << true << int(QMessageBox::Ok) << true;
  QTest::newRow("window close, Cancel") << false << int(QMessageBox::Cancel) << false;
  QTest::newRow("window close, OK") << false << int(QMessageBox::Ok) << true;
}

void MainWindowTest::closeAsksFirst() {
  TDrawing drawing;
  QFETCH(bool, throughMenu);
  QFETCH(int, answer);
  QFETCH(bool, closed);
  RecordingMessageBoxes boxes;
  // Set before anything is closed, since the recorded box answers at once with this value.
  boxes.answer = QMessageBox::StandardButton(answer);
  TSorvelinWin window(drawing);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  if (throughMenu)
    window.action(cmQuit)->trigger();
  else
    window.close();
  // Exactly one question on either way: the menu command must not ask once by itself and again
  // when the window closes.
  QCOMPARE(int(boxes.shown.size()), 1);
  QCOMPARE(boxes.shown[0].text, QStringLiteral("Izhod iz programa ?"));
  QCOMPARE(boxes.shown[0].caption, QString());
  QCOMPARE(boxes.shown[0].icon, QMessageBox::Question);
  QCOMPARE(boxes.shown[0].buttons, QMessageBox::Ok | QMessageBox::Cancel);
  // A refused close leaves the window visible and an accepted one hides it, so visibility tells
  // the outcome.
  QCOMPARE(window.isVisible(), !closed);
}

// Uses no recorder, so the box that appears is the real one and is answered with mouse clicks,
// first Cancel and then OK.
void MainWindowTest::realQuestionBoxCanKeepTheProgram() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  QString text;
  QString caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The texts are copied out while the box is open, because it cannot be relied on once trigger()
  // has returned.
  whenModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    caption = box->windowTitle();
    icon = box->icon();
    QVERIFY(box->button(QMessageBox::Ok));
    QTest::mouseClick(box->button(QMessageBox::Cancel), Qt::LeftButton);
  });
  window.action(cmQuit)->trigger();
  QCOMPARE(text, QStringLiteral("Izhod iz programa ?"));
  QCOMPARE(caption, QString());
  QCOMPARE(icon, QMessageBox::Question);
  QVERIFY(window.isVisible());

  // The same window is asked again: a close that was refused must not stop the next one from
  // asking and going through.
  whenModal<QMessageBox>(
      [](QMessageBox* box) { QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton); });
  window.action(cmQuit)->trigger();
  QVERIFY(!window.isVisible());
}

void MainWindowTest::aboutBoxShowsFreeMemoryInBytes() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  QString title;
  QStringList texts;
  QString memory;
  whenModal<TAboutDialog>([&](TAboutDialog* dialog) {
    title = dialog->windowTitle();
    for (const QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
    // Found by its object name, since the number changes from run to run and cannot be looked up
    // by its text.
    memory = dialog->findChild<QLabel*>(QStringLiteral("freeMemory"))->text();
    // The Return key has to close the dialog; otherwise trigger() below would go on waiting.
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  window.action(cmAbout)->trigger();
  QCOMPARE(title, QStringLiteral("O programu"));
  for (const char* line : {"Zelbanje", "Version 1.0", "Prosti pomnilnik:"})
    QVERIFY2(texts.contains(QString::fromUtf8(line)), line);
  // A whole number without sign, unit or separators, and not beginning with 0. A plain "0", which
  // is the result when the line cannot be found, fails as well.
  static const QRegularExpression digits(QStringLiteral("^[1-9][0-9]*$"));
  QVERIFY2(digits.match(memory).hasMatch(), qPrintable(memory));
}

void MainWindowTest::memAvailableIsReadInBytes_data() {
  QTest::addColumn<QString>("meminfo");
  QTest::addColumn<qulonglong>("bytes");
  // MemFree with its 100 kB stands before the right line and must not be taken; 2048 kB make 2048
  // * 1024 = 2097152 bytes.
  QTest::newRow("usual")
      << "MemTotal:       16000000 kB\nMemFree:  100 kB\nMemAvailable:    2048 kB\n"
      << qulonglong(2048 * 1024);
  QTest::newRow("first line") << "MemAvailable: 1 kB\n" << qulonglong(1024);
  // "XMemAvailable:" contains the name but does not begin with it, so it does not count, and a
  // missing line gives 0.
  QTest::newRow("missing") << "MemTotal: 5 kB\nXMemAvailable: 7 kB\n" << qulonglong(0);
  // 8388608 * 1024 = 8589934592, which is 2 to the power 33, so the multiplication has to be done
  // in 64 bits.
  QTest::newRow("beyond 32 bits") << "MemAvailable: 8388608 kB\n" << qulonglong(8589934592ULL);
}

// The text is handed to the function instead of being read from the system, so the result does not
// depend on the computer.
void MainWindowTest::memAvailableIsReadInBytes() {
  QFETCH(QString, meminfo);
  QFETCH(qulonglong, bytes);
  QCOMPARE(qulonglong(memAvailableBytes(meminfo.toStdString())), bytes);
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
