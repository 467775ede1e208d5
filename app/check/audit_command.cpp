// The audit in the program: the findings listed in "Ugotovitve" as the report words them and
// circled on the canvas as the key check circles its own, until the drawing changes.
#include "app/check/audit_command.h"

#include <QAction>
#include <sstream>

#include "app/canvas.h"
#include "app/check/findings_window.h"
#include "document/audit/audit_report.h"
#include "document/audit/proposal.h"
#include "document/check/checked_table.h"
#include "document/check/marker_placement.h"
#include "document/check/overlay.h"
#include "document/check/report.h"
#include "document/drawing.h"
#include "shapes/metrics.h"

namespace {

// The drawing with the proposals added, in a table of its own.
std::unique_ptr<TDrawing> proposedCopy(const TDrawing& drawing) {
  // The copy is made by writing the drawing's bytes to memory and reading them back, so the
  // proposals land in a separate table and the drawing on screen stays untouched. The title block
  // plays no part here and is passed blank.
  std::stringstream bytes;
  drawing.writeDimensioningBytes(bytes, DrawingData{}, drawing.layout.canvasScale.canvasPixelWidth);
  auto copy = std::make_unique<TDrawing>(drawing.layout);
  DrawingData data;
  // If the bytes don't read back, the copy is returned without proposals. It is never null, and
  // marksOf still tests each slot before it relies on one.
  if (copy->readDimensioningFile(bytes, data).status != DimensioningReadStatus::Ok) return copy;
  proposeDimensions(*copy);
  return copy;
}

// The circled marks of every finding, numbered in the window's order; a missing size shows
// the proposal's dimension as a ghost.
CheckResult marksOf(const TDrawing& drawing, const TDrawing& proposed, const AuditResult& result) {
  CheckResult marks;
  marks.sameDrawing = true;
  // Runs parallel to marks.findings: each mark pushed there pushes its point here, so that the
  // placed markers can be matched by index.
  std::vector<Point> at;
  for (const AuditFinding& f : result.findings) {
    CheckFinding mark;
    mark.verdict = Verdict::Extra;  // circled, with no ghost
    const bool size =
        f.issue == AuditIssue::MissingDiameter || f.issue == AuditIssue::MissingRadius;
    // A ghost needs a proposal to draw: the slot must lie within the copy's table, hold a shape
    // and have a dimension there. Otherwise the finding keeps its plain circle. The bound is
    // tested before shapeAt is called.
    if (size && f.slot < proposed.count && proposed.shapeAt(f.slot) &&
        proposed.shapeAt(f.slot)->hasDimension != 0) {
      mark.verdict = Verdict::Missing;
      // keySlot counts in the proposed copy's table, so the overlay must be drawn with that copy
      // in the key's place.
      mark.keySlot = f.slot;
    }
    mark.number = int(marks.findings.size()) + 1;
    mark.mark = f.mark;
    marks.findings.push_back(mark);
    at.push_back(f.mark);
  }
  // Taken by value, since the number is rewritten for this list while result keeps its own. After
  // three structural findings the first legibility finding becomes 4.
  for (CheckFinding f : result.legibility) {
    f.number = int(marks.findings.size()) + 1;
    marks.findings.push_back(f);
    at.push_back(f.mark);
  }
  // The figures' texts and the dimension numbers shown are handed to the marker placement as
  // obstacles. They are read from the drawing itself, not from the copy, so proposed dimensions
  // don't count.
  std::vector<TurnedBox> obstacles;
  const CheckedTable table = readForCheck(drawing);
  for (const CheckedFigure& figure : table.figures)
    if (figure.textBox) obstacles.push_back(*figure.textBox);
  for (const DimensionUnderCheck& d : table.dimensions)
    if (d.numberShown) obstacles.push_back(numberBox(d, drawing.layout.dimTextHeight));
  const std::vector<Point> placed = placeMarkers(at, obstacles);
  for (std::size_t i = 0; i < placed.size(); ++i) marks.findings[i].marker = placed[i];
  return marks;
}

}  // namespace

DimensioningAudit::DimensioningAudit(QWidget* window, TCanvas& canvas, TDrawing& drawing)
    : window_(window), canvas_(canvas), drawing_(drawing) {}

DimensioningAudit::~DimensioningAudit() {
  // The overlay's callback holds this object, so it must leave the canvas first. When nothing is
  // shown the overlay is left alone, as the key check sets its own through the same call.
  if (shown_) canvas_.setViewOverlay({});
}

CheckFindingsWindow* DimensioningAudit::findingsWindow() const { return findingsWindow_; }

// Each run replaces the earlier findings but reuses the window. The order matters: the marks need
// both the result and the proposed copy, and the overlay draws only once shown_ is set.
void DimensioningAudit::audit() {
  result_ = auditDrawing(drawing_, drawing_.layout.dimTextHeight);
  proposed_ = proposedCopy(drawing_);
  marks_ = marksOf(drawing_, *proposed_, result_);
  shown_ = true;
  highlighted_ = 0;
  // The pointer turns null if the window is destroyed, and the next audit then makes and connects
  // a new one.
  if (!findingsWindow_) {
    findingsWindow_ = new CheckFindingsWindow(window_);
    connect(findingsWindow_, &CheckFindingsWindow::findingChosen, this,
            &DimensioningAudit::highlight);
    // Sharing the main window's actions keeps their shortcuts working while the findings window
    // has the focus.
    for (QAction* action : window_->findChildren<QAction*>())
      if (!action->shortcuts().isEmpty()) findingsWindow_->addAction(action);
    // Done only on creation, so a window the user has moved stays put. In a 1920 by 1080 frame at
    // the origin, a 460 by 340 window goes to 1919 - 460 - 24 = 1435 and 1079 - 340 - 48 = 691.
    const QRect main = window_->frameGeometry();
    findingsWindow_->move(main.right() - findingsWindow_->width() - 24,
                          main.bottom() - findingsWindow_->height() - 48);
  }
  std::vector<FindingLine> lines;
  int number = 0;
  // Braces evaluate their items left to right, so ++number in the text takes effect before number
  // is stored beside it.
  for (const AuditFinding& f : result_.findings)
    lines.push_back({QStringLiteral("%1. %2").arg(++number).arg(
                         QString::fromStdString(describeAuditFinding(f))),
                     number});
  // The heading carries 0, which no mark has, so choosing it clears the highlight and scrolls
  // nowhere.
  if (!result_.legibility.empty()) lines.push_back({tr("Čitljivost:"), 0});
  for (const CheckFinding& f : result_.legibility)
    lines.push_back(
        {QStringLiteral("%1. %2").arg(f.number).arg(QString::fromStdString(describeFinding(f))),
         ++number});
  // Only the summary's first line fits above the list; without a line break, find gives npos and
  // the whole text is kept.
  const std::string summary = auditSummaryText(result_);
  findingsWindow_->showLines(tr("Preveri kotiranje"),
                             QString::fromStdString(summary.substr(0, summary.find('\n'))), lines,
                             tr("Risba se je spremenila: ugotovitve ne veljajo več. Za nove "
                                "ugotovitve znova preverite kotiranje."));
  findingsWindow_->show();
  findingsWindow_->raise();
  showOverlay();
}

void DimensioningAudit::showOverlay() {
  // The callback reads the members each time it draws, so it follows later changes of the
  // highlight and draws nothing once the proposed copy is gone.
  canvas_.setViewOverlay([this](DrawingSurface& dc) {
    if (shown_ && proposed_) drawCheckOverlay(dc, *proposed_, marks_, highlighted_);
  });
}

void DimensioningAudit::highlight(int number) {
  if (!shown_) return;
  highlighted_ = number;
  showOverlay();
  for (const CheckFinding& finding : marks_.findings)
    if (finding.number == number) canvas_.scrollToShow(finding.mark);
}

// The overlay is taken off before the copy it draws from is freed. The window stays open with its
// lines, marked as outdated.
void DimensioningAudit::drawingChanged() {
  if (!shown_) return;
  canvas_.setViewOverlay({});
  shown_ = false;
  proposed_.reset();
  result_ = AuditResult{};
  marks_ = CheckResult{};
  highlighted_ = 0;
  if (findingsWindow_) findingsWindow_->markOutdated();
}
