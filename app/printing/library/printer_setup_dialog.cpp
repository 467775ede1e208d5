// The printer choice dialog. The settings dialog of "Nastavi" is Qt's page set-up dialog
// for the chosen printer (paper, orientation, margins and the queue's own options).
#include "app/printing/library/printer_setup_dialog.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

// The snapshot is taken before the user can change anything, so reject() can undo every change
// made through this dialog.
PrinterSetupDialog::PrinterSetupDialog(QWidget* parent, const char* resourceName, TPrinter& printer)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      printer_(printer),
      opened_(printer.snapshot()),
      entries_(TPrinter::installedPrinters()) {
  setObjectName(QString::fromLatin1(resourceName));
  setWindowTitle(tr("Izberi tiskalnik"));
  setFont(QFont(QStringLiteral("Arial"), 10));

  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(tr("&Tiskalnik in izhod"), this);
  list_ = new QComboBox(this);
  list_->setObjectName(QStringLiteral("control100"));
  list_->setEditable(false);
  label->setBuddy(list_);
  int selected = -1;
  for (const PrinterEntry& entry : entries_) {
    // count() is read before the item is added, so it is the row this entry gets: for the third
    // entry it is 2. Rows and entries_ therefore share their indexes, which takeSelection() relies
    // on.
    if (entry == printer.current()) selected = list_->count();
    list_->addItem(entry.label());
  }
  // A combo box selects its first item by itself; setting -1 clears that when the current printer
  // is not in the list.
  list_->setCurrentIndex(selected);
  layout->addWidget(label);
  layout->addWidget(list_);

  auto* buttons = new QHBoxLayout;
  ok_ = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("V redu"), this);
  ok_->setObjectName(QStringLiteral("control1"));
  ok_->setDefault(true);
  setup_ = new QPushButton(tr("Nastavi"), this);
  setup_->setObjectName(QStringLiteral("control101"));
  // Keeps Enter on OK even while this button has the focus.
  setup_->setAutoDefault(false);
  cancel_ =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Prekliči"), this);
  cancel_->setObjectName(QStringLiteral("control2"));
  cancel_->setAutoDefault(false);
  buttons->addWidget(ok_);
  buttons->addWidget(setup_);
  buttons->addWidget(cancel_);
  layout->addLayout(buttons);
  connect(ok_, &QPushButton::clicked, this, &PrinterSetupDialog::accept);
  connect(cancel_, &QPushButton::clicked, this, &PrinterSetupDialog::reject);
  connect(setup_, &QPushButton::clicked, this, &PrinterSetupDialog::openSettings);
}

bool PrinterSetupDialog::takeSelection() {
  const int index = list_->currentIndex();
  if (index < 0 || index >= int(entries_.size())) return false;
  // Setting the printer that is already current changes nothing, so settings confirmed through
  // openSettings() survive a later OK; a different entry starts again from its defaults.
  printer_.setPrinter(entries_[std::size_t(index)]);
  return true;
}

void PrinterSetupDialog::accept() {
  // With nothing selected the dialog still closes and the printer stays as it was.
  takeSelection();
  QDialog::accept();
}

void PrinterSetupDialog::reject() {
  // Escape arrives here too. The printer may already have changed, because openSettings() applies
  // the selection before OK.
  printer_.restore(opened_);
  QDialog::reject();
}

void PrinterSetupDialog::openSettings() {
  if (!takeSelection()) return;
  std::unique_ptr<QPrinter> device = printer_.makeDevice();
  // There is no device unless the selected printer is ready; the selection itself stays applied.
  if (!device) return;
  QPageSetupDialog settings(device.get(), this);
  if (settings.exec() == QDialog::Accepted) printer_.takeSettings(*device);
}
