// Reading the tables of the load-settlement stage.
#pragma once

#include <cstddef>

namespace veska {

// Linear interpolation in a table of n points (xs, ys): the first point whose
// x is at or above the wanted x and the point before it. Below the first point
// the first value, beyond the last point the last value. An empty table gives 0.
// The bracketing points always differ in x, so the division is safe.
inline float tableValue(const float* xs, const float* ys, std::size_t n, float x) {
    for (std::size_t p = 0; p < n; ++p) {
        if (xs[p] >= x) {
            if (p == 0) {
                return ys[0];
            }
            return ys[p - 1] + (ys[p] - ys[p - 1]) * (x - xs[p - 1]) / (xs[p] - xs[p - 1]);
        }
    }
    return n == 0 ? 0.0f : ys[n - 1];
}

} // namespace veska
