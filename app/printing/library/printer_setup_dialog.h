// PrinterSetupDialog "PrinterSetup": the printer choice. A drop-down list of every printer
// as "device on port", OK, Cancel and "Nastavi" (the chosen printer's settings dialog).
#pragma once

#include <QDialog>
#include <vector>

#include "app/printing/library/printer.h"

class QComboBox;
class QPushButton;

class PrinterSetupDialog : public QDialog {
  Q_OBJECT
 public:
  PrinterSetupDialog(QWidget* parent, const char* resourceName, TPrinter& printer);

  QComboBox* printerList() const { return list_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }
  QPushButton* setupButton() const { return setup_; }

  void accept() override;
  void reject() override;

 private:
  // Makes the selected entry the printer's printer; false when nothing is selected.
  bool takeSelection();
  void openSettings();

  TPrinter& printer_;
  TPrinter::Snapshot opened_;  // put back by Cancel
  std::vector<PrinterEntry> entries_;
  QComboBox* list_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QPushButton* setup_ = nullptr;
};
