// The pool of worker processes behind zelbanje-export --out-dir: the batch conversions and
// the check's marked-up sheets are dealt out to it alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

// The workers used for count jobs: the number asked for (0: one per processor), never more
// than there are jobs or than the available bytes of memory (0: unknown) hold at perWorker
// bytes each, at least one.
std::size_t workersFor(std::size_t count, int asked, std::uint64_t available = 0,
                       std::uint64_t perWorker = 0);
// The memory one worker needs: the largest picture it makes at 4 bytes a pixel, plus the
// largest drawing it reads.
std::uint64_t workerMemoryEstimate(std::uint64_t largestPixels, std::uint64_t largestDrawing);
// The memory the system can give without swapping (MemAvailable), 0 when unknown.
std::uint64_t availableMemory();

enum class JobResult { Failed, Written, WrittenEmpty };  // WrittenEmpty: of no figure

struct PoolCounts {
  std::size_t written = 0;  // the empty ones included
  std::size_t empty = 0;
};

// Runs job(0) ... job(count - 1), dealt round-robin to that many worker processes forked
// before Qt starts, so that each has a table, a canvas scale and a Qt of its own; one worker
// runs them all in this process. A worker process ends when this one does. Each worker
// process ends without flushing this one's buffers, so the standard output must be flushed
// before. Returns how many jobs wrote their output.
PoolCounts runInWorkers(std::size_t count, std::size_t workers,
                        const std::function<JobResult(std::size_t)>& job);
std::size_t runInWorkers(std::size_t count, std::size_t workers,
                         const std::function<bool(std::size_t)>& job);
