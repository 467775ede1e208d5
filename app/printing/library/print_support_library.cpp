// The printing library's side of PrintSupport: the chosen printer and its jobs over TPrinter
// and PrintJob, and the one symbol the library shows, the entry point that makes it.
#include <type_traits>

#include "app/printing/library/print_job.h"
#include "app/printing/library/printer.h"
#include "app/printing/print_support.h"

namespace {

class QtPrintSupport final : public PrintSupport {
 public:
  const PrinterEntry& current() const override { return printer_.current(); }
  int status() const override { return printer_.status(); }
  void setPrinter(const PrinterEntry& entry) override { printer_.setPrinter(entry); }
  std::vector<PrinterEntry> installedPrinters() const override {
    return TPrinter::installedPrinters();
  }
  PrinterEntry defaultPrinter() const override { return TPrinter::defaultPrinter(); }
  void choosePrinter(QWidget* parent) override { printer_.setup(parent); }
  std::unique_ptr<PrinterJob> openJob(SheetSize sheetSize, const QString& title,
                                      const QString& pdfFile) override {
    return PrintJob::open(printer_, sheetSize, title, pdfFile);
  }

 private:
  TPrinter printer_;
};

}  // namespace

extern "C" __attribute__((visibility("default"))) PrintSupport* zelbanjeMakePrintSupport(
    int version) {
  if (version != printSupportVersion) return nullptr;
  return new QtPrintSupport;
}

// The program calls the entry point through this type.
static_assert(std::is_same_v<decltype(&zelbanjeMakePrintSupport), MakePrintSupport>);
