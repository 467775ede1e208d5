// One print job on the chosen printer. The page is painted into memory and handed on (to
// the print queue through a complete spool file, or to the chosen PDF file) only when it is
// complete and written, so a cancelled or failed job leaves nothing behind.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "app/printing/print_error_report.h"
#include "document/drawing_data.h"
#include "platform/qt_surface.h"
#include "printing/sheet_print_job.h"

class QWidget;
class TPrinter;

class PrintJob {
 public:
  // The printer drawing surface: a job for the printer's device with its settings on an A4
  // page upright or an A5 page across. Null when the printer is not ready, or when
  // the file printer's save dialog was cancelled.
  static std::unique_ptr<PrintJob> open(const TPrinter& printer, SheetSize sheetSize,
                                        const QString& documentTitle, QWidget* owner);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Starts the document; Done, or General when the device cannot be opened.
  PrintResult startDocument();
  // Valid between startDocument and finish or abandon.
  QPainter& painter() { return sheet_.painter(); }
  DeviceMetrics metrics() const { return sheet_.metrics(); }
  // A further page of the job, of the same size.
  bool newPage() { return sheet_.newPage(); }
  // Ends the page and the document and hands the job on; 1, or the print error for what
  // failed (Disk on a full disk).
  PrintResult finish();
  // Drops the job; nothing reaches the queue or the file.
  void abandon();

  const QPrinter& device() const { return sheet_.device(); }

 private:
  PrintJob(std::unique_ptr<QPrinter> device, SheetSize sheetSize, QString queue, QString target,
           const QString& title);

  SheetPrintJob sheet_;
  QString queue_;   // empty for the file printer
  QString target_;  // the PDF file the file printer writes
};
