// The socket method of the load-settlement stage for tips in strong rock:
// elastic settlement of the rock socket from influence factors, plus the side
// resistance of the overburden mobilised along its load-transfer curves.
// Internal units are feet, tons and tons/ft2.
#pragma once

#include "input/material.h"
#include "settlement/settlement_curves.h"

#include <vector>

namespace veska {

class RunStreams;

// One layer entry of the profile, entry 1 the ground surface.
struct SocketLayer {
    Material type = Material::None;
    float z = 0.f;      // bottom depth, ft (the tip depth for the tip layer)
    float rqdTop = 0.f; // percent
    float rqdBottom = 0.f;
    float elTop = 0.f; // intact-rock modulus, tsf
    float elBottom = 0.f;
    float qsc = 0.f; // cumulative side resistance at the layer's last foot, tons
};

struct SocketInput {
    int ITIP = 0;                    // tip layer entry
    std::vector<SocketLayer> layers; // entries 0 .. ITIP; entry 0 is never used
    float QB = 0.f;                  // ultimate base resistance of the final row, tons
    float D = 0.f;                   // stem diameter, ft
    float dRatio = 1.f;              // D / DSTART
    float bdsTop = 0.f;              // socket diameter of the tip layer (top value), ft
    float Ec = 0.f;                  // shaft modulus, tsf
    bool si = false;
};

// Influence factor of the socket settlement for the modulus ratio n = Ec/Em
// and the slenderness lambda = socket length / socket diameter.
float socketInfluenceFactor(float n, float lambda);

// Rock-mass over intact modulus from the mean RQD (percent).
float socketModulusFactor(float rqd);

// Fills curve columns 1 and 2 and writes the heading (English projects).
SettlementOutcome runSocketSettlement(const SocketInput& input, RunStreams& streams,
                                      CurveColumns& columns);

} // namespace veska
