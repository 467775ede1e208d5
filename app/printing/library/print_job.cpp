// A print job painted into memory and handed on, through the checked file writer, when the
// page is complete.
#include "app/printing/library/print_job.h"

#include <QFile>
#include <cerrno>
#include <string_view>

#include "app/printing/library/printer.h"
#include "platform/file_writer.h"

namespace {

// The print error report knows a full disk and a lack of memory by name.
PrintResult printErrorFor(const std::error_code& failed) {
  // std::errc has no name for an exceeded disk quota, so EDQUOT is compared by its raw value; it
  // counts as a full disk.
  if (failed == std::errc::no_space_on_device || failed.value() == EDQUOT) return PrintResult::Disk;
  if (failed == std::errc::not_enough_memory) return PrintResult::Memory;
  return PrintResult::General;
}

std::error_code writeFile(const QString& path, const QByteArray& bytes) {
  // The size is passed along because PDF bytes can contain zeros, where a plain C string would
  // end.
  return writeFileAtomically(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace

std::unique_ptr<PrintJob> PrintJob::open(const TPrinter& printer, SheetSize sheetSize,
                                         const QString& documentTitle, const QString& pdfFile) {
  std::unique_ptr<QPrinter> device = printer.makeDevice();
  if (!device) return nullptr;
  // The file printer leaves queue empty and a print queue leaves target empty; finish() chooses
  // the destination by queue_.isEmpty() alone.
  const QString target = printer.isFilePrinter() ? pdfFile : QString();
  const QString queue = printer.isFilePrinter() ? QString() : printer.device();
  return std::unique_ptr<PrintJob>(
      new PrintJob(std::move(device), sheetSize, queue, target, documentTitle));
}

PrintJob::PrintJob(std::unique_ptr<QPrinter> device, SheetSize sheetSize, QString queue,
                   QString target, const QString& title)
    : sheet_(std::move(device), sheetSize, title),
      queue_(std::move(queue)),
      target_(std::move(target)) {}

// Also runs after finish() has dropped the sheet, so a repeated sheet_.abandon() has to stay
// harmless.
PrintJob::~PrintJob() { abandon(); }

PrintResult PrintJob::startDocument() {
  if (!sheet_.device().isValid()) return PrintResult::General;
  // A queue removed since it was chosen shows up here as a different printer name; the file
  // printer has no queue to compare.
  if (!queue_.isEmpty() && sheet_.device().printerName() != queue_) return PrintResult::General;
  return sheet_.begin() ? PrintResult::Done : PrintResult::General;
}

PrintResult PrintJob::finish() {
  // Painting has to end before page() is read, or the bytes could be incomplete.
  if (!sheet_.end()) return PrintResult::General;
  const std::error_code failed =
      queue_.isEmpty() ? writeFile(target_, sheet_.page()) : sheet_.submitToQueue(queue_);
  sheet_.abandon();
  return failed ? printErrorFor(failed) : PrintResult::Done;
}

void PrintJob::abandon() { sheet_.abandon(); }
