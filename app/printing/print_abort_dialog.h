// TPrintAbortDialog "PRTABORTDLG": the modeless dialog shown while the sheet prints, naming
// the document, the printer and its port, counting the printed elements and offering a
// cancel button.
#pragma once

#include <QDialog>
#include <QString>

#include "document/element_counter.h"

class QLabel;
class QPushButton;

// Set to 1 by the abort dialog's cancel button, read between the printed elements; cleared
// at the end of every print command that got a printer surface.
extern int userAbort;

class TPrintAbortDialog : public QDialog, public ElementCounter {
  Q_OBJECT
 public:
  // Texts longer than the dialog's fields (title 31, device 63, port 31 characters) are cut.
  // parent only places the dialog: it stays usable while the parent is disabled.
  TPrintAbortDialog(QWidget* parent, const char* resourceName, const QString& documentTitle,
                    const QString& device, const QString& port);

  // Writes n as an unsigned decimal number into control 203.
  void setElementNumber(std::uint16_t n) override;

  QPushButton* cancelButton() const { return cancel_; }
  QLabel* control(int id) const;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

 private:
  void setUp();
  void command();

  QWidget* placeOver_;
  QString documentTitle_;
  QString device_;
  QString port_;
  QPushButton* cancel_ = nullptr;
};
