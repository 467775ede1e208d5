// The batch run: the jobs go to the pool of worker processes, as many as the memory holds;
// each reports a line per job on standard error, and the first process counts the outputs
// written.
#include "export/batch_export.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <set>
#include <thread>

#include "document/utf8_text.h"
#include "document/words.h"
#include "export/export_job.h"
#include "export/export_output.h"
#include "export/worker_pool.h"

namespace fs = std::filesystem;

namespace {

// One whole line in one write, so the lines of workers writing at once stay whole.
void report(const std::string& line) {
  const std::string text = "zelbanje-export: " + printableText(line) + "\n";
  std::size_t done = 0;
  while (done < text.size()) {
    const ssize_t n = ::write(STDERR_FILENO, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    done += std::size_t(n);
  }
}

// One job: its line on standard error; startQt once in each process that draws.
JobResult runJob(const BatchJob& job, std::size_t i, std::size_t total, bool& qtStarted,
                 const std::function<void()>& startQt) {
  const std::string tag =
      "[" + std::to_string(i + 1) + "/" + std::to_string(total) + "] " + job.options.input;
  if (!job.refusal.empty()) {
    report(tag + ": " + job.refusal);
    return JobResult::Failed;
  }
  if (!qtStarted && needsQt(job.options)) {
    startQt();
    qtStarted = true;
  }
  const JobOutcome outcome = runExportJob(job.options);
  if (!outcome.warning.empty()) report(job.options.input + ": " + outcome.warning);
  report(outcome.error.empty() ? tag + " -> " + job.options.output : tag + ": " + outcome.error);
  if (!outcome.error.empty()) return JobResult::Failed;
  return outcome.empty ? JobResult::WrittenEmpty : JobResult::Written;
}

// The printed sheet as a picture: an A4 page at 150 dpi (an A5 page takes less).
constexpr std::uint64_t sheetPicturePixels = 1240 * 1754;

std::uint64_t jobPixels(const Conversion& c) {
  if (c.outputFormat != FileFormatId::Png) return 0;  // the other outputs hold no picture
  if (c.sheet) return sheetPicturePixels;
  return std::uint64_t(c.width) * std::uint64_t(canvasHeightFor(c.width));
}

}  // namespace

std::uint64_t batchWorkerMemory(const std::vector<BatchJob>& jobs) {
  std::uint64_t pixels = 0;
  std::uint64_t drawing = 0;
  for (const BatchJob& job : jobs) {
    pixels = std::max(pixels, jobPixels(job.options));
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(job.options.input, ec);
    if (!ec) drawing = std::max<std::uint64_t>(drawing, size);
  }
  return workerMemoryEstimate(pixels, drawing);
}

std::vector<BatchJob> batchJobs(const BatchCommand& batch) {
  std::vector<BatchJob> jobs;
  std::set<fs::path> outputs;
  const std::string extension = "." + std::string(fileFormat(batch.each.outputFormat).extension);
  for (const std::string& input : batch.inputs) {
    BatchJob job{batch.each, {}};
    job.options.input = input;
    job.options.atOutputLink = AtLink::Replace;  // a link planted in the folder is replaced
    const fs::path output = fs::path(batch.outDir) / fs::path(input).stem().concat(extension);
    job.options.output = output.string();
    if (std::string e = classifyInput(job.options); !e.empty())
      job.refusal = e;
    else if (!outputs.insert(output.lexically_normal()).second)
      job.refusal = fillIn(words("Export", "v %1 se zapiše že eden od prejšnjih vhodov"),
                           {job.options.output});
    jobs.push_back(std::move(job));
  }
  return jobs;
}

int runBatch(const BatchCommand& o, const std::function<void()>& startQt) {
  std::error_code ec;
  fs::create_directories(o.outDir, ec);
  if (!fs::is_directory(o.outDir, ec)) {
    report(fillIn(words("Export", "mape %1 ni mogoče narediti"), {o.outDir}) +
           (ec ? ": " + ec.message() : ""));
    return 1;
  }
  const std::vector<BatchJob> jobs = batchJobs(o);
  bool qtStarted = false;  // each worker process has its own
  const std::size_t workers =
      workersFor(jobs.size(), o.jobs, availableMemory(), batchWorkerMemory(jobs));
  const std::function<JobResult(std::size_t)> job = [&](std::size_t i) {
    return runJob(jobs[i], i, jobs.size(), qtStarted, startQt);
  };
  const PoolCounts counts = runInWorkers(jobs.size(), workers, job);
  const std::size_t notDone = jobs.size() - counts.written;
  report(fillIn(words("Export", "vhodi: %1, zapisani: %2, neuspeli: %3"),
                {std::to_string(jobs.size()), std::to_string(counts.written),
                 std::to_string(notDone)}) +
         (counts.empty > 0
              ? fillIn(words("Export", ", prazne risbe: %1"), {std::to_string(counts.empty)})
              : ""));
  return notDone == 0 ? 0 : 1;
}
