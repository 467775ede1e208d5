// TPrinter: the chosen printer, a queue of the print server or the PDF file printer, with
// its status, the result of the last job and the device settings its dialog changes.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "app/printing/print_error_report.h"

class QWidget;

// A printer as the choice dialog lists it: "device on port".
struct PrinterEntry {
  QString device;
  QString driver;
  QString port;

  QString label() const;
  bool isEmpty() const { return device.isEmpty(); }
  friend bool operator==(const PrinterEntry&, const PrinterEntry&) = default;
};

// The driver's settings for one printer, held apart from any QPrinter so they can be copied
// and put back.
struct PrinterSettings {
  QPageLayout layout;
  QPrinter::ColorMode colorMode = QPrinter::Color;
  QPrinter::DuplexMode duplex = QPrinter::DuplexNone;
  int copies = 1;
};

class TPrinter {
 public:
  // Status values.
  static constexpr int ready = 0;
  static constexpr int driverUnusable = -1;
  static constexpr int noPrinter = -2;

  // Sets the print server's default destination, or the file printer when there is none.
  TPrinter();
  ~TPrinter();
  TPrinter(const TPrinter&) = delete;
  TPrinter& operator=(const TPrinter&) = delete;

  const QString& device() const { return current_.device; }
  const QString& driver() const { return current_.driver; }
  const QString& port() const { return current_.port; }
  const PrinterEntry& current() const { return current_; }
  int status() const { return status_; }
  bool isFilePrinter() const;

  // The result of the last job step.
  PrintResult error = PrintResult::None;

  // Does nothing when the entry equals the current printer; otherwise takes the printer's
  // driver and its default settings. An empty entry sets no printer.
  void setPrinter(const PrinterEntry& entry);
  void clearPrinter() { setPrinter({}); }

  const PrinterSettings& settings() const { return settings_; }
  // A QPrinter for this printer with the device settings applied; null unless ready.
  std::unique_ptr<QPrinter> makeDevice() const;
  // Takes the settings a dialog confirmed on a device from makeDevice.
  void takeSettings(const QPrinter& device);

  // Everything the choice dialog may change, to put back when it is cancelled.
  struct Snapshot {
    PrinterEntry entry;
    int status = noPrinter;
    PrinterSettings settings;
  };
  Snapshot snapshot() const { return {current_, status_, settings_}; }
  void restore(const Snapshot& snapshot);

  // Runs the printer choice "PrinterSetup" modally.
  void setup(QWidget* parent);
  // Shows the print error report for the current error value.
  void reportError(const QString& documentTitle) const;

  // Every queue of the print server once per port, and the file printer, sorted by label.
  static std::vector<PrinterEntry> installedPrinters();
  // The print server's default destination; empty when there is none.
  static PrinterEntry defaultPrinter();
  // "PDF v datoteko": asks for a file name and writes a PDF.
  static PrinterEntry filePrinter();

 private:
  PrinterEntry current_;
  int status_ = noPrinter;
  PrinterSettings settings_;
};
