// Reading design charts: linear interpolation in a table of points and
// bilinear interpolation in a table of rows and columns. An argument before
// the first or beyond the last grid value is taken at that end value.
#pragma once

namespace veska::chart {

// The value at x of a table of n points (grid, values).
float interpolate(const float* grid, const float* values, int n, float x);

// The value of a table stored row by row: rows follow `rowGrid`, columns
// follow `colGrid`.
float bilinear(const float* rowGrid, int rows, const float* colGrid, int cols, const float* table,
               float rowArg, float colArg);

} // namespace veska::chart
