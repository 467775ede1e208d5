// TPrinter: the chosen printer, a queue of the print server or the PDF file printer, with
// its status and the device settings its dialog changes.
#pragma once

#include <QPageLayout>
#include <QPrinter>
#include <QString>
#include <memory>
#include <vector>

#include "app/printing/printer_entry.h"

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
  static constexpr int ready = printerReady;
  static constexpr int driverUnusable = printerDriverUnusable;
  static constexpr int noPrinter = noPrinterSet;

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

  // Every queue of the print server once per port, and the file printer, sorted by label.
  static std::vector<PrinterEntry> installedPrinters();
  // The print server's default destination; empty when there is none.
  static PrinterEntry defaultPrinter();

 private:
  PrinterEntry current_;
  int status_ = noPrinter;
  PrinterSettings settings_;
};
