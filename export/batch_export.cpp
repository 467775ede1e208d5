// The batch run: the jobs are dealt round-robin to worker processes forked before Qt starts,
// so every drawing has a table, a canvas scale and a Qt of its own; each worker reports a
// line per job on standard error and one byte per job through a pipe, from which the
// first process counts the outputs written.
#include "export/batch_export.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "export/export_job.h"

namespace fs = std::filesystem;

namespace {

constexpr char written = '+';
constexpr char failed = '-';

// One whole line in one write, so the lines of workers writing at once stay whole.
void report(const std::string& line) {
  const std::string text = "zelbanje-export: " + line + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += std::size_t(n);
  }
}

void sendResult(int pipe, char result) {
  while (::write(pipe, &result, 1) < 0 && errno == EINTR) {
  }
}

// The jobs first, first + step, ... of the list.
void runShare(const std::vector<BatchJob>& jobs, std::size_t first, std::size_t step,
              int resultPipe, const std::function<void()>& startQt) {
  bool qtStarted = false;
  const std::string total = std::to_string(jobs.size());
  for (std::size_t i = first; i < jobs.size(); i += step) {
    const BatchJob& job = jobs[i];
    const std::string tag = "[" + std::to_string(i + 1) + "/" + total + "] " + job.options.input;
    if (!job.refusal.empty()) {
      report(tag + ": " + job.refusal);
      sendResult(resultPipe, failed);
      continue;
    }
    if (!qtStarted && needsQt(job.options)) {
      startQt();
      qtStarted = true;
    }
    const JobOutcome outcome = runExportJob(job.options);
    if (!outcome.warning.empty()) report(job.options.input + ": " + outcome.warning);
    report(outcome.error.empty() ? tag + " -> " + job.options.output : tag + ": " + outcome.error);
    sendResult(resultPipe, outcome.error.empty() ? written : failed);
  }
}

}  // namespace

std::vector<BatchJob> batchJobs(const BatchCommand& batch) {
  std::vector<BatchJob> jobs;
  std::set<fs::path> outputs;
  const std::string extension = "." + std::string(fileFormat(batch.each.outputFormat).extension);
  for (const std::string& input : batch.inputs) {
    BatchJob job{batch.each, {}};
    job.options.input = input;
    const fs::path output = fs::path(batch.outDir) / fs::path(input).stem().concat(extension);
    job.options.output = output.string();
    if (std::string e = classifyInput(job.options); !e.empty())
      job.refusal = e;
    else if (!outputs.insert(output.lexically_normal()).second)
      job.refusal = "an earlier input is also written to " + job.options.output;
    jobs.push_back(std::move(job));
  }
  return jobs;
}

int runBatch(const BatchCommand& o, const std::function<void()>& startQt) {
  std::error_code ec;
  fs::create_directories(o.outDir, ec);
  if (!fs::is_directory(o.outDir, ec)) {
    report("cannot make the folder " + o.outDir + (ec ? ": " + ec.message() : ""));
    return 1;
  }
  const std::vector<BatchJob> jobs = batchJobs(o);
  int results[2];
  if (::pipe(results) != 0) {
    report("cannot start the conversions: " + std::string(std::strerror(errno)));
    return 1;
  }
  const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
  std::size_t workers = std::min(processors, jobs.size());
  std::vector<pid_t> children;
  if (workers > 1) {
    for (std::size_t w = 0; w < workers; ++w) {
      const pid_t child = ::fork();
      if (child == 0) {
        ::close(results[0]);
        runShare(jobs, w, workers, results[1], startQt);
        ::_exit(0);
      }
      if (child < 0) break;
      children.push_back(child);
    }
  }
  if (children.empty()) {
    // No worker could be started (or one is enough): this process does them all.
    workers = 1;
    runShare(jobs, 0, 1, results[1], startQt);
  } else if (children.size() < workers) {
    // Fewer workers than planned: the shares nobody took are done here.
    for (std::size_t w = children.size(); w < workers; ++w)
      runShare(jobs, w, workers, results[1], startQt);
  }
  ::close(results[1]);
  std::size_t done = 0;
  char buffer[256];
  for (ssize_t n; (n = ::read(results[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    done += std::size_t(std::count(buffer, buffer + n, written));
  }
  ::close(results[0]);
  for (pid_t child : children)
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  const std::size_t notDone = jobs.size() - done;
  report(std::to_string(jobs.size()) + " inputs: " + std::to_string(done) + " written, " +
         std::to_string(notDone) + " failed");
  return notDone == 0 ? 0 : 1;
}
