// zelbanje-export INPUT --print [QUEUE]: the headless command sends the sheet of a
// dimensioning file to the private queue, by default or by name, and refuses a queue that
// is not there.
#include "print_test_support.h"

#include <QProcess>
#include <QTemporaryDir>

#ifdef ZELBANJE_EXPORT

TEST(ExportPrint, SendsTheSheetToTheQueue) {
  REQUIRE_PRINT_SERVER();
  struct Row {
    const char* title;  // marker of the job, in the title block
    QStringList queue;  // after --print
  };
  const Row rows[] = {{"Izvoz privzeto", {}}, {"Izvoz v vrsto", {testQueue}}};
  QTemporaryDir dir;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.title);
    loadFixtureDrawing(theDrawing());
    const DrawingData data = fixtureData(QString::fromUtf8(row.title), '4', "Žiga Šuštar");
    const QString zel = dir.filePath("izvoz.zel");
    ASSERT_FALSE(theDrawing().writeDimensioningFile(zel.toStdString(), data, 1000));
    QProcess tool;
    tool.start(ZELBANJE_EXPORT, QStringList{zel, "--print"} + row.queue);
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    const QString pdf = waitForPdfWith(QString::fromUtf8(row.title));
    ASSERT_FALSE(pdf.isEmpty());
    const QString text = pdfText(pdf);
    DrawingData shown = data;
    shown.sheetSize = '4';
    for (const QString& expected : expectedSheetTexts(shown))
      EXPECT_TRUE(text.contains(expected)) << expected.toStdString();
  }
  theDrawing().clear();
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

#endif
