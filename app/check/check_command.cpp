// The comparison with a key: choosing and reading the key, the messages of a key that cannot
// be used, and the findings shown on the canvas and in "Ugotovitve" until the drawing changes.
#include "app/check/check_command.h"

#include <QAction>

#include "app/canvas.h"
#include "app/check/findings_window.h"
#include "app/check/key_file.h"
#include "app/file_chooser.h"
#include "app/file_commands.h"
#include "app/message_box.h"
#include "document/check/overlay.h"
#include "document/drawing.h"
#include "shapes/metrics.h"

namespace {

const QString warningCaption = QStringLiteral("Opozorilo");

}  // namespace

KeyCheck::KeyCheck(QWidget* window, TCanvas& canvas, TDrawing& drawing)
    : window_(window), canvas_(canvas), drawing_(drawing) {}

// The canvas outlives the check (the window makes it first); it must not draw a key that
// is gone.
KeyCheck::~KeyCheck() { canvas_.setViewOverlay({}); }

CheckFindingsWindow* KeyCheck::findingsWindow() const { return findingsWindow_; }

void KeyCheck::compareWithKey() {
  const QString chosen =
      fileChooser().chooseOpen(window_, formatRequest(QString::fromUtf8("Primerjaj s ključem"),
                                                      FileFormatId::Dimensioning, QString()));
  if (chosen.isEmpty()) return;
  KeyFile key = readKeyFile(chosen);
  if (!key.drawing) {
    showMessage(window_, QMessageBox::Warning, key.problem, warningCaption);
    return;
  }
  compareWith(chosen, std::move(key.drawing));
}

void KeyCheck::compareWith(const QString& keyPath, std::unique_ptr<TDrawing> key) {
  CheckResult result = checkDimensioning(*key, drawing_, CheckMetrics{dimTextHeight});
  const QString keyName = fileTitleOf(keyPath);
  if (!result.sameDrawing) {
    showMessage(window_, QMessageBox::Warning,
                QString::fromUtf8("Druga risba: risba na zaslonu ni risba ključa »%1«, zato "
                                  "zelbanja ni mogoče primerjati s ključem.")
                    .arg(keyName),
                warningCaption);
    return;
  }
  key_ = std::move(key);
  result_ = std::move(result);
  highlighted_ = 0;
  show(keyName);
}

void KeyCheck::show(const QString& keyName) {
  if (!findingsWindow_) {
    findingsWindow_ = new CheckFindingsWindow(window_);
    connect(findingsWindow_, &CheckFindingsWindow::findingChosen, this, &KeyCheck::highlight);
    // The main window's shortcuts (undo, zoom, save ...) still work while the findings
    // window has the focus.
    for (QAction* action : window_->findChildren<QAction*>())
      if (!action->shortcuts().isEmpty()) findingsWindow_->addAction(action);
    // At first in the main window's bottom right corner, where it hides the least of a
    // drawing that starts at the sheet's top left; later where the user put it.
    const QRect main = window_->frameGeometry();
    findingsWindow_->move(main.right() - findingsWindow_->width() - 24,
                          main.bottom() - findingsWindow_->height() - 48);
  }
  findingsWindow_->showFindings(keyName, result_);
  findingsWindow_->show();
  findingsWindow_->raise();
  showOverlay();
}

void KeyCheck::showOverlay() {
  canvas_.setViewOverlay([this](DrawingSurface& dc) {
    if (key_) drawCheckOverlay(dc, *key_, result_, highlighted_);
  });
}

void KeyCheck::highlight(int number) {
  if (!shown()) return;
  highlighted_ = number;
  showOverlay();
  for (const CheckFinding& finding : result_.findings)
    if (finding.number == number) canvas_.scrollToShow(finding.mark);
}

void KeyCheck::drawingChanged() {
  if (!shown()) return;
  canvas_.setViewOverlay({});
  key_.reset();
  result_ = CheckResult{};
  highlighted_ = 0;
  if (findingsWindow_) findingsWindow_->markOutdated();
}
