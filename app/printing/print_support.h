// What the desktop program asks of its printing library, which holds everything that needs
// Qt's printing support and libcups and is loaded only at the first print or printer choice:
// the chosen printer and its jobs, as plain virtual functions, made by one C entry point.
#pragma once

#include <QString>
#include <memory>
#include <vector>

#include "app/printing/print_result.h"
#include "app/printing/printer_entry.h"
#include "document/drawing_data.h"
#include "platform/qt_surface.h"

class QPainter;
class QWidget;

// One print job on the chosen printer. The page is painted into memory and handed on (to
// the print queue through a complete spool file, or to the chosen PDF file) only when it is
// complete and written; a job destroyed before finish leaves nothing behind.
class PrinterJob {
 public:
  virtual ~PrinterJob() = default;
  // Starts the document; Done, or General when the device cannot be opened.
  virtual PrintResult startDocument() = 0;
  // Valid between startDocument and finish.
  virtual QPainter& painter() = 0;
  virtual DeviceMetrics metrics() const = 0;
  // A further page of the job, of the same size.
  virtual bool newPage() = 0;
  // Ends the page and the document and hands the job on; Done, or the print error for what
  // failed (Disk on a full disk).
  virtual PrintResult finish() = 0;
};

// The chosen printer: a queue of the print server or the file printer, with its device
// settings. Made with the print server's default destination, or the file printer when
// there is none.
class PrintSupport {
 public:
  virtual ~PrintSupport() = default;
  virtual const PrinterEntry& current() const = 0;
  // printerReady, printerDriverUnusable or noPrinterSet.
  virtual int status() const = 0;
  // Does nothing when the entry equals the current printer; otherwise takes the printer's
  // driver and its default settings. An empty entry sets no printer.
  virtual void setPrinter(const PrinterEntry& entry) = 0;
  // Every queue of the print server once per port, and the file printer, sorted by label.
  virtual std::vector<PrinterEntry> installedPrinters() const = 0;
  // The print server's default destination; empty when there is none.
  virtual PrinterEntry defaultPrinter() const = 0;
  // Runs the printer choice "PrinterSetup" modally over parent.
  virtual void choosePrinter(QWidget* parent) = 0;
  // A job for the printer with its settings on an A4 page upright or an A5 page across;
  // pdfFile is where the file printer writes. Null when the printer is not ready.
  virtual std::unique_ptr<PrinterJob> openJob(SheetSize sheetSize, const QString& title,
                                              const QString& pdfFile) = 0;
};

// The library's entry point: a new PrintSupport for the program built with the same
// interface version, null for any other (a library left from another version).
inline constexpr int printSupportVersion = 1;
inline constexpr char printSupportEntryPoint[] = "zelbanjeMakePrintSupport";
using MakePrintSupport = PrintSupport* (*)(int version);
