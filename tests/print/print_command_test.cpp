// The print command on the private PDF queue and on the file printer: the printed sheet,
// the abort dialog and its cancel button, the reports of unusable printers and refused
// jobs, and the file printer's save question.
#include <cups/cups.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>
#include <QWidget>
#include <algorithm>
#include <csignal>
#include <cstring>
#include <stdexcept>

#include "app/printing/print_abort_dialog.h"
#include "app/printing/print_commands.h"
#include "app/printing/print_support.h"
#include "platform/cp1250.h"
#include "print_test_support.h"

namespace {

TPrintAbortDialog* abortDialog() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* d = qobject_cast<TPrintAbortDialog*>(w); d != nullptr && d->isVisible()) return d;
  return nullptr;
}

// What the abort dialog showed while the job ran, seen each time the job let events through.
struct AbortDialogWatch {
  QStringList texts;  // controls 199 to 202 and the caption, when first seen
  // One entry for each timer tick that finds the dialog visible, so the same count can appear
  // several times in a row.
  std::vector<unsigned> counts;
  bool mainWindowEnabled = true;
  bool dialogEnabled = false;
  QTimer timer;

  explicit AbortDialogWatch(QWidget* mainWindow) {
    // An interval of 0 fires on every pass of the event loop, so no chance to look at the dialog
    // is skipped while the job runs.
    timer.setInterval(0);
    // The lambda keeps this and mainWindow, so the window has to live as long as the timer runs.
    QObject::connect(&timer, &QTimer::timeout, [this, mainWindow] {
      TPrintAbortDialog* d = abortDialog();
      if (d == nullptr) return;
      // Filled on the first sighting only: index 0 is the caption and 1 to 4 are controls 199 to
      // 202, so texts[2] is control 200. The enabled states are taken at the same moment, while
      // the job still holds the main window.
      if (texts.isEmpty()) {
        texts << d->windowTitle();
        for (int id : {199, 200, 201, 202}) texts << d->control(id)->text();
        mainWindowEnabled = mainWindow->isEnabled();
        dialogEnabled = d->isEnabled() && d->cancelButton()->isEnabled();
      }
      // toUInt gives 0 for a text that is not a number, so an empty counter is recorded as 0.
      counts.push_back(d->control(203)->text().toUInt());
    });
    timer.start();
  }
};

// Files written while it lives stop at a few kilobytes, as on a disk that fills up.
class FileSizeLimit {
 public:
  FileSizeLimit() {
    ::getrlimit(RLIMIT_FSIZE, &old_);
    // By default SIGXFSZ ends the process at the first write past the limit. Once it is ignored,
    // the write fails with an error instead, which the printing code can report.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old_;
    // Only the soft limit drops; the hard one stays as copied from old_, because an unprivileged
    // process may raise its soft limit again only up to the hard one.
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  // Limit and signal handler belong to the whole process, so both go back as soon as the scope
  // ends. The limit is lifted first, while the signal is still ignored.
  ~FileSizeLimit() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit old_{};
  void (*previousHandler_)(int) = nullptr;
};

bool queueHasJobTitled(const char* title) {
  cups_job_t* jobs = nullptr;
  // The 0 asks for the jobs of all users, and CUPS_WHICHJOBS_ALL includes finished ones, so a job
  // that has already been printed is found too. A count of zero or less skips the loop and gives
  // false.
  const int count = cupsGetJobs(&jobs, testQueue, 0, CUPS_WHICHJOBS_ALL);
  bool found = false;
  for (int i = 0; i < count; ++i) found = found || std::strcmp(jobs[i].title, title) == 0;
  cupsFreeJobs(count, jobs);
  return found;
}

// The report of a job that failed, or of a printer that cannot print.
QString generalError(const char* title) {
  // Compared with the shown box character by character, so a change of the program's wording has
  // to be made here as well. The title replaces %1.
  return QStringLiteral(
             "Risba »%1« ni bila natisnjena: pri tiskanju je prišlo do napake. "
             "Preverite tiskalnik ali z ukazom »Izbira tiskalnika« izberite drugega, "
             "tudi »PDF v datoteko« za tiskanje v datoteko PDF.")
      .arg(QString::fromUtf8(title));
}

class PrintCommand : public testing::Test {
 protected:
  void SetUp() override {
    loadFixtureDrawing(drawing);
    // The flag is a global that outlives the fixture, so a cancel in an earlier test must not
    // reach this one.
    userAbort = 0;
  }

  TDrawing drawing;

  QWidget mainWindow;
  // Declared after mainWindow because it takes its address: members are built in this order and
  // destroyed in reverse, so the window outlives the commands.
  PrintCommands commands{&mainWindow};

  // The printer the commands loaded; a library that does not load fails the test.
  PrintSupport& printer() {
    PrintSupport* loaded = commands.printer();
    // The ASSERT macros return without a value and cannot be used in a function that returns a
    // reference. GoogleTest catches the exception and fails the test.
    if (loaded == nullptr) throw std::runtime_error("the printing library did not load");
    return *loaded;
  }
};

}  // namespace

TEST_F(PrintCommand, PrintsTheSheetOnTheQueue) {
  REQUIRE_PRINT_SERVER();
  struct Row {
    SheetSize sheetSize;
    const char* title;
    QSizeF page;  // points
    int turn;     // degrees clockwise that bring the sheet upright
  };
  // The A5 sheet lies across; the server turns it onto the upright A5 paper.
  const Row rows[] = {{SheetSize::A4, "Šablona A4 žaga", {595, 842}, 0},
                      {SheetSize::A5, "Šablona A5 žaga", {421, 595}, 90}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    RecordingMessageBoxes boxes;
    // The server's PostScript stage keeps the text of Western code-page glyphs only, so č
    // is left to the file printer's PDF, drawn by the same sheet code.
    const DrawingData data =
        fixtureData(QString::fromUtf8(row.title), row.sheetSize, QStringLiteral("Žiga Šuštar"));
    commands.printDrawing(drawing, data, "VAJA1.VOR");
    EXPECT_EQ(commands.lastResult(), PrintResult::Done);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_EQ(abortDialog(), nullptr);

    // Each row has its own title, so the A5 row cannot pick up the PDF of the A4 row.
    const QString pdf = waitForPdfWith(QString::fromUtf8(row.title));
    ASSERT_FALSE(pdf.isEmpty()) << "no PDF from the queue";
    const QString text = pdfText(pdf);
    for (const QString& expected : expectedSheetTexts(data))
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << " missing in\n"
                                           << text.toStdString();
    const QSizeF page = pdfPageSize(pdf);
    // The tolerance absorbs the server's rounding of paper sizes: for A5, a width from 419.5 to
    // 422.5 points passes.
    EXPECT_NEAR(page.width(), row.page.width(), 1.5);
    EXPECT_NEAR(page.height(), row.page.height(), 1.5);
    // At 150 dpi the A5 page of 421 by 595 points is about 877 by 1240 pixels. The quarter turn
    // makes it 1240 by 877, the way expectedFrame measures the sheet.
    const QImage upright = pdfPage(pdf, 150).transformed(QTransform().rotate(row.turn));
    expectFrameAt(upright, 150, expectedFrame(row.sheetSize));
  }
}

TEST_F(PrintCommand, AbortDialogNamesTheJobAndCountsTheElements) {
  REQUIRE_PRINT_SERVER();
  RecordingMessageBoxes boxes;
  AbortDialogWatch watch(&mainWindow);
  // The first 31 characters end with the hyphen after ŠČŽ. Those three letters take two bytes each
  // in UTF-8, so a cut after 31 bytes would already stop behind Č and fail the comparison.
  const QString longTitle = QStringLiteral("RISBA-Z-ZELO-DOLGIM-IMENOM-ŠČŽ-0123456789.VOR");
  commands.printDrawing(drawing, fixtureData("Okvir in števec"), longTitle.toStdString());
  watch.timer.stop();
  ASSERT_EQ(watch.texts.size(), 5);
  const QString port = printer().current().port;
  EXPECT_EQ(watch.texts,
            (QStringList{"Tiskanje", "Tiskam", longTitle.left(31), QString("na ") + testQueue,
                         "priključen na " + port.left(20)}));
  EXPECT_FALSE(watch.mainWindowEnabled);
  EXPECT_TRUE(watch.dialogEnabled);
  // Counts up to the index of the last shape (seven shapes: 6).
  ASSERT_FALSE(watch.counts.empty());
  // Equal neighbours count as sorted, which matters because several ticks may see the same count.
  EXPECT_TRUE(std::is_sorted(watch.counts.begin(), watch.counts.end()));
  EXPECT_EQ(watch.counts.back(), 6u);
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_FALSE(waitForPdfWith("Okvir in števec").isEmpty());
}

TEST_F(PrintCommand, EmptyDrawingPrintsFrameAndTitleBlockUnderAnEmptyTitle) {
  REQUIRE_PRINT_SERVER();
  // Undoes the loading done by SetUp, leaving a drawing without shapes.
  drawing.clear();
  RecordingMessageBoxes boxes;
  AbortDialogWatch watch(&mainWindow);
  commands.printDrawing(drawing, fixtureData("Prazen list"), "");
  watch.timer.stop();
  ASSERT_EQ(watch.texts.size(), 5);
  EXPECT_EQ(watch.texts[2], "");
  // All recorded counts must be 0. The list cannot be empty here, since the tick that fills texts
  // also adds a count.
  EXPECT_EQ(std::count(watch.counts.begin(), watch.counts.end(), 0u), int(watch.counts.size()))
      << "no element printed, the counter stays";
  EXPECT_TRUE(boxes.shown.empty());
  const QString pdf = waitForPdfWith("Prazen list");
  ASSERT_FALSE(pdf.isEmpty());
  expectFrameAt(pdfPage(pdf, 150), 150, expectedFrame(SheetSize::A4));
}

TEST_F(PrintCommand, CancelStopsTheJobBeforeItReachesTheQueue) {
  REQUIRE_PRINT_SERVER();
  // Titles of this run's own, so PDFs an earlier run left in the queue's folder don't count.
  const QString run = QString::number(QCoreApplication::applicationPid());
  const QString cancelledJob = "PREKLIC" + run + ".VOR";
  const QString nextJob = "NASLEDNJA" + run + ".VOR";
  const QString nextTitle = "Naslednja risba " + run;
  RecordingMessageBoxes boxes;
  bool clicked = false;
  // Fires at the first chance the job gives to events. The dialog must be up by then, otherwise
  // clicked stays false and the test stops at the assertion below.
  QTimer::singleShot(0, [&clicked] {
    if (TPrintAbortDialog* d = abortDialog()) {
      QTest::mouseClick(d->cancelButton(), Qt::LeftButton);
      clicked = true;
    }
  });
  commands.printDrawing(drawing, fixtureData("Preklicana risba"), cancelledJob.toStdString());
  ASSERT_TRUE(clicked);
  EXPECT_EQ(userAbort, 0) << "the next command starts afresh";
  EXPECT_TRUE(boxes.shown.empty()) << "a cancelled job reports nothing";
  EXPECT_TRUE(mainWindow.isEnabled());
  EXPECT_EQ(abortDialog(), nullptr);

  // The queue prints in order: once the next job's PDF is there, the cancelled one would be
  // (as an empty page, since nothing is drawn after the cancel).
  commands.printDrawing(drawing, fixtureData(nextTitle), nextJob.toStdString());
  // The wait goes by the title in the title block, while the checks after it go by the job name.
  // That is why the two jobs differ in both.
  ASSERT_FALSE(waitForPdfWith(nextTitle).isEmpty());
  EXPECT_EQ(pdfsOfJob(nextJob).size(), 1);
  EXPECT_TRUE(pdfsOfJob(cancelledJob).isEmpty());
}

TEST_F(PrintCommand, NoUsablePrinterReportsAndPrintsNothing) {
  REQUIRE_PRINT_SERVER();
  struct Row {
    const char* name;
    PrinterEntry entry;
  };
  const Row rows[] = {{"no printer set", {}},
                      {"queue not installed", {"zelbanje-no-such-queue", "x", "usb://none"}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    RecordingMessageBoxes boxes;
    // Replaces the printer that the commands picked on loading, so it has to come before
    // printDrawing.
    printer().setPrinter(row.entry);
    bool dialogSeen = false;
    QTimer::singleShot(0, [&dialogSeen] { dialogSeen = abortDialog() != nullptr; });
    commands.printDrawing(drawing, fixtureData("Ni tiskalnika"), "VAJA1.VOR");
    EXPECT_EQ(commands.lastResult(), PrintResult::General);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].text, generalError("VAJA1.VOR"));
    EXPECT_EQ(boxes.shown[0].caption, "Napaka pri tiskanju");
    EXPECT_EQ(boxes.shown[0].icon, QMessageBox::Critical);
    EXPECT_FALSE(boxes.shown[0].owned);
    // Runs the timer shot if printDrawing has not let events through. It must fire before the row
    // ends, because it writes to the local dialogSeen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(dialogSeen);
  }
}

TEST_F(PrintCommand, JobRefusedByTheQueueIsReported) {
  REQUIRE_PRINT_SERVER();
  bool ok = false;
  runTool("cupsreject", {testQueue}, &ok);
  ASSERT_TRUE(ok);
  RecordingMessageBoxes boxes;
  commands.printDrawing(drawing, fixtureData("Zavrnjena risba"), "ZAVRNJENA.VOR");
  // The queue accepts jobs again before anything is checked: a failing ASSERT leaves the test at
  // once and would keep the queue closed for the tests that follow.
  runTool("cupsaccept", {testQueue}, &ok);
  EXPECT_TRUE(ok);
  EXPECT_EQ(commands.lastResult(), PrintResult::General);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, generalError("ZAVRNJENA.VOR"));
}

TEST_F(PrintCommand, FilePrinterWritesTheSheetAsPdf) {
  // Fixes the mask whatever the environment has set: 0666 without 022 is 0644, so others may read
  // the PDF, as checked below.
  const mode_t previousMask = ::umask(022);
  QTemporaryDir dir;
  struct Row {
    SheetSize sheetSize;
    // In points. The file printer leaves the A5 sheet lying across, 595.28 wide and 419.53 high,
    // so the image needs no turn here, unlike the PDF from the queue.
    QSizeF page;
  };
  for (const Row& row :
       {Row{SheetSize::A4, {595.28, 841.89}}, Row{SheetSize::A5, {595.28, 419.53}}}) {
    SCOPED_TRACE(int(row.sheetSize));
    RecordingMessageBoxes boxes;
    ScriptedFileChooser chooser;
    const QString path =
        dir.filePath(QStringLiteral("list-%1.pdf").arg(row.sheetSize == SheetSize::A4 ? 4 : 5));
    chooser.answers << path;
    printer().setPrinter(filePrinter());
    const DrawingData data = fixtureData("Ščitnik v datoteki", row.sheetSize);
    commands.printDrawing(drawing, data, "VAJA1.VOR");
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].request.filter, "PDF (*.pdf)");
    EXPECT_EQ(chooser.asked[0].request.defaultSuffix, "pdf");
    // The suggestion is the drawing's name with .VOR replaced by .pdf.
    EXPECT_EQ(chooser.asked[0].request.initialName, "VAJA1.pdf");
    EXPECT_EQ(commands.lastResult(), PrintResult::Done);
    EXPECT_TRUE(boxes.shown.empty());
    // The umask's permissions, not the spool file's private ones.
    EXPECT_TRUE(QFileInfo(path).permissions().testFlag(QFileDevice::ReadOther));
    const QString text = pdfText(path);
    for (const QString& expected : expectedSheetTexts(data))
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
    const QSizeF page = pdfPageSize(path);
    EXPECT_NEAR(page.width(), row.page.width(), 0.5);
    EXPECT_NEAR(page.height(), row.page.height(), 0.5);
    expectFrameAt(pdfPage(path, 150), 150, expectedFrame(row.sheetSize));
    // Both rows write to the same directory, A4 first, so it holds one file after the first row
    // and two after the second. Hidden files are listed as well, so a leftover with a leading dot
    // would raise the number.
    EXPECT_EQ(
        QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(),
        row.sheetSize == SheetSize::A4 ? 1 : 2)
        << "no spool files left behind";
  }
  ::umask(previousMask);
}

// With no print server, "Tiskanje" of a freshly made main window asks for a PDF file and
// writes the sheet there instead of failing.
TEST(PrintCommandWithoutServer, PrintsToAPdfFile) {
  // Declared first, so it is in force before the commands exist and until after they are gone.
  NoPrintServer none;
  TDrawing drawing;
  loadFixtureDrawing(drawing);
  // This test has no fixture, so it resets the flag itself.
  userAbort = 0;
  QWidget mainWindow;
  PrintCommands commands(&mainWindow);
  QTemporaryDir dir;
  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;
  const QString path = dir.filePath("brez-tiskalnika.pdf");
  chooser.answers << path;
  const DrawingData data = fixtureData("Brez tiskalnika");
  commands.printDrawing(drawing, data, "VAJA1.VOR");
  drawing.clear();
  ASSERT_NE(commands.printer(), nullptr);
  // Nothing here calls setPrinter; the file printer must be what the commands settle on by
  // themselves.
  EXPECT_EQ(commands.printer()->current(), filePrinter());
  ASSERT_EQ(chooser.asked.size(), 1u);
  EXPECT_TRUE(chooser.asked[0].save);
  EXPECT_EQ(chooser.asked[0].request.initialName, "VAJA1.pdf");
  EXPECT_TRUE(boxes.shown.empty());
  EXPECT_EQ(commands.lastResult(), PrintResult::Done);
  const QString text = pdfText(path);
  for (const QString& expected : expectedSheetTexts(data))
    EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
}

TEST_F(PrintCommand, FilePrinterCancelsLeaveNothingBehind) {
  QTemporaryDir dir;
  const QString path = dir.filePath("old.pdf");
  {
    // The inner scope closes the file, so its contents are on disk before any job starts.
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old contents");
  }
  printer().setPrinter(filePrinter());
  RecordingMessageBoxes boxes;

  // Cancelling the save question: no job at all, userAbort as it was.
  {
    // No answer is queued, which stands for the user closing the question without choosing a file.
    ScriptedFileChooser chooser;
    bool dialogSeen = false;
    QTimer::singleShot(0, [&dialogSeen] { dialogSeen = abortDialog() != nullptr; });
    commands.printDrawing(drawing, fixtureData("Brez datoteke"), "VAJA1.VOR");
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser.asked.size(), 1u);
    EXPECT_FALSE(dialogSeen);
    EXPECT_EQ(commands.lastResult(), PrintResult::None);
  }
  // Cancelling the job: the file chosen to be replaced keeps its contents.
  {
    ScriptedFileChooser chooser;
    chooser.answers << path;
    // This time the question is answered, so a job starts and its dialog is there to be cancelled.
    QTimer::singleShot(0, [] {
      if (TPrintAbortDialog* d = abortDialog()) d->cancelButton()->click();
    });
    commands.printDrawing(drawing, fixtureData("Preklic datoteke"), "VAJA1.VOR");
    EXPECT_EQ(userAbort, 0);
  }
  EXPECT_TRUE(boxes.shown.empty());
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old contents");
  // The only entry may be the old file, so neither a partial PDF nor a hidden temporary file has
  // stayed.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"old.pdf"});
}

TEST_F(PrintCommand, ASpoolFileCutShortIsReportedAndNeverQueued) {
  REQUIRE_PRINT_SERVER();
  RecordingMessageBoxes boxes;
  {
    // The block keeps the limit to the print call alone; the checks after it run under the normal
    // one.
    FileSizeLimit fullDisk;
    commands.printDrawing(drawing, fixtureData("Nepopolna risba"), "NEPOPOLNA.VOR");
  }
  EXPECT_EQ(commands.lastResult(), PrintResult::General);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, generalError("NEPOPOLNA.VOR"));
  // Finished jobs are searched too, so a truncated job that had already gone through the queue
  // would still be noticed.
  EXPECT_FALSE(queueHasJobTitled("NEPOPOLNA.VOR"));
  EXPECT_TRUE(mainWindow.isEnabled());
}

TEST_F(PrintCommand, FilePrinterCutShortKeepsTheOldFile) {
  QTemporaryDir dir;
  const QString path = dir.filePath("old.pdf");
  {
    QFile old(path);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    // Twelve bytes, written before the limit applies, so any other contents at the end come from
    // the print job.
    old.write("old contents");
  }
  printer().setPrinter(filePrinter());
  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;
  chooser.answers << path;
  {
    // The chosen path already exists, so the failure happens while replacing a file. The old
    // contents survive only if the new PDF takes its place after being written completely.
    FileSizeLimit fullDisk;
    commands.printDrawing(drawing, fixtureData("Polni disk"), "VAJA1.VOR");
  }
  EXPECT_EQ(commands.lastResult(), PrintResult::General);
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].text, generalError("VAJA1.VOR"));
  QFile old(path);
  ASSERT_TRUE(old.open(QIODevice::ReadOnly));
  EXPECT_EQ(old.readAll(), "old contents");
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{"old.pdf"});
}
