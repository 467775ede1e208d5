// One print job on the chosen printer. The page is painted into memory and handed on (to
// the print queue through a complete spool file, or to the chosen PDF file) only when it is
// complete and written, so a cancelled or failed job leaves nothing behind.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <system_error>

#include "platform/qt_surface.h"

class QWidget;
class TPrinter;

class PrintJob {
 public:
  // The printer drawing surface: a job for the printer's device with its settings on an A4
  // page upright or (sheetSize '5') an A5 page across. Null when the printer is not ready, or when the file
  // printer's save dialog was cancelled.
  static std::unique_ptr<PrintJob> open(const TPrinter& printer, char sheetSize,
                                        const QString& documentTitle, QWidget* owner);
  ~PrintJob();
  PrintJob(const PrintJob&) = delete;
  PrintJob& operator=(const PrintJob&) = delete;

  // Starts the document; 1, or printErrorGeneral when the device cannot be opened.
  int startDocument();
  // Valid between startDocument and finish or abandon.
  QPainter& painter() { return painter_; }
  DeviceMetrics metrics() const;
  // Ends the page and the document and hands the job on; 1, or the print error for what
  // failed (printErrorDisk on a full disk).
  int finish();
  // Drops the job; nothing reaches the queue or the file.
  void abandon();

  const QPrinter& device() const { return *device_; }

 private:
  PrintJob(std::unique_ptr<QPrinter> device, QString queue, QString target, QString title,
           int layoutHeight);
  bool openPage();
  std::error_code submitToQueue();
  bool sendSpoolFile(const QString& spoolFile);

  std::unique_ptr<QPrinter> device_;
  QString queue_;   // empty for the file printer
  QString target_;  // the PDF file the file printer writes
  QString title_;
  int layoutHeight_;  // device pixels the sheet layout takes as the printable height
  // The page is painted as PDF into memory with the device's layout and resolution: Qt's
  // own PDF output does not report a short write, the program's file writer does.
  QByteArray page_;
  QBuffer pageBuffer_;
  std::unique_ptr<QPdfWriter> pageWriter_;
  QPainter painter_;
};
