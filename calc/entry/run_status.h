// The statuses an analysis run returns. The entry point hands them to its
// caller, which tells the user what happened from them.
#pragma once

namespace veska {

constexpr int kStatusOk = 0;
constexpr int kStatusWrongCode = 1;            // the entry point was called with another code
constexpr int kStatusDesignLoadNotReached = 2; // "NEED ANOTHER SOIL LAYER"
constexpr int kInputErrorStatus = 3;           // the project file cannot be analysed as it stands
constexpr int kStatusBeyondStrengthCurve = 4;  // the tip lies below the input strength curve
constexpr int kStatusNotConverged = 5;         // a load-settlement iteration found no solution
constexpr int kStatusOutputFailed = 6;         // a result file could not be written completely

} // namespace veska
