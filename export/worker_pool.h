// The pool of worker processes behind zelbanje-export --out-dir: the batch conversions and
// the check's marked-up sheets are dealt out to it alike.
#pragma once

#include <cstddef>
#include <functional>

// The workers used for count jobs: the number asked for (0: one per processor), never more
// than there are jobs, at least one.
std::size_t workersFor(std::size_t count, int asked);

// Runs job(0) ... job(count - 1), dealt round-robin to worker processes forked before Qt
// starts, so that each has a table, a canvas scale and a Qt of its own; one worker runs them
// all in this process. job returns whether its output was written; each worker process ends
// without flushing this one's buffers, so the standard output must be flushed before. Returns
// how many jobs wrote their output.
std::size_t runInWorkers(std::size_t count, int asked, const std::function<bool(std::size_t)>& job);
