// The printers' labels and the file printer's entry.
#include "app/printing/printer_entry.h"

#include <QCoreApplication>

#include "app/printing/printer_strings.h"

namespace {

const QString fileDevice = QStringLiteral("PDF");
const QString fileDriver = QStringLiteral("PDF");
const QString filePort = QStringLiteral("FILE:");

}  // namespace

QString PrinterEntry::label() const {
  // Device and port must both match, so a print queue that happens to be called PDF on another
  // port still gets the ordinary label; the driver is not consulted.
  if (device == fileDevice && port == filePort)
    return QCoreApplication::translate("TPrinter", "PDF v datoteko");
  return device + printerString(32512) + port;
}

PrinterEntry filePrinter() { return {fileDevice, fileDriver, filePort}; }
