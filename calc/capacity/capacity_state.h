// State of the capacity analysis: the working values of the current diameter,
// the depth-indexed arrays, the per-layer records and the result rows. The
// load-settlement stage and the plot-data writer read everything they need
// from here after the rows of a diameter are complete.
#pragma once

#include "input/analysis_input.h"

#include <array>
#include <vector>

namespace veska {

// A series of values indexed by the tip depth in whole feet. Entries keep
// their values across diameters (a later diameter overwrites only what it
// reaches). Reads outside the series give 0 and writes there are dropped, so
// odd input can never reach beyond the storage.
class DepthSeries {
  public:
    float get(long k) const {
        return k >= 0 && k < static_cast<long>(v_.size()) ? v_[static_cast<size_t>(k)] : 0.0f;
    }
    void set(long k, float value) {
        if (k >= 0 && k < static_cast<long>(v_.size())) {
            v_[static_cast<size_t>(k)] = value;
        }
    }
    long size() const { return static_cast<long>(v_.size()); }
    // Entries 0 to size() - 1, for reading a stretch known to lie inside.
    const float* data() const { return v_.data(); }
    void growTo(long n) {
        if (n > size()) {
            v_.resize(static_cast<size_t>(n), 0.0f);
        }
    }

  private:
    std::vector<float> v_;
};

// The depth-indexed arrays, index k = tip depth in whole feet.
struct DepthArrays {
    DepthSeries QSZ;   // cumulative ultimate side after the foot, tons
    DepthSeries QSLZ;  // cumulative factored side (x LRFDS of each foot's layer), tons
    DepthSeries QBZ;   // base resistance of the foot, tons
    DepthSeries FSZ;   // unit side resistance of the foot, tsf
    DepthSeries ROCKZ; // soil-above-rock flag at the foot (1 soil, 0 at and below strong rock)
    DepthSeries ZZ;    // tip depth k, ft
    DepthSeries VZ;    // concrete volume of a shaft with its tip at k, yd3
    // Written by the row stage at row indexes only:
    DepthSeries QBLZ;   // factored base (LRFDB x averaged base; in uplift the shaft weight), tons
    DepthSeries FSZPSI; // FSZ x 2000/144, lb/in2
    DepthSeries ZZIN;   // ZZ x 12, in

    long size() const { return QSZ.size(); }
    void growTo(long n) {
        for (DepthSeries* s : {&QSZ, &QSLZ, &QBZ, &FSZ, &ROCKZ, &ZZ, &VZ, &QBLZ, &FSZPSI, &ZZIN}) {
            s->growTo(n);
        }
    }
};

// Values of a layer at one of its computed feet.
struct LayerFootRecord {
    float depth = 0.0f;  // foot depth: tip depth - BS - Hb, ft
    float fs = 0.0f;     // unit side resistance, tsf
    float qbUnit = 0.0f; // unit base resistance QBF/Ab, tsf
    Material type = Material::None;
};

// Per layer: its first and last computed foot of the latest diameter that
// reached it. `tipDepth`, `tipType` and `qsc` are set at the last foot and
// overwritten by every row whose tip lies in the layer (final row last).
struct LayerRecord {
    LayerFootRecord first;
    LayerFootRecord last;
    float tipDepth = 0.0f; // ft
    Material tipType = Material::None;
    float qsc = 0.0f; // cumulative ultimate side, tons
};

// One result row in report units (ft, tons, yd3 or m, kN, m3).
struct ResultRow {
    float length = 0.0f;
    float volume = 0.0f;
    float qs = 0.0f;
    float qb = 0.0f; // in uplift the weight of the shaft
    float qu = 0.0f;
    float col6 = 0.0f; // ASD QBD, LRFD QS
    float col7 = 0.0f; // ASD QDN, LRFD QB
    float col8 = 0.0f; // ASD QU/volume, LRFD QU
};

// Shaft geometry of the current diameter (ft, ft2, yd3).
struct ShaftGeometry {
    float D = 0.0f;
    float Db = 0.0f;
    float Hb = 0.0f;
    float Vb = 0.0f;
    float As = 0.0f;
    float Ab = 0.0f; // replaced by a strong-rock socket area during the walk
    float perimeter = 0.0f;
    int N2 = 0;          // two base diameters in whole feet
    float Asteel = 0.0f; // one percent steel, in2
};

// How the rows of a diameter ended.
enum class RowsEnd { NoRows, NoStop, DesignLoadReached, DesignatedLength };

// Values handed to the load-settlement computation for the current diameter.
struct SettlementHandover {
    RowsEnd end = RowsEnd::NoRows;
    int tipLayer = 0;      // first layer whose DEPTH exceeds the final row's L; NLAYER + 1 if none
    float D = 0.0f;        // ft
    float Db = 0.0f;       // ft
    float HbPlusBS = 0.0f; // Hb + working BS, ft
    float qsTons = 0.0f;   // final row QS
    float qbTons = 0.0f;   // final row QB (uplift: shaft weight)
    float dRatio = 1.0f;   // D / DSTART
    float tipDepth = 0.0f; // design load: L - BS - Hb; designated length or no stop: L
    float lastLength = 0.0f; // L of the final row, ft
};

// The last foot of the depth walk of the current diameter.
struct DeepestFoot {
    float depth = 0.0f;  // z, ft
    float sigmaV = 0.0f; // effective vertical stress after the foot, lb/ft2
    float dz = 0.0f;     // interpolation distance within its layer, ft
    int layer = 0;
    long index = 0; // depth index k
};

// Feet whose input errors the run notes report (each kind is written a
// bounded number of times).
struct FootErrors {
    long sandStrength = 0; // sand without blow count and friction angle
    long unitWeight = 0;   // soil without total unit weight

    bool any() const { return sandStrength > 0 || unitWeight > 0; }
};

struct CapacityState {
    // Diameter series.
    float D = 0.0f;      // current stem diameter, ft
    float dRatio = 1.0f; // D / DSTART, scales the socket diameters
    ShaftGeometry geo;
    float BSwork = 0.0f; // ignored bottom length rounded to whole feet

    // Accumulators of the depth walk.
    float sigmaV = 0.0f; // lb/ft2
    float QSC = 0.0f;    // cumulative ultimate side, tons
    float QSLC = 0.0f;   // cumulative factored side, tons
    float QBF = 0.0f;    // base resistance of the current foot, tons
    float fraw = 0.0f;   // raw unit side value, lb/ft2
    float fs = 0.0f;     // unit side resistance of the current foot, tsf (not reset per diameter)
    float rockFlag = 1.0f;
    float sideAboveSocket = 0.0f; // QSC after the first weak-rock foot of the diameter, tons
    bool weakRockSeen = false;
    DeepestFoot deepest;

    // Per layer, kept across feet and diameters.
    LayerArray<float> coef{};       // side coefficient (K, beta, alpha or rock factor)
    LayerArray<float> phiLayer{};   // friction angle, radians
    LayerArray<float> sigmaLayer{}; // effective stress recorded at the layer's latest foot
    std::array<LayerRecord, kLayerEntries + 2> layers{}; // index up to NLAYER + 1
    LayerArray<bool> missingNoted{}; // a divide-by-zero note was written for the layer

    DepthArrays z;

    // Result rows of the current diameter, report units.
    std::vector<ResultRow> rows;
    long firstRowIndex = 0;
    long lastRowIndex = -1; // depth index of the last row written
    float rowVolume = 0.0f; // volume of the previous row (carried when VZ is not filled)
    SettlementHandover handover;

    // Run-wide.
    bool designLoadReached = false;
    int settlementBounds = 0; // 3 once a designated-length stop ends in soil; read by the plot data
    int weakRockCount = 0;    // weak-rock modulus accumulators: number of EL values
    float weakRockSum = 0.0f; // and their sum, tsf
    // The rock strength the walk evaluated last, lb/in2: the concrete-limited
    // value of the rock values, then the rock's own for the strong-rock base
    // and the weak-rock rules.
    float lastRockStrengthPsi = 0.0f;
    FootErrors footErrors;
};

} // namespace veska
