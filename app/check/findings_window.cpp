// The window "Ugotovitve": the key's name, the counts, the numbered findings as the report
// words them, and what becomes of them once the drawing changes.
#include "app/check/findings_window.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/check/comparison.h"
#include "document/check/report.h"

// Shows a numbered list of findings and reports the user's choice by signal, leaving the
// highlighting and printing to whoever is connected. Either showFindings or showLines fills the
// list and makes it current again; markOutdated then freezes it until the next filling. Each row
// stores the number of its finding, which chooseRow sends on, so rows and numbers need not agree.
// Refilling and clearing block the list's signals, so that only a real choice is announced.
QString checkCountsText(const CheckResult& result) {
  return QString::fromStdString(checkCountsLine(result));
}

CheckFindingsWindow::CheckFindingsWindow(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Ugotovitve"));
  // Non-modal, so the user can go on working in the main window with the findings in view.
  setModal(false);
  keyLabel_ = new QLabel(this);
  countsLabel_ = new QLabel(this);
  countsLabel_->setWordWrap(true);
  statusLabel_ = new QLabel(this);
  statusLabel_->setWordWrap(true);
  list_ = new QListWidget(this);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  keyProblemsLabel_ = new QLabel(this);
  keyProblemsLabel_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  buttons->button(QDialogButtonBox::Close)->setText(tr("&Zapri"));
  // ActionRole buttons neither accept nor reject the dialog, so it stays open while the sheet is
  // printed or saved.
  printButton_ = buttons->addButton(tr("&Natisni …"), QDialogButtonBox::ActionRole);
  savePdfButton_ = buttons->addButton(tr("Shrani &PDF …"), QDialogButtonBox::ActionRole);
  connect(printButton_, &QPushButton::clicked, this, &CheckFindingsWindow::printRequested);
  connect(savePdfButton_, &QPushButton::clicked, this, &CheckFindingsWindow::savePdfRequested);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
  // Follows the current row rather than clicks, so moving through the list with the arrow keys
  // highlights findings too.
  connect(list_, &QListWidget::currentRowChanged, this, &CheckFindingsWindow::chooseRow);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(keyLabel_);
  layout->addWidget(countsLabel_);
  layout->addWidget(keyProblemsLabel_);
  // The stretch of 1 gives the list the spare height when the window grows.
  layout->addWidget(list_, 1);
  layout->addWidget(statusLabel_);
  layout->addWidget(buttons);
  // Whoever creates the window reads this size to place it before it is first shown.
  resize(460, 340);
}

void CheckFindingsWindow::showFindings(const QString& keyName, const CheckResult& result) {
  outdated_ = false;
  // Empty text makes markOutdated use the comparison's own words, even if showLines had set others
  // before.
  outdatedText_.clear();
  keyLabel_->setText(tr("Ključ: %1").arg(keyName));
  countsLabel_->setText(checkCountsText(result));
  QString keyProblems = QString::fromStdString(keyLegibilityLine(result.keyLegibility)).trimmed();
  // The first character is replaced by a capital so the line can stand on its own. Empty text has
  // no first character and must skip this.
  if (!keyProblems.isEmpty()) keyProblems[0] = QLatin1Char('V');
  keyProblemsLabel_->setText(keyProblems);
  // Hidden when there is nothing to say, so that the layout leaves no gap for it.
  keyProblemsLabel_->setVisible(!keyProblems.isEmpty());
  const QSignalBlocker quiet(list_);  // filling the list chooses nothing
  list_->clear();
  for (const CheckFinding& finding : result.findings) {
    auto* line = new QListWidgetItem(QStringLiteral("%1. %2")
                                         .arg(finding.number)
                                         .arg(QString::fromStdString(describeFinding(finding))),
                                     list_);
    // chooseRow reads the number back from here.
    line->setData(Qt::UserRole, finding.number);
  }
  // Undoes what an earlier markOutdated switched off.
  list_->setEnabled(true);
  printButton_->setEnabled(true);
  savePdfButton_->setEnabled(true);
  statusLabel_->setText(result.findings.empty()
                            ? tr("Ni ugotovitev: kotiranje se ujema s ključem.")
                            : tr("Izberite vrstico, da se ugotovitev poudari."));
}

void CheckFindingsWindow::showLines(const QString& heading, const QString& summary,
                                    const std::vector<FindingLine>& lines,
                                    const QString& outdatedText) {
  outdated_ = false;
  outdatedText_ = outdatedText;
  keyLabel_->setText(heading);
  countsLabel_->setText(summary);
  // Without the blocker, clearing a list with a current row would emit findingChosen and disturb
  // the highlight.
  const QSignalBlocker quiet(list_);
  list_->clear();
  for (const FindingLine& line : lines) {
    auto* item = new QListWidgetItem(line.text, list_);
    item->setData(Qt::UserRole, line.number);
  }
  list_->setEnabled(true);
  // With no lines there is nothing to choose, so the status stays blank and the summary speaks for
  // itself.
  statusLabel_->setText(lines.empty() ? QString()
                                      : tr("Izberite vrstico, da se ugotovitev poudari."));
}

void CheckFindingsWindow::markOutdated() {
  // Set before the selection is touched, as chooseRow ignores every row from here until the list
  // is filled again.
  outdated_ = true;
  {
    const QSignalBlocker quiet(list_);
    list_->setCurrentRow(-1);
    list_->clearSelection();
  }
  list_->setEnabled(false);
  // The marked sheet would show findings that no longer apply.
  printButton_->setEnabled(false);
  savePdfButton_->setEnabled(false);
  statusLabel_->setText(!outdatedText_.isEmpty()
                            ? outdatedText_
                            : tr("Risba se je spremenila: ugotovitve ne veljajo več. Za nove "
                                 "ugotovitve jo znova primerjajte s ključem."));
}

QString CheckFindingsWindow::statusText() const { return statusLabel_->text(); }

QString CheckFindingsWindow::keyProblemsText() const { return keyProblemsLabel_->text(); }

void CheckFindingsWindow::chooseRow(int row) {
  if (outdated_) return;
  // Row -1 means that no row is current; it is sent as 0, the number that highlights nothing. A
  // heading line stores 0 and ends the same way.
  QListWidgetItem* item = row >= 0 ? list_->item(row) : nullptr;
  Q_EMIT findingChosen(item ? item->data(Qt::UserRole).toInt() : 0);
}
