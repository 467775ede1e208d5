// Qt started for drawing without a display (offscreen unless the environment names a
// platform), its notes forwarded to stderr, and the writers that draw through it.
#include "export/qt/qt_paths.h"

#include <QGuiApplication>
#include <QtGlobal>
#include <iostream>

#include "export/export_render.h"
#include "export/thumbnail.h"
#include "platform/qt_words.h"

namespace {

// Qt's own notes go to stderr as usual, except the one about a missing runtime folder,
// which every run without a desktop session would print.
void forwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

std::shared_ptr<void> startQt(char* programName) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(forwardQtMessage);
  static int qtArgc = 1;  // the options are ours, not Qt's
  static char* qtArgv[] = {programName, nullptr};
  return std::make_shared<QGuiApplication>(qtArgc, qtArgv);
}

LoadedEnglishWords builtInEnglishWords() {
  if (loadEnglishWords()) return {englishWords, {}};
  return {nullptr, "the translation built into the program cannot be read"};
}

}  // namespace

const QtPaths& installQtPaths() {
  setPictureWriter(writePictureOutput);
  static const QtPaths paths{startQt, writeThumbnail, builtInEnglishWords};
  return paths;
}
