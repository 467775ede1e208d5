// A print job painted into a spool file and handed on when the page is complete.
#include "app/printing/print_job.h"

#include <cups/cups.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/file_chooser.h"
#include "app/printing/print_error_report.h"
#include "app/printing/printer.h"

namespace {

QString askForPdfFile(const QString& documentTitle, QWidget* owner) {
  FileRequest request;
  request.title = QStringLiteral("Tiskanje v datoteko");
  request.filter = QStringLiteral("PDF (*.pdf)");
  request.defaultSuffix = QStringLiteral("pdf");
  const QString base = QFileInfo(documentTitle).completeBaseName();
  if (!base.isEmpty()) request.initialName = base + QStringLiteral(".pdf");
  return fileChooser().chooseSave(owner, request);
}

// Read without changing it: umask() would change the mask for every thread for a moment.
mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0) return mode_t(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

// Files the program writes get the permissions the user's umask leaves, not the private
// ones of a temporary file.
void giveUsualPermissions(const QString& path) {
  ::chmod(QFile::encodeName(path).constData(), 0666 & ~currentUmask());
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

// The queue's job goes to a file in a private folder: the native device keeps the queue's
// page metrics but writes there instead of submitting at the end of painting. The file
// printer's PDF is written next to its target and renamed over it when complete.
bool PrintJob::openSpoolFile() {
  if (queue_.isEmpty()) {
    const QFileInfo target(target_);
    spoolDir_ = std::make_unique<QTemporaryDir>(target.absolutePath() + QStringLiteral("/.") +
                                                target.fileName() + QStringLiteral("-XXXXXX"));
  } else {
    spoolDir_ = std::make_unique<QTemporaryDir>();
  }
  if (!spoolDir_->isValid()) return false;
  // Not ".pdf": that name would switch a queue's device to plain PDF output.
  spoolFile_ = spoolDir_->filePath(QStringLiteral("page.job"));
  device_->setOutputFileName(spoolFile_);
  return true;
}

int PrintJob::startDocument() {
  if (!device_->isValid() || !openSpoolFile()) return printErrorGeneral;
  if (!queue_.isEmpty() && device_->printerName() != queue_) return printErrorGeneral;
  return painter_.begin(device_.get()) ? 1 : printErrorGeneral;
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
  const bool handedOn = queue_.isEmpty() ? moveToTarget() : submitToQueue();
  spoolDir_.reset();
  return handedOn ? 1 : printErrorGeneral;
}

void PrintJob::abandon() {
  if (painter_.isActive()) {
    device_->abort();
    painter_.end();  // into the spool file only, which goes with its folder
  }
  spoolDir_.reset();
}

bool PrintJob::submitToQueue() {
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
  const int job = cupsPrintFile(queue.constData(), QFile::encodeName(spoolFile_).constData(),
                                title_.toUtf8().constData(), count, cupsOptions);
  cupsFreeOptions(count, cupsOptions);
  return job > 0;
}

bool PrintJob::moveToTarget() {
  if (QFileInfo(spoolFile_).size() <= 0) return false;
  giveUsualPermissions(spoolFile_);
  std::error_code failed;
  std::filesystem::rename(QFile::encodeName(spoolFile_).constData(),
                          QFile::encodeName(target_).constData(), failed);
  return !failed;
}
