// The drawing data dialog with real key and mouse events: the transfer both ways, the
// date check when the date field loses the focus, the code-page filter, and the caption
// after the dialog.
#include "app/drawing_data_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cstring>

#include "app/main_window.h"
#include "app/undo_history.h"
#include "gui_test_support.h"
#include "shapes/drawing_scale.h"

namespace {

// Types text key by key; QTest::keyClicks takes Latin-1 only.
void typeText(QWidget* widget, const QString& text) {
  // Going by code point and not by UTF-16 unit keeps a character beyond U+FFFF in one key event
  // instead of splitting it into two surrogate halves.
  for (const uint codePoint : text.toUcs4()) {
    const QString character = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
    QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, character, Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, character, Qt::NoModifier);
  }
}

// Holds what the dialog is opened on, and the cases read data and scale back after it closes. The
// dialog is declared last, so it is destroyed before the two objects it was given.
struct DialogFixture {
  DrawingData data;
  DrawingScale scale;
  std::unique_ptr<TDrawingDataDialog> dialog;

  // May be called again in the same case: the assignment destroys the former dialog with its
  // fields, and the new one is filled from data and scale as they stand then. Waiting for the
  // active window matters because keyboard focus depends on it.
  void open() {
    dialog = std::make_unique<TDrawingDataDialog>(nullptr, data, scale);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
  }
  QLineEdit* edit(const char* name) const {
    return dialog->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  QRadioButton* radio(const char* name) const {
    return dialog->findChild<QRadioButton*>(QString::fromLatin1(name));
  }
  // Replaces the field's text by typing, then leaves it with Tab.
  void typeInto(const char* name, const QString& text, bool leave = true) const {
    QLineEdit* field = edit(name);
    field->setFocus();
    // Delete empties the field by itself, so the old text goes even when the new text is empty or
    // the filter refuses all of it.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    typeText(field, text);
    // Without the Tab the field keeps the focus, so the check made on leaving has not run when
    // this returns.
    if (leave) QTest::keyClick(field, Qt::Key_Tab);
  }
  void press(QDialogButtonBox::StandardButton which) const {
    QTest::mouseClick(dialog->findChild<QDialogButtonBox*>()->button(which), Qt::LeftButton);
  }
};

}  // namespace

// Qt Test runs init() before each case, and again before each row of a case with a _data slot, so
// no row depends on what an earlier one left.
class DrawingDataDialogTest : public QObject {
  Q_OBJECT
 private Q_SLOTS:
  void init() { resetProgramState(); }

  void showsTheDrawingData();
  void okStoresTrimmedTextsAndSheetSize();
  void scaleIsChosenFromTheStandardOnesWithOk();
  void acceptedDateStaysAfterCancel();
  void refusedDateIsZeroedWithAMessage();
  void emptyDateKeepsTheStoredOne();
  void dateTypedThenEnterIsChecked();
  void fieldsHoldOnlyCodePage1250_data();
  void fieldsHoldOnlyCodePage1250();
  void captionIsTheTitleWhateverClosedIt_data();
  void captionIsTheTitleWhateverClosedIt();
};

void DrawingDataDialogTest::showsTheDrawingData() {
  DialogFixture f;
  // The texts are stored in code page 1250, where E8 is č. The literal is split because a hex
  // escape takes in all hex digits after it, and the following "a" would become part of the
  // number.
  std::strcpy(f.data.drawingTitle,
              "Plo\xe8"
              "a");
  std::strcpy(f.data.drawnBy,
              "Ana \x8a"
              "ega");  // Š
  std::strcpy(f.data.schoolName, "O\x8a Trnovo");
  // The fields run year, day, month: {1995, 5, 3} is shown as 5.3.1995, the fifth of March.
  f.data.drawingDate = DateRecord{1995, 5, 3};
  f.data.sheetSize = SheetSize::A5;
  f.open();
  QCOMPARE(f.dialog->windowTitle(), QStringLiteral("Podatki o risbi"));
  QCOMPARE(f.edit("title")->text(), QStringLiteral("Ploča"));
  QCOMPARE(f.edit("drawnBy")->text(), QStringLiteral("Ana Šega"));
  QCOMPARE(f.edit("school")->text(), QStringLiteral("OŠ Trnovo"));
  QCOMPARE(f.edit("date")->text(), QStringLiteral("5.3.1995"));
  QCOMPARE(f.edit("title")->maxLength(), 24);
  QCOMPARE(f.edit("drawnBy")->maxLength(), 18);
  QCOMPARE(f.edit("school")->maxLength(), 24);
  QVERIFY(f.edit("date")->maxLength() > 100);
  QVERIFY(f.radio("a5")->isChecked());
  QVERIFY(!f.radio("a4")->isChecked());
  QCOMPARE(f.radio("a4")->text(), QStringLiteral("A4"));
}

void DrawingDataDialogTest::okStoresTrimmedTextsAndSheetSize() {
  DialogFixture f;
  f.open();
  QVERIFY(f.radio("a4")->isChecked());
  // The text has 18 characters and three spaces, 21 in all and so within the limit of 24. The
  // spaces therefore reach the field, and it is OK that drops them.
  f.typeInto("title", QStringLiteral("Ploča z izvrtinama   "));
  f.typeInto("drawnBy", QStringLiteral("Janez Žagar"));
  f.typeInto("school", QStringLiteral("OŠ Šentvid  "));
  QTest::mouseClick(f.radio("a5"), Qt::LeftButton);
  f.press(QDialogButtonBox::Ok);
  QVERIFY(!f.dialog->isVisible());
  QCOMPARE(QByteArray(f.data.drawingTitle), QByteArray("Plo\xe8"
                                                       "a z izvrtinama"));
  QCOMPARE(QByteArray(f.data.drawnBy), QByteArray("Janez \x8e"
                                                  "agar"));
  QCOMPARE(QByteArray(f.data.schoolName), QByteArray("O\x8a \x8a"
                                                     "entvid"));
  QCOMPARE(f.data.sheetSize, SheetSize::A5);

  // And back to A4.
  f.open();
  // The reopened dialog starts from the stored A5, so this click is a real change back.
  QTest::mouseClick(f.radio("a4"), Qt::LeftButton);
  f.press(QDialogButtonBox::Ok);
  QCOMPARE(f.data.sheetSize, SheetSize::A4);
}

void DrawingDataDialogTest::scaleIsChosenFromTheStandardOnesWithOk() {
  DialogFixture f;
  f.scale = {1, 2};
  f.open();
  auto* box = f.dialog->findChild<QComboBox*>(QStringLiteral("scale"));
  QVERIFY(box != nullptr);
  QCOMPARE(box->count(), standardScaleCount);
  QCOMPARE(box->currentText(), QStringLiteral("1:2"));
  QCOMPARE(box->itemText(0), QStringLiteral("1:1"));
  QCOMPARE(box->itemText(standardScaleCount - 1), QStringLiteral("10:1"));
  // The label's mnemonic reaches the choice.
  QTest::keyClick(f.dialog.get(), Qt::Key_M, Qt::AltModifier);
  QVERIFY(box->hasFocus());

  // The choice stays in the box until OK: after Cancel the scale is still 1:2, and the same choice
  // confirmed below stores {5, 1}.
  box->setCurrentIndex(box->findText(QStringLiteral("5:1")));
  f.press(QDialogButtonBox::Cancel);
  QCOMPARE(f.scale, (DrawingScale{1, 2}));

  f.open();
  // The box must be looked up again, because open() has destroyed the earlier dialog and its combo
  // box with it.
  box = f.dialog->findChild<QComboBox*>(QStringLiteral("scale"));
  box->setCurrentIndex(box->findText(QStringLiteral("5:1")));
  f.press(QDialogButtonBox::Ok);
  QCOMPARE(f.scale, (DrawingScale{5, 1}));
}

void DrawingDataDialogTest::acceptedDateStaysAfterCancel() {
  DialogFixture f;
  std::strcpy(f.data.drawnBy, "Ana");
  f.data.drawingDate = DateRecord{2020, 1, 1};
  f.open();
  // Leaving the field stores the date and rewrites the text: 95 becomes 1995, and day and month
  // get two digits. Cancel does not take this back, while the name typed below is dropped.
  f.typeInto("date", QStringLiteral("5.3.95"));
  QCOMPARE(f.edit("date")->text(), QStringLiteral("05.03.1995"));
  // The extra parentheses keep the macro from splitting its argument at the commas inside the
  // braces.
  QVERIFY((f.data.drawingDate == DateRecord{1995, 5, 3}));  // at once, before any button
  f.typeInto("drawnBy", QStringLiteral("Bojan"));
  f.press(QDialogButtonBox::Cancel);
  QVERIFY(!f.dialog->isVisible());
  QVERIFY((f.data.drawingDate == DateRecord{1995, 5, 3}));
  QCOMPARE(QByteArray(f.data.drawnBy), QByteArray("Ana"));
}

void DrawingDataDialogTest::refusedDateIsZeroedWithAMessage() {
  // Records the messages so that no real box waits for an answer. It is declared before the
  // fixture and so outlives the dialog.
  RecordingMessageBoxes boxes;
  DialogFixture f;
  f.open();
  f.typeInto("date", QStringLiteral("32.1.1995"));
  QCOMPARE(int(boxes.shown.size()), 1);
  QCOMPARE(boxes.shown[0].text, QStringLiteral("Napačen datum !"));
  QCOMPARE(boxes.shown[0].caption, QStringLiteral("Opozorilo"));
  QCOMPARE(boxes.shown[0].icon, QMessageBox::Critical);
  QVERIFY(f.data.drawingDate.isEmpty());
  // The refused text stays and the focus comes back to it, so the user can correct it, although
  // the stored date is already zeroed.
  QVERIFY(f.edit("date")->hasFocus());
  QCOMPARE(f.edit("date")->text(), QStringLiteral("32.1.1995"));

  // Leaving again with the text still wrong asks again.
  QTest::keyClick(f.edit("date"), Qt::Key_Tab);
  QCOMPARE(int(boxes.shown.size()), 2);
  f.press(QDialogButtonBox::Cancel);

  // The next opening shows no date.
  f.open();
  QCOMPARE(f.edit("date")->text(), QString());
}

void DrawingDataDialogTest::emptyDateKeepsTheStoredOne() {
  RecordingMessageBoxes boxes;
  DialogFixture f;
  f.data.drawingDate = DateRecord{2001, 7, 11};
  f.open();
  // Spaces alone count as empty, which is neither an error nor a new date; a refused date, by
  // contrast, zeroes the stored one.
  f.typeInto("date", QStringLiteral("   "));
  QVERIFY(boxes.shown.empty());
  QVERIFY((f.data.drawingDate == DateRecord{2001, 7, 11}));
}

void DrawingDataDialogTest::dateTypedThenEnterIsChecked() {
  DialogFixture f;
  f.open();
  f.typeInto("date", QStringLiteral("1.2.2003"), false);
  // Return closes the dialog while the date field still has the focus, so the date must be checked
  // and stored without a Tab.
  QTest::keyClick(f.edit("date"), Qt::Key_Return);
  QVERIFY(!f.dialog->isVisible());
  QVERIFY((f.data.drawingDate == DateRecord{2003, 1, 2}));
}

void DrawingDataDialogTest::fieldsHoldOnlyCodePage1250_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("shown");
  QTest::newRow("č š ž") << "čšž ČŠŽ"
                         << "čšž ČŠŽ";
  QTest::newRow("other Central European letters") << "ąćęłńőű"
                                                  << "ąćęłńőű";
  // A character with no place in the code page is dropped by itself and its neighbours stay: "aжb"
  // leaves "ab".
  QTest::newRow("Cyrillic refused") << "aжb"
                                    << "ab";
  QTest::newRow("CJK refused") << "x日y"
                               << "xy";
}

void DrawingDataDialogTest::fieldsHoldOnlyCodePage1250() {
  QFETCH(QString, typed);
  QFETCH(QString, shown);
  DialogFixture f;
  f.open();
  // The date comes last and is not left, because letters there would be refused as a date and
  // bring up a message that nothing here answers.
  for (const char* name : {"title", "drawnBy", "school", "date"}) {
    f.typeInto(name, typed, false);
    QCOMPARE(f.edit(name)->text(), shown);
  }
}

void DrawingDataDialogTest::captionIsTheTitleWhateverClosedIt_data() {
  QTest::addColumn<bool>("ok");
  QTest::newRow("OK") << true;
  QTest::newRow("Cancel") << false;
}

void DrawingDataDialogTest::captionIsTheTitleWhateverClosedIt() {
  TDrawing drawing;
  QFETCH(bool, ok);
  TSorvelinWin window(drawing);
  std::strcpy(window.data.drawingTitle, "Prej");
  // A caption unlike the title shows that closing the dialog sets it: even Cancel replaces this
  // path with the stored "Prej".
  window.setWindowTitle(QStringLiteral("/pot/do/vaja1.vor"));
  window.history().markSaved();  // as if the drawing had just been opened
  // Must be set up before the command is triggered, since trigger() returns only after the modal
  // dialog has closed.
  whenModal<TDrawingDataDialog>([ok](TDrawingDataDialog* dialog) {
    QLineEdit* title = dialog->findChild<QLineEdit*>(QStringLiteral("title"));
    title->setText(QStringLiteral("Potem"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>();
    QTest::mouseClick(buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel),
                      Qt::LeftButton);
  });
  window.action(cmDrawingData)->trigger();
  // A new title is a change not yet saved, which the caption marks.
  QCOMPARE(window.windowTitle(), ok ? QStringLiteral("Potem*") : QStringLiteral("Prej"));
}

QTEST_MAIN(DrawingDataDialogTest)
#include "drawing_data_dialog_test.moc"
