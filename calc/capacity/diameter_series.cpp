#include "capacity/diameter_series.h"

#include "input/analysis_input.h"

namespace veska {

namespace {
// Odd input must not keep the count going: the run itself refuses series of
// more than 1000 diameters before the first one.
constexpr int kMaxCount = 100000;
} // namespace

float diameterStep(const AnalysisInput& in) {
    return in.isSI() ? 0.1524f * in.conv.length : 0.5f;
}

bool seriesGoesOnTo(const AnalysisInput& in, float D) {
    return in.DIALIM + 0.02f > D;
}

int diameterCount(const AnalysisInput& in) {
    const float step = diameterStep(in);
    float D = in.DSTART;
    int count = 0;
    do {
        ++count;
        D = D + step;
    } while (seriesGoesOnTo(in, D) && count < kMaxCount);
    return count;
}

} // namespace veska
