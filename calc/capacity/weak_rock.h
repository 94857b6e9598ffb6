// The weak-rock socket method: side and base resistance of a socket in weak
// rock from the interface roughness, the fluid pressure of the fresh concrete
// and the rock-mass modulus. The socket model is a pure function so that the
// load-settlement curve of a weak-rock tip can evaluate it at its own
// settlements; the per-foot rule of the capacity walk is built on it.
#pragma once

#include "capacity/layer_interpolation.h"
#include "input/analysis_input.h"
#include "input/design_constants.h"

namespace veska::weakrock {

// Interface conditions: 1 rough/closed, 2 smooth/closed, 3 rough/open, 4 smooth/open.
inline bool smoothInterface(int icond) {
    return icond == 2 || icond == 4;
}
inline bool openJoints(int icond) {
    return icond == 3 || icond == 4;
}

// Depth of the socket's middle: (shaft length + top of the socket)/2, at most 40 ft.
float socketMiddleDepth(float shaftLength, float socketTop);

struct SocketInput {
    float qu = 0.0f;        // rock strength, lb/ft2
    float slumpIn = 0.0f;   // concrete slump, in
    float rqd = 0.0f;       // percent
    float angintDeg = 0.0f; // interface friction angle, degrees
    int icond = 1;
    float ei = 0.0f; // intact modulus, tsf
    float B = 0.0f;  // socket diameter, ft
    float L = 0.0f;  // socket length, ft
    float wt = 0.0f; // socket settlement, ft
    float zc = 0.0f; // depth of the socket's middle, ft
    float Ec = 0.0f; // shaft modulus, tsf
};

struct SocketResult {
    // Name of the value that leaves the model undefined (a division by zero or
    // the logarithm of zero); null when every value below is defined.
    const char* missing = nullptr;
    float M = 0.0f;
    float sigmaN = 0.0f; // lb/ft2
    float alpha = 0.0f;
    float fa = 0.0f;
    float emRatio = 0.0f;
    float jf = 0.0f;
    float faPrime = 0.0f; // lb/ft2
    float em = 0.0f;      // tsf
    float n = 0.0f;
    float omega = 0.0f;
    float gamma = 0.0f;
    float theta = 0.0f;
    float q0 = 0.0f;
    float qb = 0.0f;     // unit base resistance, lb/ft2
    float fTheta = 0.0f; // unit side value by the theta-n rule, lb/ft2
};

SocketResult evaluateSocket(const SocketInput& in);

// The rule of the side value between the elastic and the fully mobilised state.
float thetaNRule(float faPrime, float theta, float n);

} // namespace veska::weakrock

namespace veska {

// Results of one weak-rock foot of the capacity walk.
struct WeakRockFoot {
    float fraw = 0.0f; // lb/ft2
    float qbf = 0.0f;  // tons
    const char* missing = nullptr;
};

// Weak-rock foot of layer I at position `at` (interpolation distance and layer
// thickness). Adds the foot's modulus to the accumulators (count, sum).
WeakRockFoot weakRockFoot(const AnalysisInput& in, int I, FootPosition at, float dRatio, int& count,
                          float& sum);

} // namespace veska
