// The comparison with a key: choosing and reading the key, the messages of a key that cannot
// be used, and the findings shown on the canvas and in "Ugotovitve" until the drawing changes.
#include "app/check/check_command.h"

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstring>
#include <string_view>
#include <system_error>

#include "app/canvas.h"
#include "app/check/findings_window.h"
#include "app/check/key_file.h"
#include "app/file_chooser.h"
#include "app/file_commands.h"
#include "app/message_box.h"
#include "app/printing/print_commands.h"
#include "document/check/overlay.h"
#include "document/check/report.h"
#include "document/drawing.h"
#include "document/utf8_text.h"
#include "platform/file_writer.h"
#include "printing/marked_sheet.h"
#include "shapes/metrics.h"

namespace {

QString warningCaption() { return QCoreApplication::translate("KeyCheck", "Opozorilo"); }

}  // namespace

KeyCheck::KeyCheck(QWidget* window, TCanvas& canvas, TDrawing& drawing, PrintCommands& printing,
                   const DrawingData& data, const FileNames& files)
    : window_(window),
      canvas_(canvas),
      drawing_(drawing),
      printing_(printing),
      data_(data),
      files_(files) {}

// The canvas outlives the check (the window makes it first); it must not draw a key that
// is gone.
KeyCheck::~KeyCheck() { canvas_.setViewOverlay({}); }

CheckFindingsWindow* KeyCheck::findingsWindow() const { return findingsWindow_; }

void KeyCheck::compareWithKey() {
  const QString chosen = fileChooser().chooseOpen(
      window_, formatRequest(tr("Primerjaj s ključem"), FileFormatId::Dimensioning, QString()));
  if (chosen.isEmpty()) return;
  KeyFile key = readKeyFile(chosen, drawing_.layout);
  if (!key.drawing) {
    showMessage(window_, QMessageBox::Warning, key.problem, warningCaption());
    return;
  }
  compareWith(chosen, std::move(key.drawing));
}

void KeyCheck::compareWith(const QString& keyPath, std::unique_ptr<TDrawing> key) {
  CheckResult result =
      checkDimensioning(*key, drawing_, CheckMetrics{drawing_.layout.dimTextHeight});
  const QString keyName = fileTitleOf(keyPath);
  if (!result.sameDrawing) {
    showMessage(window_, QMessageBox::Warning,
                tr("Druga risba: risba na zaslonu ni risba ključa »%1«, zato "
                   "zelbanja ni mogoče primerjati s ključem.")
                    .arg(keyName),
                warningCaption());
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
    connect(findingsWindow_, &CheckFindingsWindow::printRequested, this,
            &KeyCheck::printMarkedSheet);
    connect(findingsWindow_, &CheckFindingsWindow::savePdfRequested, this,
            &KeyCheck::saveMarkedSheet);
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

// The pupil's file as the legend names it: the dimensioning file on screen, else the drawing.
std::string KeyCheck::pupilFileName() const {
  if (!files_.dimFilePath.isEmpty()) return QFileInfo(files_.dimFilePath).fileName().toStdString();
  if (!files_.drawingFileTitle.isEmpty()) return files_.drawingFileTitle.toStdString();
  return "neimenovano";
}

CheckLegendText KeyCheck::legend() const {
  const std::string_view drawnBy(data_.drawnBy, strnlen(data_.drawnBy, sizeof data_.drawnBy));
  return checkLegendText(pupilFileName(), utf8FromCp1250(drawnBy), result_);
}

void KeyCheck::printMarkedSheet() {
  if (!shown()) return;
  printing_.printMarkedSheet(
      drawing_, data_, *key_, result_, legend(),
      QFileInfo(QString::fromStdString(pupilFileName())).completeBaseName().toStdString() +
          " - ugotovitve");
}

void KeyCheck::saveMarkedSheet() {
  if (!shown()) return;
  const QString stem = QFileInfo(QString::fromStdString(pupilFileName())).completeBaseName();
  const QString chosen =
      fileChooser().chooseSave(findingsWindow_ ? static_cast<QWidget*>(findingsWindow_) : window_,
                               {tr("Shrani PDF"), QStringLiteral("PDF (*.pdf)"),
                                QStringLiteral("pdf"), stem + QStringLiteral("-ugotovitve.pdf")});
  if (chosen.isEmpty()) return;
  const QByteArray pdf = markedSheetPdf(drawing_, data_, *key_, result_, legend(), stem);
  std::error_code failed = std::make_error_code(std::errc::io_error);
  if (!pdf.isEmpty())
    failed = writeFileAtomically(QFile::encodeName(chosen).toStdString(),
                                 std::string_view(pdf.constData(), std::size_t(pdf.size())));
  // The writer left any earlier file as it was.
  if (failed)
    showFailure(window_, tr("Ugotovitev ni bilo mogoče shraniti v PDF !"), warningCaption(),
                failed);
}
