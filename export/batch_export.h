// zelbanje-export --out-dir: many drawings converted in one run, spread over worker
// processes (one per processor), each output named after its input; one failed input is
// reported and the others go on.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "export/export_options.h"

struct BatchJob {
  Conversion options;   // a single conversion of one input
  std::string refusal;  // why this input cannot be converted at all; empty when it can
};

// One job per input, in the order given: the output DIR/NAME.EXT for an input NAME.*;
// an input of an unknown kind or a second input of the same name is refused.
std::vector<BatchJob> batchJobs(const BatchCommand& command);

// The memory one worker needs for the largest of the jobs: the pixels of the largest output
// picture at 4 bytes each, plus the largest drawing file.
std::uint64_t batchWorkerMemory(const std::vector<BatchJob>& jobs);

// Runs the jobs, one line on standard error for each and a total at the end; startQt is
// called once in each process that draws. Returns the exit status: 0 when every output
// was written, 1 otherwise.
int runBatch(const BatchCommand& command, const std::function<void()>& startQt);
