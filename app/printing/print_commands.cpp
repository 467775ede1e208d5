// The two printer commands of the main window: print the sheet and choose the printer.
#include "app/printing/print_commands.h"

#include <QWidget>

#include "app/printing/printer.h"
#include "document/drawing.h"
#include "document/drawing_data.h"

PrintCommands::PrintCommands(QWidget* mainWindow)
    : QObject(mainWindow), mainWindow_(mainWindow), printer_(std::make_unique<TPrinter>()) {}

PrintCommands::~PrintCommands() = default;

void PrintCommands::printDrawing(TDrawing& drawing, const DrawingData& data,
                                 const std::string& drawingFileTitle) {
  (void)drawing;
  (void)data;
  (void)drawingFileTitle;
}

void PrintCommands::choosePrinter() {}

TPrinter& PrintCommands::printer() { return *printer_; }
