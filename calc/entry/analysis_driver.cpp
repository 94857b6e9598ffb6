/*
 * Drives the diameter series of a run. It checks the capacity input once, then runs the capacity
 * stage and then the load-settlement stage for each stem diameter from DSTART. The first stage
 * that ends the run sets its status and stops the series. The stage objects bind the run's shared
 * input, state and streams, so each diameter sees the state the earlier ones left, and the
 * load-settlement completion runs once after the last diameter.
 */
#include "entry/analysis_driver.h"

#include "capacity/capacity_stage.h"
#include "capacity/diameter_capacity.h"
#include "capacity/diameter_series.h"
#include "entry/run_state.h"
#include "input/input_stage.h"
#include "settlement/settlement.h"
#include "veskacalc/veska.h"

namespace veska {

namespace {

CapacityStage capacityStage(Run& run) {
    return CapacityStage{run.in, run.capacity, run.streams};
}

SettlementStage settlementStage(Run& run) {
    return SettlementStage{run.in, run.capacity, run.settlement, run.streams};
}

// One diameter: its capacity, then its load-settlement curves and plot data.
// False when the run ends here.
bool runDiameter(Run& run) {
    CapacityStage capacity = capacityStage(run);
    // Input errors and an unreached design load stop the run before any load-settlement work; only
    // Rows goes on.
    switch (computeDiameterCapacity(capacity)) {
    case DiameterCapacityEnd::InputError:
        run.status = kInputErrorStatus;
        return false;
    case DiameterCapacityEnd::DesignLoadNotReached:
        run.status = kStatusDesignLoadNotReached;
        return false;
    case DiameterCapacityEnd::Rows:
        break;
    }
    SettlementStage settlement = settlementStage(run);
    switch (runLoadSettlement(settlement)) {
    case SettlementOutcome::Done:
        return true;
    case SettlementOutcome::BeyondStrengthCurve:
        run.status = kStatusBeyondStrengthCurve;
        return false;
    case SettlementOutcome::NotConverged:
        // Not converging, and any value not listed, fall through to the not-converged status.
        break;
    }
    run.status = kStatusNotConverged;
    return false;
}

} // namespace

void runDiameterSeries(Run& run) {
    AnalysisInput& in = run.in;
    CapacityState& cap = run.capacity;
    CapacityStage capacity = capacityStage(run);
    if (!checkCapacityInput(capacity)) {
        run.status = kInputErrorStatus;
        return;
    }
    // The weak-rock accumulators are cleared here, so their modulus mean covers only this series.
    cap.D = in.DSTART;
    cap.dRatio = 1.0f;
    cap.weakRockCount = 0;
    cap.weakRockSum = 0.0f;
    const float step = diameterStep(in);
    // The first diameter always runs, whatever seriesGoesOnTo says of DSTART. Example: DSTART 3
    // with a step of 0.5 gives a dRatio of 3.5/3 on the second pass.
    do {
        if (!runDiameter(run)) {
            return;
        }
        cap.D = cap.D + step;
        cap.dRatio = cap.D / in.DSTART;
    } while (seriesGoesOnTo(in, cap.D));
    // Reached only when every diameter returned true.
    SettlementStage settlement = settlementStage(run);
    completeLoadSettlement(settlement);
}

void runAnalysisStages(Run& run, std::string_view projectText) {
    readPrepareAndEchoInput(run.in, run.streams, projectText);
    runDiameterSeries(run);
}

} // namespace veska
