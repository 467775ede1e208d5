// TDrawingDataDialog "Podatki o risbi": edits the drawing data of the title block (title,
// drawer, date, school, sheet size) in place.
#pragma once

#include <QDialog>

struct DrawingData;
class QLineEdit;
class QRadioButton;

class TDrawingDataDialog : public QDialog {
  Q_OBJECT
 public:
  // data is the main window's; the texts change only with OK, the date when its field
  // loses the focus.
  TDrawingDataDialog(QWidget* parent, DrawingData& data);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void transferSet();
  void transferGet();
  void checkDate();

  DrawingData& data_;
  QLineEdit* titleEdit_ = nullptr;
  QLineEdit* drawnByEdit_ = nullptr;
  QLineEdit* dateEdit_ = nullptr;
  QLineEdit* schoolEdit_ = nullptr;
  QRadioButton* a4Button_ = nullptr;
  QRadioButton* a5Button_ = nullptr;
  bool dateEdited_ = false;  // typed into since the last check
  bool checkingDate_ = false;
  bool closing_ = false;
};
