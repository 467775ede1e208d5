// zelbanje-export-print: zelbanje-export with the print job of --print, a program of its
// own so that the printing support and the print server's library load only for printing.
#include <cups/cups.h>

#include <QPrinterInfo>
#include <filesystem>
#include <memory>
#include <system_error>

#include "document/drawing.h"
#include "document/words.h"
#include "export/export_main.h"
#include "export/export_render.h"
#include "export/qt/qt_paths.h"
#include "printing/sheet_print_job.h"

namespace {

QString qtPath(const std::string& path) { return QString::fromLocal8Bit(path.c_str()); }

std::string fileName(const std::string& path) {
  return std::filesystem::path(path).filename().string();
}

// The sheet on the queue as the desktop program prints it: on the queue's printable area with
// its default job options. The page is handed to the queue only once it is complete, so a
// sheet that fails to draw never becomes a job.
std::string printToQueue(const Conversion& o, TDrawing& drawing, const DrawingData& data) {
  const QPrinterInfo info =
      o.queue.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(qtPath(o.queue));
  if (info.isNull())
    return o.queue.empty() ? words("Export", "privzetega tiskalnika ni")
                           : fillIn(words("Export", "tiskalne vrste z imenom %1 ni"), {o.queue});
  const std::string queue = info.printerName().toStdString();
  std::unique_ptr<QPrinter> device = queueDevice(info.printerName());
  if (!device)
    return fillIn(words("Export", "tiskanje na %1 ni uspelo: vrste ni mogoče uporabiti"), {queue});
  SheetPrintJob job(std::move(device), data.sheetSize, qtPath(fileName(o.input)));
  if (!job.begin())
    return fillIn(words("Export", "tiskanje na %1 ni uspelo: strani ni bilo mogoče začeti"),
                  {queue});
  const bool drawn = renderSheetOn(job.painter(), job.metrics(), drawing, o, data);
  if (!job.end())
    return fillIn(words("Export", "tiskanje na %1 ni uspelo: strani ni bilo mogoče dokončati"),
                  {queue});
  if (!drawn)
    return fillIn(words("Export", "tiskanje na %1 ni uspelo: lista ni mogoče narisati"), {queue});
  if (const std::error_code failed = job.submitToQueue(info.printerName())) {
    // An input-output error is the server's refusal, which it explains itself.
    const std::string reason =
        failed == std::errc::io_error ? cupsLastErrorString() : failed.message();
    return fillIn(words("Export", "tiskalni posel na %1 ni uspel: %2"), {queue, reason});
  }
  return {};
}

}  // namespace

int main(int argc, char** argv) {
  setQueuePrinter(printToQueue);
  return exportMain(argc, argv, RunEnd::Normally, &installQtPaths());
}
