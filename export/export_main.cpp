// The run of zelbanje-export: the command line read, then one conversion, a batch, or the
// print job handed to the program that has the printing support.
#include "export/export_main.h"

#include <unistd.h>

#include <QByteArray>
#include <QGuiApplication>
#include <QtGlobal>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "document/utf8_text.h"
#include "document/words.h"
#include "export/audit_run.h"
#include "export/batch_export.h"
#include "export/check_run.h"
#include "export/export_job.h"
#include "export/export_options.h"
#include "export/export_render.h"
#include "export/output_guard.h"
#include "export/thumbnail.h"
#include "platform/qt_words.h"

namespace {

// Qt's own notes go to stderr as usual, except the one about a missing runtime folder,
// which every run without a desktop session would print.
void forwardQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (text.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) return;
  std::cerr << qPrintable(qFormatLogMessage(type, context, text)) << '\n';
}

int fail(const std::string& message, int status) {
  std::cerr << "zelbanje-export: " << printableText(message) << '\n';
  return status;
}

// The printing program beside this one (the build folder) or in the installed program
// folder; it is given the same command line.
int runPrintingProgram(char** argv) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const fs::path here = ec ? fs::path(argv[0]).parent_path() : self.parent_path();
  for (const fs::path& candidate :
       {here / printingProgram, here / ".." / "libexec" / "zelbanje" / printingProgram}) {
    if (::access(candidate.c_str(), X_OK) != 0) continue;
    ::execv(candidate.c_str(), argv);
    return fail(fillIn(words("Export", "ni mogoče zagnati %1: %2"),
                       {candidate.string(), std::strerror(errno)}),
                1);
  }
  return fail(fillIn(words("Export", "za tiskanje je potreben %1, ki ni nameščen ob %2"),
                     {printingProgram, here.string()}),
              1);
}

// A build with the address sanitizer takes everything down as usual, so that its leak check
// at exit still looks at the whole run.
#if defined(__SANITIZE_ADDRESS__)
#define ZELBANJE_LEAK_CHECKED_AT_EXIT
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZELBANJE_LEAK_CHECKED_AT_EXIT
#endif
#endif

// The status, after everything written to the standard streams has gone out. A report or
// JSON that could not be written (a full disk behind a redirection) is a failed run.
int endRun(int status, RunEnd end) {
#ifdef ZELBANJE_LEAK_CHECKED_AT_EXIT
  end = RunEnd::Normally;
#endif
  std::cout.flush();
  if (!std::cout || std::fflush(stdout) != 0) {
    std::cerr << "zelbanje-export: "
              << fillIn(words("Export", "standardnega izhoda ni mogoče pisati: %1"),
                        {std::strerror(errno)})
              << '\n';
    if (status == 0) status = 1;
  }
  std::cerr.flush();
  std::fflush(nullptr);
  if (end == RunEnd::Normally) return status;
  ::_exit(status);
}

}  // namespace

int exportMain(int argc, char** argv, RunEnd end) {
  // The system's reasons (strerror) in the user's own words and characters on every path,
  // also those that never start Qt (which takes the whole locale); numbers keep their form.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  // Slovenian, or English when LANGUAGE asks for it: chosen before anything is said, and
  // before the worker processes are forked, so that they speak the same.
  if (languageAsksForEnglish(std::getenv("LANGUAGE")) && loadEnglishWords())
    installWordsLookup(englishWords);
  ExportCommand command;
  const std::string usageError =
      parseExportCommand(std::vector<std::string>(argv + 1, argv + argc), command);
  if (!usageError.empty())
    return fail(fillIn(words("Export", "%1\nZa več podatkov poženite 'zelbanje-export --help'."),
                       {usageError}),
                2);
  if (std::holds_alternative<HelpCommand>(command)) {
    std::cout << exportUsage();
    return endRun(0, end);
  }
  if (const std::string refusal = inputOverwrittenBy(command); !refusal.empty())
    return fail(refusal, 2);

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
  if (const auto* propose = std::get_if<ProposeCommand>(&command))
    return endRun(runPropose(*propose), end);
  if (const auto* thumbnail = std::get_if<ThumbnailCommand>(&command)) {
    startQt();
    const std::string error = writeThumbnail(*thumbnail);
    return endRun(error.empty() ? 0 : fail(error, 1), end);
  }
  if (const auto* audit = std::get_if<AuditCommand>(&command)) return endRun(runAudit(*audit), end);
  if (const auto* check = std::get_if<CheckCommand>(&command))
    return endRun(runCheck(*check, startQt), end);
  if (const auto* batch = std::get_if<BatchCommand>(&command))
    return endRun(runBatch(*batch, startQt), end);
  const Conversion& options = std::get<Conversion>(command);
  if (options.print && !canPrint()) return runPrintingProgram(argv);

  if (needsQt(options)) startQt();
  const JobOutcome outcome = runExportJob(options);
  if (!outcome.warning.empty())
    std::cerr << "zelbanje-export: " << printableText(options.input + ": " + outcome.warning)
              << '\n';
  return endRun(outcome.error.empty() ? 0 : fail(outcome.error, 1), end);
}
