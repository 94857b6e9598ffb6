// Side and base resistance of strong rock (types 4 and 7) and of decomposed
// rock (type 5, an intermediate geomaterial).
#pragma once

#include "input/analysis_input.h"

namespace veska {

// Side values of a rock-like foot (types 4 to 7).
struct RockValues {
    float qu = 0.0f;   // the weaker of rock and concrete, lb/ft2
    float c = 0.0f;    // replaces the cohesion in the raw side value, lb/ft2
    float coef = 0.0f; // 0.15 up to 280 lb/in2, 2.5 above
    float B = 0.0f;    // socket diameter, ft
    float perimeter = 0.0f;
};

RockValues rockValues(float qur, float qucon, float bds, float dRatio, Material type, int iload,
                      float pi);

struct StrongRockBase {
    const char* missing = nullptr; // the value that leaves the socket rule undefined
    float qbf = 0.0f;              // tons; 0 when the rule is undefined
    float ab = 0.0f;               // socket area, ft2; 0 when the diameter gives none
};

// Base of a strong-rock socket of diameter B; quLimited is the
// concrete-limited strength of the side rule. A spacing of 0, a diameter
// without area or a joint term 1 + 300 thickness/spacing not above 0 leaves
// the rule undefined: no base resistance, the socket area as the diameter
// gives it.
StrongRockBase strongRockBase(float qur, float spacing, float thickness, float B, Material type,
                              float quLimited);

// Effective stress at the middle of layer I from the total unit weights of the
// layers above and half of layer I, less the pore pressure there, lb/ft2.
float midLayerStress(const AnalysisInput& in, int I);

struct DecomposedRockFoot {
    const char* missing = nullptr;
    float sigma = 0.0f; // the effective stress used, lb/ft2
    float phiDeg = 0.0f;
    float ocr = 0.0f;
    float ko = 0.0f;
    float fraw = 0.0f; // lb/ft2
    float qb = 0.0f;   // lb/ft2
    float qbf = 0.0f;  // tons
};

// Decomposed-rock foot at depth z with the running stress sigmaV; B is the
// scaled socket diameter; shaftLength is DGH.
DecomposedRockFoot decomposedRockFoot(float sigmaV, float sigmaMid, float z, float shaftLength,
                                      float n60, float B, float dstart);

} // namespace veska
