/*
 * Evaluates a socket in weak rock as a pure function of its inputs, then wraps it as the rule for
 * one foot. evaluateSocket reads the charts for the fluid-pressure factor, adhesion, modulus ratio
 * and jointing factor, and checks each value it later divides by or takes the logarithm of. It
 * then derives the side exponent n, the shape terms omega and gamma, theta and the unit base.
 * weakRockFoot gathers a foot's inputs from layer I, including a running mean of the intact
 * modulus kept in the caller's count and sum, and turns the unit base into tons.
 */
#include "capacity/weak_rock.h"

#include "capacity/weak_rock_charts.h"

#include <cmath>

namespace veska::weakrock {

float socketMiddleDepth(float shaftLength, float socketTop) {
    const float zc = (shaftLength + socketTop) / 2.0f;
    // Example: a shaft length of 60 and a socket top of 30 give 45, which is capped to 40.
    return zc > 40.0f ? 40.0f : zc;
}

float thetaNRule(float faPrime, float theta, float n) {
    // Linear up to theta = n; beyond it the value approaches faPrime as theta grows. Example:
    // faPrime 1000, n 0.5, theta 2 give 1000 x (0.5 + 1.5 x 0.5/2) = 875.
    if (theta <= n) {
        return faPrime * theta;
    }
    const float den = theta - 2.0f * n + 1.0f;
    if (den == 0.0f) {
        return faPrime;
    }
    return faPrime * (n + (theta - n) * (1.0f - n) / den);
}

SocketResult evaluateSocket(const SocketInput& in) {
    SocketResult r;
    const bool smooth = smoothInterface(in.icond);
    r.M = fluidPressureFactor(in.slumpIn, in.zc);
    // sigmaN grows linearly with the middle depth, scaled down by the chart's M.
    r.sigmaN = 150.0f * r.M * in.zc;
    r.alpha = adhesionFactor(r.sigmaN / kRockAtmosphericPressure, in.qu);
    const float phiRc = in.angintDeg * kRockPi / 180.0f;
    if (smooth) {
        // A smooth interface scales alpha qu by tan(phi)/tan(30 degrees); a rough one takes half
        // of qu.
        r.fa = std::tan(phiRc) * r.alpha * in.qu / std::tan(30.0f * kRockPi / 180.0f);
    } else {
        r.fa = 0.5f * in.qu;
    }
    r.emRatio = modulusRatio(in.rqd, openJoints(in.icond));
    r.jf = jointingFactor(r.emRatio);
    r.faPrime = r.fa * r.jf;
    r.em = r.emRatio * in.ei;

    // Values the formulas below divide by or take the logarithm of.
    if (!(in.qu > 0.0f)) {
        // The checks run in this order and name only the first failure; a NaN also fails each !(x
        // > 0) test.
        r.missing = "UNIAXIAL COMPRESSIVE STRENGTH OF THE ROCK";
    } else if (!(r.em > 0.0f)) {
        r.missing = "ELASTIC MODULUS OF THE ROCK";
    } else if (!(in.B > 0.0f)) {
        r.missing = "SOCKET DIAMETER";
    } else if (!(in.L > 0.0f)) {
        r.missing = "SOCKET LENGTH";
    } else if (!(in.Ec > 0.0f)) {
        r.missing = "ELASTIC MODULUS OF THE SHAFT";
    } else if (!(r.faPrime > 0.0f)) {
        r.missing = "INTERFACE FRICTION ANGLE";
    }
    if (r.missing != nullptr) {
        return r;
    }

    if (smooth) {
        // em x 2000 turns tsf into lb/ft2 so that the modulus is compared with sigmaN in one unit.
        r.n = sideExponent(r.em * 2000.0f / r.sigmaN, in.qu / kRockAtmosphericPressure);
    } else {
        r.n = r.sigmaN / in.qu;
    }
    const float ratio = in.L / in.B;
    const float root = std::sqrt(ratio);
    const float lg = std::log10(in.Ec / r.em);
    if (!std::isfinite(lg)) {
        // A rock modulus so small beside the shaft's that their ratio is no
        // number leaves the model as undefined as a zero modulus does.
        r.missing = "ELASTIC MODULUS OF THE ROCK";
        return r;
    }
    r.omega = 1.14f * root - 0.05f * (root - 1.0f) * lg - 0.44f;
    r.gamma = 0.37f * root - 0.15f * (root - 1.0f) * lg + 0.13f;
    if (r.gamma == 0.0f) {
        r.missing = "SOCKET LENGTH FOR ITS DIAMETER";
        return r;
    }
    r.theta = r.em * 2000.0f * r.omega * in.wt / (kRockPi * in.L * r.gamma * r.faPrime);

    const float ek = r.em * 2.0f * 47.88f;
    const float lmm = in.L * 25.4f * 12.0f;
    // A negative gamma leaves q0 at 0, so qb is 0.
    if (r.gamma > 0.0f) {
        const float bracket =
            200.0f * (root - r.omega) * (1.0f + ratio) / (kRockPi * lmm * r.gamma);
        // A bracket below zero (very long sockets) has no real power: no base.
        r.q0 = bracket > 0.0f ? 0.0134f * ek * std::pow(bracket, 0.67f) * ratio / (ratio + 1.0f)
                              : 0.0f;
    }
    r.qb = r.q0 * std::pow(in.wt * 12.0f * 25.4f, 0.67f) * 20.88f;
    // The unit base never exceeds 2.5 qu.
    if (r.qb > 2.5f * in.qu) {
        r.qb = 2.5f * in.qu;
    }
    r.fTheta = thetaNRule(r.faPrime, r.theta, r.n);
    return r;
}

} // namespace veska::weakrock

namespace veska {

namespace {

// Top of the weak rock t and the socket length L of a foot at interpolation
// distance dz in layer I.
void socketTopAndLength(const AnalysisInput& in, int I, float dz, float& t, float& L) {
    t = 0.0f;
    L = 0.0f;
    // Layers of type DecomposedRock or lower in the enum are skipped. t takes the top of the first
    // layer that passes; a top below 0.0001 counts as unset and is replaced by the next such
    // layer's top. L ends at the first such layer whose DEPTH reaches dz, or at layer I, and is
    // never less than that layer's bottom BDS.
    for (int m = 1; m <= I && m <= kLayerEntries; ++m) {
        if (in.ISOIL[m] <= Material::DecomposedRock) {
            continue;
        }
        if (t < 0.0001f) {
            t = in.TOPDEP[m];
        }
        if (in.DEPTH[m] >= dz || m == I) {
            L = dz + in.TOPDEP[m] - t;
            if (L < in.BDS[m].bottom) {
                L = in.BDS[m].bottom;
            }
            break;
        }
    }
    if (L < 0.0f) {
        L = 1.0f;
    }
}

} // namespace

WeakRockFoot weakRockFoot(const AnalysisInput& in, int I, FootPosition at, float dRatio, int& count,
                          float& sum) {
    float t = 0.0f;
    float L = 0.0f;
    socketTopAndLength(in, I, at.dz, t, L);

    weakrock::SocketInput s;
    s.slumpIn = at.of(in.SLUMP[I]);
    if (in.isSI()) {
        // SI slump is taken from metres to inches.
        s.slumpIn = s.slumpIn * 1000.0f / 25.4f;
    }
    s.rqd = at.of(in.RQD[I]);
    // The mean covers every weak-rock foot since the series reset these accumulators. Example:
    // moduli of 100 and then 300 give ei = 200 at the second foot.
    count += 1;
    sum += at.of(in.EL[I]);
    s.ei = sum / static_cast<float>(count);
    s.angintDeg = at.of(in.ANGINT[I]);
    s.qu = at.of(in.QUR[I]);
    // The condition comes from the layer's top value, truncated to an integer.
    s.icond = static_cast<int>(in.ICOND[I].top);
    s.B = at.of(in.BDS[I]) * dRatio;
    s.wt = 0.05f * s.B;
    s.zc = weakrock::socketMiddleDepth(in.DGH, t);
    s.L = L;
    s.Ec = in.Ec;

    const weakrock::SocketResult r = weakrock::evaluateSocket(s);
    WeakRockFoot foot;
    if (r.missing != nullptr) {
        foot.missing = r.missing;
        return foot;
    }
    // 0.7854 B x B is the base area, and dividing by 2000 gives tons. Example: B = 4 and qb =
    // 20000 give 125.7 tons.
    foot.qbf = 0.7854f * (s.B * s.B) * r.qb / 2000.0f;
    // A smooth interface uses faPrime directly; a rough one uses the theta-n value.
    foot.fraw = weakrock::smoothInterface(s.icond) ? r.faPrime : r.fTheta;
    return foot;
}

} // namespace veska
