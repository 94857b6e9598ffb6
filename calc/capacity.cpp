#include "capacity.h"

#include "capacity_geometry.h"
#include "capacity_rows.h"
#include "capacity_walk.h"
#include "input_error.h"
#include "report_tables.h"
#include "run.h"
#include "run_status.h"
#include "settlement.h"

#include <algorithm>
#include <cmath>

namespace veska {

namespace {

// Bounds that keep a run finite: the deepest depth index the arrays may hold
// and the longest diameter series.
constexpr double kMaxDepthFeet = 10000.0;
constexpr double kMaxDiameters = 1000.0;
// The most printing-increment rows a diameter may ask for.
constexpr double kMaxIncrementRows = 100000.0;

// Input the capacity analysis cannot work on: reported like the reader's
// errors, and the run ends with the input-error status.
void inputError(Run& run, const std::string& message) {
    run.streams.notesAndReport("ERROR: " + message + "\n");
    run.status = kInputErrorStatus;
}

// The largest layer bottom depth in size, ft.
double deepestLayerBottom(const AnalysisInput& in) {
    double deepest = 0.0;
    const int last = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    for (int I = 2; I <= last; ++I) {
        const double d = std::fabs(static_cast<double>(in.DEPTH[I]));
        if (!(d <= deepest)) {
            deepest = d;
        }
    }
    return deepest;
}

// Checks of the run as a whole: a positive stem diameter and a finite series.
bool checkSeries(Run& run) {
    const AnalysisInput& in = run.in;
    if (!(in.DSTART > 0.0f) || !std::isfinite(in.DSTART)) {
        inputError(run, "the minimum shaft diameter must be greater than 0");
        return false;
    }
    const double count = (static_cast<double>(in.DIALIM) - in.DSTART) / 0.5 + 1.0;
    if (std::isfinite(in.DIALIM) && count > kMaxDiameters) {
        inputError(run, "the diameter series holds more than 1000 diameters");
        return false;
    }
    return true;
}

// An output increment so small that the printing-increment rows down the
// profile would not end in any reasonable time.
bool checkOutputIncrement(Run& run) {
    const AnalysisInput& in = run.in;
    if (!(in.OUTINC > 0.0f)) {
        return true; // no printing-increment rows
    }
    const double reach =
        (deepestLayerBottom(in) + std::max(0.0f, in.BS)) / (in.isSI() ? in.conv.length : 1.0f);
    if (reach / in.OUTINC > kMaxIncrementRows) {
        inputError(run, "the output increment is too small: the report would hold more than "
                        "100000 rows of results per diameter");
        return false;
    }
    return true;
}

// Sizes the depth-indexed arrays for the current diameter: the deepest foot
// plus the ignored portions, with room for the rows' look-ahead. They only
// grow, so entries of earlier diameters stay.
bool sizeDepthArrays(Run& run) {
    const AnalysisInput& in = run.in;
    CapacityState& cap = run.capacity;
    const ShaftGeometry& g = cap.geo;
    if (!std::isfinite(g.Hb) || !std::isfinite(g.Vb) || !std::isfinite(g.Db)) {
        inputError(
            run,
            "the bell cannot be shaped: check the bell angle and the base-to-shaft diameter ratio");
        return false;
    }
    const double reach = deepestLayerBottom(in) + 2.0 + std::fabs(static_cast<double>(in.BS)) +
                         std::fabs(static_cast<double>(in.TOPLENG)) + std::fabs(g.Hb) +
                         2.0 * std::fabs(g.Db) + 3.0;
    if (!(reach <= kMaxDepthFeet)) {
        inputError(run, "the shaft and the soil profile reach deeper than the analysis holds "
                        "(10000 ft, 3048 m)");
        return false;
    }
    const long size = static_cast<long>(reach) + 1;
    cap.z.growTo(size);
    if (cap.rows.capacity() < static_cast<size_t>(size)) {
        cap.rows.reserve(static_cast<size_t>(size));
    }
    return true;
}

// One diameter: geometry, depth walk, rows and the hand-over. False when the
// run ends here.
bool runDiameter(Run& run) {
    AnalysisInput& in = run.in;
    CapacityState& cap = run.capacity;
    cap.geo = shaftGeometry(in, cap.D);
    if (!sizeDepthArrays(run)) {
        return false;
    }
    cap.QSC = 0.0f;
    cap.QSLC = 0.0f;
    cap.QBF = 0.0f;
    cap.fraw = 0.0f;
    cap.sideAboveSocket = 0.0f;
    cap.weakRockSeen = false;
    cap.rockFlag = 1.0f;
    cap.rows.clear();
    cap.BSwork = in.BS;
    writeShaftBlock(run);
    cap.sigmaV = 0.0f;
    cap.BSwork = static_cast<float>(nearestFoot(cap.BSwork));

    walkProfile(run);
    const RowsEnd end = runRows(run);
    if (end == RowsEnd::NoStop || end == RowsEnd::DesignatedLength) {
        writeIncrementRows(run);
    }
    if (in.ICONTROL == 1 && !cap.designLoadReached) {
        writeNeedAnotherSoilLayer(run);
        run.status = kStatusDesignLoadNotReached;
        return false;
    }
    runLoadSettlement(run);
    return run.status == 0;
}

} // namespace

void runCapacityAnalysis(Run& run) {
    AnalysisInput& in = run.in;
    CapacityState& cap = run.capacity;
    if (!checkSeries(run) || !checkOutputIncrement(run)) {
        return;
    }
    cap.D = in.DSTART;
    cap.dRatio = 1.0f;
    cap.weakRockCount = 0;
    cap.weakRockSum = 0.0f;
    // The series steps by half a foot; SI projects step by 0.1524 m.
    const float step = in.isSI() ? 0.1524f * in.conv.length : 0.5f;
    do {
        if (!runDiameter(run)) {
            return;
        }
        cap.D = cap.D + step;
        cap.dRatio = cap.D / in.DSTART;
    } while (in.DIALIM + 0.02f > cap.D);
    completeLoadSettlement(run);
}

} // namespace veska
