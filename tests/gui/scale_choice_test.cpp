// The opening report of a DXF drawing offers the other scales at which it fits: keeping
// the scale leaves the drawing as it opened, a scale's button opens it again at that scale,
// and either way the opening is one step of the undo history.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

#include "app/main_window.h"
#include "gui_test_support.h"
#include "shapes/line.h"

namespace {

// A 25 mm part off the sheet: centred at 1:1, and it fits at 2:1 and 5:1 too.
const char smallPart[] =
    "0\nSECTION\n2\nENTITIES\n"
    "0\nLINE\n8\n0\n10\n-300\n20\n0\n11\n-275\n21\n0\n"
    "0\nLINE\n8\n0\n10\n-275\n20\n0\n11\n-275\n21\n15\n"
    "0\nENDSEC\n0\nEOF\n";

}  // namespace

class ScaleChoiceTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void theReportOffersTheOtherScales();
  void aScaleChosenOpensTheDrawingAgainAtIt();

 private:
  void openSmallPart();

  std::unique_ptr<QTemporaryDir> dir_;
  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;
  std::unique_ptr<TSorvelinWin> window_;
};

void ScaleChoiceTest::init() {
  resetProgramState();
  dir_ = std::make_unique<QTemporaryDir>();
  QVERIFY(dir_->isValid());
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  drawing_->layout.fixCanvasScale(740, 500);
}

void ScaleChoiceTest::cleanup() {
  window_.reset();
  drawing_.reset();
  chooser_.reset();
  boxes_.reset();
  dir_.reset();
}

void ScaleChoiceTest::openSmallPart() {
  const QString path = dir_->filePath(QStringLiteral("del.dxf"));
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(smallPart);
  file.close();
  chooser_->answers << path;
  window_->action(cmOpenDrawing)->trigger();
}

void ScaleChoiceTest::theReportOffersTheOtherScales() {
  boxes_->answer = QMessageBox::Ok;  // "Obdrži merilo 1:1"
  openSmallPart();
  QCOMPARE(int(drawing_->count), 2);
  QCOMPARE(drawing_->scale, DrawingScale{});
  QCOMPARE(int(boxes_->shown.size()), 1);
  const ShownMessage& box = boxes_->shown.front();
  QVERIFY2(box.text.contains(QStringLiteral("Risba gre na list tudi v merilu")),
           qPrintable(box.text));
  QVERIFY(box.text.startsWith(QStringLiteral("del.dxf")));
  // Nothing was lost: an information box, with the keeping button first and Escape's last.
  QCOMPARE(box.icon, QMessageBox::Information);
  QCOMPARE(box.caption, QStringLiteral("Odprta risba"));
  QCOMPARE(box.buttonTexts.front(), QStringLiteral("Obdrži merilo 1:1"));
  QCOMPARE(box.buttonTexts.back(), QStringLiteral("Zapri"));
  QVERIFY(box.buttonTexts.contains(QStringLiteral("2:1")));
  QVERIFY(box.buttonTexts.contains(QStringLiteral("5:1")));
  QVERIFY(!box.buttonTexts.contains(QStringLiteral("10:1")));  // 250 mm: not on the sheet
  QVERIFY(!box.buttonTexts.contains(QStringLiteral("1:1")));
}

void ScaleChoiceTest::aScaleChosenOpensTheDrawingAgainAtIt() {
  // The buttons after the first stand for Open, Save, ... in the order of the scales.
  boxes_->answer = QMessageBox::Ok;
  openSmallPart();
  const QStringList texts = boxes_->shown.front().buttonTexts;
  const int enlarged = int(texts.indexOf(QStringLiteral("5:1")));
  QVERIFY(enlarged > 0);
  const QMessageBox::StandardButton answers[] = {
      QMessageBox::Open,   QMessageBox::Save,   QMessageBox::SaveAll, QMessageBox::Retry,
      QMessageBox::Ignore, QMessageBox::Apply,  QMessageBox::Reset,   QMessageBox::RestoreDefaults,
      QMessageBox::Help,   QMessageBox::Discard};

  // A fresh window, and this time the 5:1 button.
  window_.reset();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  drawing_->layout.fixCanvasScale(740, 500);
  boxes_->shown.clear();
  boxes_->answer = answers[enlarged - 1];
  openSmallPart();
  QCOMPARE(drawing_->scale, (DrawingScale{5, 1}));
  QCOMPARE(int(drawing_->count), 2);
  // Five times as long on the sheet: 125 mm.
  QCOMPARE(drawing_->slots[0].kind, ShapeKind::Line);
  const auto& line = static_cast<const TLine&>(*drawing_->shapeAt(0));
  QCOMPARE(std::abs(line.endPoint.x - line.anchor.x), 12500);
  // One opening: one undo gives back the empty drawing.
  QVERIFY(window_->action(cmUndo)->isEnabled());
  window_->action(cmUndo)->trigger();
  QCOMPARE(int(drawing_->count), 0);
  QVERIFY(!window_->action(cmUndo)->isEnabled());
}

QTEST_MAIN(ScaleChoiceTest)
#include "scale_choice_test.moc"
