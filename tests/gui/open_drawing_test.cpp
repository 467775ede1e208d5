// "Odpri risbo" through the main window: the reader chosen by the file's contents (a DXF
// drawing, a dimensioning file, a binary file refused), the report after a DXF drawing, and
// drawing files without figures or with more than the table holds.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>

#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "shapes/circle.h"
#include "shapes/line.h"
#include "shapes/text.h"
#include "tests/support/test_files.h"

namespace {

// Ends with a slash, so a file name can simply be added.
const QString dxfFixtures = QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/dxf/");
const QString sampleDrawing = QStringLiteral(ZELBANJE_SOURCE_DIR "/examples/vaja1.vor");
// The number of figures the sample drawing gives; after a refused file the count must still be
// this.
constexpr int sampleRecords = 18;

}  // namespace

// Each case queues a path in the scripted chooser, triggers the open command and then looks at the
// drawing, the window's data and file names, and the recorded boxes. The window is never shown.
// All objects are made in init() and given up in cleanup(), so no case sees the figures or boxes
// of another.
class OpenDrawingTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void dxfDrawingOpensLikeADrawingFile();
  void dxfDrawingWithLeftOutEntitiesSaysWhat();
  void reportBoxFollowsWhatWasLost_data();
  void reportBoxFollowsWhatWasLost();
  void refusedDxfDrawingChangesNothing();
  void drawingInMetresIsOfferedAsMillimetres();
  void binaryFileIsRefused();
  void dimensioningFileOpensAsADimensioningFile();
  void drawingFileWithoutFiguresSaysSo();
  void drawingFileWithMoreFiguresThanTheTableSaysHowManyWereKept();

 private:
  void openThroughMenu(const QString& path);
  void openSampleAndRemember();

  // Holds the files a case writes for itself; they vanish with it in cleanup().
  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  DrawingData before_;
};

// The recorder and the chooser are in place before the window, so that no real dialog can stop a
// case. The window keeps to the drawing given here, which therefore has to exist first.
void OpenDrawingTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  // Without a shown window no first layout fixes the canvas scale, so it is fixed by hand.
  drawing_->layout.fixCanvasScale(740, 500);
}

// The window goes first, as it works on the drawing and uses the other helpers. The drawing stays
// until init() replaces it, and by then no window refers to it.
void OpenDrawingTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

// The answer must be waiting before the command runs, since the chooser is asked during trigger().
void OpenDrawingTest::openThroughMenu(const QString& path) {
  chooser_->answers << path;
  window_->action(cmOpenDrawing)->trigger();
}

// The sample drawing with drawing data, saved: what a refusal must leave as it is.
void OpenDrawingTest::openSampleAndRemember() {
  openThroughMenu(sampleDrawing);
  QCOMPARE(int(drawing_->count), sampleRecords);
  std::strcpy(window_->data.drawingTitle, "Vaja 1");
  std::strcpy(window_->data.drawnBy, "Ana");
  // Marks the state as saved; an opening over unsaved changes could bring up a question and upset
  // the count of boxes.
  window_->history().markSaved();
  before_ = window_->data;
  // Boxes from opening the sample are dropped, so shown[0] in the calling case is the first box of
  // the file under test.
  boxes_->shown.clear();
}

void OpenDrawingTest::dxfDrawingOpensLikeADrawingFile() {
  // Leftovers of an earlier drawing. The title and the name of the dimensioning file must go with
  // it, while the name of the person drawing must stay.
  std::strcpy(window_->data.drawingTitle, "Stara");
  std::strcpy(window_->data.drawnBy, "Ana");
  window_->files.dimFileTitle = QStringLiteral("stara.zel");
  window_->history().markSaved();  // nothing unsaved to ask about
  const QString path = dxfFixtures + "entity_kinds.dxf";
  openThroughMenu(path);

  const TDrawing& d = *drawing_;
  QCOMPARE(int(d.count), 4);
  QCOMPARE(int(d.loadedCount), 4);
  QCOMPARE(d.slots[0].kind, ShapeKind::Line);
  QCOMPARE(d.slots[1].kind, ShapeKind::Circle);
  QCOMPARE(d.slots[2].kind, ShapeKind::Arc);
  QCOMPARE(d.slots[3].kind, ShapeKind::Text);
  // The casts here and below rest on the kinds compared above: a wrong kind has already ended the
  // case.
  const auto& circle = static_cast<const TCircle&>(*d.shapeAt(1));
  QCOMPARE(circle.anchor.x, std::int16_t(6000));
  QCOMPARE(circle.anchor.y, std::int16_t(4700));
  QCOMPARE(circle.radius, std::int16_t(1250));
  QCOMPARE(QByteArray(static_cast<const TText&>(*d.shapeAt(3)).text), QByteArray("Vaja 1"));

  // The caption carries the full path, while the files record keeps just the name.
  QCOMPARE(window_->windowTitle(), path);
  QCOMPARE(window_->files.drawingFileTitle, QStringLiteral("entity_kinds.dxf"));
  QCOMPARE(window_->files.dimFileTitle, QString());
  QCOMPARE(window_->data.drawingTitle[0], '\0');
  QCOMPARE(QByteArray(window_->data.drawnBy), QByteArray("Ana"));
  // The point of the drawing is left out, and the report says so.
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("entity_kinds.dxf\n\nIz risbe so prebrani 4 liki. Izpuščeno: 1 točka."));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Warning);
  // The opening is an undo step of its own, and this is the text it goes by.
  QCOMPARE(window_->history().stack().undoText(), QStringLiteral("odpiranje risbe"));
}

// Compares the whole text, so the order of the groups and the Slovenian number forms are fixed
// too: "1 lik" here against "4 liki" in the case above, "1 element" against "2 elementa".
void OpenDrawingTest::dxfDrawingWithLeftOutEntitiesSaysWhat() {
  openThroughMenu(dxfFixtures + "left_out.dxf");
  QCOMPARE(int(drawing_->count), 1);
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(
      boxes_->shown[0].text,
      QStringLiteral(
          "left_out.dxf\n\nIz risbe je prebran 1 lik. Izpuščeno: 3 kote, 1 opisna črta, 1 šrafura, "
          "1 polnilo, 1 točka, 1 slika, 1 prostorski element, 2 elementa prostora "
          "papirja, 2 elementa izklopljenih ali zamrznjenih slojev, 1 element sloja "
          "Okvir."));
}

// Nothing left out: an information box; anything not read: a warning; a refusal: the stop
// icon. Each names the file.
void OpenDrawingTest::reportBoxFollowsWhatWasLost_data() {
  // The columns are the fixture, the expected icon as an int, the caption, and a part of the text
  // that must occur in the report.
  QTest::addColumn<QString>("file");
  QTest::addColumn<int>("icon");
  QTest::addColumn<QString>("caption");
  QTest::addColumn<QString>("says");
  QTest::newRow("moved onto the sheet")
      << QStringLiteral("placement_moved.dxf") << int(QMessageBox::Information)
      << QStringLiteral("Odprta risba") << QStringLiteral("Risba je premaknjena na list.");
  // Curves replaced by line segments are still in the drawing, so this is information and not a
  // warning.
  QTest::newRow("curves approximated")
      << QStringLiteral("curves.dxf") << int(QMessageBox::Information)
      << QStringLiteral("Odprta risba") << QStringLiteral("Z daljicami nadomeščeno");
  QTest::newRow("entities left out") << QStringLiteral("left_out.dxf") << int(QMessageBox::Warning)
                                     << QStringLiteral("Opozorilo") << QStringLiteral("Izpuščeno");
  // The limit named for a DXF drawing is 450 figures, fewer than the 500 the table takes from a
  // drawing file in the last case.
  QTest::newRow("over the limit") << QStringLiteral("limit_lines.dxf") << int(QMessageBox::Warning)
                                  << QStringLiteral("Opozorilo")
                                  << QStringLiteral("nad mejo 450 likov");
}

void OpenDrawingTest::reportBoxFollowsWhatWasLost() {
  QFETCH(QString, file);
  QFETCH(int, icon);
  QFETCH(QString, caption);
  QFETCH(QString, says);
  openThroughMenu(dxfFixtures + file);
  QCOMPARE(int(boxes_->shown.size()), 1);
  const ShownMessage& box = boxes_->shown[0];
  // The file's name and a blank line come first, whatever the report goes on to say.
  QVERIFY2(box.text.startsWith(file + QStringLiteral("\n\n")), qPrintable(box.text));
  QVERIFY2(box.text.contains(says), qPrintable(box.text));
  QCOMPARE(int(box.icon), icon);
  QCOMPARE(box.caption, caption);
}

// 240 x 180 m fits no scale; as millimetres it fits at 1:2, if the user says so. On A5 the
// drawing goes into the A5 drawing area, where it needs 1:5.
void OpenDrawingTest::drawingInMetresIsOfferedAsMillimetres() {
  // DXF is made of pairs of lines, a group code and its value. $INSUNITS with the value 6 declares
  // metres.
  std::string dxf =
      "0\nSECTION\n2\nHEADER\n9\n$INSUNITS\n70\n6\n0\nENDSEC\n"
      "0\nSECTION\n2\nENTITIES\n";
  // The four sides of a rectangle as x1, y1, x2, y2, each starting where the one before it ends.
  const int corners[][4] = {{0, 0, 240, 0}, {240, 0, 240, 180}, {240, 180, 0, 180}, {0, 180, 0, 0}};
  for (const auto& c : corners)
    dxf += "0\nLINE\n8\n0\n10\n" + std::to_string(c[0]) + "\n20\n" + std::to_string(c[1]) +
           "\n11\n" + std::to_string(c[2]) + "\n21\n" + std::to_string(c[3]) + "\n";
  writeFile(dir_->filePath("metres.dxf"), QByteArray::fromStdString(dxf + "0\nENDSEC\n0\nEOF\n"));
  // Read as millimetres, the 240 x 180 rectangle becomes 120 x 90 at 1:2 on A4 and 48 x 36 at 1:5
  // on A5.
  const struct {
    QMessageBox::StandardButton answer;
    SheetSize sheet;
    DrawingScale scale;
    int figures;  // at 1:100 the 2.4 m of the sheet leave the 16-bit range
  } cases[] = {{QMessageBox::No, SheetSize::A4, {1, 100}, 0},
               {QMessageBox::Yes, SheetSize::A4, {1, 2}, 4},
               {QMessageBox::Yes, SheetSize::A5, {1, 5}, 4}};
  for (const auto& c : cases) {
    boxes_->shown.clear();
    boxes_->answer = c.answer;
    // The sheet must be set before opening, because the scale is chosen to fit it.
    window_->data.sheetSize = c.sheet;
    // The round before has changed the drawing. Marked as saved, it gives no cause for another
    // question ahead of the one about metres, which is expected as shown[0].
    window_->history().markSaved();
    openThroughMenu(dir_->filePath("metres.dxf"));
    QVERIFY(!boxes_->shown.empty());
    QCOMPARE(boxes_->shown[0].icon, QMessageBox::Question);
    QCOMPARE(boxes_->shown[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(boxes_->shown[0].text,
             QStringLiteral("metres.dxf\n\nRisba je v datoteki zapisana v metrih in tudi v merilu "
                            "1:100 ne gre na list. Naj jo preberem v milimetrih?"));
    QCOMPARE(drawing_->scale, c.scale);
    QCOMPARE(int(drawing_->count), c.figures);
    QCOMPARE(window_->history().stack().undoText(), QStringLiteral("odpiranje risbe"));
  }
  // A drawing file opened after it is at 1:1.
  openThroughMenu(sampleDrawing);
  // The round before left 1:5, so the scale has to be reset by the opening itself.
  QCOMPARE(drawing_->scale, DrawingScale{});
}

void OpenDrawingTest::refusedDxfDrawingChangesNothing() {
  openSampleAndRemember();
  // The text breaks off after group code 20, before its value, in the middle of a line's start
  // point.
  writeFile(dir_->filePath("cut.dxf"), "0\nSECTION\n2\nENTITIES\n0\nLINE\n10\n1.5\n20\n");
  openThroughMenu(dir_->filePath("cut.dxf"));
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("cut.dxf\n\nVsebina datoteke ni zapisana v pravilnem formatu !"));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Critical);
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(QByteArray(window_->data.drawingTitle), QByteArray("Vaja 1"));
  QCOMPARE(QByteArray(window_->data.drawnBy), QByteArray("Ana"));
  // The caption still names the sample, so the refused file has not taken its place anywhere.
  QCOMPARE(window_->windowTitle(), sampleDrawing);
}

void OpenDrawingTest::binaryFileIsRefused() {
  openSampleAndRemember();
  // The length is given because the data contains a zero byte, where a plain C string would end:
  // 14 characters of a proper line record and 3 binary bytes make 17. The good first line and the
  // .vor ending must not be enough to get the file accepted.
  writeFile(dir_->filePath("image.vor"), QByteArray("L 10 10 20 20\n\0\x01\x02", 17));
  openThroughMenu(dir_->filePath("image.vor"));
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text,
           QStringLiteral("image.vor\n\nVsebina datoteke ni zapisana v pravilnem formatu !"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Critical);
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(QByteArray(window_->data.drawingTitle), QByteArray("Vaja 1"));
  // A refusal must not leave an unsaved change behind either.
  QVERIFY(!window_->history().hasChanges());
}

void OpenDrawingTest::dimensioningFileOpensAsADimensioningFile() {
  openSampleAndRemember();
  const QString zel = dir_->filePath("vaja.zel");
  // Written directly by the drawing and not through the menu, with the path in the file system's
  // encoding.
  QVERIFY(drawing_->writeDimensioningFile(QFile::encodeName(zel).toStdString(), window_->data,
                                          drawing_->layout.canvasScale.canvasPixelWidth) ==
          std::error_code());
  // Changed after the file was written, so the "Vaja 1" expected below can only have come out of
  // the file.
  std::strcpy(window_->data.drawingTitle, "Druga");
  window_->history().markSaved();
  openThroughMenu(zel);
  QVERIFY(boxes_->shown.empty());
  QCOMPARE(int(drawing_->count), sampleRecords);
  QCOMPARE(QByteArray(window_->data.drawingTitle), QByteArray("Vaja 1"));
  // A dimensioning file puts the drawing's title in the caption, where a drawing file puts its
  // path.
  QCOMPARE(window_->windowTitle(), QStringLiteral("Vaja 1"));
  QCOMPARE(window_->files.dimFileTitle, QStringLiteral("vaja.zel"));
  QCOMPARE(window_->files.fileName, zel);
}

void OpenDrawingTest::drawingFileWithoutFiguresSaysSo() {
  openSampleAndRemember();
  // A remark and a blank line: the file can be read but holds no figure. Unlike a refusal, this
  // does replace the drawing, so the count falls from 18 to 0 and the box is a warning.
  writeFile(dir_->filePath("empty.vor"), "# nothing here\n\n");
  openThroughMenu(dir_->filePath("empty.vor"));
  QCOMPARE(int(drawing_->count), 0);
  QCOMPARE(int(boxes_->shown.size()), 1);
  QCOMPARE(boxes_->shown[0].text, QStringLiteral("empty.vor\n\nV datoteki ni nobenega lika."));
  QCOMPARE(boxes_->shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes_->shown[0].icon, QMessageBox::Warning);
}

void OpenDrawingTest::drawingFileWithMoreFiguresThanTheTableSaysHowManyWereKept() {
  QByteArray many;
  // One figure for each i from 0 to 600, 601 in all, with i as its y coordinate so that each can
  // be recognised later.
  for (int i = 0; i < 601; ++i)
    many += "L 10 " + QByteArray::number(i) + " 20 " + QByteArray::number(i) + "\n";
  writeFile(dir_->filePath("many.vor"), many);
  openThroughMenu(dir_->filePath("many.vor"));
  QCOMPARE(int(drawing_->count), 500);
  QCOMPARE(int(drawing_->loadedCount), 500);
  // The last place holds the figure with i = 499, stored as 4990, ten times the number in the
  // file. So the first 500 were kept, in their order.
  QCOMPARE(static_cast<const TLine&>(*drawing_->shapeAt(499)).anchor.y, std::int16_t(4990));
  QCOMPARE(int(boxes_->shown.size()), 1);
  // The report gives the number in the file, not the number kept; 601 takes the singular "lik" in
  // Slovenian.
  QCOMPARE(
      boxes_->shown[0].text,
      QStringLiteral(
          "many.vor\n\nRisba ima 601 lik; prebranih je le prvih 500, kolikor jih sprejme tabela."));
}

QTEST_MAIN(OpenDrawingTest)
#include "open_drawing_test.moc"
