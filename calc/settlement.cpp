/*
 * Runs the load-settlement stage for one diameter on the run's capacity state. The tip layer's
 * soil code picks the settlement method, and decomposed and weak rock tips add tip curves. The
 * stage then writes the diameter's plot-data block and, for one bound, the single-curve table. A
 * failed evaluation writes the detail, sets the run status and returns before the plot block.
 * completeLoadSettlement, after the last diameter, may add the weak-rock note, then closes the
 * report and writes the detail.
 */
#include "settlement.h"

#include "plot_data.h"
#include "run.h"
#include "run_status.h"
#include "settlement_tables.h"
#include "socket_settlement.h"
#include "tip_curves.h"
#include "tz_analysis.h"

#include <cmath>
#include <memory>

namespace veska {

namespace {

// Any entry outside 0 to kLayerEntries reads as type 0, which no method below matches.
int layerType(const AnalysisInput& in, int I) {
    return I >= 0 && I <= kLayerEntries ? in.ISOIL[static_cast<std::size_t>(I)] : 0;
}

// Out-of-range entries read as code 0.0, which falls below 4 and so goes to the soil method.
float layerSoil(const AnalysisInput& in, int I) {
    return I >= 0 && I <= kLayerEntries ? in.SOIL[static_cast<std::size_t>(I)] : 0.0f;
}

// The number of file layers with NLAYER capped at kLayerEntries: NLAYER 4 gives 3, and NLAYER 1 or
// less gives 0.
int layerCount(const AnalysisInput& in) {
    const int entries = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    return entries > 1 ? entries - 1 : 0;
}

// The soil method's view of the capacity results of the diameter.
TzInput tzInput(const Run& run, std::vector<float>& depthIn, std::vector<float>& fsPsi) {
    const AnalysisInput& in = run.in;
    const CapacityState& cap = run.capacity;
    const SettlementHandover& h = cap.handover;
    TzInput tz;
    tz.D = h.D;
    tz.L = h.tipDepth;
    tz.Lx = h.HbPlusBS;
    // Feet to inches and tons to pounds: a base diameter of 1.5 gives 18, and 100 tons gives
    // 200000.
    tz.DbIn = h.Db * 12.0f;
    tz.QBLb = h.qbTons * 2000.0f;
    tz.NROW = static_cast<int>(cap.rows.size());
    // Ec as read, divided by 6.894 when the input is SI and used unchanged otherwise.
    tz.E = in.isSI() ? in.EcAsRead / 6.894f : in.EcAsRead;
    tz.si = in.isSI();
    const int n = layerCount(in);
    for (int i = 1; i <= n; ++i) {
        // File layer i is entry i+1, so the records are taken one above the loop counter.
        const LayerRecord& r = cap.layers[static_cast<std::size_t>(i + 1)];
        tz.layers.push_back(
            {layerType(in, i + 1), r.first.depth, r.last.depth, r.first.fs, r.last.fs});
    }
    // The per-foot table from index 1 to the last row index written.
    depthIn.clear();
    fsPsi.clear();
    // A lastRowIndex below 1 leaves both vectors empty.
    for (long k = 1; k <= cap.lastRowIndex; ++k) {
        depthIn.push_back(cap.z.ZZIN.get(k));
        fsPsi.push_back(cap.z.FSZPSI.get(k));
    }
    tz.footDepthIn = depthIn;
    tz.footFsPsi = fsPsi;
    return tz;
}

// Evaluates bounds 1 to 3 in order on one shared TzAnalysis. settlementBounds is set before each
// evaluation, and every outcome, failures too, is recorded in the detail. After a failure at bound
// 2, settlementBounds stays 2.
SettlementOutcome soilMethod(Run& run) {
    std::vector<float> depthIn, fsPsi;
    const auto tz = std::make_shared<const TzAnalysis>(tzInput(run, depthIn, fsPsi));
    for (int b = 1; b <= 3; ++b) {
        run.capacity.settlementBounds = b;
        const SettlementOutcome outcome = tz->evaluate(b, run.streams, run.settlement.columns);
        run.settlement.detail.record(tz, b, outcome);
        if (outcome != SettlementOutcome::Done) {
            return outcome;
        }
    }
    return SettlementOutcome::Done;
}

SettlementOutcome socketMethod(Run& run) {
    const AnalysisInput& in = run.in;
    const CapacityState& cap = run.capacity;
    const SettlementHandover& h = cap.handover;
    SocketInput s;
    s.ITIP = h.tipLayer;
    // Entry 0 stays default; entries 1 to the tip layer are filled by entry number.
    s.layers.resize(static_cast<std::size_t>(h.tipLayer + 1));
    for (int I = 1; I <= h.tipLayer && I <= kLayerEntries; ++I) {
        SocketLayer& l = s.layers[static_cast<std::size_t>(I)];
        l.type = in.ISOIL[I];
        // Layers above the tip keep their bottom depth, while the tip layer takes the tip depth.
        l.z = I < h.tipLayer ? in.DEPTH[I] : h.tipDepth;
        l.rqdTop = in.RQD[I].top;
        l.rqdBottom = in.RQD[I].bottom;
        l.elTop = in.EL[I].top;
        l.elBottom = in.EL[I].bottom;
        l.qsc = cap.layers[static_cast<std::size_t>(I)].qsc;
    }
    s.QB = h.qbTons;
    s.D = h.D;
    s.dRatio = h.dRatio;
    // A tip layer past kLayerEntries gives a socket diameter of 0.
    s.bdsTop = h.tipLayer <= kLayerEntries ? in.BDS[h.tipLayer].top : 0.0f;
    s.Ec = in.Ec;
    s.si = in.isSI();
    return runSocketSettlement(s, run.streams, run.settlement.columns);
}

// Gathers the tip-layer values that both rock tip curves read.
TipCurveInput tipCurveInput(const Run& run) {
    const CapacityState& cap = run.capacity;
    const SettlementHandover& h = cap.handover;
    TipCurveInput tip;
    tip.ITIP = h.tipLayer;
    tip.dRatio = h.dRatio;
    tip.finalQS = h.qsTons;
    tip.sideAboveSocket = cap.sideAboveSocket;
    tip.tipLayerQS = cap.layers[static_cast<std::size_t>(h.tipLayer)].qsc;
    tip.deepestDepth = cap.deepest.depth;
    tip.deepestSigmaV = cap.deepest.sigmaV;
    return tip;
}

void writePlotBlock(Run& run) {
    const AnalysisInput& in = run.in;
    const CapacityState& cap = run.capacity;
    // Design method 1 is LRFD; any other value uses the factors of safety.
    const PlotDesign design{in.IDESIGN == 1, in.isSI(), in.FST, in.FSB};
    PlotBlock block;
    block.diameterCount = plotDiameterCount(in.DSTART, in.DIALIM);
    block.indicator = cap.settlementBounds;
    // Row r reads the per-foot tables at index r + offset, where offset is 1 plus the rounded
    // exclusion lengths: TOPLENG 4.6 and BS 2.2 give 1 + 5 + 2 = 8, so row 0 reads index 8.
    const long offset = 1 + static_cast<long>(std::trunc(in.TOPLENG + 0.5f)) +
                        static_cast<long>(std::trunc(in.BS + 0.5f));
    block.rows.reserve(cap.rows.size());
    for (std::size_t r = 0; r < cap.rows.size(); ++r) {
        const ResultRow& row = cap.rows[r];
        const long k = static_cast<long>(r) + offset;
        const PlotCapacityRow plotRow{row.length,        row.qs,           row.qb, row.qu, row.col7,
                                      cap.z.QSLZ.get(k), cap.z.QBLZ.get(k)};
        block.rows.push_back(plotCapacityNumbers(plotRow, design));
    }
    run.streams.toPlot(plotBlockText(block, run.settlement.columns));
}

// Ends the run at a failed evaluation.
void endRun(Run& run, SettlementOutcome outcome) {
    run.settlement.detail.write();
    // Only the beyond-strength-curve outcome keeps its own status; every other failure counts as
    // not converged.
    run.status = outcome == SettlementOutcome::BeyondStrengthCurve ? kStatusBeyondStrengthCurve
                                                                   : kStatusNotConverged;
}

} // namespace

void runLoadSettlement(Run& run) {
    AnalysisInput& in = run.in;
    CapacityState& cap = run.capacity;
    const bool haveRows = !cap.rows.empty();
    const int itip = cap.handover.tipLayer;
    // The tip code is compared as a real number, so a fractional code such as 4.5 matches neither
    // method below.
    const float T = layerSoil(in, itip);

    if (haveRows) {
        SettlementOutcome outcome = SettlementOutcome::Done;
        // Codes below 4 or above 7 take the soil method, so 7.5 does; 4.0 and 7.0 take the socket
        // method only when a rock-like layer was counted; 5.0, 6.0 and 4.5 keep Done here.
        if (T < 4.0f || T > 7.0f) {
            outcome = soilMethod(run);
        }
        if (in.NROCKLIKE > 0 && (T == 4.0f || T == 7.0f)) {
            outcome = socketMethod(run);
        }
        if (outcome != SettlementOutcome::Done) {
            endRun(run, outcome);
            return;
        }
        // Exact codes only: 5.0 gets the decomposed-rock curve, and 5.5 gets none.
        if (T == 5.0f) {
            decomposedRockTipCurve(in, tipCurveInput(run), run.streams, run.settlement.columns);
        }
        // The weak-rock count and sum are reset for every diameter, so only this diameter's curve
        // fills them.
        cap.weakRockCount = 0;
        cap.weakRockSum = 0.0f;
        if (in.NROCKLIKE > 0 && T == 6.0f) {
            weakRockTipCurve(in, tipCurveInput(run), cap.weakRockCount, cap.weakRockSum,
                             run.streams, run.settlement.columns);
        }
    }

    // Written also with no rows; its capacity rows are then empty.
    writePlotBlock(run);
    if (!haveRows) {
        return;
    }
    // For SI, DGH is divided by the length factor before it is compared with the last row's
    // length.
    const float designated = in.isSI() ? in.DGH / in.conv.length : in.DGH;
    if (in.ICONTROL == 2 && cap.rows.back().length < designated) {
        run.streams.toConsole(shortProfileNote());
    }
    // The single-curve table is written only when settlementBounds is 0 or 1.
    if (cap.settlementBounds <= 1) {
        run.streams.toReport(singleCurveTable(run.settlement.columns, in.isSI()));
    }
}

void completeLoadSettlement(Run& run) {
    const AnalysisInput& in = run.in;
    const int deepest = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    // The note needs both a last rock strength under 1000 psi and a deepest layer of type 3.
    if (run.capacity.lastRockStrengthPsi < 1000.0f && layerType(in, deepest) == 3) {
        run.streams.toReport(weakRockNote());
    }
    // The report is closed before the detail is written.
    run.streams.report().close();
    run.settlement.detail.write();
}

} // namespace veska
