// The load-settlement stage of a diameter: the curves of the shaft head and
// tip and the diameter's plot-data block. Reads the capacity state that the
// capacity stage leaves for the diameter (capacity/capacity_state.h).
#pragma once

#include "capacity/capacity_state.h"
#include "format/run_streams.h"
#include "input/analysis_input.h"
#include "settlement/settlement_curves.h"
#include "settlement/settlement_state.h"

namespace veska {

// What the load-settlement stage of a run works on. It also keeps the
// run-wide values it shares with the capacity stage (the settlement-bounds
// indicator, the weak-rock modulus accumulators) in the capacity state.
struct SettlementStage {
    const AnalysisInput& in;
    CapacityState& capacity;
    SettlementState& settlement;
    RunStreams& streams;
};

// Called by the diameter series after the rows of each diameter. Any outcome
// but Done ends the run.
SettlementOutcome runLoadSettlement(SettlementStage& stage);

// Called once after the last diameter of a series that ran to its end.
void completeLoadSettlement(SettlementStage& stage);

} // namespace veska
