// The desktop program loads its printing library only when printing is first wanted: the
// shown window has neither Qt's printing support nor libcups in its process, a print to a
// PDF file brings them in, and a printing library that cannot be loaded is reported while
// nothing else happens.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "app/main_window.h"
#include "app/printing/print_commands.h"
#include "app/printing/print_support.h"
#include "app/printing/print_support_loader.h"
#include "gui_test_support.h"

namespace {

const QString loadFailure = QStringLiteral(
    "Tiskanje ni mogoče, ker se knjižnica za tiskanje ni naložila. Namestite program znova.");

// The files of the shared objects mapped into this process now.
QStringList mappedLibraries() {
  QFile maps(QStringLiteral("/proc/self/maps"));
  if (!maps.open(QIODevice::ReadOnly)) return {};
  QStringList paths;
  for (const QByteArray& line : maps.readAll().split('\n')) {
    const qsizetype slash = line.indexOf('/');
    if (slash < 0) continue;
    const QString path = QString::fromLocal8Bit(line.mid(slash));
    if (!paths.contains(path)) paths << path;
  }
  return paths;
}

// The mapped file whose name starts with prefix ("libcups.so"), or empty.
QString mapped(const QStringList& libraries, const QString& prefix) {
  for (const QString& path : libraries)
    if (QFileInfo(path).fileName().startsWith(prefix)) return path;
  return {};
}

const QStringList printingLibraries = {QStringLiteral("libQt6PrintSupport.so"),
                                       QStringLiteral("libcups.so"),
                                       QStringLiteral("libzelbanje-printing.so")};

// While it lives the print client talks to a socket no server listens on: no queues, so the
// printer is the PDF file printer.
class NoPrintServer {
 public:
  NoPrintServer()
      : previous_(qgetenv("CUPS_SERVER")), had_(qEnvironmentVariableIsSet("CUPS_SERVER")) {
    qputenv("CUPS_SERVER", QFile::encodeName(folder_.filePath(QStringLiteral("no-server"))));
  }
  ~NoPrintServer() {
    if (had_)
      qputenv("CUPS_SERVER", previous_);
    else
      qunsetenv("CUPS_SERVER");
  }
  NoPrintServer(const NoPrintServer&) = delete;
  NoPrintServer& operator=(const NoPrintServer&) = delete;

 private:
  QTemporaryDir folder_;
  QByteArray previous_;
  bool had_;
};

}  // namespace

class PrintLoadingTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  // First: nothing in this process may have printed before it.
  void printingIsLoadedAtTheFirstPrint();
  void aLibraryThatCannotBeLoadedIsReported_data();
  void aLibraryThatCannotBeLoadedIsReported();
};

void PrintLoadingTest::printingIsLoadedAtTheFirstPrint() {
  TDrawing drawing;
  TSorvelinWin window(drawing);
  window.resize(1024, 700);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  window.grab();  // painted once, as on the screen
  QCoreApplication::processEvents();
  const QStringList atStart = mappedLibraries();
  QVERIFY(!mapped(atStart, QStringLiteral("libQt6Widgets.so")).isEmpty());
  for (const QString& library : printingLibraries)
    QVERIFY2(mapped(atStart, library).isEmpty(), qPrintable(library + " mapped at start"));

  NoPrintServer none;
  QTemporaryDir dir;
  const QString pdf = dir.filePath(QStringLiteral("list.pdf"));
  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;
  chooser.answers << pdf;
  window.action(cmPrint)->trigger();
  QCOMPARE(int(chooser.asked.size()), 1);
  QVERIFY(boxes.shown.empty());
  QFile written(pdf);
  QVERIFY(written.open(QIODevice::ReadOnly));
  QVERIFY(written.read(5) == "%PDF-");

  const QStringList afterPrint = mappedLibraries();
  for (const QString& library : printingLibraries)
    QVERIFY2(!mapped(afterPrint, library).isEmpty(), qPrintable(library + " not mapped"));
  QCOMPARE(
      QFileInfo(mapped(afterPrint, QStringLiteral("libzelbanje-printing.so"))).canonicalFilePath(),
      QFileInfo(printSupportLibraryPath()).canonicalFilePath());
}

void PrintLoadingTest::aLibraryThatCannotBeLoadedIsReported_data() {
  QTest::addColumn<QString>("library");
  QTest::addColumn<QString>("reason");  // what the detail below the text holds
  static QTemporaryDir dir;
  const QString missing = dir.filePath(QStringLiteral("gone/libzelbanje-printing.so"));
  QTest::newRow("missing") << missing << missing;
  const QString text = dir.filePath(QStringLiteral("libzelbanje-printing.so"));
  QFile file(text);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not a shared object\n");
  file.close();
  QTest::newRow("not a shared object") << text << text;
  const QString qtCore = mapped(mappedLibraries(), QStringLiteral("libQt6Core.so"));
  QVERIFY(!qtCore.isEmpty());
  QTest::newRow("no entry point") << qtCore << QString::fromLatin1(printSupportEntryPoint);
  QTest::newRow("another version")
      << QStringLiteral(ZELBANJE_STALE_PRINT_LIBRARY) << QStringLiteral("druge različice");
}

void PrintLoadingTest::aLibraryThatCannotBeLoadedIsReported() {
  QFETCH(QString, library);
  QFETCH(QString, reason);
  TDrawing drawing;
  QWidget mainWindow;
  PrintCommands commands(&mainWindow, library);
  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;

  commands.printDrawing(drawing, DrawingData{}, "VAJA1.VOR");
  QCOMPARE(int(boxes.shown.size()), 1);
  QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
  QCOMPARE(boxes.shown[0].caption, QStringLiteral("Napaka pri tiskanju"));
  QCOMPARE(boxes.shown[0].text, loadFailure);
  QVERIFY2(boxes.shown[0].detail.contains(reason), qPrintable(boxes.shown[0].detail));
  QCOMPARE(commands.lastResult(), PrintResult::None);
  QVERIFY(chooser.asked.empty());
  QVERIFY(mainWindow.isEnabled());

  // The printer choice tells the same, and tries the library again.
  commands.choosePrinter();
  QCOMPARE(int(boxes.shown.size()), 2);
  QCOMPARE(boxes.shown[1].text, loadFailure);
  QVERIFY(QApplication::activeModalWidget() == nullptr);
  QCOMPARE(commands.printer(), nullptr);
}

QTEST_MAIN(PrintLoadingTest)
#include "print_loading_test.moc"
