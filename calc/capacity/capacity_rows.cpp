/*
 * Turns the depth-indexed arrays that the depth walk filled into one result row per candidate tip
 * depth for the current diameter. For each row index, the base resistance is averaged over a zone
 * of N2 feet below the tip and added to the cumulative side resistance, with safety factors or
 * LRFD factors applied. Each row is appended to a text buffer and to cap.rows, and it refreshes
 * the handover and the tip layer's record. The rows stop at the first one that carries the design
 * load or reaches the designated length. The buffered text is written once after the loop.
 */
#include "capacity/capacity_rows.h"

#include "capacity/capacity_stage.h"
#include "capacity/capacity_walk.h"
#include "capacity/report_tables.h"

#include <algorithm>
#include <cmath>

namespace veska {

namespace {

// Layer values beyond the last entry (the tip below the profile) are 0.
template <typename T> T layerValue(const LayerArray<T>& a, int I) {
    // An index outside the array gives a value-initialized T, so a tip of NLAYER + 1 reads 0
    // without reaching past the storage.
    return I >= 0 && I < static_cast<int>(a.size()) ? a[static_cast<size_t>(I)] : T{};
}

// A zero divisor gives 0 instead of infinity, so with FSB = 0 the base term of QDN drops out: qs
// 40, qb 20 and FST 2 give 20.
float divided(float a, float b) {
    return b != 0.0f ? a / b : 0.0f;
}

// tip may be NLAYER + 1. layers holds kLayerEntries + 2 entries and tipLayerOf returns at most
// kLayerEntries + 1, so the index stays inside.
void recordTipLayer(CapacityState& cap, const AnalysisInput& in, int tip, float depth, float qs) {
    LayerRecord& r = cap.layers[static_cast<size_t>(tip)];
    r.tipDepth = depth;
    r.tipType = layerValue(in.ISOIL, tip);
    r.qsc = qs;
}

} // namespace

std::vector<float> baseZoneWeights(int N2) {
    std::vector<float> weights;
    for (int k = 0; k < N2; ++k) {
        const float x = static_cast<float>(k) / static_cast<float>(N2);
        // Weights rise linearly to 0.6 at half the zone and fall toward 0.4 at its end, and the
        // first foot weighs 0. For N2 = 4 they are 0, 0.3, 0.6, 0.5.
        weights.push_back(x <= 0.5f ? 0.6f * x / 0.5f : 0.6f * (2.0f - x) / 1.5f);
    }
    return weights;
}

float averagedBase(const DepthArrays& z, float D, long nb, long i, int N2) {
    return averagedBase(z, D, nb, i, baseZoneWeights(N2));
}

float averagedBase(const DepthArrays& z, float D, long nb, long i,
                   const std::vector<float>& weights) {
    // m0 is the first foot below the base, since nb skips the bell height plus the ignored bottom.
    // Row i reads feet m0 to m0 + N2 - 1.
    const long m0 = nb + i + 1;
    if (D < 1.0f) {
        return z.QBZ.get(m0);
    }
    const bool soilTip = z.ROCKZ.get(m0) == 1.0f;
    // The zone's feet from base resistance qAt(k) and soil flag soilAt(k) of
    // its foot k.
    auto average = [&](auto qAt, auto soilAt) {
        float remembered = 0.0f;
        float sumW = 0.0f;
        float sumWQ = 0.0f;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            const float w = weights[k];
            float q = qAt(k);
            // With the tip in soil, a rock foot (flag not 1) takes the last soil value seen
            // instead of its own. With the tip in rock, every foot keeps its value.
            if (soilAt(k)) {
                remembered = q;
            } else if (soilTip) {
                q = remembered;
            }
            sumW += w;
            sumWQ += w * q;
        }
        // A zone of a single foot has no weight: that foot alone stands for it.
        return sumW > 0.0f ? sumWQ / sumW : z.QBZ.get(m0);
    };
    // The bounds check lets this path skip the range test of each get(). Otherwise feet outside
    // the series read 0.
    const long end = m0 + static_cast<long>(weights.size());
    if (m0 >= 0 && end <= z.QBZ.size() && end <= z.ROCKZ.size()) {
        // All inside the series: read them directly.
        const float* qbz = z.QBZ.data() + m0;
        const float* rockz = z.ROCKZ.data() + m0;
        return average([qbz](std::size_t k) { return qbz[k]; },
                       [rockz](std::size_t k) { return rockz[k] == 1.0f; });
    }
    const auto at = [m0](std::size_t k) { return m0 + static_cast<long>(k); };
    return average([&](std::size_t k) { return z.QBZ.get(at(k)); },
                   [&](std::size_t k) { return z.ROCKZ.get(at(k)) == 1.0f; });
}

int tipLayerOf(const AnalysisInput& in, float L) {
    const int last = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    for (int I = 2; I <= last; ++I) {
        if (in.DEPTH[I] > L) {
            return I;
        }
    }
    // Reached when no DEPTH from index 2 on exceeds L, including NLAYER under 2. The layer count
    // is clamped to kLayerEntries here.
    return last + 1;
}

RowsEnd runRows(CapacityStage& stage) {
    AnalysisInput& in = stage.in;
    CapacityState& cap = stage.capacity;
    const ShaftGeometry& g = cap.geo;
    DepthArrays& z = cap.z;
    const bool si = in.isSI();
    const bool lrfd = in.IDESIGN == 1;
    const float lengthDiv = si ? in.conv.length : 1.0f;
    const float forceDiv = si ? in.conv.load : 1.0f;
    const float volumeDiv = si ? in.conv.volume : 1.0f;
    const float perVolumeDiv = si ? in.conv.load / in.conv.volume : 1.0f;

    const long nb = static_cast<long>(std::trunc(g.Hb + cap.BSwork));
    cap.firstRowIndex = nearestFoot(cap.BSwork + in.TOPLENG + g.Hb) + 1;
    // last is chosen so that the deepest row's base zone ends one foot above deepest.index. With
    // index 100, N2 6 and nb 2, last is 91 and its zone covers feet 94 to 99.
    const long last = cap.deepest.index - g.N2 - nb - 1;
    // The message is written and the function goes on. With last below firstRowIndex the loop does
    // not run and the result stays NoRows.
    if (last < 0) {
        writeIncreaseSoilDepth(stage);
    }
    cap.rows.clear();
    cap.lastRowIndex = -1;
    // Reset on each call, so a diameter without rows hands over zeros with end NoRows.
    cap.handover = SettlementHandover{};
    cap.handover.D = g.D;
    cap.handover.Db = g.Db;
    cap.handover.HbPlusBS = g.Hb + cap.BSwork;
    cap.handover.dRatio = cap.dRatio;
    int previousTip = 1;
    int countedTip = 0; // the previous tip whose layers of type above 3 rockLike counts
    int rockLike = 0;
    RowsEnd end = RowsEnd::NoRows;

    // The rows go to the console (and the report) in one piece after the
    // loop: nothing else is written there meanwhile.
    std::string text;
    if (last >= cap.firstRowIndex) {
        // Room for the rows of a usual profile; a search may stop far sooner.
        text.reserve(static_cast<std::size_t>(std::min(last - cap.firstRowIndex + 1, 4096L)) * 80);
    }
    // Only a profile deeper than the base zone has rows.
    const std::vector<float> weights =
        last >= cap.firstRowIndex ? baseZoneWeights(g.N2) : std::vector<float>{};
    for (long i = cap.firstRowIndex; i <= last; ++i) {
        float qb = averagedBase(z, g.D, nb, i, weights);
        const float qs = z.QSZ.get(i);
        const float L = z.ZZ.get(i) != 0.0f ? z.ZZ.get(i) : static_cast<float>(i);
        const float vz = z.VZ.get(i);
        // VZ at or below 0.01 reuses the previous row's volume. rowVolume is not reset here, so a
        // first row can take a value left by an earlier call.
        const float volume = vz > 0.01f ? vz : cap.rowVolume;
        cap.rowVolume = volume;
        const int tip = tipLayerOf(in, L);
        z.QBLZ.set(i, layerValue(in.LRFDB, tip) * qb);
        // In uplift the base column becomes the shaft weight in tons, less a buoyancy term below
        // WTD: 10 yd3 gives 10 x 27 x 150 / 2000 = 20.25. FSB is set to 1 on the input itself, so
        // it stays 1 for all later rows and diameters.
        if (in.ILOAD == 2) {
            const float buoyancy =
                L > in.WTD ? (L - in.WTD) * 0.0312f * (g.D * g.D) * 0.7854f : 0.0f;
            qb = volume * 27.0f * 150.0f / 2000.0f - buoyancy;
            in.FSB = 1.0f;
            z.QBLZ.set(i, qb);
        }
        const float qu = qs + qb;
        const float qdn = divided(qs, in.FST) + divided(qb, in.FSB);
        ResultRow row;
        row.length = L / lengthDiv;
        row.volume = volume / volumeDiv;
        row.qs = qs / forceDiv;
        row.qb = qb / forceDiv;
        row.qu = qu / forceDiv;
        // Compared with the design load P in tons, before any unit division.
        float allowable = qdn;
        if (lrfd) {
            const float lrfdQs = z.QSLZ.get(i);
            const float lrfdQb = z.QBLZ.get(i);
            allowable = lrfdQs + lrfdQb;
            row.col6 = lrfdQs / forceDiv;
            row.col7 = lrfdQb / forceDiv;
            row.col8 = allowable / forceDiv;
        } else {
            row.col6 = (qs + divided(qb, in.FSB)) / forceDiv;
            row.col7 = qdn / forceDiv;
            row.col8 = divided(qu, volume) / perVolumeDiv;
        }
        z.FSZPSI.set(i, z.FSZ.get(i) * 2000.0f / 144.0f);
        z.ZZIN.set(i, z.ZZ.get(i) * 12.0f);
        cap.lastRowIndex = i;

        appendResultRow(text, si, row);
        cap.rows.push_back(row);

        // Counted afresh only when the previous tip layer changes.
        if (previousTip != countedTip) {
            rockLike = 0;
            for (int I = 2; I <= previousTip && I <= kLayerEntries; ++I) {
                // Every material after clay shale counts here, gravels too.
                if (in.ISOIL[I] > Material::ClayShale) {
                    ++rockLike;
                }
            }
            countedTip = previousTip;
        }
        in.NROCKLIKE = rockLike;
        previousTip = tip;

        cap.handover.tipLayer = tip;
        cap.handover.qsTons = qs;
        cap.handover.qbTons = qb;
        cap.handover.lastLength = L;
        // The design-load stop records the tip depth less BSwork and Hb, while the
        // designated-length stop records L itself.
        if (in.ICONTROL == 1 && allowable > in.P) {
            cap.designLoadReached = true;
            recordTipLayer(cap, in, tip, L - cap.BSwork - g.Hb, qs);
            cap.handover.tipDepth = L - cap.BSwork - g.Hb;
            end = RowsEnd::DesignLoadReached;
            break;
        }
        if (in.ICONTROL == 2 && L >= in.DGH) {
            recordTipLayer(cap, in, tip, L, qs);
            // A designated-length stop whose tip layer is not rock-like sets settlementBounds to 3
            // for the rest of the run.
            if (!isRockLike(layerValue(in.ISOIL, tip))) {
                cap.settlementBounds = 3;
            }
            cap.weakRockCount = 0;
            cap.weakRockSum = 0.0f;
            cap.handover.tipDepth = L;
            end = RowsEnd::DesignatedLength;
            break;
        }
        // Without a stop, each row overwrites its tip layer's record, so the deepest row's values
        // remain.
        recordTipLayer(cap, in, tip, L - cap.BSwork - g.Hb, qs);
        cap.handover.tipDepth = L;
        end = RowsEnd::NoStop;
    }
    // The console always gets the rows. The report gets them only in design-load mode.
    stage.streams.toConsole(text);
    if (in.ICONTROL == 1) {
        stage.streams.toReport(text);
    }
    cap.handover.end = end;
    return end;
}

} // namespace veska
