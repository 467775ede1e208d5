// Worker processes forked for a share of the jobs each (first, first + step, ...); every job
// sends one byte through a pipe, from which the first process counts the outputs written. A
// worker asks for the kill signal when its parent dies, so none works on for nobody.
#include "export/worker_pool.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr char written = '+';
constexpr char writtenEmpty = '0';
constexpr char failed = '-';

char resultByte(JobResult result) {
  switch (result) {
    case JobResult::Written: return written;
    case JobResult::WrittenEmpty: return writtenEmpty;
    case JobResult::Failed: break;
  }
  return failed;
}

void sendResult(int pipe, char result) {
  while (::write(pipe, &result, 1) < 0 && errno == EINTR) {
  }
}

void runShare(std::size_t count, std::size_t first, std::size_t step, int resultPipe,
              const std::function<JobResult(std::size_t)>& job) {
  for (std::size_t i = first; i < count; i += step) sendResult(resultPipe, resultByte(job(i)));
}

void tally(PoolCounts& counts, JobResult result) {
  counts.written += result != JobResult::Failed ? 1 : 0;
  counts.empty += result == JobResult::WrittenEmpty ? 1 : 0;
}

// The jobs done by this process alone, when no pipe can be had.
PoolCounts runHere(std::size_t count, const std::function<JobResult(std::size_t)>& job) {
  PoolCounts counts;
  for (std::size_t i = 0; i < count; ++i) tally(counts, job(i));
  return counts;
}

}  // namespace

std::size_t workersFor(std::size_t count, int asked, std::uint64_t available,
                       std::uint64_t perWorker) {
  std::size_t wanted =
      asked > 0 ? std::size_t(asked) : std::max(1u, std::thread::hardware_concurrency());
  if (available > 0 && perWorker > 0)
    wanted = std::size_t(std::min<std::uint64_t>(wanted, available / perWorker));
  return std::max<std::size_t>(1, std::min(wanted, count));
}

std::uint64_t workerMemoryEstimate(std::uint64_t largestPixels, std::uint64_t largestDrawing) {
  return largestPixels * 4 + largestDrawing;
}

std::uint64_t availableMemory() {
  std::ifstream meminfo("/proc/meminfo");
  for (std::string line; std::getline(meminfo, line);)
    if (line.rfind("MemAvailable:", 0) == 0) return std::stoull(line.substr(13)) * 1024;
  return 0;
}

std::size_t runInWorkers(std::size_t count, std::size_t workers,
                         const std::function<bool(std::size_t)>& job) {
  const std::function<JobResult(std::size_t)> counted = [&job](std::size_t i) {
    return job(i) ? JobResult::Written : JobResult::Failed;
  };
  return runInWorkers(count, workers, counted).written;
}

PoolCounts runInWorkers(std::size_t count, std::size_t workers,
                        const std::function<JobResult(std::size_t)>& job) {
  workers = std::max<std::size_t>(1, std::min(workers, count));
  int results[2];
  if (workers == 1 || ::pipe(results) != 0) return runHere(count, job);
  std::vector<pid_t> children;
  const pid_t parent = ::getpid();
  for (std::size_t w = 0; w < workers; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (::getppid() != parent) ::_exit(1);  // the parent died before the signal was asked for
      ::close(results[0]);
      runShare(count, w, workers, results[1], job);
      ::_exit(0);
    }
    if (child < 0) break;
    children.push_back(child);
  }
  // Shares no worker could be started for are done here.
  for (std::size_t w = children.size(); w < workers; ++w)
    runShare(count, w, workers, results[1], job);
  ::close(results[1]);
  PoolCounts counts;
  char buffer[256];
  for (ssize_t n; (n = ::read(results[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    const std::size_t empty = std::size_t(std::count(buffer, buffer + n, writtenEmpty));
    counts.written += std::size_t(std::count(buffer, buffer + n, written)) + empty;
    counts.empty += empty;
  }
  ::close(results[0]);
  for (pid_t child : children)
    while (::waitpid(child, nullptr, 0) < 0 && errno == EINTR) {
    }
  return counts;
}
