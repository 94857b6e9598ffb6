// What the capacity stage of a run works on: the prepared input, the stage's
// own state and the streams of the run. The run hands it to every step of a
// diameter.
#pragma once

#include "capacity/capacity_state.h"
#include "format/run_streams.h"
#include "input/analysis_input.h"

namespace veska {

struct CapacityStage {
    AnalysisInput& in;
    CapacityState& capacity;
    RunStreams& streams;
};

} // namespace veska
