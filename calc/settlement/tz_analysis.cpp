#include "settlement/tz_analysis.h"

#include "format/fortran_format.h"
#include "format/run_streams.h"
#include "input/design_constants.h"
#include "settlement/settlement_interpolation.h"
#include "settlement/settlement_notes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veska {

namespace {

constexpr int kCurvePoints = 10;
constexpr int kCurvesPerLayer = 5;
constexpr int kMaxRepetitions = 1000; // per segment
constexpr float kTolerance = 0.0001f; // in
// A segment whose mid-depth lies within this much of the side-free depth
// lies on it, in.
constexpr float kSideFreeTie = 0.001f;

using Points = std::array<float, kCurvePoints>;

// Normalised movements (times d) of the side curves.
constexpr Points kSandMovement = {0.f,    0.001f, 0.002f, 0.003f, 0.005f,
                                  0.006f, 0.008f, 0.012f, 0.016f, 0.1f};
constexpr Points kClayMovement = {0.f,    0.001f, 0.002f, 0.003f, 0.005f,
                                  0.006f, 0.008f, 0.012f, 0.016f, 0.02f};

// Normalised load transfer (times fmax) of the side curves, by bound.
constexpr std::array<Points, 3> kSandTransfer = {{
    {0.f, 0.335f, 0.58f, 0.72f, 0.86f, 0.91f, 0.95f, 0.965f, 0.96f, 0.95f},
    {0.f, 0.45f, 0.76f, 0.9f, 0.98f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
    {0.f, 0.22f, 0.4f, 0.54f, 0.74f, 0.82f, 0.9f, 0.93f, 0.92f, 0.9f},
}};
constexpr std::array<Points, 3> kClayTransfer = {{
    {0.f, 0.51f, 0.72f, 0.9f, 0.925f, 0.945f, 0.955f, 0.925f, 0.9f, 0.835f},
    {0.f, 0.74f, 0.92f, 0.97f, 1.01f, 1.02f, 1.02f, 1.0f, 0.96f, 0.92f},
    {0.f, 0.29f, 0.52f, 0.7f, 0.84f, 0.87f, 0.89f, 0.85f, 0.8f, 0.75f},
}};

// Tip curves: movements (times the larger of base and stem diameter) and
// loads (times the ultimate base resistance), by bound.
constexpr Points kTipMovement = {0.f,   0.005f, 0.01f, 0.015f, 0.025f,
                                 0.03f, 0.04f,  0.05f, 0.07f,  0.1f};
constexpr std::array<Points, 3> kSandTip = {{
    {0.f, 0.175f, 0.345f, 0.485f, 0.64f, 0.73f, 0.88f, 1.015f, 1.195f, 1.46f},
    {0.f, 0.25f, 0.48f, 0.67f, 0.76f, 0.84f, 0.96f, 1.08f, 1.28f, 1.61f},
    {0.f, 0.1f, 0.21f, 0.3f, 0.52f, 0.62f, 0.8f, 0.95f, 1.11f, 1.32f},
}};
constexpr std::array<Points, 3> kClayTip = {{
    {0.f, 0.395f, 0.56f, 0.7f, 0.865f, 0.9f, 0.95f, 0.97f, 0.98f, 0.991f},
    {0.f, 0.59f, 0.75f, 0.86f, 0.96f, 0.98f, 0.995f, 0.995f, 0.994f, 0.992f},
    {0.f, 0.2f, 0.37f, 0.54f, 0.77f, 0.82f, 0.9f, 0.94f, 0.97f, 0.99f},
}};

struct Labels {
    const char* length;
    const char* force;
    const char* stress;
};

Labels labels(bool si) {
    return si ? Labels{" M.", "KN.", "KPA"} : Labels{"IN.", "ton", "PSI"};
}

} // namespace

std::array<float, kSettlementSteps + 1> assumedTipMovements(float d) {
    std::array<float, kSettlementSteps + 1> w = {
        0.f,   0.00001f, 0.00005f, 0.0001f, 0.005f, 0.0075f, 0.01f, 0.025f,
        0.05f, 0.075f,   0.1f,     0.25f,   0.5f,   0.f,     0.f,   0.f};
    w[13] = 0.01f * d;
    if (w[13] < 0.5f) {
        w[13] = 0.5f * 1.25f;
    }
    w[14] = 0.025f * d;
    if (w[14] < w[13]) {
        w[14] = 1.25f * w[13];
    }
    w[15] = 0.05f * d;
    if (w[15] < w[14]) {
        w[15] = 1.25f * w[14];
    }
    return w;
}

TzAnalysis::TzAnalysis(const TzInput& input) : in_(input) {
    d_ = 12.0f * in_.D;
    Lin_ = 12.0f * in_.L;
    const std::size_t n = in_.layers.size();

    // Layer extents in inches, joined so that each layer starts where the
    // one above ends; the strength table keeps the depths as recorded.
    std::vector<float> top(n), bottom(n);
    strengthDepth_.reserve(2 * n);
    strengthValue_.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const TzLayer& layer = in_.layers[i];
        top[i] = 12.0f * layer.firstFootDepth;
        bottom[i] = 12.0f * layer.lastFootDepth;
        if (bottom[i] - top[i] < 1e-12f) {
            bottom[i] = top[i] + 0.1f;
        }
        if (i > 0) {
            top[i] = bottom[i - 1];
        }
        strengthDepth_.push_back(12.0f * layer.firstFootDepth);
        strengthValue_.push_back(layer.fsFirst * 2000.0f / 144.0f);
        strengthDepth_.push_back(12.0f * layer.lastFootDepth);
        strengthValue_.push_back(layer.fsLast * 2000.0f / 144.0f);
    }

    // Five curves per layer.
    const std::size_t curves = kCurvesPerLayer * n;
    curveDepth_.reserve(curves);
    curveSand_.reserve(curves);
    for (std::size_t i = 0; i < n; ++i) {
        float c1 = top[i];
        const float c3 = (top[i] + bottom[i]) / 2.0f;
        const float c2 = (c1 + c3) / 2.0f;
        const float c5 = bottom[i] - 0.01f;
        const float c4 = (c3 + c5) / 2.0f;
        if (i > 0) {
            c1 = top[i] + 12.01f;
        }
        for (float c : {c1, c2, c3, c4, c5}) {
            curveDepth_.push_back(c);
            curveSand_.push_back(in_.layers[i].type == Material::Sand);
        }
    }

    // Maximum load transfer: the per-foot table, the deepest curve the
    // strength table.
    curveFmax_.resize(curves);
    const std::size_t feet = std::min(in_.footDepthIn.size(), in_.footFsPsi.size());
    TableCursor footCursor(in_.footDepthIn.data(), feet);
    for (std::size_t j = 0; j < curves; ++j) {
        if (j + 1 < curves) {
            const float z = curveDepth_[j];
            curveFmax_[j] = valueAtBracket(in_.footDepthIn.data(), in_.footFsPsi.data(), feet,
                                           footCursor.find(z), z);
        } else {
            curveFmax_[j] = tableValue(strengthDepth_.data(), strengthValue_.data(),
                                       strengthDepth_.size(), curveDepth_[j]);
        }
    }

    for (std::size_t p = 0; p < kCurvePoints; ++p) {
        curveMovement_[1][p] = d_ * kSandMovement[p];
        curveMovement_[0][p] = d_ * kClayMovement[p];
    }
    for (std::size_t b = 0; b < 3; ++b) {
        curveLoad_[b].resize(curves);
        for (std::size_t j = 0; j < curves; ++j) {
            const Points& t = curveSand_[j] ? kSandTransfer[b] : kClayTransfer[b];
            for (std::size_t p = 0; p < kCurvePoints; ++p) {
                curveLoad_[b][j][p] = curveFmax_[j] * t[p];
            }
        }
    }

    w_ = assumedTipMovements(d_);
    // The per-foot table is read only here; the model may outlive it.
    in_.footDepthIn = {};
    in_.footFsPsi = {};

    // Segments from the tip upward, with their depth interpolation and
    // stiffness, the same for every bound and step.
    if (in_.NROW <= 0) {
        return;
    }
    delta_ = Lin_ / static_cast<float>(in_.NROW);
    const float Ls = Lin_ - 12.0f * in_.Lx;
    const float EAs = 0.7854f * (d_ * d_) * in_.E;
    const float EAb = 0.7854f * (in_.DbIn * in_.DbIn) * in_.E;
    const float eaDepth[3] = {0.0f, Ls, Lin_};
    const float eaValue[3] = {EAs, EAs, EAb};
    segments_.resize(static_cast<std::size_t>(in_.NROW));
    float zm = Lin_ - delta_ / 2.0f;
    TableCursor curveCursor(curveDepth_.data(), curves);
    for (auto& s : segments_) {
        s.zm = zm;
        // The first curve below the mid-depth.
        const std::size_t j = curveCursor.findAbove(zm);
        if (curves == 0) {
            s.lo = s.hi = -1;
        } else if (j == curves) {
            s.lo = s.hi = static_cast<int>(curves) - 1;
        } else if (j == 0) {
            s.lo = -1;
            s.hi = 0;
        } else {
            s.lo = static_cast<int>(j) - 1;
            s.hi = static_cast<int>(j);
        }
        s.zLo = s.lo < 0 ? 0.0f : curveDepth_[static_cast<std::size_t>(s.lo)];
        s.zHi = s.hi < 0 ? 0.0f : curveDepth_[static_cast<std::size_t>(s.hi)];
        s.zAboveLo = s.zm - s.zLo;
        s.zSpan = s.zHi - s.zLo;
        s.sandLo = s.lo >= 0 && curveSand_[static_cast<std::size_t>(s.lo)];
        s.sandHi = s.hi >= 0 && curveSand_[static_cast<std::size_t>(s.hi)];
        s.EA = tableValue(eaDepth, eaValue, 3, zm);
        // A mid-depth on the side-free depth keeps its transfer: the
        // segments' mid-depths, stepped in 32-bit reals, meet it only
        // within rounding.
        s.transfer = !(zm > Ls + kSideFreeTie);
        if (!s.transfer || s.hi < 0) {
            s.reading = Reading::None;
        } else if (s.lo == s.hi) {
            s.reading = Reading::One;
        } else if (s.lo < 0) {
            s.reading = Reading::ZeroAbove;
        } else {
            s.reading = s.sandLo == s.sandHi ? Reading::Two : Reading::TwoFamilies;
        }
        zm -= delta_;
    }
}

float TzAnalysis::strengthCurveEnd() const {
    return strengthDepth_.empty() ? 0.0f : strengthDepth_.back();
}

bool TzAnalysis::tipIsClayFamily() const {
    return in_.layers.empty() || !isGranular(in_.layers.back().type);
}

bool TzAnalysis::tipNeedsDepthCheck() const {
    return in_.layers.empty() || in_.layers.back().type != Material::Sand;
}

TzAnalysis::TipCurve TzAnalysis::tipCurve(int bound) const {
    const Points& q = tipIsClayFamily() ? kClayTip[static_cast<std::size_t>(bound - 1)]
                                        : kSandTip[static_cast<std::size_t>(bound - 1)];
    const float dt = in_.DbIn > d_ ? in_.DbIn : d_;
    TipCurve tip;
    for (std::size_t m = 0; m < kCurvePoints; ++m) {
        tip.movement[m] = dt * kTipMovement[m];
        tip.load[m] = in_.QBLb * q[m];
    }
    return tip;
}

namespace {

// How the walk up the shaft of one settlement step ended.
enum class WalkEnd {
    Top,          // every segment converged
    NotConverged, // a segment did not within the repetitions allowed
    Overflow,     // a movement or load is no longer a number
};

} // namespace

// The side curves of one bound, read at the mid-movements of the iteration.
// Those change little from one reading to the next, so the search for the
// bracketing points of the sand and of the clay movements goes on from the
// last reading, and both curves of a segment with the same movements share
// one search.
class TzAnalysis::CurveReader {
  public:
    CurveReader(const TzAnalysis& model, int bound)
        : movement_(model.curveMovement_), cursor_{TableCursor(model.curveMovement_[0].data(),
                                                               kCurvePoints),
                                                   TableCursor(model.curveMovement_[1].data(),
                                                               kCurvePoints)} {
        const auto& load = model.curveLoad_[static_cast<std::size_t>(bound - 1)];
        sides_.reserve(model.segments_.size());
        for (const Segment& s : model.segments_) {
            sides_.push_back(Side{s.reading, s.sandHi ? 1u : 0u, s.sandLo ? 1u : 0u,
                                  s.hi >= 0 ? load[static_cast<std::size_t>(s.hi)].data() : nullptr,
                                  s.lo >= 0 ? load[static_cast<std::size_t>(s.lo)].data() : nullptr,
                                  s.zAboveLo, s.zSpan, s.EA});
        }
        // The movements between a point below and a point beyond any finite
        // movement, so that the search of the common segments needs no
        // bounds: only for movements in order.
        ordered_ = true;
        for (std::size_t f = 0; f < 2; ++f) {
            const Points& movement = model.curveMovement_[f];
            padded_[f][0] = -std::numeric_limits<float>::infinity();
            padded_[f][kCurvePoints + 1] = std::numeric_limits<float>::infinity();
            for (std::size_t i = 0; i < kCurvePoints; ++i) {
                padded_[f][i + 1] = movement[i];
                if (!(movement[i] > -std::numeric_limits<float>::infinity() &&
                      movement[i] < std::numeric_limits<float>::infinity()) ||
                    (i > 0 && !(movement[i - 1] <= movement[i]))) {
                    ordered_ = false;
                }
            }
        }
    }

    // Walks up the shaft from its tip, which carries the load P and has
    // moved u, segment by segment; P and u end as those of the top. Each
    // segment repeats its load transfer from the trial mid-movement m (the
    // movement of the segment below) until two successive mid-movements agree.
    // The load transfer at a mid-movement: each curve of the segment read at
    // it, then interpolated in depth between the two.
    WalkEnd walk(float& P, float& u, float sideForcePerTransfer, float delta, float half) {
        float m = u;
        // Every trial movement is then a finite number.
        const bool padded = ordered_ && std::isfinite(m);
        CursorFinder cursors{*this};
        PaddedFinder paddedFinder{*this};
        const Side* const last = sides_.data() + sides_.size();
        for (const Side* next = sides_.data(); next != last;) {
            WalkEnd end = WalkEnd::Top;
            if (!padded) {
                end = walkSegment(*next++, P, u, m, sideForcePerTransfer, delta, half, cursors);
            } else if (next->kind == Reading::Two) {
                end = walkCommon(next, last, P, u, m, sideForcePerTransfer, delta, half);
            } else {
                end =
                    walkSegment(*next++, P, u, m, sideForcePerTransfer, delta, half, paddedFinder);
            }
            if (end != WalkEnd::Top) {
                return end;
            }
        }
        return WalkEnd::Top;
    }

  private:
    struct Side;

    // Bracket searches in the movements of a family (clay 0, sand 1): with
    // the cursors, for any movements; in the padded movements, for movements
    // in order and finite trial movements.
    struct CursorFinder {
        CurveReader& reader;
        const float* movements(std::size_t family) const { return reader.movement_[family].data(); }
        std::size_t find(std::size_t family, float x) { return reader.cursor_[family].find(x); }
    };
    struct PaddedFinder {
        CurveReader& reader;
        const float* movements(std::size_t family) const {
            return reader.padded_[family].data() + 1;
        }
        std::size_t find(std::size_t family, float x) {
            // The movement before point p is padded[p].
            const float* padded = reader.padded_[family].data();
            std::size_t p = reader.position_[family];
            while (!(padded[p + 1] >= x)) {
                ++p;
            }
            while (padded[p] >= x) {
                --p;
            }
            reader.position_[family] = p;
            return p;
        }
    };

    // One segment of any kind, as walk.
    template <class Finder>
    WalkEnd walkSegment(const Side& s, float& P, float& u, float& m, float sideForcePerTransfer,
                        float delta, float half, Finder& finder) {
        const float EA = s.EA;
        float F = 0.0f;
        float Pe = P;
        // The repetitions with the load transfer transferAt(m).
        auto repeat = [&](auto transferAt) {
            for (int repetition = 0; repetition < kMaxRepetitions; ++repetition) {
                F = sideForcePerTransfer * transferAt(m);
                Pe = P + F;
                const float mNew = u + ((Pe + P) / 2.0f + P) / 2.0f * half / EA;
                if (!std::isfinite(mNew) || !(std::fabs(mNew - m) > kTolerance)) {
                    return std::isfinite(mNew) ? WalkEnd::Top : WalkEnd::Overflow;
                }
                m = mNew;
            }
            return WalkEnd::NotConverged;
        };
        const std::size_t family = s.familyHi;
        const float* xs = finder.movements(family);
        const float* hi = s.hi;
        const float* lo = s.lo;
        const float zAboveLo = s.zAboveLo;
        const float zSpan = s.zSpan;
        WalkEnd end = WalkEnd::Top;
        switch (s.kind) {
        case Reading::None:
            end = repeat([](float) { return 0.0f; });
            break;
        case Reading::One:
            end = repeat([&](float x) {
                return valueAtBracket(xs, hi, kCurvePoints, finder.find(family, x), x);
            });
            break;
        case Reading::ZeroAbove:
            end = repeat([&](float x) {
                const float tauHi = valueAtBracket(xs, hi, kCurvePoints, finder.find(family, x), x);
                const float tauLo = 0.0f;
                return tauLo + (tauHi - tauLo) * zAboveLo / zSpan;
            });
            break;
        case Reading::Two:
            end = repeat([&](float x) {
                const std::size_t p = finder.find(family, x);
                const float tauHi = valueAtBracket(xs, hi, kCurvePoints, p, x);
                const float tauLo = valueAtBracket(xs, lo, kCurvePoints, p, x);
                return tauLo + (tauHi - tauLo) * zAboveLo / zSpan;
            });
            break;
        case Reading::TwoFamilies: {
            const std::size_t familyLo = s.familyLo;
            const float* xsLo = finder.movements(familyLo);
            end = repeat([&](float x) {
                const float tauHi = valueAtBracket(xs, hi, kCurvePoints, finder.find(family, x), x);
                const float tauLo =
                    valueAtBracket(xsLo, lo, kCurvePoints, finder.find(familyLo, x), x);
                return tauLo + (tauHi - tauLo) * zAboveLo / zSpan;
            });
            break;
        }
        }
        if (end == WalkEnd::NotConverged) {
            return end;
        }
        // The compression of the segment under the side force of the last
        // repetition.
        const float ue = u + delta * (P + F / 2.0f) / EA;
        P = Pe;
        u = ue;
        m = ue;
        if (end == WalkEnd::Overflow || !std::isfinite(P) || !std::isfinite(u)) {
            return WalkEnd::Overflow;
        }
        return WalkEnd::Top;
    }

    // The common segments, between two curves with the same movements
    // (Reading::Two), written out for speed: a run of them with the same
    // movements from `next` on, which ends where the run ends. As walk, and
    // as the Kind::Two reading there.
    WalkEnd walkCommon(const Side*& next, const Side* last, float& P, float& u, float& m,
                       float sideForcePerTransfer, float delta, float half) {
        const std::size_t family = next->familyHi;
        const float* xs = padded_[family].data() + 1;
        // Signed, so that xs[p - 1] at p = 0 is the point below the table.
        auto p = static_cast<std::ptrdiff_t>(position_[family]);
        WalkEnd result = WalkEnd::Top;
        do {
            const Side& s = *next;
            const float* hi = s.hi;
            const float* lo = s.lo;
            const float EA = s.EA;
            float F = 0.0f;
            float Pe = P;
            WalkEnd segment = WalkEnd::NotConverged;
            for (int repetition = 0; repetition < kMaxRepetitions; ++repetition) {
                while (!(xs[p] >= m)) {
                    ++p;
                }
                while (xs[p - 1] >= m) {
                    --p;
                }
                float tauHi;
                float tauLo;
                if (static_cast<std::size_t>(p - 1) < kCurvePoints - 1) {
                    tauHi = hi[p - 1] + (hi[p] - hi[p - 1]) * (m - xs[p - 1]) / (xs[p] - xs[p - 1]);
                    tauLo = lo[p - 1] + (lo[p] - lo[p - 1]) * (m - xs[p - 1]) / (xs[p] - xs[p - 1]);
                } else {
                    // Below the first point (p = 0) or beyond the last.
                    const std::size_t at = p == 0 ? 0 : kCurvePoints - 1;

                    tauHi = hi[at];
                    tauLo = lo[at];
                }
                F = sideForcePerTransfer * (tauLo + (tauHi - tauLo) * s.zAboveLo / s.zSpan);
                Pe = P + F;
                const float mNew = u + ((Pe + P) / 2.0f + P) / 2.0f * half / EA;
                if (!std::isfinite(mNew)) {
                    segment = WalkEnd::Overflow;
                    break;
                }
                if (!(std::fabs(mNew - m) > kTolerance)) {
                    segment = WalkEnd::Top;
                    break;
                }
                m = mNew;
            }
            if (segment == WalkEnd::NotConverged) {
                result = segment;
                break;
            }
            // The compression of the segment under the side force of the last
            // repetition.
            const float ue = u + delta * (P + F / 2.0f) / EA;
            P = Pe;
            u = ue;
            m = ue;
            // A load that is no number makes the mid-movement none either (the
            // stiffness is a positive number), so the repetitions caught it.
            if (segment == WalkEnd::Overflow || !std::isfinite(u)) {
                result = WalkEnd::Overflow;
                break;
            }
            ++next;
        } while (next != last && next->kind == Reading::Two && next->familyHi == family);
        position_[family] = static_cast<std::size_t>(p);
        return result;
    }

    // A segment under this bound: the points of its curves.
    struct Side {
        Reading kind = Reading::None;
        std::size_t familyHi = 0, familyLo = 0; // clay 0, sand 1
        const float* hi = nullptr;              // load transfer of the upper curve
        const float* lo = nullptr;              // load transfer of the lower curve
        float zAboveLo = 0.0f;
        float zSpan = 0.0f;
        float EA = 0.0f;
    };

    const std::array<CurvePoints, 2>& movement_; // clay [0] and sand [1] movements
    std::array<TableCursor, 2> cursor_;          // over movement_
    std::vector<Side> sides_;                    // by segment
    bool ordered_ = false;                       // both movement tables in order, all finite
    std::array<std::array<float, kCurvePoints + 2>, 2> padded_{};
    std::array<std::size_t, 2> position_{1, 1}; // last bracket found in padded_
};

void TzAnalysis::appendCurves(std::string& out, int bound) const {
    static const fmt::Layout heading("(/,/,8X,'T-Z CURVE   NO. OF   DEPTH TO CURVE   LOAD ',"
                                     "'TRANSFER   PILE MOVEMENT')");
    static const fmt::Layout units("(11X,'NO.',6X,'POINTS',8X,A3,14X,A3,13X,A3,/)");
    static const fmt::Layout curveLine("(8X,I5,I11,E16.4)");
    static const fmt::Layout pointLine("(40X,E17.4,E16.4)");
    const Labels l = labels(in_.si);
    const float lengthFactor = in_.si ? 0.0254f : 1.0f;
    const float stressFactor = in_.si ? 6.895f : 1.0f;
    heading.appendTo(out);
    units.appendTo(out, {l.length, l.stress, l.length});
    const auto b = static_cast<std::size_t>(bound - 1);
    for (std::size_t j = 0; j < curveDepth_.size(); ++j) {
        curveLine.appendTo(out,
                           {static_cast<int>(j + 1), kCurvePoints, curveDepth_[j] * lengthFactor});
        const Points& movement = curveMovement_[curveSand_[j] ? 1 : 0];
        const Points& load = curveLoad_[b][j];
        for (std::size_t p = 0; p < kCurvePoints; ++p) {
            pointLine.appendTo(out, {load[p] * stressFactor, movement[p] * lengthFactor});
        }
    }
}

void TzAnalysis::appendTipCurve(std::string& out, const TipCurve& tip) const {
    static const fmt::Layout heading("(/,/,/,8X,'TIP   LOAD',8X,'TIP MOVEMENT',/,12X,A3,15X,A3,/)");
    static const fmt::Layout pointLine("(E18.4,E19.4)");
    const Labels l = labels(in_.si);
    heading.appendTo(out, {l.force, l.length});
    for (std::size_t m = 0; m < kCurvePoints; ++m) {
        const float load = in_.si ? tip.load[m] * 4.448f / 1000.0f : tip.load[m] / 2000.0f;
        const float movement = in_.si ? tip.movement[m] * 0.0254f : tip.movement[m];
        pointLine.appendTo(out, {load, movement});
    }
}

std::string TzAnalysis::detailText(int bound, SettlementOutcome outcome) const {
    static const fmt::Layout note("(5X,'NOTE: TZ CURVE DATA ARE AVAILABLE FOR SAND ',"
                                  "'AND CLAY LAYERS ONLY.',/,/)");
    std::string out;
    // A line of the curve and ten of its points per curve, then the tip curve.
    out.reserve(curveDepth_.size() * 800 + 1024);
    note.appendTo(out);
    appendCurves(out, bound);
    if (outcome == SettlementOutcome::BeyondStrengthCurve) {
        return out;
    }
    appendTipCurve(out, tipCurve(bound));
    if (outcome == SettlementOutcome::Done) {
        out += fmt::freeIntegers({1});
    }
    return out;
}

void TzAnalysis::writeDetail(std::ostream& detail, int bound, SettlementOutcome outcome) const {
    detail << detailText(bound, outcome);
}

SettlementOutcome TzAnalysis::evaluate(int bound, RunStreams& streams,
                                       CurveColumns& columns) const {
    static const fmt::Layout beyond("(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF X =',E9.2,"
                                    "' IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE')");
    if (tipNeedsDepthCheck() && Lin_ > strengthCurveEnd()) {
        const std::string warning = beyond.write({Lin_});
        streams.toReport(warning);
        streams.toNotes(warning);
        return SettlementOutcome::BeyondStrengthCurve;
    }
    const TipCurve tip = tipCurve(bound);

    StepResults results;
    bool stiff = !segments_.empty();
    for (const Segment& s : segments_) {
        stiff = stiff && s.EA > 0.0f && std::isfinite(s.EA);
    }
    if (!stiff) {
        writeZeroCurveNote(streams, "LOAD-SETTLEMENT CURVE OF THE SHAFT",
                           "THE AXIAL STIFFNESS OF THE SHAFT (DIAMETER OR ELASTIC MODULUS)");
        streams.toNotes(fmt::freeIntegers({15, in_.NROW, 0, in_.NROW}));
        writeResults(streams, bound, columns, results);
        return SettlementOutcome::Done;
    }

    const float half = delta_ / 2.0f;
    const float sideForcePerTransfer = kRockPi * d_ * delta_;
    CurveReader curves(*this, bound);
    for (int k = 1; k <= kSettlementSteps; ++k) {
        const float wk = w_[static_cast<std::size_t>(k)];
        float P = tableValue(tip.movement.data(), tip.load.data(), kCurvePoints, wk);
        float u = wk;
        results.tipLoad[static_cast<std::size_t>(k)] = P;
        results.tipMove[static_cast<std::size_t>(k)] = wk;
        if (k == 1) {
            streams.toNotes(fmt::freeIntegers({15, in_.NROW, 0, in_.NROW}));
        }
        switch (curves.walk(P, u, sideForcePerTransfer, delta_, half)) {
        case WalkEnd::Top:
            break;
        case WalkEnd::NotConverged:
            writeNotConvergedNote(streams, "THE LOAD-TRANSFER ITERATION OF THE SHAFT SEGMENTS",
                                  kMaxRepetitions);
            return SettlementOutcome::NotConverged;
        case WalkEnd::Overflow:
            // A shaft of next to no stiffness moves beyond any number.
            writeZeroCurveNote(streams, "LOAD-SETTLEMENT CURVE OF THE SHAFT",
                               "THE AXIAL STIFFNESS OF THE SHAFT (DIAMETER OR ELASTIC MODULUS)");
            writeResults(streams, bound, columns, StepResults{});
            return SettlementOutcome::Done;
        }
        results.topLoad[static_cast<std::size_t>(k)] = P;
        results.topMove[static_cast<std::size_t>(k)] = u;
    }
    writeResults(streams, bound, columns, results);
    return SettlementOutcome::Done;
}

void TzAnalysis::writeResults(RunStreams& streams, int bound, CurveColumns& columns,
                              const StepResults& r) const {
    static const fmt::Layout titles[3] = {
        fmt::Layout("(/,/,/,8X,'RESULT FROM TREND (AVERAGED) LINE')"),
        fmt::Layout("(/,/,/,8X,'RESULT FROM UPPER-BOUND LINE')"),
        fmt::Layout("(/,/,/,8X,'RESULT FROM LOWER-BOUND LINE')"),
    };
    static const fmt::Layout heading(
        "(/,8X,'TOP  LOAD     TOP MOVEMENT       TIP LOAD  ',4X,'TIP  MOVEMENT')");
    static const fmt::Layout units("(11X,A3,13X,A3,14X,A3,12X,A3)");
    static const fmt::Layout row("(E17.4,3E16.4)");
    const Labels l = labels(in_.si);
    std::string out;
    out.reserve(2048); // the title, the heading and 15 rows
    titles[bound - 1].appendTo(out);
    heading.appendTo(out);
    units.appendTo(out, {l.force, l.length, l.force, l.length});
    const auto top = static_cast<std::size_t>(2 * bound - 1);
    const auto tipColumn = static_cast<std::size_t>(2 * bound);
    for (std::size_t k = 1; k <= kSettlementSteps; ++k) {
        float values[4];
        if (in_.si) {
            values[0] = r.topLoad[k] * 4.448f / 1000.0f;
            values[1] = r.topMove[k] / 39.37f;
            values[2] = r.tipLoad[k] * 4.448f / 1000.0f;
            values[3] = r.tipMove[k] / 39.37f;
        } else {
            values[0] = r.topLoad[k] / 2000.0f;
            values[1] = r.topMove[k];
            values[2] = r.tipLoad[k] / 2000.0f;
            values[3] = r.tipMove[k];
        }
        row.appendTo(out, {values[0], values[1], values[2], values[3]});
        columns.load[top][k] = values[0];
        columns.movement[top][k] = values[1];
        columns.load[tipColumn][k] = values[2];
        columns.movement[tipColumn][k] = values[3];
    }
    streams.toReport(out);
}

} // namespace veska
