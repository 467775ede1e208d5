// TDrawingDataDialog "Podatki o risbi": edits the drawing data of the title block (title,
// drawer, date, school, sheet size, scale) in place.
#pragma once

#include <QDialog>

struct DrawingData;
struct DrawingScale;
class QComboBox;
class QLineEdit;
class QRadioButton;

class TDrawingDataDialog : public QDialog {
  Q_OBJECT
 public:
  // data is the main window's and scale the drawing's; the texts and the scale change only
  // with OK, the date when its field loses the focus.
  TDrawingDataDialog(QWidget* parent, DrawingData& data, DrawingScale& scale);

  void done(int result) override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void transferSet();
  void transferGet();
  void checkDate();

  DrawingData& data_;
  DrawingScale& scale_;
  QLineEdit* titleEdit_ = nullptr;
  QLineEdit* drawnByEdit_ = nullptr;
  QLineEdit* dateEdit_ = nullptr;
  QLineEdit* schoolEdit_ = nullptr;
  QRadioButton* a4Button_ = nullptr;
  QRadioButton* a5Button_ = nullptr;
  QComboBox* scaleBox_ = nullptr;
  bool dateEdited_ = false;  // typed into since the last check
  bool checkingDate_ = false;
  bool closing_ = false;
};
