// CheckFindingsWindow: the non-modal window "Ugotovitve" that lists the findings of a
// comparison with the key, one numbered line each under the counts and the key's own
// problems; choosing a line names the finding to highlight, two buttons ask for the marked
// sheet on the printer or in a PDF file. Once the drawing changes it says the findings no
// longer apply.
#pragma once

#include <QDialog>
#include <QString>
#include <vector>

// A line of findings that are not a comparison's, with the number it highlights (0: none).
struct FindingLine {
  QString text;
  int number = 0;
};

class QLabel;
class QListWidget;
class QPushButton;
struct CheckResult;

class CheckFindingsWindow : public QDialog {
  Q_OBJECT
 public:
  explicit CheckFindingsWindow(QWidget* parent);

  // Lists result's findings (of a drawing of the same drawing as the key named keyName).
  void showFindings(const QString& keyName, const CheckResult& result);
  // Lists lines of another check under heading and summary; outdatedText is what the
  // window says once the drawing changes.
  void showLines(const QString& heading, const QString& summary,
                 const std::vector<FindingLine>& lines, const QString& outdatedText);
  // The drawing changed: the lines stay for reading but can no longer be chosen.
  void markOutdated();
  bool outdated() const { return outdated_; }

  QListWidget* list() const { return list_; }
  QString statusText() const;
  QString keyProblemsText() const;
  QPushButton* printButton() const { return printButton_; }
  QPushButton* savePdfButton() const { return savePdfButton_; }

 Q_SIGNALS:
  // A line was chosen: the number of its finding, or 0 when none is chosen.
  void findingChosen(int number);
  // "Natisni …" and "Shrani PDF …" were pressed.
  void printRequested();
  void savePdfRequested();

 private:
  void chooseRow(int row);

  QLabel* keyLabel_ = nullptr;
  QLabel* countsLabel_ = nullptr;
  QLabel* statusLabel_ = nullptr;
  QLabel* keyProblemsLabel_ = nullptr;
  QPushButton* printButton_ = nullptr;
  QPushButton* savePdfButton_ = nullptr;
  QListWidget* list_ = nullptr;
  bool outdated_ = false;
  QString outdatedText_;  // empty: the comparison's own words
};

// The counts above the lines as the report words them, with the number of the key's
// dimensions before and the score after: "Kote v ključu: 12; prisotne: 9, ...; ocena: 0,75".
QString checkCountsText(const CheckResult& result);
