/*
 * Reads design charts by linear interpolation between neighbouring entries of an ascending grid,
 * in one table or in both directions of a row-major table.
 */
#include "capacity/chart_interpolation.h"

namespace veska::chart {

namespace {

// Position of x in a grid: the cell index (0 .. n-2) and the fraction within it,
// clamped to the ends.
struct Cell {
    int i;
    float t;
};

Cell locate(const float* grid, int n, float x) {
    // An x at or below the first value, including NaN, maps to the first cell with fraction 0.
    if (n < 2 || !(x > grid[0])) {
        return {0, 0.0f};
    }
    if (x >= grid[n - 1]) {
        return {n - 2, 1.0f};
    }
    int i = 0;
    // The scan assumes an ascending grid. An x equal to grid[i + 1] stays in cell i with fraction
    // 1.
    while (i < n - 2 && x > grid[i + 1]) {
        ++i;
    }
    return {i, (x - grid[i]) / (grid[i + 1] - grid[i])};
}

} // namespace

float interpolate(const float* grid, const float* values, int n, float x) {
    const Cell c = locate(grid, n, x);
    // A one-point table gives its value and an empty table gives 0.
    if (n < 2) {
        return n == 1 ? values[0] : 0.0f;
    }
    return values[c.i] + (values[c.i + 1] - values[c.i]) * c.t;
}

float bilinear(const float* rowGrid, int rows, const float* colGrid, int cols, const float* table,
               float rowArg, float colArg) {
    const Cell r = locate(rowGrid, rows, rowArg);
    const Cell c = locate(colGrid, cols, colArg);
    auto at = [&](int ri, int ci) { return table[ri * cols + ci]; };
    // Interpolates along the columns in the two bracketing rows, then between those rows.
    const float lo = at(r.i, c.i) + (at(r.i, c.i + 1) - at(r.i, c.i)) * c.t;
    const float hi = at(r.i + 1, c.i) + (at(r.i + 1, c.i + 1) - at(r.i + 1, c.i)) * c.t;
    return lo + (hi - lo) * r.t;
}

} // namespace veska::chart
