// One print job on the chosen printer: the sheet's page painted into memory and handed on
// (to the print queue through a complete spool file, or to the chosen PDF file) only when it
// is complete and written, so a cancelled or failed job leaves nothing behind.
#pragma once

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <memory>

#include "app/printing/print_support.h"
#include "document/drawing_data.h"
#include "platform/qt_surface.h"
#include "printing/sheet_print_job.h"

class TPrinter;

class PrintJob : public PrinterJob {
 public:
  // The printer drawing surface: a job for the printer's device with its settings on an A4
  // page upright or an A5 page across; the file printer writes pdfFile. Null when the
  // printer is not ready.
  static std::unique_ptr<PrintJob> open(const TPrinter& printer, SheetSize sheetSize,
                                        const QString& documentTitle, const QString& pdfFile);
  ~PrintJob() override;
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  PrintResult startDocument() override;
  QPainter& painter() override { return sheet_.painter(); }
  DeviceMetrics metrics() const override { return sheet_.metrics(); }
  bool newPage() override { return sheet_.newPage(); }
  PrintResult finish() override;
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
