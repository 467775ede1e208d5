// The print error report: the reason for each error value, the text with its two full
// stops, and the real message box it shows.
#include "app/printing/print_error_report.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "print_test_support.h"

namespace {

// Checks the report of a failed print twice over: printErrorText alone, compared string by string,
// then reportPrintError with the box it puts up. The table pairs each result with its full
// sentence, and an empty sentence there corresponds to no box in the last test. The box test must
// arm its handler before the reporting call, because the modal box holds that call until something
// closes it.
struct ReportRow {
  PrintResult error;
  const char* expected;  // empty: no report
};

}  // namespace

TEST(PrintErrorReport, TextForEachErrorValue) {
  const ReportRow rows[] = {
      {PrintResult::General,
       "Risba »VAJA1.VOR« ni bila natisnjena: pri tiskanju je prišlo do napake. Preverite "
       "tiskalnik ali z ukazom »Izbira tiskalnika« izberite drugega, tudi »PDF v datoteko« za "
       "tiskanje v datoteko PDF."},
      {PrintResult::Canceled, "Risba »VAJA1.VOR« ni bila natisnjena: tiskanje je bilo preklicano."},
      {PrintResult::Aborted,
       "Risba »VAJA1.VOR« ni bila natisnjena: tiskanje je bilo prekinjeno v tiskalni vrsti."},
      {PrintResult::Disk, "Risba »VAJA1.VOR« ni bila natisnjena: na disku je zmanjkalo prostora."},
      {PrintResult::Memory, "Risba »VAJA1.VOR« ni bila natisnjena: zmanjkalo je pomnilnika."},
      {PrintResult::None, ""},
      {PrintResult::Done, ""},
      {static_cast<PrintResult>(-6), ""},  // no result the report knows
  };
  for (const ReportRow& row : rows)
    EXPECT_EQ(printErrorText("VAJA1.VOR", row.error), QString::fromUtf8(row.expected))
        << "error " << static_cast<int>(row.error);
}

// An empty title is replaced by "brez imena", while "100%s.VOR" has to come out unchanged, so a
// title must not be used as a format string.
TEST(PrintErrorReport, TitleIsTakenAsItStands) {
  const QString canceled = QStringLiteral(": tiskanje je bilo preklicano.");
  EXPECT_EQ(printErrorText("", PrintResult::Canceled),
            "Risba »brez imena« ni bila natisnjena" + canceled);
  EXPECT_EQ(printErrorText("100%s.VOR", PrintResult::Canceled),
            "Risba »100%s.VOR« ni bila natisnjena" + canceled);
  EXPECT_EQ(printErrorText("ŠČŽ.VOR", PrintResult::Canceled),
            "Risba »ŠČŽ.VOR« ni bila natisnjena" + canceled);
}

TEST(PrintErrorReport, RealBoxHasNoOwnerStopIconAndOk) {
  QString text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  // The made-up non-null pointer is never dereferenced; it makes the later nullptr check fail if
  // the handler never ran.
  QWidget* owner = reinterpret_cast<QWidget*>(1);
  QStringList buttons;
  // Everything is copied out before the click, since the box may be gone once reportPrintError
  // returns.
  whenModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    caption = box->windowTitle();
    icon = box->icon();
    owner = box->parentWidget();
    // The mnemonic marker is removed so that only the visible words are compared.
    for (QAbstractButton* b : box->buttons()) buttons << b->text().remove('&');
    box->button(QMessageBox::Ok)->click();
  });
  reportPrintError("VAJA1.VOR", PrintResult::Canceled);
  EXPECT_EQ(text, "Risba »VAJA1.VOR« ni bila natisnjena: tiskanje je bilo preklicano.");
  EXPECT_EQ(caption, "Napaka pri tiskanju");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(buttons, QStringList{"V redu"});  // the program's own text of the OK button
}

TEST(PrintErrorReport, NothingShownWithoutReason) {
  RecordingMessageBoxes boxes;
  reportPrintError("VAJA1.VOR", PrintResult::Done);
  reportPrintError("VAJA1.VOR", PrintResult::None);
  EXPECT_TRUE(boxes.shown.empty());
}
