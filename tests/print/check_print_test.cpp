// "Natisni …" of the window "Ugotovitve": the marked sheet and its legend reach the private
// print queue as one job of two pages.
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "app/check/check_command.h"
#include "app/check/findings_window.h"
#include "app/main_window.h"
#include "print_test_support.h"

namespace {

// Compares a dimensioning file with a key through the main window's action, then prints the
// outcome with the findings window's button. The fixture loads the sample drawing; the test gives
// the window its data, saves that same data as the key and lets the scripted chooser answer with
// it. The findings window exists only after the comparison, so the click comes last. The PDF that
// the queue produces is then read back for its text and page count.
class CheckPrint : public testing::Test {
 protected:
  void SetUp() override { loadFixtureDrawing(drawing); }

  TDrawing drawing;
};

}  // namespace

TEST_F(CheckPrint, TheMarkedSheetAndItsLegendReachTheQueue) {
  REQUIRE_PRINT_SERVER();
  QTemporaryDir dir;
  const QString key = dir.filePath("kljuc.zel");
  TSorvelinWin window(drawing);
  window.data = fixtureData("Primerjava na tiskalniku");
  // The key holds the very drawing and data of the window, so the comparison finds no difference
  // and the legend must read "Ni ugotovitev".
  ASSERT_FALSE(drawing.writeDimensioningFile(key.toStdString(), window.data, 1000));
  window.files.dimFilePath = dir.filePath("tiskanje-ucenca.zel");

  RecordingMessageBoxes boxes;
  ScriptedFileChooser chooser;
  chooser.answers << key;
  window.action(cmCompareWithKey)->trigger();
  ASSERT_TRUE(window.keyCheck().shown());
  ASSERT_NE(window.keyCheck().findingsWindow(), nullptr);
  QTest::mouseClick(window.keyCheck().findingsWindow()->printButton(), Qt::LeftButton);
  EXPECT_TRUE(boxes.shown.empty());

  // The legend's heading shows the file name from dimFilePath without its directory, which makes
  // it the marker to wait for.
  const QString pdf = waitForPdfWith("Ugotovitve: tiskanje-ucenca.zel");
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF of the marked sheet from the queue";
  const QString text = pdfText(pdf);
  EXPECT_TRUE(text.contains("Primerjava na tiskalniku")) << text.toStdString();  // the sheet
  EXPECT_TRUE(text.contains("Ni ugotovitev")) << text.toStdString();             // the legend
  bool ok = false;
  const QString info = QString::fromUtf8(runTool("pdfinfo", {pdf}, &ok));
  ASSERT_TRUE(ok);
  EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+2\\n"))) << info.toStdString();
}
