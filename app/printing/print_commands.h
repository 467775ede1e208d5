// The two printer commands of the main window: print the sheet ("&Tiskanje") and choose the
// printer ("&Izbira tiskalnika"). Loads the printing library the first time either is used
// and owns the printer it makes.
#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <string>

#include "app/printing/print_result.h"
#include "document/drawing_data.h"

class QWidget;
class TDrawing;
class PrintSupport;
class PrinterJob;
class ElementCounter;
struct CheckResult;
struct CheckLegendText;

class PrintCommands : public QObject {
  Q_OBJECT
 public:
  // library: the printing library's file, the program's own (printSupportLibraryPath) unless
  // given.
  explicit PrintCommands(QWidget* mainWindow, QString library = {});
  ~PrintCommands() override;

  // drawingFileTitle names the job; the main window is disabled while it prints.
  void printDrawing(TDrawing& drawing, const DrawingData& data,
                    const std::string& drawingFileTitle);
  // The check's marked sheet and its legend as one job on the chosen printer, titled as
  // given, with the abort dialog as for the sheet.
  void printMarkedSheet(TDrawing& pupil, const DrawingData& data, TDrawing& key,
                        const CheckResult& result, const CheckLegendText& legend,
                        const std::string& title);
  void choosePrinter();

  // The chosen printer, loading the printing library and looking up the default printer
  // when first asked for; null, after telling the user why, when the library cannot be
  // loaded.
  PrintSupport* printer();
  // The result of the last print command's job.
  PrintResult lastResult() const { return result_; }

 private:
  QWidget* mainWindow_;
  QString library_;
  // One job on the chosen printer: paint draws its pages and returns whether it did.
  void printJob(SheetSize sheetSize, const std::string& title,
                const std::function<bool(PrinterJob&, ElementCounter&)>& paint);

  std::unique_ptr<PrintSupport> printer_;
  PrintResult result_ = PrintResult::None;
};
