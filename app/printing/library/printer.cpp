// TPrinter over Qt's printer classes: queues and their drivers come from the print server
// through QPrinterInfo; the port of a queue is its device URI, read with libcups.
#include "app/printing/library/printer.h"

#include <cups/cups.h>

#include <QPrinterInfo>
#include <algorithm>
#include <map>

#include "app/printing/library/printer_setup_dialog.h"
#include "printing/sheet_page.h"

namespace {

// The device URI of every queue by name. A queue without one (a remote queue the server
// only points to) gets its printer URI, or "CUPS:" when the server gives neither.
std::map<QString, QString> queuePorts() {
  std::map<QString, QString> ports;
  cups_dest_t* dests = nullptr;
  const int count = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
  for (int i = 0; i < count; ++i) {
    const cups_dest_t& dest = dests[i];
    QString name = QString::fromUtf8(dest.name);
    if (dest.instance != nullptr) name += QLatin1Char('/') + QString::fromUtf8(dest.instance);
    const char* uri = cupsGetOption("device-uri", dest.num_options, dest.options);
    if (uri == nullptr)
      uri = cupsGetOption("printer-uri-supported", dest.num_options, dest.options);
    ports[name] = uri != nullptr ? QString::fromUtf8(uri) : QStringLiteral("CUPS:");
  }
  cupsFreeDests(count, dests);
  return ports;
}

PrinterEntry queueEntry(const QPrinterInfo& info, const std::map<QString, QString>& ports) {
  const auto port = ports.find(info.printerName());
  return {info.printerName(), info.makeAndModel(),
          port != ports.end() ? port->second : QStringLiteral("CUPS:")};
}

// What a freshly set printer starts with: its own defaults, on the whole area it can print.
PrinterSettings defaultSettings(QPrinter& device) {
  PrinterSettings settings;
  settings.layout = printableArea(device);
  settings.colorMode = device.colorMode();
  settings.duplex = device.duplex();
  settings.copies = device.copyCount();
  return settings;
}

std::unique_ptr<QPrinter> fileDeviceWithoutSettings() {
  auto device = std::make_unique<QPrinter>(QPrinter::HighResolution);
  device->setOutputFormat(QPrinter::PdfFormat);
  device->setResolution(600);
  device->setPageSize(QPageSize(QPageSize::A4));
  device->setPageMargins(QMarginsF(0, 0, 0, 0));
  return device;
}

}  // namespace

// Without a default destination (no print server, no queue, or none chosen as default)
// the file printer is set, so printing works out of the box by writing a PDF.
TPrinter::TPrinter() {
  const PrinterEntry destination = defaultPrinter();
  setPrinter(destination.isEmpty() ? filePrinter() : destination);
}

TPrinter::~TPrinter() = default;

bool TPrinter::isFilePrinter() const { return current_ == filePrinter(); }

void TPrinter::setPrinter(const PrinterEntry& entry) {
  if (entry == current_) return;
  current_ = entry;
  settings_ = {};
  if (entry.isEmpty()) {
    status_ = noPrinter;
    return;
  }
  if (isFilePrinter()) {
    status_ = ready;
    settings_ = defaultSettings(*fileDeviceWithoutSettings());
    return;
  }
  if (QPrinterInfo::printerInfo(entry.device).isNull()) {
    status_ = driverUnusable;
    return;
  }
  QPrinter device(QPrinter::HighResolution);
  device.setPrinterName(entry.device);
  // Qt keeps the previous queue when it cannot use the named one.
  if (device.printerName() != entry.device || !device.isValid()) {
    status_ = driverUnusable;
    return;
  }
  status_ = ready;
  settings_ = defaultSettings(device);
}

std::unique_ptr<QPrinter> TPrinter::makeDevice() const {
  if (status_ != ready) return nullptr;
  std::unique_ptr<QPrinter> device;
  if (isFilePrinter()) {
    device = fileDeviceWithoutSettings();
  } else {
    device = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // A queue gone since it was set shows when the job starts.
    device->setPrinterName(current_.device);
  }
  device->setPageLayout(settings_.layout);
  device->setColorMode(settings_.colorMode);
  device->setDuplex(settings_.duplex);
  device->setCopyCount(settings_.copies);
  return device;
}

void TPrinter::takeSettings(const QPrinter& device) {
  settings_.layout = device.pageLayout();
  settings_.colorMode = device.colorMode();
  settings_.duplex = device.duplex();
  settings_.copies = device.copyCount();
}

void TPrinter::restore(const Snapshot& snapshot) {
  current_ = snapshot.entry;
  status_ = snapshot.status;
  settings_ = snapshot.settings;
}

void TPrinter::setup(QWidget* parent) {
  PrinterSetupDialog dialog(parent, "PrinterSetup", *this);
  dialog.exec();
}

std::vector<PrinterEntry> TPrinter::installedPrinters() {
  const std::map<QString, QString> ports = queuePorts();
  std::vector<PrinterEntry> entries;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters())
    entries.push_back(queueEntry(info, ports));
  entries.push_back(filePrinter());
  std::sort(entries.begin(), entries.end(), [](const PrinterEntry& a, const PrinterEntry& b) {
    return QString::compare(a.label(), b.label(), Qt::CaseInsensitive) < 0;
  });
  return entries;
}

PrinterEntry TPrinter::defaultPrinter() {
  const QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return {};
  return queueEntry(info, queuePorts());
}
