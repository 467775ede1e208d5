// A printed sheet painted into memory and handed to a queue through a complete spool file.
#include "printing/sheet_print_job.h"

#include <cups/cups.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <string>
#include <utility>
#include <vector>

#include "platform/file_writer.h"
#include "printing/sheet_page.h"

namespace {

std::error_code writeFile(const QString& path, const QByteArray& bytes) {
  return writeFileAtomically(QFile::encodeName(path).toStdString(),
                             std::string_view(bytes.constData(), std::size_t(bytes.size())));
}

}  // namespace

SheetPrintJob::SheetPrintJob(std::unique_ptr<QPrinter> device, SheetSize sheetSize, QString title)
    : device_(std::move(device)),
      title_(std::move(title)),
      layoutHeight_(placeSheet(*device_, sheetSize)) {
  device_->setDocName(title_);
}

SheetPrintJob::~SheetPrintJob() { abandon(); }

bool SheetPrintJob::begin() {
  page_.clear();
  pageBuffer_.setBuffer(&page_);
  if (!pageBuffer_.open(QIODevice::WriteOnly)) return false;
  pageWriter_ = std::make_unique<QPdfWriter>(&pageBuffer_);
  pageWriter_->setResolution(device_->resolution());
  pageWriter_->setPageLayout(device_->pageLayout());
  pageWriter_->setTitle(device_->docName());
  pageWriter_->setCreator(device_->creator());
  return painter_.begin(pageWriter_.get());
}

DeviceMetrics SheetPrintJob::metrics() const {
  DeviceMetrics m;
  m.logPixelsX = device_->logicalDpiX();
  m.logPixelsY = device_->logicalDpiY();
  m.horzRes = device_->width();
  m.vertRes = layoutHeight_;
  return m;
}

bool SheetPrintJob::newPage() { return painter_.isActive() && pageWriter_->newPage(); }

bool SheetPrintJob::end() {
  if (!painter_.isActive() || !painter_.end()) return false;
  pageBuffer_.close();
  return true;
}

void SheetPrintJob::abandon() {
  if (painter_.isActive()) painter_.end();  // into memory only, which is dropped
  pageBuffer_.close();
  page_.clear();
}

// The queue gets a spool file in a private folder, and only once all of it is written.
std::error_code SheetPrintJob::submitToQueue(const QString& queue) const {
  QTemporaryDir spoolDir;
  if (!spoolDir.isValid())
    return std::error_code(errno != 0 ? errno : EIO, std::generic_category());
  // Not ".pdf": the server would take that name for the document's format.
  const QString spoolFile = spoolDir.filePath(QStringLiteral("page.job"));
  if (const std::error_code failed = writeFile(spoolFile, page_)) return failed;
  if (!sendSpoolFile(queue, spoolFile)) return std::make_error_code(std::errc::io_error);
  return {};
}

bool SheetPrintJob::sendSpoolFile(const QString& queue, const QString& spoolFile) const {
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
  if (device_->copyCount() > 1)
    options.emplace_back("copies", std::to_string(device_->copyCount()));

  cups_option_t* cupsOptions = nullptr;
  int count = 0;
  for (const auto& [name, value] : options)
    count = cupsAddOption(name.c_str(), value.c_str(), count, &cupsOptions);
  // An instance ("queue/instance") prints on its queue.
  const QByteArray queueName = queue.section(QLatin1Char('/'), 0, 0).toUtf8();
  const int job = cupsPrintFile(queueName.constData(), QFile::encodeName(spoolFile).constData(),
                                title_.toUtf8().constData(), count, cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  return job > 0;
}

std::unique_ptr<QPrinter> queueDevice(const QString& queue) {
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setPrinterName(queue);
  // Qt keeps the previous queue when it cannot use the named one.
  if (device->printerName() != queue || !device->isValid()) return nullptr;
  device->setPageLayout(printableArea(*device));
  return device;
}
