// The analysis input record: run switches, shaft data and the per-layer
// arrays, all in internal English units once the input has been prepared.
//
// Layer arrays have 30 entries used from index 1: entry 1 is the ground
// surface (depth 0) and layer k of the project file is entry k + 1, so a
// project holds at most 29 layers. Index 0 is never used; keeping the
// one-based numbering lets the code read like the design's formulas.
#pragma once

#include "input/material.h"

#include <array>
#include <string>

namespace veska {

constexpr int kLayerEntries = 30; // surface entry + at most 29 layers
constexpr int kMaxLayers = kLayerEntries - 1;

// A property of a layer at its top and at its bottom.
struct TopBottom {
    float top = 0.0f;
    float bottom = 0.0f;
};

template <typename T> using LayerArray = std::array<T, kLayerEntries + 1>;

// SI-to-English conversion factors and the report's other factors.
struct ConversionFactors {
    float length = 3.2808f;              // m to ft
    float load = 0.1124f;                // kN to tons
    float stress = 20.885f;              // kN/m2 to lb/ft2
    float unitWeight = 6.3659f;          // kN/m3 to lb/ft3
    float kNToLb = 224.8f;               // kN to lb
    float volume = 1.3078f;              // m3 to yd3
    float squareInch = 0.00064516f;      // in2 to m2
    float modulusEN = 144.0f / 2000.0f;  // lb/in2 to tons/ft2
    float modulusSI = 20.885f / 2000.0f; // kN/m2 to tons/ft2
};

struct AnalysisInput {
    std::string TITLE; // 72 characters
    int IUNIT = 1;
    std::string UNITSYS = "EN"; // "SI" or "EN"
    int ICONTROL = 0;
    int ILOAD = 0;
    float RCYCL = 0.0f;
    float OUTINC = 0.0f;
    int ISANDTIP = 0;
    int IDESIGN = 0;
    float DSTART = 0.0f;
    float DIALIM = 0.0f;
    float RATIO = 0.0f;
    float BELANGL = 0.0f;
    float TOPLENG = 0.0f;
    float BS = 0.0f;
    float Ec = 0.0f;       // tons/ft2 after preparation
    float EcAsRead = 0.0f; // lb/in2 or kN/m2, as in the project file
    int NLAYER = 0;        // layer entries including the surface entry (N + 1)
    float WTD = 0.0f;
    float P = 0.0f;
    float DGH = 0.0f;
    float FST = 0.0f;
    float FSB = 0.0f;
    int NROCKLIKE = 0;
    float PI = 3.142f;
    int IBELL = 0;
    int IDEFNC = 0;

    LayerArray<float> SOIL{};          // soil type as read, a real code
    LayerArray<Material> ISOIL{};      // its whole part: the layer's material
    LayerArray<bool> fractionalSoil{}; // the code read has a fractional part
    LayerArray<float> DEPTH{};
    LayerArray<float> TOPDEP{};
    LayerArray<float> ICOEF{}; // read as a real: 1 K, 2 beta (1.5 gives both echo lines)
    LayerArray<float> LRFDS{};
    LayerArray<float> LRFDB{};
    LayerArray<int> IDEFCOEF{};

    LayerArray<TopBottom> GAMMA{};
    LayerArray<TopBottom> PHI{};
    LayerArray<TopBottom> CU{};
    LayerArray<TopBottom> BLOWS{};
    LayerArray<TopBottom> NC{};
    LayerArray<TopBottom> COEF{};
    LayerArray<TopBottom> TRANLM{};
    LayerArray<TopBottom> ENDLM{};
    LayerArray<TopBottom> QUR{};
    LayerArray<TopBottom> QUCON{};
    LayerArray<TopBottom> CS{};
    LayerArray<TopBottom> DISCT{};
    LayerArray<TopBottom> BDS{};
    LayerArray<TopBottom> EL{};
    LayerArray<TopBottom> RQD{};
    LayerArray<TopBottom> ICOND{};
    LayerArray<TopBottom> SLUMP{};
    LayerArray<TopBottom> ANGINT{};
    LayerArray<TopBottom> POIS{};

    ConversionFactors conv;

    bool isSI() const { return UNITSYS == "SI" || UNITSYS == "si"; }
    // The soil-type code of a layer entry as the rules on the real code see it.
    SoilCode soilCode(int entry) const {
        if (entry < 1 || entry > kLayerEntries) {
            return {};
        }
        const auto e = static_cast<std::size_t>(entry);
        return {ISOIL[e], fractionalSoil[e]};
    }
};

} // namespace veska
