// A printer as the choice dialog lists it ("device on port"), the PDF file printer and the
// status values of a chosen printer; shared by the desktop program and its printing library.
#pragma once

#include <QString>

struct PrinterEntry {
  QString device;
  QString driver;
  QString port;

  QString label() const;
  bool isEmpty() const { return device.isEmpty(); }
  friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

// "PDF v datoteko": asks for a file name and writes a PDF.
PrinterEntry filePrinter();

// Status values of the chosen printer.
inline constexpr int printerReady = 0;
inline constexpr int printerDriverUnusable = -1;
inline constexpr int noPrinterSet = -2;
