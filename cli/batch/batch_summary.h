#pragma once

#include "batch/batch_project.h"

#include <iosfwd>
#include <vector>

// The table a batch ends with: for each project its status, what its run
// was asked for (a design load, or a shaft length), and per diameter the
// shortest length that carries the design load or the designated length,
// with the ultimate capacity and the allowable (ASD) or factored (LRFD)
// capacity there. Values are printed as the run's report prints them.
namespace veska::cli {

void printBatchSummary(std::ostream& out, const std::vector<BatchProject>& projects,
                       const std::vector<BatchOutcome>& outcomes);

} // namespace veska::cli
