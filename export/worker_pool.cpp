// Worker processes forked for a share of the jobs each (first, first + step, ...); every job
// sends one byte through a pipe, from which the first process counts the outputs written.
#include "export/worker_pool.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <thread>
#include <vector>

namespace {

constexpr char written = '+';
constexpr char failed = '-';

void sendResult(int pipe, char result) {
  while (::write(pipe, &result, 1) < 0 && errno == EINTR) {
  }
}

void runShare(std::size_t count, std::size_t first, std::size_t step, int resultPipe,
              const std::function<bool(std::size_t)>& job) {
  for (std::size_t i = first; i < count; i += step)
    sendResult(resultPipe, job(i) ? written : failed);
}

// The jobs done by this process alone, when no pipe can be had.
std::size_t runHere(std::size_t count, const std::function<bool(std::size_t)>& job) {
  std::size_t done = 0;
  for (std::size_t i = 0; i < count; ++i) done += job(i) ? 1 : 0;
  return done;
}

}  // namespace

std::size_t workersFor(std::size_t count, int asked) {
  const std::size_t wanted =
      asked > 0 ? std::size_t(asked) : std::max(1u, std::thread::hardware_concurrency());
  return std::max<std::size_t>(1, std::min(wanted, count));
}

std::size_t runInWorkers(std::size_t count, int asked,
                         const std::function<bool(std::size_t)>& job) {
  std::size_t workers = workersFor(count, asked);
  int results[2];
  if (workers == 1 || ::pipe(results) != 0) return runHere(count, job);
  std::vector<pid_t> children;
  for (std::size_t w = 0; w < workers; ++w) {
    const pid_t child = ::fork();
    if (child == 0) {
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
  return done;
}
