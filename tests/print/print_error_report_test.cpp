// The print error report: the reason for each error value, the text with its two full
// stops, and the real message box it shows.
#include "print_test_support.h"

#include <QAbstractButton>
#include <QMessageBox>

#include "app/printing/print_error_report.h"

namespace {

struct ReportRow {
  int error;
  const char* expected;  // empty: no report
};

}  // namespace

TEST(PrintErrorReport, TextForEachErrorValue) {
  const ReportRow rows[] = {
      {-1, "Risba »VAJA1.VOR« ni bila natisnjena: pri tiskanju je prišlo do napake. Preverite "
           "tiskalnik ali z ukazom »Izbira tiskalnika« izberite drugega, tudi »PDF on FILE:« za "
           "tiskanje v datoteko PDF."},
      {-2, "Risba »VAJA1.VOR« ni bila natisnjena: tiskanje je bilo preklicano."},
      {-3, "Risba »VAJA1.VOR« ni bila natisnjena: tiskanje je bilo prekinjeno v tiskalni vrsti."},
      {-4, "Risba »VAJA1.VOR« ni bila natisnjena: na disku je zmanjkalo prostora."},
      {-5, "Risba »VAJA1.VOR« ni bila natisnjena: zmanjkalo je pomnilnika."},
      {0, ""},
      {1, ""},
      {-6, ""},
      {-1 & ~notReportedFlag, ""},  // already reported: no reason of its own
  };
  for (const ReportRow& row : rows)
    EXPECT_EQ(printErrorText("VAJA1.VOR", row.error), QString::fromUtf8(row.expected))
        << "error " << row.error;
}

TEST(PrintErrorReport, TitleIsTakenAsItStands) {
  const QString canceled = QStringLiteral(": tiskanje je bilo preklicano.");
  EXPECT_EQ(printErrorText("", -2), "Risba »brez imena« ni bila natisnjena" + canceled);
  EXPECT_EQ(printErrorText("100%s.VOR", -2), "Risba »100%s.VOR« ni bila natisnjena" + canceled);
  EXPECT_EQ(printErrorText("ŠČŽ.VOR", -2), "Risba »ŠČŽ.VOR« ni bila natisnjena" + canceled);
}

TEST(PrintErrorReport, NegativeResultsCarryTheNotReportedFlag) {
  for (int error : {printErrorGeneral, printErrorCanceled, printErrorAborted, printErrorDisk,
                    printErrorMemory})
    EXPECT_NE(error & notReportedFlag, 0) << error;
  EXPECT_EQ(1 & notReportedFlag, 0);
}

TEST(PrintErrorReport, RealBoxHasNoOwnerStopIconAndOk) {
  QString text, caption;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QWidget* owner = reinterpret_cast<QWidget*>(1);
  QStringList buttons;
  whenModal<QMessageBox>([&](QMessageBox* box) {
    text = box->text();
    caption = box->windowTitle();
    icon = box->icon();
    owner = box->parentWidget();
    for (QAbstractButton* b : box->buttons()) buttons << b->text().remove('&');
    box->button(QMessageBox::Ok)->click();
  });
  reportPrintError("VAJA1.VOR", printErrorCanceled);
  EXPECT_EQ(text, "Risba »VAJA1.VOR« ni bila natisnjena: tiskanje je bilo preklicano.");
  EXPECT_EQ(caption, "Napaka pri tiskanju");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(buttons, QStringList{"V redu"});  // the program's own text of the OK button
}

TEST(PrintErrorReport, NothingShownWithoutReason) {
  RecordingMessageBoxes boxes;
  reportPrintError("VAJA1.VOR", 1);
  reportPrintError("VAJA1.VOR", 0);
  EXPECT_TRUE(boxes.shown.empty());
}
