// Reading the tables of the load-settlement stage.
#pragma once

#include <cmath>
#include <cstddef>

namespace veska {

// The index of the first point whose x is at or above the wanted x, n when
// there is none (a wanted x that is not a number lies beyond every point).
inline std::size_t firstAtOrAbove(const float* xs, std::size_t n, float x) {
    std::size_t p = 0;
    while (p < n && !(xs[p] >= x)) {
        ++p;
    }
    return p;
}

// The index of the first point whose x lies strictly above the wanted x, n
// when there is none.
inline std::size_t firstAbove(const float* xs, std::size_t n, float x) {
    std::size_t p = 0;
    while (p < n && !(xs[p] > x)) {
        ++p;
    }
    return p;
}

// The table's value at x, given the index p that firstAtOrAbove finds for x:
// linear interpolation between point p and the point before it; below the
// first point the first value, beyond the last point the last value, and 0
// for an empty table.
inline float valueAtBracket(const float* xs, const float* ys, std::size_t n, std::size_t p,
                            float x) {
    if (p >= n) {
        return n == 0 ? 0.0f : ys[n - 1];
    }
    if (p == 0) {
        return ys[0];
    }
    return ys[p - 1] + (ys[p] - ys[p - 1]) * (x - xs[p - 1]) / (xs[p] - xs[p - 1]);
}

// Linear interpolation in a table of n points (xs, ys): the first point whose
// x is at or above the wanted x and the point before it. Below the first point
// the first value, beyond the last point the last value. An empty table gives 0.
// The bracketing points always differ in x, so the division is safe.
inline float tableValue(const float* xs, const float* ys, std::size_t n, float x) {
    return valueAtBracket(xs, ys, n, firstAtOrAbove(xs, n, x), x);
}

// Finds firstAtOrAbove (or firstAbove) for a run of wanted x that move little
// from one look-up to the next: the search goes on from where the last one
// ended, up or down.
// That gives the same index only when the xs do not decrease, so a table out
// of order (or holding a value that is not a number) is searched from its
// start every time.
class TableCursor {
  public:
    TableCursor(const float* xs, std::size_t n) : xs_(xs), n_(n) {
        for (std::size_t p = 1; p < n; ++p) {
            if (!(xs[p - 1] <= xs[p])) {
                ordered_ = false;
            }
        }
        for (std::size_t p = 0; p < n; ++p) {
            if (std::isnan(xs[p])) {
                ordered_ = false;
            }
        }
    }

    // The comparisons are those of firstAtOrAbove, so an x that is not a
    // number runs up to n as there.
    std::size_t find(float x) {
        if (!ordered_) {
            return firstAtOrAbove(xs_, n_, x);
        }
        std::size_t p = last_;
        while (p < n_ && !(xs_[p] >= x)) {
            ++p;
        }
        while (p > 0 && xs_[p - 1] >= x) {
            --p;
        }
        last_ = p;
        return p;
    }

    std::size_t findAbove(float x) {
        if (!ordered_) {
            return firstAbove(xs_, n_, x);
        }
        std::size_t p = last_;
        while (p < n_ && !(xs_[p] > x)) {
            ++p;
        }
        while (p > 0 && xs_[p - 1] > x) {
            --p;
        }
        last_ = p;
        return p;
    }

  private:
    const float* xs_;
    std::size_t n_;
    std::size_t last_ = 0;
    bool ordered_ = true;
};

} // namespace veska
