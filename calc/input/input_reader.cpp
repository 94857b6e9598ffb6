#include "input/input_reader.h"

#include "format/field_text.h"
#include "input/analysis_input.h"
#include "input/free_reader.h"
#include "input/input_error.h"

#include <cmath>
#include <span>
#include <string>

namespace veska {

namespace {

constexpr std::size_t kTitleWidth = 72;

// Largest magnitudes a project value may have. Nothing a shaft or a soil
// profile measures comes near them, and beyond them the products of the
// analysis would overflow its 32-bit reals.
constexpr float kMaxStress = 1.0E12f; // stresses, moduli and the design load
constexpr float kMaxValue = 1.0E4f;   // lengths, unit weights, angles, counts and factors

// Reads a real and rejects a magnitude beyond `limit`.
void readWithin(FreeReader& reader, float& value, const std::string& what, float limit) {
    reader.read(value, what);
    if (!(std::fabs(value) <= limit)) {
        reader.rejectLast("the " + what + " is out of range (at most " +
                          (limit == kMaxStress ? "1E12" : "1E4") + " in size)");
    }
}

// A layer ends at or below its top, the bottom of the layer above (the ground
// surface for the first layer): a profile whose layers overlap cannot be
// analysed. A layer without thickness is only warned of (see the echo).
void checkLayerBottom(FreeReader& reader, const AnalysisInput& in, int entry) {
    if (!(in.DEPTH[entry] < in.TOPDEP[entry])) {
        return;
    }
    const std::string above = entry == 2 ? std::string("at the ground surface")
                                         : "at the bottom of layer " + std::to_string(entry - 2);
    reader.rejectLast("the depth at the bottom of layer " + std::to_string(entry - 1) +
                      " must not be less than that " + above + " (" +
                      fmt::shortestText(in.TOPDEP[entry]) + ")");
}

// A maximum side friction or end bearing of 0 means no limit.
void markNoLimit(TopBottom& limit) {
    constexpr float kZero = 1.0E-10f;
    constexpr float kNoLimit = 1.0E10f;
    if (std::fabs(limit.top) < kZero) {
        limit.top = kNoLimit;
    }
    if (std::fabs(limit.bottom) < kZero) {
        limit.bottom = kNoLimit;
    }
}

void readHeader(FreeReader& reader, AnalysisInput& in) {
    in.TITLE = reader.readText(kTitleWidth, "the title line");

    reader.startRead();
    reader.read(in.IUNIT, "unit system");
    in.UNITSYS = in.IUNIT == 2 ? "SI" : "EN";

    reader.startRead();
    reader.read(in.ICONTROL, "design control");
    reader.read(in.ILOAD, "type of loading");
    readWithin(reader, in.RCYCL, "uplift reduction factor", kMaxValue);
    readWithin(reader, in.OUTINC, "output increment", kMaxValue);
    reader.read(in.ISANDTIP, "end bearing in sand");
    reader.read(in.IDESIGN, "design method");

    reader.startRead();
    readWithin(reader, in.DSTART, "minimum shaft diameter", kMaxValue);
    if (!(in.DSTART > 0.0f)) {
        // Every shaft dimension and socket scale divides by it.
        reader.rejectLast("the minimum shaft diameter must be greater than 0");
    }
    if (in.DSTART < 0.01f) {
        // Socket diameters grow with D/DSTART: a diameter near 0 makes them endless.
        reader.rejectLast("the minimum shaft diameter must be at least 0.01");
    }
    readWithin(reader, in.DIALIM, "maximum shaft diameter", kMaxValue);
    readWithin(reader, in.RATIO, "base-to-shaft diameter ratio", kMaxValue);
    readWithin(reader, in.BELANGL, "bell angle", kMaxValue);
    readWithin(reader, in.TOPLENG, "upper exclusion length", kMaxValue);
    readWithin(reader, in.BS, "lower exclusion length", kMaxValue);
    readWithin(reader, in.Ec, "shaft modulus", kMaxStress);

    reader.startRead();
    int layers = 0;
    reader.read(layers, "number of layers");
    if (layers < 1 || layers > kMaxLayers) {
        reader.rejectLast("the number of layers must be 1 to " + std::to_string(kMaxLayers));
    }
    in.NLAYER = layers + 1;
    readWithin(reader, in.WTD, "water table depth", kMaxValue);
    readWithin(reader, in.P, in.ICONTROL == 2 ? "shaft length" : "design load", kMaxStress);
    for (auto [factor, name] : {std::pair{&in.FST, "factor of safety, side"},
                                std::pair{&in.FSB, "factor of safety, base"}}) {
        readWithin(reader, *factor, name, kMaxValue);
        // The allowable loads divide by it; 0 gives no allowable part.
        if (*factor != 0.0f && std::fabs(*factor) < 0.01f) {
            reader.rejectLast(std::string("the ") + name + " must be 0 or at least 0.01 in size");
        }
    }

    if (in.ICONTROL == 2) {
        in.DGH = in.P;
    }
    in.PI = 3.142f;
}

// One value of a layer row: the property it fills and its name in messages.
struct RowField {
    LayerArray<TopBottom> AnalysisInput::*property;
    const char* name;
};

using A = AnalysisInput;

// The values of a row by soil type, in file order; every row then ends with
// the two LRFD resistance factors.
std::span<const RowField> rowLayout(Material type) {
    static const RowField soil[] = {{&A::NC, "Nc"},
                                    {&A::GAMMA, "total unit weight"},
                                    {&A::PHI, "friction angle"},
                                    {&A::CU, "cohesion"},
                                    {&A::BLOWS, "blow count"},
                                    {&A::TRANLM, "maximum side friction"},
                                    {&A::ENDLM, "maximum end bearing"}};
    static const RowField strongRock[] = {{&A::QUR, "rock compressive strength"},
                                          {&A::QUCON, "concrete compressive strength"},
                                          {&A::CS, "discontinuity spacing"},
                                          {&A::DISCT, "discontinuity thickness"},
                                          {&A::BDS, "socket diameter"},
                                          {&A::TRANLM, "maximum side friction"},
                                          {&A::EL, "rock modulus"},
                                          {&A::RQD, "RQD"},
                                          {&A::ENDLM, "maximum end bearing"}};
    static const RowField decomposedRock[] = {
        {&A::GAMMA, "total unit weight"},  {&A::BLOWS, "blow count"},
        {&A::POIS, "Poisson's ratio"},     {&A::EL, "Young's modulus"},
        {&A::BDS, "socket diameter"},      {&A::TRANLM, "maximum side friction"},
        {&A::ENDLM, "maximum end bearing"}};
    static const RowField weakRock[] = {{&A::QUR, "rock compressive strength"},
                                        {&A::ICOND, "interface condition"},
                                        {&A::SLUMP, "concrete slump"},
                                        {&A::ANGINT, "interface friction angle"},
                                        {&A::BDS, "socket diameter"},
                                        {&A::TRANLM, "maximum side friction"},
                                        {&A::EL, "rock modulus"},
                                        {&A::RQD, "RQD"},
                                        {&A::ENDLM, "maximum end bearing"}};
    static const RowField gravel[] = {{&A::GAMMA, "total unit weight"},
                                      {&A::BLOWS, "blow count"},
                                      {&A::COEF, "beta"},
                                      {&A::TRANLM, "maximum side friction"},
                                      {&A::ENDLM, "maximum end bearing"}};
    switch (type) {
    case Material::Sand:
    case Material::Clay:
    case Material::ClayShale:
        return soil;
    case Material::StrongRockSideOrBase:
    case Material::StrongRockSideAndBase:
        return strongRock;
    case Material::DecomposedRock:
        return decomposedRock;
    case Material::WeakRock:
        return weakRock;
    default: // gravelly sand, gravel
        return gravel;
    }
}

// Layer properties that are stresses or moduli.
bool isStress(LayerArray<TopBottom> AnalysisInput::*property) {
    return property == &A::CU || property == &A::TRANLM || property == &A::ENDLM ||
           property == &A::QUR || property == &A::QUCON || property == &A::EL;
}

// Reads one row of a layer into the top or the bottom of its properties.
void readRow(FreeReader& reader, AnalysisInput& in, int entry, bool top) {
    const std::string where =
        (top ? " at the top of layer " : " at the bottom of layer ") + std::to_string(entry - 1);
    reader.startRead();
    for (const RowField& field : rowLayout(in.ISOIL[entry])) {
        TopBottom& pair = (in.*field.property)[entry];
        float& value = top ? pair.top : pair.bottom;
        if (field.property == &A::ICOND) {
            // The interface condition is a whole number, not read as a real.
            int condition = static_cast<int>(value);
            reader.read(condition, field.name + where);
            value = static_cast<float>(condition);
        } else {
            readWithin(reader, value, field.name + where,
                       isStress(field.property) ? kMaxStress : kMaxValue);
        }
    }
    // The bottom row's pair of resistance factors is the one kept.
    readWithin(reader, in.LRFDS[entry], "LRFD factor for side friction" + where, kMaxValue);
    readWithin(reader, in.LRFDB[entry], "LRFD factor for end bearing" + where, kMaxValue);
}

void readCoefficientLine(FreeReader& reader, AnalysisInput& in, int entry, const char* what) {
    const std::string where = " of layer " + std::to_string(entry - 1);
    reader.startRead();
    readWithin(reader, in.COEF[entry].top, std::string(what) + " at the top" + where, kMaxValue);
    readWithin(reader, in.COEF[entry].bottom, std::string(what) + " at the bottom" + where,
               kMaxValue);
}

void readLayer(FreeReader& reader, AnalysisInput& in, int entry) {
    const std::string layer = " of layer " + std::to_string(entry - 1);
    reader.startRead();
    reader.read(in.SOIL[entry], "soil type" + layer);
    if (!(in.SOIL[entry] >= 1.0f && in.SOIL[entry] < 10.0f)) {
        reader.rejectLast("the soil type" + layer + " must be 1 to 9");
    }
    const int code = static_cast<int>(in.SOIL[entry]);
    in.ISOIL[entry] = materialOf(code);
    // The one comparison of the real code: the rules that compare it ask
    // whether it is whole.
    in.fractionalSoil[entry] = in.SOIL[entry] != static_cast<float>(code);
    readWithin(reader, in.DEPTH[entry], "depth at the bottom" + layer, kMaxValue);
    in.TOPDEP[entry] = in.DEPTH[entry - 1];
    checkLayerBottom(reader, in, entry);
    if (countsAsRockLike(in.soilCode(entry))) {
        ++in.NROCKLIKE;
    }

    readRow(reader, in, entry, true);
    readRow(reader, in, entry, false);
    if (in.ISOIL[entry] == Material::Sand) {
        reader.startRead();
        readWithin(reader, in.ICOEF[entry], "coefficient choice" + layer, kMaxValue);
        readCoefficientLine(reader, in, entry, "coefficient");
    } else if (isCohesive(in.ISOIL[entry])) {
        readCoefficientLine(reader, in, entry, "alpha");
    }
    markNoLimit(in.TRANLM[entry]);
    markNoLimit(in.ENDLM[entry]);
}

} // namespace

void readProjectInput(std::string_view text, AnalysisInput& in, const SurplusHandler& onSurplus) {
    FreeReader reader(text, onSurplus);
    readHeader(reader, in);
    in.DEPTH[1] = 0.0f;
    for (int entry = 2; entry <= in.NLAYER; ++entry) {
        readLayer(reader, in, entry);
    }
    reader.finish();
}

} // namespace veska
