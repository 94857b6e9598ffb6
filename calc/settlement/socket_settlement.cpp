/*
 * Computes the rock-socket load-settlement curve in two passes over 15 prescribed socket
 * settlements. For each step, the socket load follows from the influence factor and the rock-mass
 * modulus. That load is then carried upward through each overburden layer by iterating on the
 * layer's side curve until the mobilised side resistance settles. Each pass writes the socket
 * values to column 1, pass 2 copies them to column 2, and the overburden walk then overwrites the
 * pass's own column. At the end the columns are converted to output units, and any non-finite
 * value turns the result into a zero curve.
 */
#include "settlement/socket_settlement.h"

#include "format/run_streams.h"
#include "settlement/settlement_interpolation.h"
#include "settlement/settlement_notes.h"
#include "settlement/settlement_tables.h"

#include <array>
#include <cmath>

namespace veska {

namespace {

// This bounds the fixed-point loop of one layer at one step. Reaching the bound ends the run with
// NotConverged.
constexpr int kMaxRepetitions = 1000; // per layer of the overburden walk

// Influence-factor curves A to D against slenderness lambda. socketInfluenceFactor picks between
// them and blends them by the modulus ratio.
constexpr std::array<float, 10> kLambda = {0.f, 1.f, 2.f, 4.f, 5.f, 6.f, 8.f, 10.f, 12.f, 20.f};
constexpr std::array<float, 10> kCurveA = {1.1f,   0.5f,   0.44f, 0.395f, 0.385f,
                                           0.375f, 0.373f, 0.37f, 0.367f, 0.365f};
constexpr std::array<float, 10> kCurveB = {1.1f,  0.45f, 0.35f,  0.28f,  0.26f,
                                           0.24f, 0.23f, 0.215f, 0.205f, 0.2f};
constexpr std::array<float, 10> kCurveC = {1.1f,  0.43f, 0.34f, 0.255f, 0.235f,
                                           0.21f, 0.19f, 0.18f, 0.16f,  0.155f};
constexpr std::array<float, 10> kCurveD = {1.1f,  0.4f,  0.33f, 0.23f, 0.21f,
                                           0.19f, 0.16f, 0.13f, 0.11f, 0.085f};

// Rock-mass over intact modulus factor by RQD percent. For example, RQD 85 lies halfway between 80
// and 90, so the factor is 0.47 + 0.5*(0.73-0.47) = 0.6.
constexpr std::array<float, 12> kRqd = {0.f,  10.f, 20.f, 30.f, 40.f, 50.f,
                                        60.f, 70.f, 80.f, 90.f, 95.f, 100.f};
constexpr std::array<float, 12> kRqdFactor = {0.1f,  0.105f, 0.11f, 0.12f, 0.13f, 0.14f,
                                              0.17f, 0.2f,   0.47f, 0.73f, 0.85f, 1.0f};

// Side curves of the overburden walk at rho = 0, 0.001, ..., 0.02.
using SideCurve = std::array<float, 21>;
// The lower curves serve pass 1 and the upper curves pass 2. Each value is the share of the
// layer's side resistance mobilised at that normalised movement.
constexpr SideCurve kSandLower = {0.f,   0.22f, 0.4f,  0.54f, 0.67f, 0.74f, 0.82f,
                                  0.87f, 0.9f,  0.92f, 0.93f, 0.93f, 0.93f, 0.93f,
                                  0.92f, 0.92f, 0.92f, 0.91f, 0.91f, 0.9f,  0.9f};
constexpr SideCurve kSandUpper = {0.f, 0.45f, 0.76f, 0.9f, 0.95f, 0.98f, 1.f, 1.f, 1.f, 1.f, 1.f,
                                  1.f, 1.f,   1.f,   1.f,  1.f,   1.f,   1.f, 1.f, 1.f, 1.f};
constexpr SideCurve kClayLower = {0.f,   0.29f, 0.52f, 0.7f,  0.78f, 0.84f, 0.87f,
                                  0.89f, 0.89f, 0.88f, 0.87f, 0.86f, 0.85f, 0.84f,
                                  0.83f, 0.82f, 0.8f,  0.78f, 0.77f, 0.76f, 0.75f};
constexpr SideCurve kClayUpper = {0.f,   0.74f, 0.92f, 0.97f, 1.f,   1.01f, 1.02f,
                                  1.02f, 1.02f, 1.01f, 1.01f, 1.f,   1.f,   0.99f,
                                  0.98f, 0.97f, 0.96f, 0.95f, 0.94f, 0.93f, 0.92f};

// The side curve of a layer type and pass; none for types other than sand,
// clay and clay shale.
const SideCurve* sideCurve(Material type, int pass) {
    // Sand has its own pair of curves, and every cohesive type shares the clay pair.
    if (type == Material::Sand) {
        return pass == 1 ? &kSandLower : &kSandUpper;
    }
    if (isCohesive(type)) {
        return pass == 1 ? &kClayLower : &kClayUpper;
    }
    return nullptr;
}

float sideRatio(const SideCurve& curve, float rho) {
    // The rho grid is built once: 21 points 0.001 apart, which matches the length of each side
    // curve.
    static const SideCurve grid = [] {
        SideCurve g{};
        for (std::size_t i = 0; i < g.size(); ++i) {
            g[i] = 0.001f * static_cast<float>(i);
        }
        return g;
    }();
    // A rho beyond 0.02 takes the last value and a negative rho takes the first. For example, rho
    // 0.0015 on kSandLower gives 0.22 + 0.5*(0.4-0.22) = 0.31.
    return tableValue(grid.data(), curve.data(), curve.size(), rho);
}

float curveAt(const std::array<float, 10>& curve, float lambda) {
    return tableValue(kLambda.data(), curve.data(), kLambda.size(), lambda);
}

// Socket settlement over socket diameter for step k. Steps 1 to 12 grow by a factor of 1.5 from
// 0.00018, so step 12 is about 0.0156. Steps 13 to 15 then jump to 0.025, 0.05 and 0.1.
float normalisedSettlement(int k) {
    switch (k) {
    case 13:
        return 0.025f;
    case 14:
        return 0.05f;
    case 15:
        return 0.1f;
    default:
        return 0.00018f * std::pow(1.5f, static_cast<float>(k - 1));
    }
}

// Rejects zero, negative and infinite values, and also NaN, because NaN fails the comparison.
bool positive(float v) {
    return v > 0.0f && std::isfinite(v);
}

void writeHeading(RunStreams& streams, bool si) {
    // SI runs print no heading here.
    if (!si) {
        streams.toReport(loadSettlementHeading());
    }
}

// Output units: inches (English) or metres and kN (SI) for every step the
// socket moved.
void convertColumns(CurveColumns& columns, bool si) {
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        // A step whose column-1 movement is not above 0 stays unconverted in both columns, because
        // this one test covers columns 1 and 2.
        if (!(columns.movement[1][k] > 0.0f)) {
            continue;
        }
        for (std::size_t c = 1; c <= 2; ++c) {
            // SI converts feet to metres and tons to kN. English converts only feet to inches and
            // keeps tons.
            if (si) {
                columns.movement[c][k] = columns.movement[c][k] / 3.2808f;
                columns.load[c][k] = columns.load[c][k] * 8.896f;
            } else {
                columns.movement[c][k] = columns.movement[c][k] * 12.0f;
            }
        }
    }
}

} // namespace

// Blends neighbouring curves linearly in n over the bands 10-50, 50-100 and 100-5000. Example: n
// 30 and lambda 5 give A 0.385 and B 0.26, so I = 0.385 - 20*0.125/40 = 0.3225. Below 10, curve A
// applies alone, except that lambda at or above 20 gives 0.385. From 5000 up, curve D applies
// alone.
float socketInfluenceFactor(float n, float lambda) {
    const float A = curveAt(kCurveA, lambda);
    if (n < 10.0f) {
        return lambda >= 20.0f ? 0.385f : A;
    }
    const float B = curveAt(kCurveB, lambda);
    if (n < 50.0f) {
        return A - (n - 10.0f) * (A - B) / 40.0f;
    }
    const float C = curveAt(kCurveC, lambda);
    if (n < 100.0f) {
        return B - (n - 50.0f) * (B - C) / 50.0f;
    }
    const float D = curveAt(kCurveD, lambda);
    if (n < 5000.0f) {
        return C - (n - 100.0f) * (C - D) / 4900.0f;
    }
    return D;
}

// Linear in the RQD table, held at 0.1 below 0 and at 1.0 above 100.
float socketModulusFactor(float rqd) {
    return tableValue(kRqd.data(), kRqdFactor.data(), kRqd.size(), rqd);
}

SettlementOutcome runSocketSettlement(const SocketInput& in, RunStreams& streams,
                                      CurveColumns& columns) {
    // Both columns' movements start at zero. Pass 1 therefore reads Y1 = 0, and an early return
    // leaves no movement from an earlier diameter. Loads are not cleared here.
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        columns.movement[1][k] = 0.0f;
        columns.movement[2][k] = 0.0f;
    }
    const int itip = in.ITIP;
    // A tip above entry 2, or one outside the layer list, gives no curve, only the heading.
    if (itip < 2 || static_cast<std::size_t>(itip) >= in.layers.size()) {
        writeHeading(streams, in.si);
        return SettlementOutcome::Done;
    }
    auto layer = [&](int i) -> const SocketLayer& {
        return in.layers[static_cast<std::size_t>(i)];
    };

    // Rock layers: the n_r layers directly above and including the tip layer.
    int nr = 0;
    float rqdSum = 0.0f;
    float elSum = 0.0f;
    // Rock layers are counted wherever they lie in 2..ITIP. rockTop is the entry nr above the tip,
    // and its bottom depth is taken as the socket top. RQD and modulus are thickness-weighted here
    // and then divided by Lsk.
    for (int i = 2; i <= itip; ++i) {
        // Every material after clay shale counts here, gravels too.
        if (layer(i).type > Material::ClayShale) {
            const float h = layer(i).z - layer(i - 1).z;
            ++nr;
            rqdSum += (layer(i).rqdTop + layer(i).rqdBottom) / 2.0f * h;
            elSum += (layer(i).elTop + layer(i).elBottom) / 2.0f * h;
        }
    }
    const int rockTop = itip - nr;
    const float Lsk = layer(itip).z - layer(rockTop).z;
    const float Zr = layer(rockTop).z;
    const float B = in.dRatio * in.bdsTop;
    // Qsk adds the tip's base resistance to the side resistance accumulated within the socket. Qov
    // is the side resistance of everything above the socket.
    const float Qsk = in.QB + layer(itip).qsc - layer(rockTop).qsc;
    const float Qov = layer(rockTop).qsc;
    float Em = 0.0f;
    float I = 0.0f;
    if (nr > 0 && positive(Lsk)) {
        const float rqdMean = rqdSum / Lsk;
        const float emIntact = elSum / Lsk;
        Em = emIntact * socketModulusFactor(rqdMean);
        // n is the shaft modulus over the rock-mass modulus, and lambda is the socket length over
        // the socket diameter.
        I = socketInfluenceFactor(in.Ec / Em, Lsk / B);
    }
    // Writes the warning and zeroes the loads of columns 1 and 2. Movements are zeroed too only
    // when the passes have already written them.
    auto zeroCurve = [&](bool moved) {
        writeZeroCurveNote(streams, "LOAD-SETTLEMENT CURVE OF THE ROCK SOCKET",
                           "THE SOCKET LENGTH, SOCKET DIAMETER, ROCK-MASS MODULUS OR Ec");
        for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
            columns.load[1][k] = columns.load[2][k] = 0.0f;
            if (moved) {
                columns.movement[1][k] = columns.movement[2][k] = 0.0f;
            }
        }
        return SettlementOutcome::Done;
    };
    // A socket diameter whose square is no number above 0 leaves no socket area.
    if (!positive(Lsk) || !positive(B * B) || !positive(Em) || !positive(in.Ec) || !positive(I) ||
        !positive(in.D)) {
        writeHeading(streams, in.si);
        return zeroCurve(false);
    }

    const float B2 = B * B;
    // 0.7854 D squared is the stem's cross-section area, so this is the axial stiffness the walk
    // divides the layer load by.
    const float shaftStiffness = in.Ec * 0.7854f * (in.D * in.D);
    // Side curve ratios keep their values where a layer has no curve.
    float Rb = 0.0f;
    float Rt = 0.0f;
    // The pass selects the lower (1) or upper (2) side curves and the column that the walk fills.
    for (int pass = 1; pass <= 2; ++pass) {
        const auto col = static_cast<std::size_t>(pass);
        for (int step = 1; step <= kSettlementSteps; ++step) {
            const auto k = static_cast<std::size_t>(step);
            float r = normalisedSettlement(step);
            // Capping r at rUlt caps the socket load: at r = rUlt, Q = rUlt*B2*Em/I, which equals
            // Qsk.
            const float rUlt = I * Qsk / (B2 * Em);
            if (r > rUlt) {
                r = rUlt;
            }
            const float Q = r * B2 * Em / I;
            // ur is the socket's elastic shortening under Q plus the base settlement B*r.
            const float ur = Lsk * Q / (in.Ec * 0.7854f * B2) + B * r;
            const float Y1 = columns.movement[1][k];
            // Y1 is the movement column 1 holds for this step: 0 in pass 1 and pass 1's result in
            // pass 2. S grows linearly with Y1 up to 0.017 and stays at Qov above that.
            const float S = Y1 <= 0.017f ? Qov * Y1 / 0.017f : Qov;
            // co is the shortening of the shaft above the socket top under the load Q - S.
            const float co = Zr * (Q - S) / (in.Ec * 0.7854f * B2);
            columns.load[1][k] = S + Q;
            columns.movement[1][k] = co + ur;
            // Pass 2 copies the socket result to column 2 before the walk, which then updates
            // column 2 only.
            if (pass == 2) {
                columns.load[2][k] = columns.load[1][k];
                columns.movement[2][k] = columns.movement[1][k];
            }
            // With the tip at entry 2 there is no overburden walk, and the socket values stand.
            if (itip == 2) {
                continue;
            }
            // Walk the overburden upward from the rock top.
            float P = Q;
            // rho is movement over stem diameter, the x axis of the side curves.
            const float rho0 = columns.movement[col][k] / in.D;
            float rho = rho0;
            for (int J = rockTop; J >= 1; --J) {
                // Each layer's side resistance is the step in cumulative qsc. Steps below 1e-20,
                // negative ones included, count as 0.
                float dQ = J == 1 ? layer(1).qsc : layer(J).qsc - layer(J - 1).qsc;
                if (dQ < 1e-20f) {
                    dQ = 0.0f;
                }
                const float h = J == 1 ? layer(1).z : layer(J).z - layer(J - 1).z;
                const SideCurve* curve = sideCurve(layer(J).type, pass);
                if (curve != nullptr) {
                    Rb = sideRatio(*curve, rho);
                }
                // Pb is the load at the layer's bottom. The first guess adds the layer's side
                // resistance scaled by the bottom ratio alone.
                const float Pb = P;
                P = Pb + dQ * Rb;
                float rhoT = rho;
                bool converged = false;
                for (int repetition = 0; repetition < kMaxRepetitions; ++repetition) {
                    // rhoT adds the layer's shortening under P, normalised by D, to the bottom
                    // movement. P then uses the mean of the bottom and top ratios.
                    rhoT = rho + h * P / shaftStiffness / in.D;
                    if (curve != nullptr) {
                        Rt = sideRatio(*curve, rhoT);
                    }
                    const float Pold = P;
                    P = Pb + dQ * (Rt + Rb) / 2.0f;
                    // A layer with no side resistance converges at once. Otherwise P must change
                    // by at most a tenth of Rb times dQ.
                    if (dQ <= 1e-20f || std::fabs(P - Pold) <= 0.1f * Rb * dQ) {
                        converged = true;
                        break;
                    }
                    if (!std::isfinite(P)) {
                        // Next to no stiffness of the shaft: no number holds the movement.
                        writeHeading(streams, in.si);
                        return zeroCurve(true);
                    }
                }
                if (!converged) {
                    writeNotConvergedNote(streams, "THE OVERBURDEN WALK OF THE ROCK SOCKET",
                                          kMaxRepetitions);
                    return SettlementOutcome::NotConverged;
                }
                // Each layer overwrites the column, so the load and movement of the uppermost
                // layer remain for this step.
                columns.load[col][k] = P;
                // The movement is rho0 scaled by B plus the walk's added normalised compression
                // times D.
                columns.movement[col][k] = B * rho0 + (rhoT - rho0) * in.D;
                // The next layer up starts from this layer's top movement.
                rho = rhoT;
            }
        }
    }
    writeHeading(streams, in.si);
    // Conversion comes after the heading and before the finiteness check, so the check sees output
    // units.
    convertColumns(columns, in.si);
    for (std::size_t c = 1; c <= 2; ++c) {
        for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
            // Any non-finite value in either column replaces the whole curve with zeros. The
            // heading has already been written, so none is repeated.
            if (!std::isfinite(columns.load[c][k]) || !std::isfinite(columns.movement[c][k])) {
                return zeroCurve(true);
            }
        }
    }
    return SettlementOutcome::Done;
}

} // namespace veska
