// A print job painted into memory and handed on, through the checked file writer, when the
// page is complete.
#include "app/printing/print_job.h"

#include <cups/cups.h>

#include <QFileInfo>
#include <cerrno>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "app/file_chooser.h"
#include "app/printing/print_error_report.h"
#include "app/printing/printer.h"
#include "platform/file_writer.h"

namespace {

// Only the last extension is replaced, so "vrt.2.abc" suggests "vrt.2.pdf"; without a title no
// name is suggested. An empty result counts as cancelled in open.
QString askForPdfFile(const QString& documentTitle, QWidget* owner) {
  FileRequest request;
  request.title = QStringLiteral("Tiskanje v datoteko");
  request.filter = QStringLiteral("PDF (*.pdf)");
  request.defaultSuffix = QStringLiteral("pdf");
  const QString base = QFileInfo(documentTitle).completeBaseName();
  if (!base.isEmpty()) request.initialName = base + QStringLiteral(".pdf");
  return fileChooser().chooseSave(owner, request);
}

// The print error report knows a full disk and a lack of memory by name.
int printErrorFor(const std::error_code& failed) {
  if (failed == std::errc::no_space_on_device || failed.value() == EDQUOT) return printErrorDisk;
  if (failed == std::errc::not_enough_memory) return printErrorMemory;
  return printErrorGeneral;
}

std::error_code writeFile(const QString& path, const QByteArray& bytes) {
  return writeFileAtomically(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

// The sheet decides the paper: A4 upright, or A5 across. The A5 sheet is laid out as the
// top half of an A4 page (its frame is half the A4 frame's height), so its layout measures
// the printable height the device would have on A4; A5 paper across holds exactly that half.
// The device's margins stay as its settings give them. Returns the layout height in pixels.
int placeSheet(QPrinter& device, char sheetSize) {
  QPageLayout layout = device.pageLayout();
  layout.setOrientation(QPageLayout::Portrait);
  layout.setPageSize(QPageSize(QPageSize::A4), layout.minimumMargins());
  const int a4Height = layout.paintRectPixels(device.resolution()).height();
  if (sheetSize == '5') {
    layout.setOrientation(QPageLayout::Landscape);
    layout.setPageSize(QPageSize(QPageSize::A5), layout.minimumMargins());
  }
  device.setPageLayout(layout);
  return sheetSize == '5' ? a4Height : device.height();
}

}  // namespace

std::unique_ptr<PrintJob> PrintJob::open(const TPrinter& printer, char sheetSize,
                                         const QString& documentTitle, QWidget* owner) {
  std::unique_ptr<QPrinter> device = printer.makeDevice();
  if (!device) return nullptr;
  QString target;
  if (printer.isFilePrinter()) {
    target = askForPdfFile(documentTitle, owner);
    if (target.isEmpty()) return nullptr;
  }
  const int layoutHeight = placeSheet(*device, sheetSize);
  device->setDocName(documentTitle);
  const QString queue = printer.isFilePrinter() ? QString() : printer.device();
  return std::unique_ptr<PrintJob>(
      new PrintJob(std::move(device), queue, std::move(target), documentTitle, layoutHeight));
}

PrintJob::PrintJob(std::unique_ptr<QPrinter> device, QString queue, QString target, QString title,
                   int layoutHeight)
    : device_(std::move(device)),
      queue_(std::move(queue)),
      target_(std::move(target)),
      title_(std::move(title)),
      layoutHeight_(layoutHeight) {}

PrintJob::~PrintJob() { abandon(); }

bool PrintJob::openPage() {
  page_.clear();
  pageBuffer_.setBuffer(&page_);
  if (!pageBuffer_.open(QIODevice::WriteOnly)) return false;
  pageWriter_ = std::make_unique<QPdfWriter>(&pageBuffer_);
  pageWriter_->setResolution(device_->resolution());
  pageWriter_->setPageLayout(device_->pageLayout());
  pageWriter_->setTitle(device_->docName());
  pageWriter_->setCreator(device_->creator());
  return true;
}

int PrintJob::startDocument() {
  if (!device_->isValid() || !openPage()) return printErrorGeneral;
  if (!queue_.isEmpty() && device_->printerName() != queue_) return printErrorGeneral;
  return painter_.begin(pageWriter_.get()) ? 1 : printErrorGeneral;
}

DeviceMetrics PrintJob::metrics() const {
  DeviceMetrics m;
  m.logPixelsX = device_->logicalDpiX();
  m.logPixelsY = device_->logicalDpiY();
  m.horzRes = device_->width();
  m.vertRes = layoutHeight_;
  return m;
}

int PrintJob::finish() {
  if (!painter_.isActive() || !painter_.end()) return printErrorGeneral;
  pageBuffer_.close();
  const std::error_code failed = queue_.isEmpty() ? writeFile(target_, page_) : submitToQueue();
  page_.clear();
  return failed ? printErrorFor(failed) : 1;
}

void PrintJob::abandon() {
  if (painter_.isActive()) painter_.end();  // into memory only, which is dropped
  pageBuffer_.close();
  page_.clear();
}

// The queue gets a spool file in a private folder, and only once all of it is written.
std::error_code PrintJob::submitToQueue() {
  QTemporaryDir spoolDir;
  if (!spoolDir.isValid()) return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  // Not ".pdf": the server would take that name for the document's format.
  const QString spoolFile = spoolDir.filePath(QStringLiteral("page.job"));
  if (const std::error_code failed = writeFile(spoolFile, page_)) return failed;
  if (!sendSpoolFile(spoolFile)) return std::make_error_code(std::errc::io_error);
  return {};
}

bool PrintJob::sendSpoolFile(const QString& spoolFile) {
  const QPageLayout layout = device_->pageLayout();
  std::vector<std::pair<std::string, std::string>> options = {
      {"media", layout.pageSize().key().toStdString()}};
  switch (device_->duplex()) {
    case QPrinter::DuplexNone: options.emplace_back("sides", "one-sided"); break;
    case QPrinter::DuplexShortSide: options.emplace_back("sides", "two-sided-short-edge"); break;
    case QPrinter::DuplexLongSide:
    case QPrinter::DuplexAuto: options.emplace_back("sides", "two-sided-long-edge"); break;
  }
  // No "landscape": the page of a sheet across is already laid across, the server turns it
  // onto the paper.
  if (device_->copyCount() > 1) options.emplace_back("copies", std::to_string(device_->copyCount()));

  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  for (const auto& [name, value] : options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
  // An instance ("queue/instance") prints on its queue.
  const QByteArray queue = queue_.section(QLatin1Char('/'), 0, 0).toUtf8();
  const int job = cupsPrintFile(queue.constData(), QFile::encodeName(spoolFile).constData(),
                                title_.toUtf8().constData(), count, cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  return job > 0;
}
