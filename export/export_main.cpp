// The run of zelbanje-export: the command line read, then one conversion, a batch, an audit
// or a check; what Qt draws is handed to the program that has Qt, the print job to the one
// that has the printing support.
#include "export/export_main.h"

#include <unistd.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/utf8_text.h"
#include "document/words.h"
#include "export/audit_run.h"
#include "export/batch_export.h"
#include "export/check_run.h"
#include "export/export_job.h"
#include "export/export_options.h"
#include "export/export_output.h"
#include "export/output_guard.h"
#include "platform/english_words.h"

namespace {

int fail(const std::string& message, int status) {
  std::cerr << "zelbanje-export: " << printableText(message) << '\n';
  return status;
}

// The run's language: English when LANGUAGE asks for it and its texts can be had (built into
// a program with Qt, otherwise from their library), else Slovenian. Returns why English was
// asked for and not had, or nothing.
std::string chooseLanguage(const QtPaths* qt) {
  if (!languageAsksForEnglish(std::getenv("LANGUAGE"))) return {};
  const LoadedEnglishWords english = qt != nullptr ? qt->englishWords() : loadEnglishWordsLibrary();
  installWordsLookup(english.lookup);
  return english.failure;
}

// The one line that says so, in English as that is what the person asked for.
void warnOfSlovenian(const std::string& noEnglish) {
  if (noEnglish.empty()) return;
  std::cerr << "zelbanje-export: warning: the English texts cannot be loaded ("
            << printableText(noEnglish) << "), so the messages are in Slovenian\n";
}

// A companion program beside this one (the build folder) or in the installed program
// folder; it is given the same command line. Returns only when it could not be started,
// with the reason; missing tells that it is not there (%1 the program, %2 the folder).
std::string runCompanion(char** argv, const char* program, const std::string& missing) {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path self = fs::read_symlink("/proc/self/exe", ec);
  const fs::path here = ec ? fs::path(argv[0]).parent_path() : self.parent_path();
  for (const fs::path& candidate :
       {here / program, here / ".." / "libexec" / "zelbanje" / program}) {
    if (::access(candidate.c_str(), X_OK) != 0) continue;
    ::execv(candidate.c_str(), argv);
    return fillIn(words("Export", "ni mogoče zagnati %1: %2"),
                  {candidate.string(), std::strerror(errno)});
  }
  return fillIn(missing, {program, here.string()});
}

// Whether the command draws with Qt: the pictures and the thumbnails (the check's sheets and
// overview are cairo's). A print job is the printing program's.
bool drawsWithQt(const ExportCommand& command) {
  if (std::holds_alternative<ThumbnailCommand>(command)) return true;
  if (const auto* batch = std::get_if<BatchCommand>(&command)) {
    for (const BatchJob& job : batchJobs(*batch))
      if (job.refusal.empty() && needsQt(job.options)) return true;
    return false;
  }
  if (const auto* conversion = std::get_if<Conversion>(&command))
    return !conversion->print && needsQt(*conversion);
  return false;
}

// The companion a command is handed to, with the message for its absence, or null when this
// program runs it.
struct Companion {
  const char* program;
  std::string missing;
};
std::optional<Companion> companionFor(const ExportCommand& command, const QtPaths* qt) {
  if (const auto* conversion = std::get_if<Conversion>(&command);
      conversion && conversion->print && !canPrint())
    return Companion{printingProgram,
                     words("Export", "za tiskanje je potreben %1, ki ni nameščen ob %2")};
  if (qt == nullptr && drawsWithQt(command))
    return Companion{qtProgram,
                     words("Export", "za risanje tega je potreben %1, ki ni nameščen ob %2")};
  return std::nullopt;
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
              << fillIn(words("Export", "na standardni izhod ni mogoče pisati: %1"),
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

int exportMain(int argc, char** argv, RunEnd end, const QtPaths* qt) {
  // The system's reasons (strerror) in the user's own words and characters on every path,
  // also those that never start Qt (which takes the whole locale); numbers keep their form.
  std::setlocale(LC_CTYPE, "");
  std::setlocale(LC_MESSAGES, "");
  // Slovenian, or English when LANGUAGE asks for it: chosen before anything is said, and
  // before the worker processes are forked, so that they speak the same.
  const std::string noEnglish = chooseLanguage(qt);
  ExportCommand command;
  const std::string usageError =
      parseExportCommand(std::vector<std::string>(argv + 1, argv + argc), command);
  const std::string refusal = usageError.empty() ? inputOverwrittenBy(command) : std::string();
  const std::optional<Companion> companion =
      usageError.empty() && refusal.empty() ? companionFor(command, qt) : std::nullopt;
  // A command handed on is the companion's to speak, in the language it finds.
  if (companion) {
    const std::string failure = runCompanion(argv, companion->program, companion->missing);
    warnOfSlovenian(noEnglish);
    return fail(failure, 1);
  }
  warnOfSlovenian(noEnglish);
  if (!usageError.empty())
    return fail(fillIn(words("Export", "%1\nZa več podatkov poženite 'zelbanje-export --help'."),
                       {usageError}),
                2);
  if (std::holds_alternative<HelpCommand>(command)) {
    std::cout << exportUsage();
    return endRun(0, end);
  }
  if (!refusal.empty()) return fail(refusal, 2);

  if (const auto* propose = std::get_if<ProposeCommand>(&command))
    return endRun(runPropose(*propose), end);
  if (const auto* audit = std::get_if<AuditCommand>(&command)) return endRun(runAudit(*audit), end);

  // No display is needed; one named in the environment is still honoured. Qt starts only
  // for what it draws.
  std::shared_ptr<void> app;
  const auto startQt = [&app, qt, argv] {
    if (qt != nullptr && !app) app = qt->startQt(argv[0]);
  };
  if (const auto* thumbnail = std::get_if<ThumbnailCommand>(&command)) {
    startQt();
    const std::string error = qt->writeThumbnail(*thumbnail);
    return endRun(error.empty() ? 0 : fail(error, 1), end);
  }
  if (const auto* check = std::get_if<CheckCommand>(&command)) return endRun(runCheck(*check), end);
  if (const auto* batch = std::get_if<BatchCommand>(&command))
    return endRun(runBatch(*batch, startQt), end);
  const Conversion& options = std::get<Conversion>(command);
  if (needsQt(options)) startQt();
  const JobOutcome outcome = runExportJob(options);
  if (!outcome.warning.empty())
    std::cerr << "zelbanje-export: " << printableText(options.input + ": " + outcome.warning)
              << '\n';
  return endRun(outcome.error.empty() ? 0 : fail(outcome.error, 1), end);
}
