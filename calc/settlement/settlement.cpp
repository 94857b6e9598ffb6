/*
 * Runs the load-settlement stage of one diameter on a SettlementStage, which carries the analysis
 * input, the capacity state, the output streams and the settlement columns and detail. The tip
 * layer's soil code chooses either the soil method, evaluated for bounds 1 to 3, or the socket
 * method. Decomposed and weak rock tips add tip curves. The plot-data block follows, and the
 * single-curve table when at most one bound was evaluated. A failed evaluation writes the detail
 * and returns to the caller without a plot block. completeLoadSettlement closes the report and
 * writes the detail once the series ends.
 */
#include "settlement/settlement.h"

#include "capacity/diameter_series.h"
#include "settlement/plot_data.h"
#include "settlement/settlement_tables.h"
#include "settlement/socket_settlement.h"
#include "settlement/tip_curves.h"
#include "settlement/tz_analysis.h"

#include <cmath>
#include <memory>

namespace veska {

namespace {

// Entries outside 0 to kLayerEntries read as Material::None.
Material layerType(const AnalysisInput& in, int I) {
    return I >= 0 && I <= kLayerEntries ? in.ISOIL[static_cast<std::size_t>(I)] : Material::None;
}

// The number of file layers with NLAYER capped at kLayerEntries: NLAYER 4 gives 3, and NLAYER 1 or
// less gives 0.
int layerCount(const AnalysisInput& in) {
    const int entries = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    return entries > 1 ? entries - 1 : 0;
}

// The soil method's view of the capacity results of the diameter.
TzInput tzInput(const SettlementStage& stage, std::vector<float>& depthIn,
                std::vector<float>& fsPsi) {
    const AnalysisInput& in = stage.in;
    const CapacityState& cap = stage.capacity;
    const SettlementHandover& h = cap.handover;
    TzInput tz;
    tz.D = h.D;
    tz.L = h.tipDepth;
    tz.Lx = h.HbPlusBS;
    // Feet to inches and tons to pounds: a base diameter of 2 gives 24, and 50 tons gives 100000.
    tz.DbIn = h.Db * 12.0f;
    tz.QBLb = h.qbTons * 2000.0f;
    tz.NROW = static_cast<int>(cap.rows.size());
    // Ec as read, divided by 6.894 only for SI input.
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
// evaluation, so on a failure it holds the bound that failed. Each outcome is recorded in the
// detail before any return.
SettlementOutcome soilMethod(SettlementStage& stage) {
    std::vector<float> depthIn, fsPsi;
    const auto tz = std::make_shared<const TzAnalysis>(tzInput(stage, depthIn, fsPsi));
    for (int b = 1; b <= 3; ++b) {
        stage.capacity.settlementBounds = b;
        const SettlementOutcome outcome = tz->evaluate(b, stage.streams, stage.settlement.columns);
        stage.settlement.detail.record(tz, b, outcome);
        if (outcome != SettlementOutcome::Done) {
            return outcome;
        }
    }
    return SettlementOutcome::Done;
}

SettlementOutcome socketMethod(SettlementStage& stage) {
    const AnalysisInput& in = stage.in;
    const CapacityState& cap = stage.capacity;
    const SettlementHandover& h = cap.handover;
    SocketInput s;
    s.ITIP = h.tipLayer;
    // Entry 0 stays default; entries 1 to the tip layer are filled by entry number, capped at
    // kLayerEntries.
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
    return runSocketSettlement(s, stage.streams, stage.settlement.columns);
}

// Gathers the tip-layer values that both rock tip curves read.
TipCurveInput tipCurveInput(const SettlementStage& stage) {
    const CapacityState& cap = stage.capacity;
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

void writePlotBlock(SettlementStage& stage) {
    const AnalysisInput& in = stage.in;
    const CapacityState& cap = stage.capacity;
    const PlotDesign design{in.IDESIGN == 1, in.isSI(), in.FST, in.FSB};
    PlotBlock block;
    // The count of diameters of the series, written into the block header.
    block.diameterCount = diameterCount(in);
    block.indicator = cap.settlementBounds;
    // Row r reads the per-foot tables at index r + offset: TOPLENG 0 and BS 3.5 give 1 + 0 + 4 =
    // 5, so row 0 reads index 5.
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
    stage.streams.toPlot(plotBlockText(block, stage.settlement.columns));
}

} // namespace

SettlementOutcome runLoadSettlement(SettlementStage& stage) {
    const AnalysisInput& in = stage.in;
    CapacityState& cap = stage.capacity;
    const bool haveRows = !cap.rows.empty();
    // The dispatch compares the tip layer's code as read: a fractional code
    // lies between two methods' types and may take none.
    const SoilCode T = in.soilCode(cap.handover.tipLayer);

    if (haveRows) {
        SettlementOutcome outcome = SettlementOutcome::Done;
        // Code 3.2 is below 4 and 7.5 is above 7, so both take the soil method; 4.5 is neither,
        // and is not 4 either, so it takes no method and stays Done.
        if (T.below(Material::StrongRockSideOrBase) || T.above(Material::StrongRockSideAndBase)) {
            outcome = soilMethod(stage);
        }
        // No code is both outside 4 to 7 and exactly 4 or 7, so at most one of the two methods
        // runs.
        if (in.NROCKLIKE > 0 &&
            (T.is(Material::StrongRockSideOrBase) || T.is(Material::StrongRockSideAndBase))) {
            outcome = socketMethod(stage);
        }
        if (outcome != SettlementOutcome::Done) {
            // The run ends at a failed evaluation.
            stage.settlement.detail.write();
            return outcome;
        }
        // Only an exact 5 gets the decomposed-rock curve; 5.5 gets none.
        if (T.is(Material::DecomposedRock)) {
            decomposedRockTipCurve(in, tipCurveInput(stage), stage.streams,
                                   stage.settlement.columns);
        }
        // Reset for every diameter, so only this diameter's weak-rock curve fills the count and
        // sum.
        cap.weakRockCount = 0;
        cap.weakRockSum = 0.0f;
        if (in.NROCKLIKE > 0 && T.is(Material::WeakRock)) {
            weakRockTipCurve(in, tipCurveInput(stage), cap.weakRockCount, cap.weakRockSum,
                             stage.streams, stage.settlement.columns);
        }
    }

    // Written also when no rows were produced; its capacity rows are then empty.
    writePlotBlock(stage);
    if (!haveRows) {
        return SettlementOutcome::Done;
    }
    // For SI, DGH is divided by the length factor before it is compared with the last row's
    // length.
    const float designated = in.isSI() ? in.DGH / in.conv.length : in.DGH;
    if (in.ICONTROL == 2 && cap.rows.back().length < designated) {
        stage.streams.toConsole(shortProfileNote());
    }
    // The single-curve table is written only when settlementBounds is 0 or 1.
    if (cap.settlementBounds <= 1) {
        stage.streams.toReport(singleCurveTable(stage.settlement.columns, in.isSI()));
    }
    return SettlementOutcome::Done;
}

void completeLoadSettlement(SettlementStage& stage) {
    const AnalysisInput& in = stage.in;
    const int deepest = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    // The note needs both a last rock strength under 1000 psi and a deepest layer of clay shale.
    if (stage.capacity.lastRockStrengthPsi < 1000.0f &&
        layerType(in, deepest) == Material::ClayShale) {
        stage.streams.toReport(weakRockNote());
    }
    // The report is closed before the detail is written.
    stage.streams.report().close();
    stage.settlement.detail.write();
}

} // namespace veska
