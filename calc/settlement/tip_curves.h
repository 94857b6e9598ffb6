// Load-settlement curves of shafts whose tip lies in weak rock (the weak-rock
// socket model at 15 imposed socket settlements) or in decomposed rock (an
// elastic pile solution for the side, a linear extension to the ultimate
// capacity for the base). Each fills curve column 1 in output units (tons and
// inches, or kN and metres) and writes the heading of the curve.
#pragma once

#include "settlement/settlement_curves.h"

namespace veska {

struct AnalysisInput;
class RunStreams;

// What the capacity analysis leaves for the tip curves of a diameter.
struct TipCurveInput {
    int ITIP = 0;                // tip layer entry
    float dRatio = 1.f;          // D / DSTART
    float finalQS = 0.f;         // QS of the final row, tons
    float sideAboveSocket = 0.f; // QS above the first weak-rock foot, tons
    float tipLayerQS = 0.f;      // QS recorded for the tip layer, tons
    float deepestDepth = 0.f;    // depth of the last foot of the depth walk, ft
    float deepestSigmaV = 0.f;   // effective stress after that foot, lb/ft2
};

// Weak-rock tip: adds its 15 steps to the weak-rock modulus accumulators.
void weakRockTipCurve(const AnalysisInput& in, const TipCurveInput& tip, int& modulusCount,
                      float& modulusSum, RunStreams& streams, CurveColumns& columns);

void decomposedRockTipCurve(const AnalysisInput& in, const TipCurveInput& tip, RunStreams& streams,
                            CurveColumns& columns);

} // namespace veska
