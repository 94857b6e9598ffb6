// The curve columns of the load-settlement stage: 15 settlement steps of load
// and movement in six columns. They live for the whole run and are not
// cleared between diameters; each method overwrites the columns it produces.
#pragma once

#include <array>

namespace veska {

constexpr int kSettlementSteps = 15;
constexpr int kCurveColumns = 6;

struct CurveColumns {
    // Indexed [column 1..6][step 1..15], so the code reads like the design;
    // index 0 is never used.
    using Table = std::array<std::array<float, kSettlementSteps + 1>, kCurveColumns + 1>;
    Table load{};
    Table movement{};
};

// How one load-settlement evaluation ended.
enum class SettlementOutcome {
    Done,
    BeyondStrengthCurve, // clay-family tip below the strength curve: status 4, the run ends
    NotConverged,        // an iteration found no solution: status 5, the run ends
};

} // namespace veska
