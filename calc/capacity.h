// The capacity analysis: the diameter series with its depth walk, result rows
// and report tables, followed per diameter by the load-settlement stage.
#pragma once

namespace veska {

struct Run;

// Runs the diameter series on the prepared input of `run`.
void runCapacityAnalysis(Run& run);

} // namespace veska
