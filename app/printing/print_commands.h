// The two printer commands of the main window: print the sheet ("&Tiskanje") and choose the
// printer ("&Izbira tiskalnika"). Owns the printer object.
#pragma once

#include <QObject>
#include <memory>
#include <string>

class QWidget;
class TDrawing;
struct DrawingData;
class TPrinter;

class PrintCommands : public QObject {
  Q_OBJECT
 public:
  explicit PrintCommands(QWidget* mainWindow);
  ~PrintCommands() override;

  // drawingFileTitle names the job; the main window is disabled while it prints.
  void printDrawing(TDrawing& drawing, const DrawingData& data,
                    const std::string& drawingFileTitle);
  void choosePrinter();

  TPrinter& printer();

 private:
  QWidget* mainWindow_;
  std::unique_ptr<TPrinter> printer_;
};
