/*
 * Builds the load-settlement curve of a shaft tip in weak or decomposed rock into curve column 1,
 * as a movement and a load for each settlement step. The weak-rock path imposes tip movements as
 * fractions of the socket diameter, runs the socket model at each one, then adds the elastic
 * shortening of the shaft above the socket. The decomposed-rock path solves a closed-form elastic
 * response once and spreads it over the steps. Both clear movement columns 1 and 2 first, read
 * tip-layer values interpolated to the design depth DGH, convert to output units at the end and
 * write the curve heading after any zero-curve note.
 */
#include "settlement/tip_curves.h"

#include "capacity/rock_resistance.h"
#include "capacity/weak_rock.h"
#include "format/run_streams.h"
#include "input/analysis_input.h"
#include "input/design_constants.h"
#include "settlement/settlement_notes.h"
#include "settlement/settlement_tables.h"

#include <cmath>

namespace veska {

namespace {

// A property of the tip layer at interpolation distance dz in a layer h thick.
float at(const TopBottom& v, float dz, float h) {
    // A layer of zero thickness has no gradient to follow, so its top value stands for the whole
    // layer and the division is avoided.
    if (!(h != 0.0f)) {
        return v.top;
    }
    return v.top + (v.bottom - v.top) * dz / h;
}

// Only movements of columns 1 and 2 are reset; loads are not touched here.
void clearMovements(CurveColumns& columns) {
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        columns.movement[1][k] = 0.0f;
        columns.movement[2][k] = 0.0f;
    }
}

void writeHeading(RunStreams& streams) {
    streams.toReport(loadSettlementHeading());
}

bool finite(float v) {
    return std::isfinite(v);
}

// Imposed tip movement of step i as a fraction of B. Steps 1 to 12 grow by a factor of 1.5 from
// 0.00009, so step 12 gives about 0.0078. Steps 13 to 15 use fixed values of 1.25, 2.5 and 5
// percent.
float settlementRatio(int i) {
    switch (i) {
    case 13:
        return 0.0125f;
    case 14:
        return 0.025f;
    case 15:
        return 0.05f;
    default:
        return 0.00009f * std::pow(1.5f, static_cast<float>(i - 1));
    }
}

} // namespace

void weakRockTipCurve(const AnalysisInput& in, const TipCurveInput& tip, int& modulusCount,
                      float& modulusSum, RunStreams& streams, CurveColumns& columns) {
    clearMovements(columns);
    const int itip = tip.ITIP;
    // A tip entry outside 2..kLayerEntries leaves zero movements and writes only the heading.
    if (itip < 2 || itip > kLayerEntries) {
        writeHeading(streams);
        return;
    }
    // The socket starts at the first layer from the surface whose type comes
    // after decomposed rock.
    int k0 = itip;
    for (int m = 1; m <= itip; ++m) {
        if (in.ISOIL[m] > Material::DecomposedRock) {
            k0 = m;
            break;
        }
    }
    const float ztop = in.TOPDEP[k0];
    const float Ls = in.DGH - ztop;

    // Layer values at the designated depth.
    const float dz = in.DGH - in.TOPDEP[itip];
    // dz is how far DGH lies below the tip layer's top and h is the layer's thickness, so at()
    // reads each property at the design depth.
    const float h = in.DEPTH[itip] - in.TOPDEP[itip];
    weakrock::SocketInput s;
    s.B = at(in.BDS[itip], dz, h) * tip.dRatio;
    s.slumpIn = at(in.SLUMP[itip], dz, h);
    if (in.isSI()) {
        // An SI slump is scaled by 1000/25.4, metres to inches, for the socket model.
        s.slumpIn = s.slumpIn * 1000.0f / 25.4f;
    }
    s.rqd = at(in.RQD[itip], dz, h);
    s.angintDeg = at(in.ANGINT[itip], dz, h);
    s.qu = at(in.QUR[itip], dz, h);
    s.icond = static_cast<int>(in.ICOND[itip].top);
    s.zc = weakrock::socketMiddleDepth(in.DGH, ztop);
    s.L = Ls;
    s.Ec = in.Ec;
    const float el = at(in.EL[itip], dz, h);

    const char* missing = nullptr;
    for (int i = 1; i <= kSettlementSteps; ++i) {
        const auto k = static_cast<std::size_t>(i);
        s.wt = s.B * settlementRatio(i);
        columns.movement[1][k] = s.wt;
        // The counters belong to the caller and keep growing across calls, so ei is the mean of
        // every el accumulated so far, not of this tip alone.
        modulusCount += 1;
        modulusSum += el;
        s.ei = modulusSum / static_cast<float>(modulusCount);
        const weakrock::SocketResult r = weakrock::evaluateSocket(s);
        // Unlike the capacity rule, smooth interfaces follow the theta-n rule too.
        float Qs = 2000.0f * tip.sideAboveSocket + r.fTheta * kRockPi * s.B * Ls;
        // Side resistance in pounds is capped at the final row's QS, so the socket never adds more
        // side than the capacity analysis found.
        if (Qs > 2000.0f * tip.finalQS) {
            Qs = 2000.0f * tip.finalQS;
        }
        const float Q = kRockPi * (s.B * s.B) * r.qb / 4.0f + Qs;
        columns.load[1][k] = Q / 2000.0f;
        // A step whose model reports a missing input or gives a non-finite load keeps its movement
        // but gets zero load. The last missing name is kept for a single note after the loop.
        if (r.missing != nullptr || !finite(columns.load[1][k])) {
            missing = r.missing != nullptr ? r.missing : "A VALUE OF THE SOCKET MODEL";
            columns.load[1][k] = 0.0f;
        }
    }
    if (missing != nullptr) {
        writeZeroCurveNote(streams, "LOAD-SETTLEMENT CURVE OF THE WEAK-ROCK TIP", missing);
    }
    writeHeading(streams);

    // Elastic shortening of the shaft above the socket.
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        const float wt = columns.movement[1][k];
        // Steps with no positive movement, or a NaN one, stay as they are.
        if (!(wt > 0.0f)) {
            continue;
        }
        // Shortening in inches of the shaft length ztop: the load in pounds times the length in
        // inches, over Ec times 2000/144 and the area 0.7854·B² times 144.
        float delta = columns.load[1][k] * 2000.0f * ztop * 12.0f / (in.Ec * 2000.0f / 144.0f) /
                      (0.7854f * (s.B * s.B) * 144.0f);
        if (!finite(delta)) {
            delta = 0.0f;
        }
        if (in.isSI()) {
            // Movements are in units of B. In SI they become metres (wt/3.2808 plus 0.0254 times
            // delta) and loads become kN (tons times 8.896). Otherwise movements become inches:
            // for example, B = 3 at step 14 gives wt = 0.075, so 0.9 in plus delta.
            columns.movement[1][k] = wt / 3.2808f + 0.0254f * delta;
            columns.load[1][k] = columns.load[1][k] * 8.896f;
        } else {
            columns.movement[1][k] = 12.0f * wt + delta;
        }
    }
}

void decomposedRockTipCurve(const AnalysisInput& in, const TipCurveInput& tip, RunStreams& streams,
                            CurveColumns& columns) {
    clearMovements(columns);
    const int itip = tip.ITIP;
    if (itip < 2 || itip > kLayerEntries) {
        writeHeading(streams);
        return;
    }
    const float sigmaMid = midLayerStress(in, itip);
    // B and N60 of the tip layer at the designated depth.
    const float dz = in.DGH - in.TOPDEP[itip];
    const float h = in.DEPTH[itip] - in.TOPDEP[itip];
    float B = at(in.BDS[itip], dz, h) * tip.dRatio;
    const float N60 = at(in.BLOWS[itip], dz, h);
    const float elBottom = in.EL[itip].bottom;
    float Em = 0.0f;
    float rho = 0.0f;
    if (elBottom > 0.001f) {
        Em = elBottom * 2000.0f;
        rho = (in.EL[itip].top + elBottom) / 2.0f / elBottom;
    }
    // The stress left by the depth walk is used when that walk stopped above DGH + 2B; otherwise
    // the tip layer's mid-layer stress is used.
    const float sigma = tip.deepestDepth < in.DGH + 2.0f * B ? tip.deepestSigmaV : sigmaMid;
    // The socket runs from the top of the layer above the tip layer down to DGH; a near-zero
    // length falls back to the tip layer's bottom depth.
    float Ls = in.DGH - in.TOPDEP[itip - 1];
    if (Ls < 0.0001f) {
        Ls = in.DEPTH[itip];
    }
    const float OCR = 0.2f * N60 * kRockAtmosphericPressure / sigma;
    if (B < 0.001f) {
        B = in.DSTART;
    }
    const float r = Ls / B;
    // Without a measured modulus, Em comes from the N60 correlation and rho from the ratio of the
    // blow counts at the layer's top and bottom.
    if (elBottom < 0.001f) {
        Em = 46545.4f * std::pow(N60, 0.82f);
        rho = in.BLOWS[itip].top / in.BLOWS[itip].bottom;
    }
    const float lambda = in.Ec * 2.6f * 2000.0f / Em;
    const float nu = 0.4f;
    const float rmr0 = 2.0f * r * (0.25f + 2.5f * (2.5f * rho * (1.0f - nu) - 0.25f));
    const float zeta = std::log(rmr0);
    const float muL = 2.0f * r * std::sqrt(2.0f / (zeta * lambda));
    const float th = std::tanh(muL);
    const float I = 4.0f * (1.0f + nu) *
                    (1.0f + 8.0f * r * th / (2.5f * kRockPi * lambda * (1.0f - nu) * muL)) /
                    (16.0f / (1.0f - nu) + 12.5664f * rho * r * th / (zeta * muL));
    const float Qs = 2000.0f * tip.tipLayerQS;
    const float P1 = Qs / (1.0f - I / ((1.0f + nu) * (1.0f - nu) * 2.5f * std::cosh(muL)));
    const float w1 = I * P1 / (Em * B);
    const float qb = 2.1459f * sigma * std::pow(OCR, 0.8f);
    const float Qt = qb * kRockPi * (B * B) / 4.0f + Qs;
    const float dw = (1.0f - nu) * (1.0f + nu) * (Qt - P1) / (B * Em * 0.4f);

    // The values are computed first and checked here in order; only the first failing check is
    // named, and it zeroes every load.
    const char* missing = nullptr;
    if (!(sigma > 0.0f)) {
        missing = "THE EFFECTIVE STRESS AT THE TIP";
    } else if (!(Em > 0.0f)) {
        missing = "THE MODULUS OF THE DECOMPOSED ROCK";
    } else if (!(lambda > 0.0f)) {
        missing = "THE ELASTIC MODULUS OF THE SHAFT";
    } else if (!(r > 0.0f)) {
        missing = "THE SOCKET LENGTH";
    } else if (!(zeta > 0.0f)) {
        missing = "ZETA = LN(RM/R0)";
    } else if (!(OCR >= 0.0f)) {
        missing = "THE OVERCONSOLIDATION RATIO";
    } else if (!finite(P1) || !finite(w1) || !finite(Qt) || !finite(dw)) {
        missing = "A VALUE OF THE ELASTIC SOLUTION";
    }
    if (missing != nullptr) {
        writeZeroCurveNote(streams, "LOAD-SETTLEMENT CURVE OF THE DECOMPOSED-ROCK TIP", missing);
        for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
            columns.load[1][k] = 0.0f;
        }
        writeHeading(streams);
        return;
    }

    // Steps 1 to 10 split the side response (w1, P1) into tenths; for example, step 4 gives 0.4·w1
    // and 0.4·P1.
    for (int i = 1; i <= 10; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float step = static_cast<float>(i);
        columns.movement[1][k] = w1 * step / 10.0f;
        columns.load[1][k] = P1 * step / 10.0f / 2000.0f;
    }
    // Steps 11 to 14 add the base in quarters up to Qt at w1 + dw; step 12 lies halfway, at w1 +
    // dw/2 and P1 + (Qt − P1)/2.
    for (int i = 11; i <= 14; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const float part = static_cast<float>(i - 10);
        columns.movement[1][k] = w1 + dw * part / 4.0f;
        columns.load[1][k] = (P1 + (Qt - P1) * part / 4.0f) / 2000.0f;
    }
    // Step 15 holds the step-14 load at 1.2 times its movement, forming a plateau.
    columns.movement[1][15] = 1.2f * columns.movement[1][14];
    columns.load[1][15] = columns.load[1][14];

    writeHeading(streams);
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        if (!(columns.movement[1][k] > 0.0f)) {
            continue;
        }
        if (in.isSI()) {
            // Movements of the elastic solution are in feet and are divided by 3.2808 for metres
            // in SI, or multiplied by 12 for inches otherwise.
            columns.movement[1][k] = columns.movement[1][k] / 3.2808f;
            columns.load[1][k] = columns.load[1][k] * 8.896f;
        } else {
            columns.movement[1][k] = columns.movement[1][k] * 12.0f;
        }
    }
}

} // namespace veska
