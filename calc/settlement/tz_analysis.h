// The soil method of the load-settlement stage: a T-Z analysis of the whole
// shaft with generated load-transfer curves along the side and a tip curve,
// evaluated for the trend, upper-bound and lower-bound curves.
//
// Working units are inches, pounds and psi; results are converted to tons and
// inches (English) or kN and metres (SI) when they are stored.
#pragma once

#include "input/material.h"
#include "settlement/settlement_curves.h"

#include <array>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace veska {

class RunStreams;

// One layer of the profile as the capacity walk recorded it.
struct TzLayer {
    Material type = Material::None; // sand gives the sand curves, the others clay
    float firstFootDepth = 0.f;     // ft, depth of the first computed foot
    float lastFootDepth = 0.f;      // ft, depth of the last computed foot
    float fsFirst = 0.f;            // unit side resistance at the first foot, tsf
    float fsLast = 0.f;             // unit side resistance at the last foot, tsf
};

struct TzInput {
    float D = 0.f;    // stem diameter, ft
    float L = 0.f;    // shaft length of the analysis, ft
    float Lx = 0.f;   // length above the tip without side resistance, ft
    float DbIn = 0.f; // base diameter, in
    float QBLb = 0.f; // ultimate base resistance, lb
    int NROW = 0;     // capacity rows of the diameter = number of segments
    float E = 0.f;    // shaft modulus, psi
    bool si = false;
    std::vector<TzLayer> layers; // layers 1..N of the profile, top down
    // Per-foot table of tip depth (in) and unit side resistance (psi),
    // index 0 first; entries as the capacity rows left them.
    std::span<const float> footDepthIn;
    std::span<const float> footFsPsi;
};

// The tip movements w_1 ... w_15 (in) assumed for a stem diameter d (in).
std::array<float, kSettlementSteps + 1> assumedTipMovements(float d);

// The T-Z model of one diameter: layers, curve depths, maximum load transfer
// and the segments of the shaft, shared by the three evaluations.
class TzAnalysis {
  public:
    explicit TzAnalysis(const TzInput& input);

    // Evaluates bound b (1 trend, 2 upper bound, 3 lower bound): writes the
    // bound's report table and notes line and stores the curve in columns
    // 2b - 1 and 2b.
    SettlementOutcome evaluate(int bound, RunStreams& streams, CurveColumns& columns) const;

    // The detail file of an evaluation of bound b that ended with `outcome`:
    // the T-Z curves, then (unless the tip lay beyond the strength curve) the
    // tip curve, and the closing line when the evaluation completed.
    void writeDetail(std::ostream& detail, int bound, SettlementOutcome outcome) const;
    std::string detailText(int bound, SettlementOutcome outcome) const;

    // Movements and loads of the tip curve of a bound (for inspection).
    struct TipCurve {
        std::array<float, 10> movement{};
        std::array<float, 10> load{};
    };
    TipCurve tipCurve(int bound) const;
    const std::vector<float>& curveDepths() const { return curveDepth_; }
    float strengthCurveEnd() const;

  private:
    // How a segment reads its curves.
    enum class Reading {
        None,        // no load transfer
        One,         // one curve alone
        ZeroAbove,   // above the first curve: from zero at depth 0
        Two,         // between two curves with the same movements
        TwoFamilies, // between a sand and a clay curve
    };
    struct Segment {
        Reading reading;
        float zm;       // mid-depth, in
        int lo;         // lower curve index of the depth interpolation, -1: zero at depth 0
        int hi;         // upper curve index; equal to lo when one curve is used alone
        float zLo;      // depth of curve lo (0 for depth 0)
        float zHi;      // depth of curve hi
        float zAboveLo; // zm - zLo
        float zSpan;    // zHi - zLo
        bool sandLo;    // curve lo has the sand movements
        bool sandHi;    // curve hi has the sand movements
        float EA;       // axial stiffness at zm, lb
        bool transfer;  // false below the side-resistance limit depth
    };
    class CurveReader;

    bool tipIsClayFamily() const;
    bool tipNeedsDepthCheck() const;
    void appendCurves(std::string& out, int bound) const;
    void appendTipCurve(std::string& out, const TipCurve& tip) const;
    // Top and tip load (lb) and movement (in) of the 15 steps.
    struct StepResults {
        std::array<float, kSettlementSteps + 1> topLoad{}, topMove{}, tipLoad{}, tipMove{};
    };
    void writeResults(RunStreams& streams, int bound, CurveColumns& columns,
                      const StepResults& results) const;

    TzInput in_;
    float d_ = 0.f;   // stem diameter, in
    float Lin_ = 0.f; // shaft length, in
    std::vector<float> strengthDepth_, strengthValue_;
    std::vector<float> curveDepth_; // curve j at [j - 1]
    std::vector<float> curveFmax_;  // psi
    std::vector<bool> curveSand_;
    // The points of the side curves: movements d x r of the sand [1] and clay
    // [0] tables, and load transfer fmax x t of every curve, by bound.
    using CurvePoints = std::array<float, 10>;
    std::array<CurvePoints, 2> curveMovement_{};
    std::array<std::vector<CurvePoints>, 3> curveLoad_;
    std::vector<Segment> segments_; // from the tip upward
    float delta_ = 0.f;             // segment length, in
    std::array<float, kSettlementSteps + 1> w_{};
};

} // namespace veska
