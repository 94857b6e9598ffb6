/*
 * Computes the unit side and base resistance rules of the soil layers, and writes the warnings and
 * error banners that go with them. The friction angle from blow counts reads three chart curves,
 * for effective stresses of 0, 20 and 40 lb/in2, and blends linearly in p between the two that
 * bracket it. A side coefficient comes from the layer's two given values or is carried over from
 * the previous foot, and may then be replaced by the computed default. Base rules multiply a unit
 * value by the base area and apply size and depth reductions.
 */
#include "capacity/soil_resistance.h"

#include "capacity/chart_interpolation.h"
#include "format/fortran_format.h"
#include "format/run_streams.h"
#include "input/computed_side_coefficient.h"
#include "input/design_constants.h"

#include <algorithm>
#include <cmath>

namespace veska {

namespace {

// A blow-count curve of the friction-angle chart: the value between the first
// tabulated N at or above N and its predecessor.
float chartCurve(const float* values, int count, float N) {
    // The curves use only the first `count` grid entries: curveP0 covers N up to 15, curveP20 up
    // to 55 and curveP40 up to 90.
    static const float kN[] = {0.0f,  2.0f,  4.0f,  6.0f,  10.0f, 15.0f, 20.0f,
                               25.0f, 30.0f, 35.0f, 40.0f, 45.0f, 50.0f, 55.0f,
                               60.0f, 65.0f, 70.0f, 75.0f, 80.0f, 85.0f, 90.0f};
    return chart::interpolate(kN, values, count, N);
}

float curveP0(float N) {
    static const float v[] = {0.0f, 32.0f, 34.0f, 36.0f, 38.0f, 42.0f, 45.0f};
    return chartCurve(v, 7, N);
}

float curveP20(float N) {
    static const float v[] = {0.0f,  0.0f,  0.0f,  30.0f, 32.0f, 34.0f, 36.0f,
                              37.0f, 39.0f, 40.0f, 41.0f, 42.0f, 44.0f, 45.0f};
    return chartCurve(v, 14, N);
}

float curveP40(float N) {
    static const float v[] = {0.0f,  0.0f,  0.0f,  0.0f,  31.0f, 32.0f, 34.0f,
                              35.0f, 36.0f, 36.0f, 37.0f, 38.0f, 39.0f, 39.0f,
                              40.0f, 41.0f, 42.0f, 42.0f, 43.0f, 44.0f, 44.0f};
    return chartCurve(v, 21, N);
}

} // namespace

// Example: with p = 10 and N = 15, curveP0 gives 45 and curveP20 gives 34, so the result is 45 -
// (45 - 34) x 10/20 = 39.5 degrees.
float frictionAngleFromBlowCounts(float N, float p) {
    if (p >= 40.0f) {
        // At p of 40 and above, only the 40 curve is read, with a straight 3 degrees per blow at N
        // up to 10.
        if (N <= 10.0f) {
            return 3.0f * N;
        }
        return N <= 90.0f ? curveP40(N) : 45.0f;
    }
    if (p <= 20.0f) {
        // Below N = 6 the 20 curve is still zero, so the blend runs from the 0 curve toward a flat
        // 30 degrees instead.
        if (N < 6.0f) {
            const float phi0 = curveP0(N);
            return phi0 - (p / 20.0f) * (phi0 - 30.0f);
        }
        if (N <= 20.0f) {
            const float phi0 = curveP0(N);
            return phi0 - (phi0 - curveP20(N)) * p / 20.0f;
        }
        if (N <= 55.0f) {
            // Above N = 20 the value rises from the 20 curve toward 45 as p falls: 45 at p = 0 and
            // phi20 at p = 20.
            const float phi20 = curveP20(N);
            return phi20 + (45.0f - phi20) * (20.0f - p) / 20.0f;
        }
        return 45.0f;
    }
    // Between 20 and 40 lb/in2: 5N up to N = 6, which gives 30 at N = 6, then 0.5 degree per blow
    // up to N = 10.
    if (N <= 6.0f) {
        return 5.0f * N;
    }
    if (N < 10.0f) {
        return 30.0f + (N - 6.0f) / 2.0f;
    }
    if (N <= 55.0f) {
        const float phi20 = curveP20(N);
        // Example: p = 30 and N = 30 give 39 - 10 x (39 - 36)/20 = 37.5 degrees.
        return phi20 - (p - 20.0f) * (phi20 - curveP40(N)) / 20.0f;
    }
    if (N <= 90.0f) {
        const float phi40 = curveP40(N);
        return phi40 + (40.0f - p) * (45.0f - phi40) / 20.0f;
    }
    return 45.0f;
}

SideCoefficient soilSideCoefficient(const TopBottom& coef, FootPosition at, float previous,
                                    bool computedDefaults, float icoef, Material type, float z,
                                    float N) {
    SideCoefficient r;
    r.value = previous;
    // The layer's values replace the previous foot's value only when both exceed 0.00001;
    // otherwise the previous value carries on.
    if (coef.top > 0.00001f && coef.bottom > 0.00001f) {
        r.value = at.of(coef);
    }
    if (!computedDefaults) {
        return r;
    }
    // The flags select sand with icoef above 1, gravelly sand or gravel; the warning is raised
    // when isGravelly(type) holds and N is at most 25.
    r.value =
        computedSideCoefficient(r.value, type == Material::Sand && icoef > 1.0f,
                                type == Material::GravellySand, type == Material::Gravel, z, N);
    r.blowCountWarning = isGravelly(type) && N <= 25.0f;
    return r;
}

float depthStrengthNc(float c, float r) {
    // Nc is 6.5 up to c = 500, rises linearly to 8 at 1000 and to 9 at 2000, and stays 9 above
    // that. Example: c = 750 gives 7.25.
    float nc = 9.0f;
    if (c <= 500.0f) {
        nc = 6.5f;
    } else if (c <= 1000.0f) {
        nc = 6.5f + 1.5f * (c - 500.0f) / 500.0f;
    } else if (c <= 2000.0f) {
        nc = 8.0f + (c - 1000.0f) / 1000.0f;
    }
    // Bases shallower than r = 3 are scaled by 2/3 (1 + r/6), which is 2/3 at r = 0 and reaches 1
    // at r = 3. Example: Nc 7.25 at r = 1.5 becomes 6.04.
    if (r < 3.0f) {
        nc = nc * 2.0f / 3.0f * (1.0f + r / 6.0f);
    }
    return nc;
}

float largeBaseReduction(float su, float z, float Db) {
    // The negated test also returns 1 when Db is NaN.
    if (!(Db > 6.25f)) {
        return 1.0f;
    }
    const float twoSu = 2.0f * su;
    const float psi = std::clamp(0.45f * std::sqrt(twoSu > 0.0f ? twoSu : 0.0f), 0.5f, 1.5f);
    // Example: su = 1, z = 50, Db = 10 give psi 0.636, and a = 0.0176 capped at 0.015, so rf =
    // 2.5/(1.59 + 1.8) = 0.737.
    float a = 0.0071f + 0.0021f * z / Db;
    if (a > 0.015f) {
        a = 0.015f;
    }
    const float rf = 2.5f / (2.5f * psi + 12.0f * a * Db);
    return rf > 1.0f ? 1.0f : rf;
}

float clayBase(Material type, float su, float nc, float z, float Db, float Ab) {
    const float rf = largeBaseReduction(su, z, Db);
    float qb = su * nc;
    // Only clay (type 2) caps its unit base at 40; clay shale keeps su x Nc.
    if (type == Material::Clay && qb > 40.0f) {
        qb = 40.0f;
    }
    return Ab * qb * rf;
}

float sandBase(bool phiMethod, float phiDeg, float N, float z, float Db, float Ab, int isandtip) {
    float qbf = 0.0f;
    bool sizeReduction = true;
    if (phiMethod) {
        // A friction angle of 30 or less gives a token 0.00001, which skips the size reduction but
        // still takes the depth reduction. Above 30 the unit base rises 2.667 per degree to 16 at
        // 36, then 4.8 per degree to 40 at 41, and is 40 above that.
        if (phiDeg <= 30.0f) {
            qbf = 0.00001f;
            sizeReduction = false;
        } else {
            float qb = 40.0f;
            if (phiDeg <= 36.0f) {
                qb = 2.667f * (phiDeg - 30.0f);
            } else if (phiDeg <= 41.0f) {
                qb = 16.0f + 4.8f * (phiDeg - 36.0f);
            }
            qbf = qb * Ab;
        }
    } else {
        float qb = 45.0f;
        // The blow-count rule is 0.6 N capped at 45; N of 75 or more gives 45 directly.
        if (N < 75.0f) {
            qb = 0.6f * N;
            if (qb > 45.0f) {
                qb = 45.0f;
            }
        }
        qbf = qb * Ab;
    }
    // Example: Db = 5 gives the factor 50/60 = 0.833. For the depth reduction, z = 20 and Db = 4
    // halve the value.
    if (sizeReduction && Db > 4.17f && isandtip == 1) {
        qbf = qbf * 50.0f / (12.0f * Db);
    }
    if (isandtip == 1 && z < 10.0f * Db) {
        qbf = qbf * z / (10.0f * Db);
    }
    return qbf;
}

float betaUnitSide(Material type, float sigmaV, float gamma, float wtd, float z, float beta,
                   bool uplift, float rcycl, float& sigmaMid) {
    // Half of gamma is taken off the running stress, using gamma less the water's weight when the
    // water table is above z. Dividing by 2000 turns lb/ft2 into tsf.
    sigmaMid = wtd < z ? sigmaV - (gamma - kWaterUnitWeight) / 2.0f : sigmaV - gamma / 2.0f;
    float f = sigmaMid / 2000.0f;
    if (uplift) {
        f = f * rcycl;
    }
    float fs = f * beta;
    // Sand and gravelly sand are capped at 2.1 tsf; the other beta types are not capped.
    if ((type == Material::Sand || type == Material::GravellySand) && fs > 2.1f) {
        fs = 2.1f;
    }
    return fs;
}

void writeBlowCountWarning(RunStreams& streams) {
    static const fmt::Layout kWarning(
        "(/,/,'*****************WARNING*********************',/,"
        "7X,'Blow counts should be greater than 25 for this criterion.',/,"
        "7X,'Select other soil criteria and do not use this output data.',/)");
    const std::string text = kWarning.write();
    // The report and the notes get the same text.
    streams.toReport(text);
    streams.toNotes(text);
}

void writeSandStrengthError(RunStreams& streams, long& written) {
    // The counter is incremented on every call, also past the limit, so the caller keeps the full
    // count of the kind.
    if (written++ >= kFootErrorBannerLimit) {
        return;
    }
    static const fmt::Layout kError(
        "(/,/,'*********************ERROR**********************',/,"
        "'PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION "
        "TESTS',/,'OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS',/,/)");
    streams.toNotes(kError.write());
}

void writeUnitWeightError(RunStreams& streams, long& written) {
    if (written++ >= kFootErrorBannerLimit) {
        return;
    }
    static const fmt::Layout kError(
        "(/,/,'*********************ERROR**********************',/,"
        "'PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM',/,"
        "'WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL',/,"
        "'IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER',/,/)");
    streams.toNotes(kError.write());
}

void writeClayBlowCountWarning(RunStreams& streams) {
    static const fmt::Layout kWarning(
        "(/,/,'*********************WARNING**********************',/,"
        "'THE PREDICTED LOAD TRANSFER IN CLAY BASED ON THE N-VALUE',/,"
        "'FROM STANDARD PENETRATION TESTS IS NOT RECOMMENDED FOR',/,"
        "'THE FINAL DESIGN.  PLEASE INPUT THE UNDRAIDED SHEAR',/,"
        "'STRENGTH FOR CLAY LAYERS IN THE FINAL DESIGN.',/,/)");
    // This warning goes to the report only.
    streams.toReport(kWarning.write());
}

} // namespace veska
