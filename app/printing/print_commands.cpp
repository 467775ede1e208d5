// The two printer commands of the main window: "&Tiskanje" prints the sheet as a one-page
// job with the abort dialog, "&Izbira tiskalnika" runs the printer choice; the check's
// marked sheet goes through the same job.
#include "app/printing/print_commands.h"

#include <QCoreApplication>
#include <QWidget>

#include "app/printing/print_abort_dialog.h"
#include "app/printing/print_error_report.h"
#include "app/printing/print_job.h"
#include "app/printing/printer.h"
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
std::int16_t printOnJob(PrintJob& job, TDrawing& drawing, const DrawingData& data,
                        ElementCounter& counter) {
  QtSurface surface(job.painter(), job.metrics(), TextSmoothing::Smoothed);
  surface.setAbortCheck(keepPrinting);
  setPrinterMapping(surface);
  return drawing.printSheet(surface, Dimensions::Drawn, &counter, data);
}

}  // namespace

// Owned by the main window through its unique_ptr, so no Qt parent.
PrintCommands::PrintCommands(QWidget* mainWindow) : mainWindow_(mainWindow) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::printDrawing(TDrawing& drawing, const DrawingData& data,
                                 const std::string& drawingFileTitle) {
  printJob(data.sheetSize, drawingFileTitle, [&](PrintJob& job, ElementCounter& counter) {
    return printOnJob(job, drawing, data, counter) != 0;
  });
}

void PrintCommands::printMarkedSheet(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                                     const CheckResult& result, const CheckLegendText& legend,
                                     const std::string& title) {
  printJob(data.sheetSize, title, [&](PrintJob& job, ElementCounter&) {
    return paintMarkedSheet(
        job.painter(), job.metrics(), pupil, data, key, result, legend,
        [&job] { return job.newPage(); }, keepPrinting);
  });
}

void PrintCommands::printJob(SheetSize sheetSize, const std::string& jobTitle,
                             const std::function<bool(PrintJob&, ElementCounter&)>& paint) {
  TPrinter& printer = this->printer();
  const QString title = QString::fromStdString(jobTitle);
  printer.error = PrintResult::None;
  if (printer.status() != TPrinter::ready) {
    printer.error = PrintResult::General;
    printer.reportError(title);
    return;
  }
  std::unique_ptr<PrintJob> job = PrintJob::open(printer, sheetSize, title, mainWindow_);
  if (!job) return;
  auto abortDialog = std::make_unique<TPrintAbortDialog>(mainWindow_, "PRTABORTDLG", title,
                                                         printer.device(), printer.port());
  abortDialog->show();
  if (mainWindow_ != nullptr) mainWindow_->setEnabled(false);

  printer.error = job->startDocument();
  if (printer.error == PrintResult::Done && paint(*job, *abortDialog))
    printer.error = job->finish();

  if (mainWindow_ != nullptr) mainWindow_->setEnabled(true);
  abortDialog.reset();
  job.reset();  // a job that was not finished is dropped here
  if (isFailure(printer.error)) printer.reportError(title);
  userAbort = 0;
}

void PrintCommands::choosePrinter() { printer().setup(mainWindow_); }

// The print server is asked for the default printer only when printing is first wanted, so
// the window opens without waiting for it.
TPrinter& PrintCommands::printer() {
  if (!printer_) printer_ = std::make_unique<TPrinter>();
  return *printer_;
}
