#pragma once

#include <QString>

namespace veska {
class TGraphPlot;
namespace tables {
class TGridTable;
}
} // namespace veska

namespace veska::graphs {

// Pattern codes of the layer strip's fills (the graph window draws them).
namespace layer_pattern {
inline constexpr int none = 0;
inline constexpr int dottedDiagonals = 1; // clay
inline constexpr int forwardDiagonal = 2;
inline constexpr int cross = 3;
inline constexpr int diagonalCross = 4; // decomposed rock
inline constexpr int horizontal = 5;
inline constexpr int vertical = 6;
inline constexpr int dots = 7;            // sand
inline constexpr int dashes = 8;          // shale
inline constexpr int bricks = 9;          // strong rock
inline constexpr int slantedBricks = 10;  // weak rock
inline constexpr int dotsAndPebbles = 11; // gravelly sand
inline constexpr int pebbles = 12;        // gravel
} // namespace layer_pattern

// The label and fill of a soil type (1 to 9) in a graph's layer strip; any
// other type keeps the label "LAYER " and its 1-based row and no fill.
struct LayerLook {
    QString label;
    int pattern;
};
LayerLook layerLook(int soilType, int row);

// Puts the layers of the soil layer table `D` into the layer list of `graph`:
// one line per row with one point (X the pattern code, Y the bottom depth)
// named by its soil type. A graph without a curve, or whose first curve has
// no point, is left alone.
void AddLayersGraphPlot(TGraphPlot& graph, const tables::TGridTable& D);

} // namespace veska::graphs
