// The two printer commands of the main window: "&Tiskanje" prints the sheet as a one-page
// job with the abort dialog, "&Izbira tiskalnika" runs the printer choice; the check's
// marked sheet goes through the same job. The printer and its jobs come from the printing
// library, loaded at the first of them.
#include "app/printing/print_commands.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QWidget>

#include "app/file_chooser.h"
#include "app/message_box.h"
#include "app/printing/print_abort_dialog.h"
#include "app/printing/print_error_report.h"
#include "app/printing/print_support.h"
#include "app/printing/print_support_loader.h"
#include "document/drawing.h"
#include "document/drawing_data.h"
#include "platform/qt_surface.h"
#include "printing/marked_sheet.h"
#include "shapes/units.h"

namespace {

// Asked before every primitive of the sheet: keeps the abort dialog and the rest of the
// program responsive and stops the job once the cancel button was pressed.
bool keepPrinting() {
  if (userAbort == 0) QCoreApplication::processEvents();
  return userAbort == 0;
}

// The sheet on the job's page under the printer mapping; the printSheet result.
std::int16_t printOnJob(PrinterJob& job, TDrawing& drawing, const DrawingData& data,
                        ElementCounter& counter) {
  QtSurface surface(job.painter(), job.metrics(), TextSmoothing::Smoothed);
  surface.setAbortCheck(keepPrinting);
  setPrinterMapping(surface);
  return drawing.printSheet(surface, Dimensions::Drawn, &counter, data);
}

QString askForPdfFile(const QString& documentTitle, QWidget* owner) {
  FileRequest request;
  request.title = QCoreApplication::translate("PrintJob", "Tiskanje v datoteko");
  request.filter = QStringLiteral("PDF (*.pdf)");
  request.defaultSuffix = QStringLiteral("pdf");
  const QString base = QFileInfo(documentTitle).completeBaseName();
  if (!base.isEmpty()) request.initialName = base + QStringLiteral(".pdf");
  return fileChooser().chooseSave(owner, request);
}

}  // namespace

// Owned by the main window through its unique_ptr, so no Qt parent.
PrintCommands::PrintCommands(QWidget* mainWindow, QString library)
    : mainWindow_(mainWindow), library_(std::move(library)) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::printDrawing(TDrawing& drawing, const DrawingData& data,
                                 const std::string& drawingFileTitle) {
  printJob(data.sheetSize, drawingFileTitle, [&](PrinterJob& job, ElementCounter& counter) {
    return printOnJob(job, drawing, data, counter) != 0;
  });
}

void PrintCommands::printMarkedSheet(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                                     const CheckResult& result, const CheckLegendText& legend,
                                     const std::string& title) {
  printJob(data.sheetSize, title, [&](PrinterJob& job, ElementCounter&) {
    return paintMarkedSheet(
        job.painter(), job.metrics(), pupil, data, key, result, legend,
        [&job] { return job.newPage(); }, keepPrinting);
  });
}

void PrintCommands::printJob(SheetSize sheetSize, const std::string& jobTitle,
                             const std::function<bool(PrinterJob&, ElementCounter&)>& paint) {
  result_ = PrintResult::None;
  PrintSupport* printer = this->printer();
  if (printer == nullptr) return;
  const QString title = QString::fromStdString(jobTitle);
  if (printer->status() != printerReady) {
    result_ = PrintResult::General;
    reportPrintError(title, result_);
    return;
  }
  QString pdfFile;
  if (printer->current() == filePrinter()) {
    pdfFile = askForPdfFile(title, mainWindow_);
    if (pdfFile.isEmpty()) return;
  }
  std::unique_ptr<PrinterJob> job = printer->openJob(sheetSize, title, pdfFile);
  if (!job) return;
  auto abortDialog = std::make_unique<TPrintAbortDialog>(
      mainWindow_, "PRTABORTDLG", title, printer->current().device, printer->current().port);
  abortDialog->show();
  if (mainWindow_ != nullptr) mainWindow_->setEnabled(false);

  result_ = job->startDocument();
  if (result_ == PrintResult::Done && paint(*job, *abortDialog)) result_ = job->finish();

  if (mainWindow_ != nullptr) mainWindow_->setEnabled(true);
  abortDialog.reset();
  job.reset();  // a job that was not finished is dropped here
  if (isFailure(result_)) reportPrintError(title, result_);
  userAbort = 0;
}

void PrintCommands::choosePrinter() {
  if (PrintSupport* printer = this->printer()) printer->choosePrinter(mainWindow_);
}

// The printing library is loaded and the print server asked for the default printer only
// when printing is first wanted, so the window opens without either.
PrintSupport* PrintCommands::printer() {
  if (printer_) return printer_.get();
  LoadedPrintSupport loaded =
      loadPrintSupport(library_.isEmpty() ? printSupportLibraryPath() : library_);
  if (!loaded.support) {
    messageBoxes().show(mainWindow_, QMessageBox::Critical,
                        tr("Tiskanje ni mogoče, ker se knjižnica za tiskanje ni naložila. "
                           "Namestite program znova."),
                        printerString(32519), QMessageBox::Ok, loaded.failure);
    return nullptr;
  }
  printer_ = std::move(loaded.support);
  return printer_.get();
}
