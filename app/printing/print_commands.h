// The two printer commands of the main window: print the sheet ("&Tiskanje") and choose the
// printer ("&Izbira tiskalnika"). Owns the printer object.
#pragma once

#include <QObject>
#include <functional>
#include <memory>
#include <string>

#include "document/drawing_data.h"

class QWidget;
class TDrawing;
class TPrinter;
class PrintJob;
class ElementCounter;
struct CheckResult;
struct CheckLegendText;

class PrintCommands : public QObject {
  Q_OBJECT
 public:
  explicit PrintCommands(QWidget* mainWindow);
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

  // The printer object, looking up the default printer when first asked for.
  TPrinter& printer();

 private:
  QWidget* mainWindow_;
  // One job on the chosen printer: paint draws its pages and returns whether it did.
  void printJob(SheetSize sheetSize, const std::string& title,
                const std::function<bool(PrintJob&, ElementCounter&)>& paint);

  std::unique_ptr<TPrinter> printer_;
};
