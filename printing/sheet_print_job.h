// SheetPrintJob: one printed sheet on a print device, for the desktop program and
// zelbanje-export alike. The page is set up for the sheet, painted as PDF into memory with
// the device's layout and resolution, and handed to a print queue (through a complete spool
// file, with the device's media, sides and copies) only once it is complete.
#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QString>
#include <memory>
#include <system_error>

#include "document/drawing_data.h"
#include "platform/qt_surface.h"

class SheetPrintJob {
 public:
  // Puts the sheet's page on the device, keeping its margins.
  SheetPrintJob(std::unique_ptr<QPrinter> device, SheetSize sheetSize, QString title);
  ~SheetPrintJob();
  SheetPrintJob(const SheetPrintJob&) = delete;
  SheetPrintJob& operator=(const SheetPrintJob&) = delete;

  // Starts the page in memory; false when it cannot be started.
  bool begin();
  // Valid between begin and end or abandon.
  QPainter& painter() { return painter_; }
  DeviceMetrics metrics() const;
  // Starts a further page of the same size; false when it cannot.
  bool newPage();
  // Ends the page; false when it could not be finished. page() then holds the PDF.
  bool end();
  const QByteArray& page() const { return page_; }
  // Hands the finished page to a queue ("queue" or "queue/instance") as the job titled as
  // given at the start.
  std::error_code submitToQueue(const QString& queue) const;
  // Drops the page; nothing reaches a queue.
  void abandon();

  const QPrinter& device() const { return *device_; }

 private:
  bool sendSpoolFile(const QString& queue, const QString& spoolFile) const;

  std::unique_ptr<QPrinter> device_;
  QString title_;
  int layoutHeight_;  // device pixels the sheet layout takes as the printable height
  // Qt's own PDF output does not report a short write; the page goes through the program's
  // file writer instead.
  QByteArray page_;
  QBuffer pageBuffer_;
  std::unique_ptr<QPdfWriter> pageWriter_;
  QPainter painter_;
};

// A device for a print queue with the queue's own default settings, on the whole area it can
// print, as a printer freshly chosen in the desktop program has them; null when the queue
// cannot be used.
std::unique_ptr<QPrinter> queueDevice(const QString& queue);
