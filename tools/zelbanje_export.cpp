// zelbanje-export: converts and renders drawing and dimensioning files without a display,
// for teachers and scripts.
#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <iostream>
#include <string>
#include <vector>

#include "document/drawing.h"
#include "shapes/metrics.h"
#include "tools/export_options.h"
#include "tools/export_render.h"

namespace {

// Qt's own notes go to stderr as usual, except the one about a missing runtime folder,
// which every run without a desktop session would print.
void forwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

int fail(const std::string& message, int status) {
  std::cerr << "zelbanje-export: " << message << '\n';
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  ExportOptions options;
  const std::string usageError =
      parseExportOptions(std::vector<std::string>(argv + 1, argv + argc), options);
  if (!usageError.empty())
    return fail(usageError + "\nTry 'zelbanje-export --help' for more information.", 2);
  if (options.help) {
    std::cout << exportUsage;
    return 0;
  }

  // No display is needed; one named in the environment is still honoured.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(forwardQtMessage);
  int qtArgc = 1;  // the options are ours, not Qt's
  char* qtArgv[] = {argv[0], nullptr};
  QGuiApplication app(qtArgc, qtArgv);

  TDrawing& drawing = theDrawing();
  fixCanvasScale(std::int16_t(options.width), std::int16_t(canvasHeightFor(options.width)));
  DrawingData data;
  std::string warning;
  if (std::string e = loadInput(options, drawing, data, warning); !e.empty()) return fail(e, 1);
  if (!warning.empty()) std::cerr << "zelbanje-export: " << options.input << ": " << warning << '\n';
  if (std::string e = writeOutput(options, drawing, data); !e.empty()) return fail(e, 1);
  return 0;
}
