// Messages of the load-settlement stage about curves it cannot compute.
#pragma once

#include <string_view>

namespace veska {

class RunStreams;

// An iteration of the load-settlement stage found no solution within its
// bound: to the run notes and the report.
void writeNotConvergedNote(RunStreams& streams, std::string_view method, int repetitions);

// A curve whose formulas need a positive value that is zero or negative (or
// give no finite result) is set to zero resistance: to the run notes.
void writeZeroCurveNote(RunStreams& streams, std::string_view curve, std::string_view reason);

} // namespace veska
