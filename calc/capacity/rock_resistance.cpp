/*
 * Computes the rock-specific values of the depth walk. These are the strength, cohesion, side
 * coefficient and socket perimeter of a rock foot, the strong-rock socket base, a layer's
 * mid-depth effective stress, and the decomposed-rock side and base from the blow count. Where a
 * rule cannot be evaluated, the result's missing field names the absent value.
 */
#include "capacity/rock_resistance.h"

#include "input/design_constants.h"

#include <cmath>

namespace veska {

RockValues rockValues(float qur, float qucon, float bds, float dRatio, Material type, int iload,
                      float pi) {
    RockValues v;
    v.qu = qur;
    // The rock strength is limited by the concrete strength.
    if (qucon < v.qu) {
        v.qu = qucon;
    }
    v.B = bds * dRatio;
    v.perimeter = pi * v.B;
    // 40320 psf is 280 psi. Above it the cohesion is 144 times the root of the strength in psi:
    // 57600 psf (400 psi) gives 144 * 20 = 2880.
    if (v.qu <= 40320.0f) {
        v.c = v.qu;
        v.coef = 0.15f;
    } else {
        v.c = 144.0f * std::sqrt(v.qu / 144.0f);
        v.coef = 2.5f;
    }
    // In compression this variant carries no cohesion above the strong-rock limit.
    if (type == Material::StrongRockSideOrBase && iload == 1 && v.qu > kStrongRockLimit) {
        v.c = 0.0f;
    }
    return v;
}

StrongRockBase strongRockBase(float qur, float spacing, float thickness, float B, Material type,
                              float quLimited) {
    StrongRockBase b;
    const float area = 0.7854f * (B * B);
    if (area > 0.0f) {
        b.ab = area;
    }
    // The socket area is set before the checks, so it stands even when a value is missing. A NaN
    // spacing also counts as missing.
    if (!(spacing > 0.0f)) {
        b.missing = "SPACING OF DISCONTINUITIES";
        return b;
    }
    if (!(area > 0.0f)) {
        // Too small a diameter has no socket area to bear on.
        b.missing = "SOCKET DIAMETER";
        return b;
    }
    // Example: thickness 0.01, spacing 1 and B 2 give joint 4 and ksp = (3 + 0.5) / (10 * 2) =
    // 0.175.
    const float joint = 1.0f + 300.0f * thickness / spacing;
    if (!(joint > 0.0f)) {
        b.missing = "THICKNESS OF DISCONTINUITIES";
        return b;
    }
    const float ksp = (3.0f + spacing / B) / (10.0f * std::sqrt(joint));
    b.qbf = 3.0f * ksp * (qur / 2000.0f) * 0.7854f * (B * B);
    // This variant gives no base at or below the strong-rock limit.
    if (type == Material::StrongRockSideOrBase && quLimited <= kStrongRockLimit) {
        b.qbf = 0.0f;
    }
    return b;
}

float midLayerStress(const AnalysisInput& in, int I) {
    float sigma = 0.0f;
    for (int k = 1; k < I && k <= kLayerEntries; ++k) {
        sigma += (in.DEPTH[k] - in.TOPDEP[k]) * (in.GAMMA[k].top + in.GAMMA[k].bottom) / 2.0f;
    }
    if (I < 1 || I > kLayerEntries) {
        return sigma;
    }
    sigma += (in.DEPTH[I] - in.TOPDEP[I]) * (in.GAMMA[I].top + in.GAMMA[I].bottom) / 4.0f;
    const float zmid = in.DEPTH[I] - (in.DEPTH[I] - in.TOPDEP[I]) / 2.0f;
    if (in.WTD <= zmid) {
        sigma -= kWaterUnitWeight * (zmid - in.WTD);
    }
    return sigma;
}

DecomposedRockFoot decomposedRockFoot(float sigmaV, float sigmaMid, float z, float shaftLength,
                                      float n60, float B, float dstart) {
    DecomposedRockFoot r;
    // Within two socket diameters below the shaft length the running stress is used; deeper feet
    // use the mid-layer stress.
    r.sigma = z < shaftLength + 2.0f * B ? sigmaV : sigmaMid;
    if (!(r.sigma > 0.0f)) {
        r.missing = "EFFECTIVE STRESS (NO UNIT WEIGHTS ABOVE IT)";
        return r;
    }
    if (n60 < 0.0f) {
        r.missing = "BLOW COUNT";
        return r;
    }
    r.ocr = 0.2f * n60 * kRockAtmosphericPressure / r.sigma;
    const float phi =
        std::atan(std::pow(n60 / (12.2f + 20.3f * r.sigma / kRockAtmosphericPressure), 0.34f));
    r.phiDeg = phi * 180.0f / kRockPi;
    const float s = std::sin(phi);
    r.ko = (1.0f - s) * std::pow(r.ocr, s);
    r.fraw = r.sigma * r.ko * std::tan(0.75f * phi);
    // A zero socket diameter falls back to the stem diameter for the base area.
    if (B < 0.001f) {
        B = dstart;
    }
    r.qb = 2.1459f * r.sigma * std::pow(r.ocr, 0.8f);
    r.qbf = r.qb * kRockPi * (B * B) / 4.0f / 2000.0f;
    return r;
}

} // namespace veska
