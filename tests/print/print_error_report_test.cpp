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
      {-1, "'VAJA1.VOR' not printed. Error encountered during print.."},
      {-2, "'VAJA1.VOR' not printed. Printing canceled.."},
      {-3, "'VAJA1.VOR' not printed. Printing aborted in Print Manager.."},
      {-4, "'VAJA1.VOR' not printed. Out of disk space."},
      {-5, "'VAJA1.VOR' not printed. Out of memory."},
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
  EXPECT_EQ(printErrorText("", -1), "'' not printed. Error encountered during print..");
  EXPECT_EQ(printErrorText("100%s.VOR", -2), "'100%s.VOR' not printed. Printing canceled..");
  EXPECT_EQ(printErrorText("ŠČŽ.VOR", -1), "'ŠČŽ.VOR' not printed. Error encountered during print..");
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
  EXPECT_EQ(text, "'VAJA1.VOR' not printed. Printing canceled..");
  EXPECT_EQ(caption, "Print Error");
  EXPECT_EQ(icon, QMessageBox::Critical);
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(buttons, QStringList{"OK"});
}

TEST(PrintErrorReport, NothingShownWithoutReason) {
  RecordingMessageBoxes boxes;
  reportPrintError("VAJA1.VOR", 1);
  reportPrintError("VAJA1.VOR", 0);
  EXPECT_TRUE(boxes.shown.empty());
}
