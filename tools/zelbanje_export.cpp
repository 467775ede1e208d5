// zelbanje-export: converts and renders drawing and dimensioning files without a display,
// for teachers and scripts.
#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "tools/batch_export.h"
#include "tools/export_job.h"
#include "tools/export_options.h"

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

  // No display is needed; one named in the environment is still honoured. Qt starts only
  // for what it draws: a dimensioning file or a DXF drawing needs nothing of it.
  std::unique_ptr<QGuiApplication> app;
  const auto startQt = [&app, argv] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(forwardQtMessage);
    static int qtArgc = 1;  // the options are ours, not Qt's
    static char* qtArgv[] = {argv[0], nullptr};
    app = std::make_unique<QGuiApplication>(qtArgc, qtArgv);
  };
  if (!options.outDir.empty()) return runBatch(options, startQt);

  if (needsQt(options)) startQt();
  const JobOutcome outcome = runExportJob(options);
  if (!outcome.warning.empty()) std::cerr << "zelbanje-export: " << options.input << ": " << outcome.warning << '\n';
  if (!outcome.error.empty()) return fail(outcome.error, 1);
  return 0;
}
