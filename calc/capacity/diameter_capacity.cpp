#include "capacity/diameter_capacity.h"

#include "capacity/capacity_geometry.h"
#include "capacity/capacity_rows.h"
#include "capacity/capacity_stage.h"
#include "capacity/capacity_walk.h"
#include "capacity/diameter_series.h"
#include "capacity/report_tables.h"

#include <algorithm>
#include <cmath>

namespace veska {

namespace {

// Bounds that keep a run finite: the deepest depth index the arrays may hold
// and the longest diameter series.
constexpr double kMaxDepthFeet = 10000.0;
constexpr double kMaxDiameters = 1000.0;
// The most printing-increment rows a diameter may ask for, and the most
// result rows (per foot and per increment) of the whole series: beyond them
// the report runs to hundreds of megabytes.
constexpr double kMaxIncrementRows = 100000.0;
constexpr double kMaxSeriesRows = 1000000.0;

// Input the capacity analysis cannot work on: reported like the reader's
// errors; the run then ends with the input-error status.
void inputError(CapacityStage& stage, const std::string& message) {
    stage.streams.notesAndReport("ERROR: " + message + "\n");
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

// A positive stem diameter and a finite series.
bool checkSeries(CapacityStage& stage) {
    const AnalysisInput& in = stage.in;
    if (!(in.DSTART > 0.0f) || !std::isfinite(in.DSTART)) {
        inputError(stage, "the minimum shaft diameter must be greater than 0");
        return false;
    }
    const double count = (static_cast<double>(in.DIALIM) - in.DSTART) / 0.5 + 1.0;
    if (std::isfinite(in.DIALIM) && count > kMaxDiameters) {
        inputError(stage, "the diameter series holds more than 1000 diameters");
        return false;
    }
    return true;
}

// An output increment so small that the printing-increment rows down the
// profile would not end in any reasonable time.
bool checkOutputIncrement(CapacityStage& stage) {
    const AnalysisInput& in = stage.in;
    double incrementRows = 0.0; // none without an increment
    if (in.OUTINC > 0.0f) {
        const double reach =
            (deepestLayerBottom(in) + std::max(0.0f, in.BS)) / (in.isSI() ? in.conv.length : 1.0f);
        incrementRows = reach / in.OUTINC;
        if (incrementRows > kMaxIncrementRows) {
            inputError(stage, "the output increment is too small: the report would hold more "
                              "than 100000 rows of results per diameter");
            return false;
        }
    }
    if ((deepestLayerBottom(in) + incrementRows) * diameterCount(in) > kMaxSeriesRows) {
        inputError(stage, "the report would hold more than 1000000 rows of results over the "
                          "diameter series: take a larger output increment or fewer diameters");
        return false;
    }
    return true;
}

// Sizes the depth-indexed arrays for the current diameter: the deepest foot
// plus the ignored portions, with room for the rows' look-ahead. They only
// grow, so entries of earlier diameters stay.
bool sizeDepthArrays(CapacityStage& stage) {
    const AnalysisInput& in = stage.in;
    CapacityState& cap = stage.capacity;
    const ShaftGeometry& g = cap.geo;
    if (!std::isfinite(g.Hb) || !std::isfinite(g.Vb) || !std::isfinite(g.Db)) {
        inputError(
            stage,
            "the bell cannot be shaped: check the bell angle and the base-to-shaft diameter ratio");
        return false;
    }
    const double reach = deepestLayerBottom(in) + 2.0 + std::fabs(static_cast<double>(in.BS)) +
                         std::fabs(static_cast<double>(in.TOPLENG)) + std::fabs(g.Hb) +
                         2.0 * std::fabs(g.Db) + 3.0;
    if (!(reach <= kMaxDepthFeet)) {
        inputError(stage, "the shaft and the soil profile reach deeper than the analysis holds "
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

} // namespace

bool checkCapacityInput(CapacityStage& stage) {
    return checkSeries(stage) && checkOutputIncrement(stage);
}

DiameterCapacityEnd computeDiameterCapacity(CapacityStage& stage) {
    AnalysisInput& in = stage.in;
    CapacityState& cap = stage.capacity;
    cap.geo = shaftGeometry(in, cap.D);
    if (!sizeDepthArrays(stage)) {
        return DiameterCapacityEnd::InputError;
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
    writeShaftBlock(stage);
    cap.sigmaV = 0.0f;
    cap.BSwork = static_cast<float>(nearestFoot(cap.BSwork));

    walkProfile(stage);
    const RowsEnd end = runRows(stage);
    if (end == RowsEnd::NoStop || end == RowsEnd::DesignatedLength) {
        writeIncrementRows(stage);
    }
    if (in.ICONTROL == 1 && !cap.designLoadReached) {
        writeNeedAnotherSoilLayer(stage);
        return DiameterCapacityEnd::DesignLoadNotReached;
    }
    return DiameterCapacityEnd::Rows;
}

} // namespace veska
