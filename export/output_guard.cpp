// The outputs of each command compared with all of its inputs before anything is written.
#include "export/output_guard.h"

#include <sys/stat.h>

#include "document/words.h"
#include "export/batch_export.h"
#include "export/check_run.h"

namespace fs = std::filesystem;

namespace {

// Finds out whether an output that a command plans would land on one of its inputs.
// inputOverwrittenBy turns each kind of command into planned outputs and inputs, firstOverwritten
// takes the identity of both, and overwrites compares them pair by pair. Entries count as the same
// when device and inode agree, which also catches hard links and differently spelled paths.
bool sameEntry(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// What a file name stands for: the file behind it, the entry itself (a link, perhaps) and
// its resolved path for when neither exists yet.
struct Identity {
  bool fileExists = false;
  bool entryExists = false;
  struct stat file {};
  struct stat entry {};
  fs::path resolved;
};

// stat follows a link and lstat does not, so a dangling link has an entry but no file. A failed
// call leaves its flag false, and overwrites reads a stat block only after checking that flag.
Identity identityOf(const fs::path& path) {
  Identity id;
  id.fileExists = ::stat(path.c_str(), &id.file) == 0;
  id.entryExists = ::lstat(path.c_str(), &id.entry) == 0;
  std::error_code ec;
  id.resolved = fs::weakly_canonical(fs::absolute(path, ec), ec);
  if (ec) id.resolved.clear();
  return id;
}

// With an output that is a link to the input, Follow compares the file behind the link and finds
// the input, while Replace compares the link's own inode and lets it pass, since only the link
// goes.
bool overwrites(const Identity& out, AtLink atLink, const Identity& in) {
  const bool outExists = atLink == AtLink::Replace ? out.entryExists : out.fileExists;
  // An output yet to be created has no inode, so only the resolved paths can match; an empty one
  // means resolving failed and matches nothing.
  if (!outExists) return !out.resolved.empty() && out.resolved == in.resolved;
  const struct stat& written = atLink == AtLink::Replace ? out.entry : out.file;
  if (in.fileExists && sameEntry(written, in.file)) return true;
  // The writer replaces a link itself: an input named by that very link would be gone.
  return atLink == AtLink::Replace && in.entryExists && sameEntry(written, in.entry);
}

struct Planned {
  std::string output;
  AtLink atLink;
};

std::string firstOverwritten(const std::vector<Planned>& outputs,
                             const std::vector<std::string>& inputs) {
  std::vector<Identity> inputIds;
  for (const std::string& input : inputs) inputIds.push_back(identityOf(input));
  for (const Planned& p : outputs) {
    const Identity out = identityOf(p.output);
    for (std::size_t i = 0; i < inputs.size(); ++i)
      if (overwrites(out, p.atLink, inputIds[i]))
        return fillIn(
            words("Export", "izhod %1 je vhod %2, ki bi ga zamenjal; izberite drug izhod"),
            {p.output, inputs[i]});
  }
  return {};
}

}  // namespace

bool replacesInput(const fs::path& output, const fs::path& input, AtLink atLink) {
  return overwrites(identityOf(output), atLink, identityOf(input));
}

std::string inputOverwrittenBy(const ExportCommand& command) {
  if (const auto* c = std::get_if<Conversion>(&command)) {
    if (c->print) return {};
    return firstOverwritten({{c->output, c->atOutputLink}}, {c->input});
  }
  if (const auto* t = std::get_if<ThumbnailCommand>(&command))
    return firstOverwritten({{t->output, AtLink::Follow}}, {t->input});
  if (const auto* batch = std::get_if<BatchCommand>(&command)) {
    std::vector<Planned> outputs;
    // Each accepted job's output is held against all the batch's inputs, since one job could write
    // over a drawing that another has still to read.
    for (const BatchJob& job : batchJobs(*batch))
      if (job.refusal.empty()) outputs.push_back({job.options.output, job.options.atOutputLink});
    return firstOverwritten(outputs, batch->inputs);
  }
  if (const auto* check = std::get_if<CheckCommand>(&command)) {
    if (check->outDir.empty()) return {};
    std::vector<Planned> outputs;
    for (const fs::path& file : checkOutputs(*check))
      outputs.push_back({file.string(), AtLink::Replace});
    std::vector<std::string> inputs = check->pupils;
    // The key is as much an input as the pupils' drawings and would be lost the same way.
    inputs.push_back(check->key);
    return firstOverwritten(outputs, inputs);
  }
  return {};
}
