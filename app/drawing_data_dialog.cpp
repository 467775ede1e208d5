// The drawing data dialog: its controls, the transfer to and from the drawing data, and the
// date check when the date field loses the focus.
#include "app/drawing_data_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <string>

#include "app/cp1250_validator.h"
#include "app/file_commands.h"
#include "app/message_box.h"
#include "app/slovenian_texts.h"
#include "document/date.h"
#include "document/drawing_data.h"
#include "platform/cp1250.h"
#include "shapes/drawing_scale.h"
#include "shapes/units.h"

namespace {

// Fills the dialog's controls from the drawing data and the scale, both held by reference, and
// writes them back by two routes. The texts, sheet size and scale go back together in transferGet,
// which done runs for OK. The date goes back by itself in checkDate, started by the event filter
// when its field loses the focus, or by done when the field still has it. The flags dateEdited_,
// checkingDate_ and closing_ keep these two ways of checking the date from overlapping. The free
// helpers build the edits and turn their text into code-page 1250 fields.
QLineEdit* makeEdit(QWidget* parent, const char* name, int maxLength) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QString::fromLatin1(name));
  edit->setValidator(new Cp1250Validator(edit));
  if (maxLength > 0) edit->setMaxLength(maxLength);
  return edit;
}

// Reads an edit into a fixed-width byte field: at most width - 1 characters, trailing
// white space removed.
template <std::size_t N>
void readField(const QLineEdit* edit, char (&field)[N]) {
  // The cut to N - 1 leaves a byte for the closing zero: a field of 25 takes 24 characters. In
  // code page 1250 a character is one byte, so the cut by characters bounds the bytes as well.
  const std::string bytes = toCp1250(edit->text().left(int(N) - 1));
  copyBounded(field, bytes.c_str(), int(N) - 1);
  trimTrailingSpace(field);
}

}  // namespace

// Keeps references to data and scale, so both must outlive the dialog. The controls are created
// first because transferSet writes through their pointers.
TDrawingDataDialog::TDrawingDataDialog(QWidget* parent, DrawingData& data, DrawingScale& scale)
    : QDialog(parent), data_(data), scale_(scale) {
  setWindowTitle(tr("Podatki o risbi"));
  createControls();
  transferSet();
}

void TDrawingDataDialog::createControls() {
  titleEdit_ = makeEdit(this, "title", 24);
  drawnByEdit_ = makeEdit(this, "drawnBy", 18);
  dateEdit_ = makeEdit(this, "date", 0);
  schoolEdit_ = makeEdit(this, "school", 24);
  dateEdit_->installEventFilter(this);
  // textEdited, unlike textChanged, is not sent for setText, so neither transferSet nor the
  // rewriting in checkDate marks the date as typed.
  connect(dateEdit_, &QLineEdit::textEdited, this, [this] { dateEdited_ = true; });

  auto* fields = new QGroupBox(this);
  auto* grid = new QGridLayout(fields);
  const std::pair<const char*, QLineEdit*> rows[] = {{QT_TR_NOOP("Naziv risbe:"), titleEdit_},
                                                     {QT_TR_NOOP("Risal:"), drawnByEdit_},
                                                     {QT_TR_NOOP("Datum:"), dateEdit_},
                                                     {QT_TR_NOOP("Osnovna šola:"), schoolEdit_}};
  for (int row = 0; row < 4; ++row) {
    auto* label = new QLabel(tr(rows[row].first), fields);
    label->setBuddy(rows[row].second);
    grid->addWidget(label, row, 0, Qt::AlignRight);
    grid->addWidget(rows[row].second, row, 1);
  }
  // Wide enough for the longest texts the fields hold.
  const QFontMetrics metrics(titleEdit_->font());
  const int textWidth = metrics.horizontalAdvance(QString(24, u'a')) + 16;
  for (QLineEdit* edit : {titleEdit_, drawnByEdit_, schoolEdit_}) edit->setMinimumWidth(textWidth);
  dateEdit_->setFixedWidth(metrics.horizontalAdvance(QStringLiteral("00.00.00000")) + 16);

  auto* format = new QGroupBox(tr("Format"), this);
  a4Button_ = new QRadioButton(QStringLiteral("A4"), format);
  a5Button_ = new QRadioButton(QStringLiteral("A5"), format);
  a4Button_->setObjectName(QStringLiteral("a4"));
  a5Button_->setObjectName(QStringLiteral("a5"));
  auto* formatLayout = new QVBoxLayout(format);
  formatLayout->addWidget(a4Button_);
  formatLayout->addWidget(a5Button_);
  formatLayout->addStretch();

  scaleBox_ = new QComboBox(this);
  scaleBox_->setObjectName(QStringLiteral("scale"));
  // The entries follow the order of standardScales, since transferSet and transferGet use the
  // box's index as an index into that table.
  for (const DrawingScale& scale : standardScales)
    scaleBox_->addItem(QString::fromStdString(scale.text()));
  auto* scaleLabel = new QLabel(tr("&Merilo"), this);
  scaleLabel->setBuddy(scaleBox_);
  auto* side = new QVBoxLayout;
  side->addWidget(format);
  side->addWidget(scaleLabel);
  side->addWidget(scaleBox_);
  side->addStretch();

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  setButtonTexts(*buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* top = new QHBoxLayout;
  top->addWidget(fields, 1);
  top->addLayout(side);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(buttons);
}

void TDrawingDataDialog::transferSet() {
  dateEdit_->setText(QString::fromStdString(formatDate(data_.drawingDate)));
  titleEdit_->setText(fieldText(data_.drawingTitle, sizeof data_.drawingTitle));
  drawnByEdit_->setText(fieldText(data_.drawnBy, sizeof data_.drawnBy));
  schoolEdit_->setText(fieldText(data_.schoolName, sizeof data_.schoolName));
  a4Button_->setChecked(data_.sheetSize == SheetSize::A4);
  a5Button_->setChecked(data_.sheetSize == SheetSize::A5);
  for (int k = 0; k < standardScaleCount; ++k)
    if (standardScales[k] == scale_) scaleBox_->setCurrentIndex(k);
}

void TDrawingDataDialog::transferGet() {
  readField(titleEdit_, data_.drawingTitle);
  readField(drawnByEdit_, data_.drawnBy);
  readField(schoolEdit_, data_.schoolName);
  data_.sheetSize = a5Button_->isChecked() ? SheetSize::A5 : SheetSize::A4;
  const int chosen = scaleBox_->currentIndex();
  if (chosen >= 0 && chosen < standardScaleCount) scale_ = standardScales[chosen];
}

// Takes the typed date into data_ at once, without waiting for OK. An empty field leaves the
// stored date alone; a valid date replaces it; a wrong one gives a message, returns the focus to
// the field and stores a default DateRecord.
void TDrawingDataDialog::checkDate() {
  // The message box below takes the focus, and a FocusOut arriving meanwhile must not open a
  // second one.
  if (checkingDate_) return;
  checkingDate_ = true;
  dateEdited_ = false;
  char buffer[19];
  readField(dateEdit_, buffer);
  if (buffer[0] != '\0') {
    std::string text(buffer);
    if (parseDate(text, data_.drawingDate)) {
      dateEdit_->setText(fromCp1250(text));
    } else {
      showMessage(this, QMessageBox::Critical, tr("Napačen datum !"), tr("Opozorilo"));
      dateEdit_->setFocus(Qt::OtherFocusReason);
      data_.drawingDate = DateRecord{};
    }
  }
  checkingDate_ = false;
}

bool TDrawingDataDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == dateEdit_ && event->type() == QEvent::FocusOut && !closing_) {
    // A context menu of the field takes the focus only for a moment.
    if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) checkDate();
  }
  return QDialog::eventFilter(watched, event);
}

// accept and reject both end here, so the date is settled and the controls are fetched in one
// place. closing_ is set first, so that focus lost to a message or to the closing window starts no
// further check through the filter.
void TDrawingDataDialog::done(int result) {
  closing_ = true;
  // Closing with the focus in a freshly typed date leaves the field: check it as leaving does.
  if (dateEdited_ && dateEdit_->hasFocus()) checkDate();
  if (result == QDialog::Accepted) transferGet();
  QDialog::done(result);
}
