#pragma once

#include "batch/batch_project.h"

#include <vector>

// Runs the projects of a batch in child processes, at most `jobs` at a
// time, each in a working folder of its own. A run that fails, crashes or
// cannot start never stops the others. An interrupt (SIGINT, SIGTERM,
// SIGHUP) stops the runs in progress, starts no more and discards their
// working folders.
namespace veska::cli {

class BatchProgress;

class BatchRunner {
  public:
    BatchRunner(const std::vector<BatchProject>& projects, int jobs, BatchProgress& progress)
        : projects_(projects), jobs_(jobs), progress_(progress) {}

    // The outcomes in the order of the projects.
    std::vector<BatchOutcome> run();
    // The signal that interrupted the batch, 0 when none did.
    int interruptedBy() const { return interruptedBy_; }

  private:
    const std::vector<BatchProject>& projects_;
    int jobs_;
    BatchProgress& progress_;
    int interruptedBy_ = 0;
};

} // namespace veska::cli
