/*
 * Applies the rules and conversions that run between reading and computing. SI values are
 * multiplied into English units through shared conversion factors, the shaft data are normalised,
 * and coefficients left at zero are filled with defaults. The per-layer helpers divide a layer's
 * values back to project units for its echo and multiply them again afterwards, so each
 * layerToProjectUnits call needs a matching layerToEnglishUnits. The default alpha expects
 * strengths in lb/ft2, so for SI projects it depends on the conversion having run first.
 */
#include "input/input_preparation.h"

#include "input/analysis_input.h"
#include "input/computed_side_coefficient.h"

#include <cmath>

namespace veska {

namespace {

// A coefficient counts as not given only when both its top and bottom are below this value, which
// negative values also satisfy.
constexpr float kCoefficientGiven = 0.00001f;
constexpr float kAtmosphericPressure = 2116.8f; // lb/ft2

bool bothBelow(const TopBottom& value, float threshold) {
    return value.top < threshold && value.bottom < threshold;
}

void scale(TopBottom& value, float factor) {
    value.top = value.top * factor;
    value.bottom = value.bottom * factor;
}

float multiplied(float value, float factor) {
    return value * factor;
}

float divided(float value, float factor) {
    return value / factor;
}

// The layer values that SI projects convert to English units before the
// echo: unit weight, cohesion, maximum side friction and end bearing, depths.
void convertLayerValues(AnalysisInput& in, int entry, float (*convert)(float, float)) {
    const ConversionFactors& c = in.conv;
    // Unit weight uses its own factor and the three strengths use the stress factor. Passing
    // multiplied or divided applies or undoes this same set; rock strengths and socket lengths are
    // not in it.
    for (auto property : {&AnalysisInput::GAMMA, &AnalysisInput::CU, &AnalysisInput::TRANLM,
                          &AnalysisInput::ENDLM}) {
        const float factor = property == &AnalysisInput::GAMMA ? c.unitWeight : c.stress;
        TopBottom& value = (in.*property)[entry];
        value.top = convert(value.top, factor);
        value.bottom = convert(value.bottom, factor);
    }
    in.DEPTH[entry] = convert(in.DEPTH[entry], c.length);
    in.TOPDEP[entry] = convert(in.TOPDEP[entry], c.length);
}

// Alpha of clay and clay shale from the undrained strength in lb/ft2.
float defaultAlpha(float cohesion) {
    // r is cohesion over atmospheric pressure. Strictly between 1.5 and 2.5, alpha drops by 0.1
    // per unit of r: 4233.6 lb/ft2 gives r = 2 and alpha 0.50. Outside that range alpha is 0.55.
    const float r = cohesion / kAtmosphericPressure;
    if (r > 1.5f && r < 2.5f) {
        return 0.55f - 0.1f * (r - 1.5f);
    }
    return 0.55f;
}

// Side coefficient of the other types at depth z ft with blow count n.
float defaultSideCoefficient(const AnalysisInput& in, int entry, float z, float blows) {
    const SoilCode soil = in.soilCode(entry);
    return computedSideCoefficient(0.0f, soil.is(Material::Sand) && in.ICOEF[entry] > 1.0f,
                                   soil.is(Material::GravellySand), soil.is(Material::Gravel), z,
                                   blows);
}

// Grows with depth over the diameter and stops at cap: z = 5 with diameter 2 gives 6 * 1.5 = 9.
float defaultNc(float z, float diameter, float cap) {
    const float nc = 6.0f * (1.0f + 0.2f * z / diameter);
    return nc > cap ? cap : nc;
}

} // namespace

void prepareShaftData(AnalysisInput& in) {
    // An exact ratio of 1 becomes 0, which finishShaftData later truncates into IBELL 0.
    if (in.RATIO == 1.0f) {
        in.RATIO = 0.0f;
    }
    if (in.DSTART > in.DIALIM) {
        in.DIALIM = in.DSTART;
    }
}

void convertToEnglishUnits(AnalysisInput& in) {
    if (!in.isSI()) {
        return;
    }
    const ConversionFactors& c = in.conv;
    in.P = in.P * c.load;
    for (float* length : {&in.WTD, &in.DGH, &in.DSTART, &in.DIALIM, &in.TOPLENG, &in.BS}) {
        *length = *length * c.length;
    }
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        convertLayerValues(in, entry, multiplied);
    }
}

void computeDefaultSideCoefficients(AnalysisInput& in) {
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        TopBottom& coef = in.COEF[entry];
        if (!bothBelow(coef, kCoefficientGiven)) {
            continue;
        }
        // Marks this entry as defaulted. The alpha branch takes codes above sand and below strong
        // rock.
        in.IDEFCOEF[entry] = 1;
        // Clay and clay shale, and a code between sand and clay (1.5).
        const SoilCode soil = in.soilCode(entry);
        if (soil.above(Material::Sand) && soil.below(Material::StrongRockSideOrBase)) {
            coef.top = defaultAlpha(in.CU[entry].top);
            coef.bottom = defaultAlpha(in.CU[entry].bottom);
        } else {
            coef.top = defaultSideCoefficient(in, entry, in.TOPDEP[entry], in.BLOWS[entry].top);
            coef.bottom =
                defaultSideCoefficient(in, entry, in.DEPTH[entry], in.BLOWS[entry].bottom);
        }
    }
}

void computeDefaultEndBearingCoefficients(AnalysisInput& in) {
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        TopBottom& nc = in.NC[entry];
        if (!bothBelow(nc, kCoefficientGiven)) {
            continue;
        }
        // One flag for the whole project, set when any layer's Nc is defaulted. Layers that are
        // not cohesive keep their near-zero values.
        in.IDEFNC = 1;
        const Material type = in.ISOIL[entry];
        if (isCohesive(type)) {
            const float cap = type == Material::Clay ? 9.0f : 7.0f;
            nc.top = defaultNc(in.TOPDEP[entry], in.DSTART, cap);
            nc.bottom = defaultNc(in.DEPTH[entry], in.DSTART, cap);
        }
    }
}

void finishShaftData(AnalysisInput& in) {
    in.DEPTH[1] = 0.0f;
    // Truncates the ratio: 1.5 gives 1, and 0 gives 0.
    in.IBELL = static_cast<int>(in.RATIO);
}

void layerToProjectUnits(AnalysisInput& in, int entry) {
    if (!in.isSI()) {
        return;
    }
    convertLayerValues(in, entry, divided);
}

void layerToEnglishUnits(AnalysisInput& in, int entry) {
    if (!in.isSI()) {
        return;
    }
    convertLayerValues(in, entry, multiplied);
    const ConversionFactors& c = in.conv;
    scale(in.QUR[entry], c.stress);
    scale(in.QUCON[entry], c.stress);
    scale(in.CS[entry], c.length);
    scale(in.DISCT[entry], c.length);
    scale(in.BDS[entry], c.length);
}

void convertModuli(AnalysisInput& in) {
    // Saved before scaling so the shaft modulus as read stays available. Every layer's EL is
    // scaled, whatever its type.
    in.EcAsRead = in.Ec;
    const float factor = in.isSI() ? in.conv.modulusSI : in.conv.modulusEN;
    in.Ec = in.Ec * factor;
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        scale(in.EL[entry], factor);
    }
}

} // namespace veska
