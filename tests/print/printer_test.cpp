// The printer object: the queues of the print server and the file printer in the list, the
// default destination, the status a printer gets, and the settings it keeps.
#include "app/printing/library/printer.h"

#include <algorithm>

#include "print_test_support.h"

namespace {

// The device URI of the test queue as the server's own tool tells it.
QString queueDeviceUri() {
  const QString line = QString::fromUtf8(runTool("lpstat", {"-v", testQueue})).trimmed();
  return line.section(QStringLiteral(": "), 1);
}

}  // namespace

TEST(Printer, ListHoldsEveryQueueOnceAndTheFilePrinterSorted) {
  REQUIRE_PRINT_SERVER();
  const std::vector<PrinterEntry> entries = TPrinter::installedPrinters();
  QStringList labels;
  for (const PrinterEntry& e : entries) labels << e.label();
  const QString uri = queueDeviceUri();
  ASSERT_TRUE(uri.startsWith("cups-pdf:/")) << uri.toStdString();
  EXPECT_EQ(labels.count(QString(testQueue) + " on " + uri), 1) << labels.join('|').toStdString();
  EXPECT_EQ(labels.count("PDF v datoteko"), 1);
  EXPECT_TRUE(std::is_sorted(labels.begin(), labels.end(), [](const QString& a, const QString& b) {
    return QString::compare(a, b, Qt::CaseInsensitive) < 0;
  }));
}

TEST(Printer, StartsWithTheServersDefaultDestination) {
  REQUIRE_PRINT_SERVER();
  TPrinter printer;
  EXPECT_EQ(printer.device(), testQueue);
  EXPECT_EQ(printer.driver(), "Generic CUPS-PDF Printer (w/ options)");
  EXPECT_EQ(printer.port(), queueDeviceUri());
  EXPECT_EQ(printer.status(), TPrinter::ready);
}

// Printing works out of the box: without a print server the PDF file printer is set.
TEST(Printer, WithoutAPrintServerStartsWithTheFilePrinter) {
  NoPrintServer none;
  EXPECT_TRUE(TPrinter::defaultPrinter().isEmpty());
  TPrinter printer;
  EXPECT_EQ(printer.current(), filePrinter());
  EXPECT_EQ(printer.current().label(), "PDF v datoteko");
  EXPECT_TRUE(printer.isFilePrinter());
  EXPECT_EQ(printer.status(), TPrinter::ready);
  EXPECT_NE(printer.makeDevice(), nullptr);
  std::vector<PrinterEntry> listed = TPrinter::installedPrinters();
  ASSERT_EQ(listed.size(), 1u);
  EXPECT_EQ(listed[0], filePrinter());
}

TEST(Printer, StatusOfTheSetPrinter) {
  REQUIRE_PRINT_SERVER();
  struct Row {
    const char* name;
    PrinterEntry entry;
    int status;
  };
  const Row rows[] = {
      {"queue", TPrinter::defaultPrinter(), TPrinter::ready},
      {"file printer", filePrinter(), TPrinter::ready},
      {"queue that is not installed",
       {"zelbanje-no-such-queue", "x", "usb://none"},
       TPrinter::driverUnusable},
      {"none", {}, TPrinter::noPrinter},
  };
  for (const Row& row : rows) {
    TPrinter printer;
    printer.setPrinter(row.entry);
    EXPECT_EQ(printer.status(), row.status) << row.name;
    EXPECT_EQ(printer.current(), row.entry) << row.name;
    EXPECT_EQ(printer.makeDevice() != nullptr, row.status == TPrinter::ready) << row.name;
  }
}

TEST(Printer, SettingTheSamePrinterKeepsItsSettings) {
  REQUIRE_PRINT_SERVER();
  TPrinter printer;
  ASSERT_EQ(printer.status(), TPrinter::ready);
  // The fresh queue prints on the whole area its driver allows.
  EXPECT_EQ(printer.settings().layout.margins(), printer.settings().layout.minimumMargins());
  std::unique_ptr<QPrinter> device = printer.makeDevice();
  device->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  printer.takeSettings(*device);
  const QMarginsF changed = printer.settings().layout.margins(QPageLayout::Millimeter);
  EXPECT_NEAR(changed.left(), 20, 0.01);

  printer.setPrinter(TPrinter::defaultPrinter());
  EXPECT_EQ(printer.settings().layout.margins(QPageLayout::Millimeter), changed);

  printer.setPrinter(filePrinter());
  printer.setPrinter(TPrinter::defaultPrinter());
  EXPECT_EQ(printer.settings().layout.margins(), printer.settings().layout.minimumMargins());
}
