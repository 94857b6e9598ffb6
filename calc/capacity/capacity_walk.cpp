/*
 * Walks one shaft diameter down the layer profile a whole foot at a time, adding up the effective
 * vertical stress, side resistance and base resistance. walkProfile rounds each layer bottom to
 * whole feet and adds the overburden of the layer's part above TOPLENG. It then calls walkFoot for
 * each foot below that point. walkFoot interpolates the layer's values at the foot, picks the side
 * and base rules by material, and stores the running totals in the depth-indexed arrays and in the
 * layer's record. The running values in CapacityState (sigmaV, QSC, QSLC, coef, Ab) carry over
 * from one foot to the next, so the feet must be walked in order from the top down.
 */
#include "capacity/capacity_walk.h"

#include "capacity/capacity_geometry.h"
#include "capacity/capacity_stage.h"
#include "capacity/layer_interpolation.h"
#include "capacity/rock_resistance.h"
#include "capacity/soil_resistance.h"
#include "capacity/weak_rock.h"
#include "format/fortran_format.h"
#include "input/design_constants.h"

#include <cmath>

namespace veska {

namespace {

// Both strong-rock variants print the same label, and every material without its own case prints
// as plain rock.
const char* typeName(Material type) {
    switch (type) {
    case Material::StrongRockSideOrBase:
    case Material::StrongRockSideAndBase:
        return "STRONG ROCK";
    case Material::DecomposedRock:
        return "DECOMPOSED ROCK";
    case Material::WeakRock:
        return "WEAK ROCK";
    default:
        return "ROCK";
    }
}

// Once per layer and run: which value is missing for the rock rules, and
// whether the layer's feet lose their base resistance only (strong rock) or
// their side resistance too.
void noteMissingValue(CapacityStage& stage, int I, const char* missing, bool baseOnly) {
    if (stage.capacity.missingNoted[I]) {
        return;
    }
    stage.capacity.missingNoted[I] = true;
    static const fmt::Layout kNote("(/,5X,'NOTE: LAYER',I3,' (',A,') HAS NO ',A,'.',/,11X,A)");
    const char* consequence = baseOnly
                                  ? "ITS FEET CARRY NO BASE RESISTANCE."
                                  : "ITS FEET THAT NEED IT CARRY NO SIDE AND NO BASE RESISTANCE.";
    // The layer number is printed as I - 1 because walkProfile indexes layers from 2.
    stage.streams.toNotes(kNote.write({I - 1, typeName(stage.in.ISOIL[I]), missing, consequence}));
}

// Overburden of the ignored top portion carried by layer I.
void addIgnoredTopOverburden(const AnalysisInput& in, int I, float& sigmaV) {
    const float top = in.TOPDEP[I];
    const float bottom = in.DEPTH[I];
    const float tl = in.TOPLENG;
    const TopBottom& g = in.GAMMA[I];
    // Pore pressure to subtract. If the water table is at or above the layer top, the whole
    // saturated height counts. If it lies between the top and TOPLENG, only the height from the
    // water table down to TOPLENG counts. Otherwise none counts.
    auto porePressure = [&](float saturated) {
        if (in.WTD <= top) {
            return kWaterUnitWeight * saturated;
        }
        if (top < in.WTD && in.WTD < tl) {
            return kWaterUnitWeight * (tl - in.WTD);
        }
        return 0.0f;
    };
    if (bottom < tl) {
        sigmaV += (bottom - top) * (g.top + g.bottom) / 2.0f;
        sigmaV -= porePressure(bottom - top);
    } else if (bottom > tl && tl >= top) {
        const float h = bottom - in.DEPTH[I - 1];
        const float gammaAtTop =
            h > 0.0f ? g.top + (g.bottom - g.top) * (tl - in.DEPTH[I - 1]) / h : g.top;
        sigmaV += (gammaAtTop + g.top) / 2.0f * tl;
        sigmaV -= porePressure(tl);
    }
}

// One foot of layer I.
void walkFoot(CapacityStage& stage, int I, float z, float dz, float h) {
    AnalysisInput& in = stage.in;
    CapacityState& cap = stage.capacity;
    ShaftGeometry& g = cap.geo;
    DepthArrays& arrays = cap.z;
    const Material type = in.ISOIL[I];
    const bool uplift = in.ILOAD == 2;

    // Position.
    const float zt = z + cap.BSwork + g.Hb;
    const long k = nearestFoot(zt);
    const FootPosition at{dz, h};

    // Values at the foot.
    const float N = at.of(in.BLOWS[I]);
    float phiDeg = at.of(in.PHI[I]);
    float c = at.of(in.CU[I]);
    const float gamma = at.of(in.GAMMA[I]);
    // Both limits are divided by 2000, as fs and the unit base are. A negative base limit later
    // forces the base rather than capping it.
    const float maxSide = at.of(in.TRANLM[I]) / 2000.0f;
    const float maxBase = at.of(in.ENDLM[I]) / 2000.0f;
    const char* missing = nullptr; // a value the side and base rules of the foot need

    RockValues rock;
    StrongRockBase rockBase;
    // The soil side coefficient of the layer is passed in and stored back, so each foot starts
    // from the previous foot's value.
    if (isSoil(type)) {
        const SideCoefficient sc = soilSideCoefficient(
            in.COEF[I], at, cap.coef[I], in.IDEFCOEF[I] != 0, in.ICOEF[I], type, z, N);
        cap.coef[I] = sc.value;
        if (sc.blowCountWarning) {
            writeBlowCountWarning(stage.streams);
        }
    } else if (isRockLike(type)) {
        // For rock-like layers, the rock's coefficient and cohesion replace the soil values.
        rock = rockValues(at.of(in.QUR[I]), at.of(in.QUCON[I]), at.of(in.BDS[I]), cap.dRatio, type,
                          in.ILOAD, in.PI);
        cap.coef[I] = rock.coef;
        c = rock.c;
        cap.lastRockStrengthPsi = rock.qu / 144.0f;
        if (isStrongRock(type) || type == Material::WeakRock) {
            // The strong-rock base and the weak-rock rules evaluate the rock's
            // own strength after the rock values, not limited by the concrete.
            cap.lastRockStrengthPsi = at.of(in.QUR[I]) / 144.0f;
        }
        if (isStrongRock(type)) {
            rockBase = strongRockBase(at.of(in.QUR[I]), at.of(in.CS[I]), at.of(in.DISCT[I]), rock.B,
                                      type, rock.qu);
        }
    }
    float phi = phiDeg * in.PI / 180.0f;
    // Each of these input errors is written and the foot is still computed.
    if (type == Material::Sand && N < 0.001f && phi < 0.001f) {
        writeSandStrengthError(stage.streams, cap.footErrors.sandStrength);
    }
    if (needsUnitWeight(type) && gamma < 50.0f) {
        writeUnitWeightError(stage.streams, cap.footErrors.unitWeight);
    }

    // Effective stress after one foot of soil.
    cap.sigmaV += in.WTD < z ? gamma - kWaterUnitWeight : gamma;
    cap.sigmaLayer[I] = cap.sigmaV;

    // Raw side value and the rules that replace it.
    if (isWeakOrDecomposedRock(type) && in.ICONTROL == 1) {
        // In design-load mode this overwrites the input's DGH, which decomposedRockFoot then takes
        // as the shaft length.
        in.DGH = (in.DEPTH[I] + in.DEPTH[I - 1]) / 2.0f + in.TOPLENG;
    }
    cap.fraw = std::tan(phi) * cap.sigmaV + c;
    // Beta-type layers get their unit side from betaUnitSide, not from fraw times the coefficient.
    const bool betaType = (type == Material::Sand && in.ICOEF[I] >= 2.0f) || isGravelly(type);
    // A non-beta sand with no friction angle takes an angle from the blow count and the stress
    // divided by 144, then recomputes fraw.
    if (type == Material::Sand && !betaType && phi < 0.00001f) {
        phiDeg = frictionAngleFromBlowCounts(N, cap.sigmaV / 144.0f);
        phi = phiDeg * in.PI / 180.0f;
        cap.fraw = std::tan(phi) * cap.sigmaV + c;
    }
    cap.phiLayer[I] = phi;
    // Clay without cohesion gets its side from the blow count: N 10 gives 0.1 * 10 * 2000 = 2000.
    // Clay shale uses N * 2000 / 53, so N 20 gives about 755.
    if (type == Material::Clay && c < 0.00001f) {
        cap.fraw = 0.1f * N * 2000.0f;
        writeClayBlowCountWarning(stage.streams);
    } else if (type == Material::ClayShale && c < 0.00001f) {
        cap.fraw = N * 2000.0f / 53.0f;
    } else if (type == Material::DecomposedRock) {
        const DecomposedRockFoot r =
            decomposedRockFoot(cap.sigmaV, midLayerStress(in, I), z, in.DGH, N, rock.B, in.DSTART);
        missing = r.missing;
        cap.fraw = r.fraw;
        cap.QBF = r.qbf;
    } else if (type == Material::WeakRock) {
        const WeakRockFoot r =
            weakRockFoot(in, I, at, cap.dRatio, cap.weakRockCount, cap.weakRockSum);
        missing = r.missing;
        cap.fraw = r.fraw;
        cap.QBF = r.qbf;
    }
    // A value missing for weak or decomposed rock removes both side and base. A missing
    // strong-rock value removes only the base.
    if (missing != nullptr) {
        noteMissingValue(stage, I, missing, false);
    } else if (rockBase.missing != nullptr) {
        // The strong-rock side rule needs no spacing: only the base is undefined.
        noteMissingValue(stage, I, rockBase.missing, true);
    }

    // Side resistance of the foot.
    if (missing != nullptr) {
        // A foot with a missing value adds nothing to QSC.
        cap.fs = 0.0f;
    } else if (cap.coef[I] > 0.0f) {
        float f = cap.fraw;
        // In uplift, the side is scaled by RCYCL, and by RATIO only when RATIO exceeds 1.
        if (uplift) {
            f = f * in.RCYCL;
            if (in.RATIO > 1.0f) {
                f = f * in.RATIO;
            }
        }
        if (betaType) {
            float sigmaMid = 0.0f;
            // betaUnitSide also returns a mid stress, which replaces the layer's stored stress.
            cap.fs = betaUnitSide(type, cap.sigmaV, gamma, in.WTD, z, cap.coef[I], uplift, in.RCYCL,
                                  sigmaMid);
            cap.sigmaLayer[I] = sigmaMid;
        } else if (isWeakOrDecomposedRock(type)) {
            // fraw from the weak and decomposed rock rules is used without the coefficient.
            cap.fs = f / 2000.0f;
        } else {
            cap.fs = f * cap.coef[I] / 2000.0f;
        }
        // The side cap applies only when the limit exceeds 0.0001.
        if (maxSide > 0.0001f && cap.fs > maxSide) {
            cap.fs = maxSide;
        }
        float p = g.perimeter;
        // A rock socket's perimeter (pi * bds * dRatio) replaces the shaft perimeter when it is
        // not near zero.
        if (isRockLike(type) && rock.perimeter >= 0.001f) {
            p = rock.perimeter;
        }
        // QSLC is the same running total weighted by the layer's LRFDS factor.
        cap.QSC += p * cap.fs;
        cap.QSLC += p * cap.fs * in.LRFDS[I];
    }
    // The side total is recorded at the first weak-rock foot, including that foot's own side.
    if (type == Material::WeakRock && !cap.weakRockSeen) {
        cap.weakRockSeen = true;
        cap.sideAboveSocket = cap.QSC;
    }

    // Base resistance of the foot.
    if (isCohesive(type)) {
        // su comes from the cohesion if either end of the layer gave one, otherwise from N / 10.
        const bool cohesionGiven = in.CU[I].top > 0.00001f || in.CU[I].bottom > 0.00001f;
        const float su = cohesionGiven ? c / 2000.0f : N / 10.0f;
        float nc = at.of(in.NC[I]);
        // The negated test also catches NaN. Without a given Nc, IDEFNC 1 derives one from c and
        // zt / Db; otherwise Nc is zero.
        if (!(nc > 1e-9f)) {
            nc = in.IDEFNC == 1 ? depthStrengthNc(c, zt / g.Db) : 0.0f;
        }
        cap.QBF = clayBase(type, su, nc, z, g.Db, g.Ab);
    } else if (isGranular(type)) {
        cap.QBF = sandBase(in.PHI[I].bottom > 0.00001f, phiDeg, N, z, g.Db, g.Ab, in.ISANDTIP);
    } else if (isStrongRock(type)) {
        // An undefined socket rule gives no base; the socket area still
        // stands for the deeper feet when the diameter gives one.
        cap.QBF = rockBase.qbf;
        // g refers to cap.geo, so the socket area also stays for the deeper feet and the volume.
        if (rockBase.ab > 0.0f) {
            g.Ab = rockBase.ab;
        }
        // rockFlag stays zero for the rest of the diameter once strong rock is reached;
        // computeDiameterCapacity resets it to 1.
        cap.rockFlag = 0.0f;
    }
    if (missing != nullptr) {
        cap.QBF = 0.0f;
    } else {
        if (maxBase < -0.000001f) {
            cap.QBF = std::fabs(maxBase) * g.Ab;
        }
        // A positive limit caps the unit base. Example: limit 40, Ab 7.07, QBF 400 gives a unit
        // base of 56.6, so QBF becomes 40 * 7.07 = 282.8.
        if (maxBase < cap.QBF / g.Ab) {
            cap.QBF = std::fabs(maxBase) * g.Ab;
        }
    }
    // Uplift never counts base resistance.
    if (uplift) {
        cap.QBF = 0.0f;
    }

    // Store at the depth index and in the layer's records.
    arrays.QSZ.set(k, cap.QSC);
    arrays.QSLZ.set(k, cap.QSLC);
    arrays.QBZ.set(k, cap.QBF);
    arrays.FSZ.set(k, cap.fs);
    arrays.ROCKZ.set(k, cap.rockFlag);
    arrays.ZZ.set(k, static_cast<float>(k));
    // Dividing by 27 turns the cubic feet of the stem below the bell into cubic yards, which is
    // added to the bell volume Vb.
    arrays.VZ.set(k, (static_cast<float>(k) - g.Hb) * g.As / 27.0f + g.Vb);
    // The record keeps the base as a unit value, QBF / Ab.
    const LayerFootRecord foot{zt - cap.BSwork - g.Hb, cap.fs, cap.QBF / g.Ab, type};
    LayerRecord& record = cap.layers[static_cast<size_t>(I)];
    record.last = foot;
    record.tipDepth = zt;
    record.tipType = type;
    record.qsc = cap.QSC;
    // deepest is overwritten at every foot, so it ends as the last foot walked.
    cap.deepest = DeepestFoot{z, cap.sigmaV, dz, I, k};

    if (isStrongRock(type)) {
        // Ab / 0.7854 is the square of the base diameter, so twice its root is two diameters.
        cap.geo.N2 = twoBaseDiametersInFeet(2.0f * std::sqrt(g.Ab / 0.7854f));
    }
    // The floor keeps QSC positive for the feet and rows that follow.
    if (cap.QSC < 1e-10f) {
        cap.QSC = 1e-10f;
    }
}

} // namespace

// Half rounds away from zero: 2.5 gives 3 and -2.5 gives -3.
long nearestFoot(float v) {
    return std::lround(v);
}

void walkProfile(CapacityStage& stage) {
    AnalysisInput& in = stage.in;
    CapacityState& cap = stage.capacity;
    cap.sigmaV = 0.0f;
    cap.deepest = DeepestFoot{};
    const int last = in.NLAYER < kLayerEntries ? in.NLAYER : kLayerEntries;
    for (int I = 2; I <= last; ++I) {
        if (in.DEPTH[I] - in.TOPLENG <= 0.0f) {
            continue; // wholly in the ignored top portion
        }
        // Rounding writes into the input, so later layers and stages see whole-foot bottoms.
        in.DEPTH[I] = static_cast<float>(nearestFoot(in.DEPTH[I]));
        // The negated comparison also sends a NaN bottom to the TOPLENG start.
        const bool fromTop = !(in.DEPTH[I - 1] > in.TOPLENG);
        const float ztop = fromTop ? in.TOPLENG : in.DEPTH[I - 1];
        // Example: TOPLENG 5, previous bottom 3, bottom 10 gives nf = 5, z = 6..10, dz = 3..7 and
        // h = 7.
        const long nf =
            static_cast<long>(std::trunc(in.DEPTH[I])) - static_cast<long>(std::trunc(ztop));
        addIgnoredTopOverburden(in, I, cap.sigmaV);
        const float h = in.DEPTH[I] - in.DEPTH[I - 1];
        for (long j = 1; j <= nf; ++j) {
            const float fj = static_cast<float>(j);
            const float z = ztop + fj;
            const float dz = fromTop ? fj + in.TOPLENG - in.DEPTH[I - 1] : fj;
            walkFoot(stage, I, z, dz, h);
            // The layer's first record is copied from the record of its first foot.
            if (j == 1) {
                cap.layers[static_cast<size_t>(I)].first = cap.layers[static_cast<size_t>(I)].last;
            }
        }
    }
}

} // namespace veska
