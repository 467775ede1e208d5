// zelbanje-export INPUT --print [QUEUE]: the headless command sends the sheet of a
// dimensioning file to the private queue, by default or by name, on the page the desktop
// program prints, and refuses a queue that is not there.
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTransform>
#include <QWidget>

#include "app/printing/print_abort_dialog.h"
#include "app/printing/print_commands.h"
#include "app/printing/print_support.h"
#include "print_test_support.h"

namespace {

// The strip of an upright page from the title block's top to the frame's bottom.
QImage titleBlockStrip(const QImage& page, int dpi, SheetSize sheetSize) {
  const FrameInches frame = expectedFrame(sheetSize);
  const int top = int(frame.titleTop * dpi) - 3;
  const int bottom = int(frame.bottom * dpi) + 3;
  return page.copy(0, top, page.width(), bottom - top);
}

}  // namespace

TEST(ExportPrint, SendsTheSheetToTheQueue) {
  TDrawing drawing;
  REQUIRE_PRINT_SERVER();
  struct Row {
    const char* title;  // marker of the job, in the title block
    QStringList queue;  // after --print
  };
  const Row rows[] = {{"Izvoz privzeto", {}}, {"Izvoz v vrsto", {testQueue}}};
  QTemporaryDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    loadFixtureDrawing(drawing);
    const DrawingData data =
        fixtureData(QString::fromUtf8(row.title), SheetSize::A4, "Žiga Šuštar");
    const QString zel = dir.filePath("izvoz.zel");
    ASSERT_FALSE(drawing.writeDimensioningFile(zel.toStdString(), data, 1000));
    QProcess tool;
    tool.start(ZELBANJE_EXPORT, QStringList{zel, "--print"} + row.queue);
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString pdf = waitForPdfWith(QString::fromUtf8(row.title));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = pdfText(pdf);
    DrawingData shown = data;
    shown.sheetSize = SheetSize::A4;
    for (const QString& expected : expectedSheetTexts(shown))
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  }
  drawing.clear();
}

// The same sheet from the desktop program and from the export lies on the same page: the
// frame and the title block come out pixel for pixel alike.
TEST(ExportPrint, PrintsTheDesktopProgramsPage) {
  TDrawing drawing;
  REQUIRE_PRINT_SERVER();
  struct Row {
    SheetSize sheetSize;
    const char* title;
    int turn;  // degrees clockwise that bring the sheet upright
  };
  const Row rows[] = {{SheetSize::A4, "Enaka stran A4", 0}, {SheetSize::A5, "Enaka stran A5", 90}};
  QTemporaryDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    loadFixtureDrawing(drawing);
    const DrawingData data = fixtureData(QString::fromUtf8(row.title), row.sheetSize);
    const QString zel = dir.filePath("enaka.zel");
    ASSERT_FALSE(drawing.writeDimensioningFile(zel.toStdString(), data, 1000));
    {
      QWidget mainWindow;
      PrintCommands commands(&mainWindow);
      userAbort = 0;
      commands.printDrawing(drawing, data, "ENAKA.ZEL");
      ASSERT_EQ(commands.lastResult(), PrintResult::Done);
    }
    const QString desktopPdf = waitForPdfWith(QString::fromUtf8(row.title));
    ASSERT_FALSE(desktopPdf.isEmpty());
    QProcess tool;
    tool.start(ZELBANJE_EXPORT, QStringList{zel, "--print"});
    ASSERT_TRUE(tool.waitForFinished(120000));
    ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    QString exportPdf;
    for (int tries = 0; tries < 600 && exportPdf.isEmpty(); ++tries) {
      for (const QString& pdf : pdfsWith(QString::fromUtf8(row.title)))
        if (pdf != desktopPdf) exportPdf = pdf;
      if (exportPdf.isEmpty()) QThread::msleep(200);
    }
    ASSERT_FALSE(exportPdf.isEmpty()) << "no PDF of the export's job";
    EXPECT_EQ(pdfPageSize(exportPdf), pdfPageSize(desktopPdf));
    const QTransform upright = QTransform().rotate(row.turn);
    const QImage desktop = pdfPage(desktopPdf, 100).transformed(upright);
    const QImage exported = pdfPage(exportPdf, 100).transformed(upright);
    ASSERT_EQ(exported.size(), desktop.size());
    EXPECT_TRUE(titleBlockStrip(exported, 100, row.sheetSize) ==
                titleBlockStrip(desktop, 100, row.sheetSize));
  }
  drawing.clear();
}

TEST(ExportPrint, RefusesAQueueThatIsNotThere) {
  REQUIRE_PRINT_SERVER();
  QProcess tool;
  tool.start(ZELBANJE_EXPORT, {QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor"), "--print",
                               "zelbanje-no-such-queue"});
  ASSERT_TRUE(tool.waitForFinished(120000));
  EXPECT_NE(tool.exitCode(), 0);
  EXPECT_TRUE(tool.readAllStandardError().contains("zelbanje-no-such-queue"));
}
