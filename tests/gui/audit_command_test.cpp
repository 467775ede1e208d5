// "Preveri kotiranje" on the real window: where the command stands in the menu, the findings
// listed in "Ugotovitve" as the report words them and circled over the canvas, and the
// findings taken away when another drawing is opened.
#include "app/check/audit_command.h"

#include <QApplication>
#include <QListWidget>
#include <QMenuBar>
#include <QTest>
#include <QUndoStack>
#include <memory>

#include "app/canvas.h"
#include "app/check/findings_window.h"
#include "app/main_window.h"
#include "app/undo_history.h"
#include "document/audit/audit_report.h"
#include "document/drawing.h"
#include "gui_test_support.h"
#include "shapes/metrics.h"

namespace {

// Every case opens this drawing. It already carries dimensions, yet its audit still has findings
// of both missing and repeated ones.
const QString dimensionedFile =
    QStringLiteral(ZELBANJE_SOURCE_DIR "/tests/data/vaja1_dimensioned.zel");

}  // namespace

// Qt Test runs each private slot as a case, in order, with init() before it and cleanup() after
// it, so each case starts from a new window with the dimensioned file open.
class AuditCommandTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  // Each case destroys its window. Without this, closing the last one would ask the application to
  // quit while cases are still to run.
  void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
  void init();
  void cleanup();

  void standsAfterTheKeyCheckInTheDataMenu();
  void listsAndCirclesTheFindingsUntilAnotherDrawingOpens();
  void proposalsAreOneUndoStepThatCompletesTheDimensioning();
  void aMissingSizeShowsTheProposalsGhost();

 private:
  // The answer has to be queued before the trigger, because the command asks for a file name while
  // trigger() is still running.
  void open() {
    chooser_->answers << dimensionedFile;
    window_->action(cmOpenDimensioning)->trigger();
  }
  // repaint() paints at once, where update() would wait for the event loop, so the picture is
  // current. The copy is deep, so later painting leaves it unchanged for comparison.
  QImage image() const {
    window_->canvas()->viewport()->repaint();
    return window_->canvas()->image().copy();
  }

  std::unique_ptr<RecordingMessageBoxes> boxes_;
  std::unique_ptr<ScriptedFileChooser> chooser_;
  std::unique_ptr<TDrawing> drawing_;  // made for each case, before its window
  std::unique_ptr<TSorvelinWin> window_;
};

void AuditCommandTest::init() {
  resetProgramState();
  boxes_ = std::make_unique<RecordingMessageBoxes>();
  chooser_ = std::make_unique<ScriptedFileChooser>();
  drawing_ = std::make_unique<TDrawing>();
  window_ = std::make_unique<TSorvelinWin>(*drawing_);
  window_->setGeometry(0, 0, 1000, 700);
  window_->show();
  QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  open();
  QVERIFY(boxes_->shown.empty());
  showSheetFromTop(*window_, *window_->canvas());
}

// The window goes first, as it works on the drawing. The drawing stays until the next init()
// replaces it, when no window uses it.
void AuditCommandTest::cleanup() {
  window_.reset();
  chooser_.reset();
  boxes_.reset();
}

void AuditCommandTest::standsAfterTheKeyCheckInTheDataMenu() {
  QAction* command = window_->action(cmAuditDimensioning);
  QVERIFY(command != nullptr);
  QCOMPARE(command->text(), QStringLiteral("Pre&veri kotiranje"));
  QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_K));
  QMenu* menu = nullptr;
  for (QAction* top : window_->menuBar()->actions())
    if (top->text() == QStringLiteral("&Podatki")) menu = top->menu();
  QVERIFY(menu != nullptr);
  const QList<QAction*> items = menu->actions();
  const auto at = items.indexOf(command);
  // indexOf gives -1 for a missing command, and 0 would leave no item before it to compare.
  QVERIFY(at > 0);
  QCOMPARE(items[at - 1], window_->action(cmCompareWithKey));
}

void AuditCommandTest::listsAndCirclesTheFindingsUntilAnotherDrawingOpens() {
  const QImage without = image();
  window_->action(cmAuditDimensioning)->trigger();
  DimensioningAudit& audit = window_->dimensioningAudit();
  QVERIFY(audit.shown());
  const AuditResult& result = audit.result();
  QVERIFY(!result.findings.empty());
  CheckFindingsWindow* findings = audit.findingsWindow();
  QVERIFY(findings != nullptr && findings->isVisible());
  // The structural findings, the line "Čitljivost:" and the legibility findings.
  QListWidget* list = findings->list();
  // With 3 structural and 2 legibility findings the list has 6 rows: findings in rows 0 to 2, the
  // heading in row 3, the rest after it.
  QCOMPARE(list->count(), int(result.findings.size() + 1 + result.legibility.size()));
  QCOMPARE(
      list->item(0)->text(),
      QStringLiteral("1. ") + QString::fromStdString(describeAuditFinding(result.findings[0])));
  QCOMPARE(list->item(int(result.findings.size()))->text(), QString::fromUtf8("Čitljivost:"));
  QVERIFY(image() != without);

  // The same file is opened again, so the canvas must match the first picture exactly once the
  // circles are gone. The findings window stays, marked outdated.
  open();
  QVERIFY(!audit.shown());
  QVERIFY(findings->outdated());
  QVERIFY(findings->statusText().contains(QString::fromUtf8("znova preverite kotiranje")));
  QCOMPARE(image(), without);
}

void AuditCommandTest::proposalsAreOneUndoStepThatCompletesTheDimensioning() {
  QAction* command = window_->action(cmProposeDimensions);
  QVERIFY(command != nullptr);
  QCOMPARE(command->text(), QStringLiteral("Predla&gaj kote"));
  QUndoStack& stack = window_->history().stack();
  const int steps = stack.count();
  const int count = (*drawing_).count;
  QVERIFY(!auditDrawing((*drawing_), (*drawing_).layout.dimTextHeight).complete());
  command->trigger();
  QCOMPARE(stack.count(), steps + 1);
  QCOMPARE(stack.undoText(), QStringLiteral("predlagane kote"));
  // The count may stay the same, since a shape in the table can carry its own dimension without a
  // new slot.
  QVERIFY((*drawing_).count >= count);
  // The file's own dimensions stay, those given twice too: nothing else is left.
  const AuditResult after = auditDrawing((*drawing_), (*drawing_).layout.dimTextHeight);
  QVERIFY(!after.findings.empty());
  for (const AuditFinding& f : after.findings) QCOMPARE(int(f.issue), int(AuditIssue::Redundant));
  // A single undo must take back all proposals together, which restores both the count and the
  // incomplete audit.
  stack.undo();
  QCOMPARE(int((*drawing_).count), count);
  QVERIFY(!auditDrawing((*drawing_), (*drawing_).layout.dimTextHeight).complete());
}

void AuditCommandTest::aMissingSizeShowsTheProposalsGhost() {
  int circle = -1;
  // Takes the first circle that has a dimension; the loop stops as soon as circle is no longer -1.
  for (int i = 0; i < drawing_->count && circle < 0; ++i)
    if (drawing_->slots[i].kind == ShapeKind::Circle && drawing_->shapeAt(i)->hasDimension != 0)
      circle = i;
  QVERIFY(circle >= 0);
  drawing_->deleteDimension(std::int16_t(circle));
  // Taken after the deletion, so the difference checked at the end comes from what the audit draws
  // and not from the lost dimension.
  const QImage without = image();
  window_->action(cmAuditDimensioning)->trigger();
  const DimensioningAudit& audit = window_->dimensioningAudit();
  const AuditResult& result = audit.result();
  QVERIFY(!result.findings.empty());
  QCOMPARE(result.findings[0].issue, AuditIssue::MissingDiameter);
  QCOMPARE(result.findings[0].slot, circle);
  // The audit's marks use the key check's finding type, with the circle's own slot given as the
  // key's slot.
  const CheckFinding& mark = audit.marks().findings[0];
  QVERIFY(mark.verdict == Verdict::Missing);
  QCOMPARE(mark.keySlot, std::optional<int>(circle));
  QVERIFY(image() != without);
}

QTEST_MAIN(AuditCommandTest)
#include "audit_command_test.moc"
