/*
 * Maps each soil layer row to a label and a fill pattern and loads them into a graph's layer list.
 * AddLayersGraphPlot resizes the layer list to the table's rows and gives each layer one point.
 * That point holds the pattern code as X and the depth cell as Y, so the graph window gets both
 * from it.
 */
#include "graphs/graph_layers.h"

#include "graphs/graph_model.h"
#include "tables/grid_table.h"
#include "tables/program_tables.h"

namespace veska::graphs {

LayerLook layerLook(int soilType, int row) {
    namespace lp = layer_pattern;
    // Decomposed and weak rock get labels of their own, as the soil-type list
    // names them, and fills that no other type uses.
    switch (soilType) {
    case 1:
        return {QStringLiteral(" SAND "), lp::dots};
    case 2:
        return {QStringLiteral(" CLAY "), lp::dottedDiagonals};
    case 3:
        return {QStringLiteral(" SHALE "), lp::dashes};
    case 4:
    // Types 4 and 7 share the rock label and the brick fill.
    case 7:
        return {QStringLiteral(" ROCK "), lp::bricks};
    case 5:
        return {QStringLiteral(" DECOMPOSED ROCK "), lp::diagonalCross};
    case 6:
        return {QStringLiteral(" WEAK ROCK "), lp::slantedBricks};
    case 8:
        return {QStringLiteral(" GW "), lp::dotsAndPebbles};
    case 9:
        return {QStringLiteral(" GRAVEL "), lp::pebbles};
    default:
        // Unknown types fall back to a numbered label; for example, row 3 gives "LAYER 3".
        return {QStringLiteral("LAYER %1").arg(row), lp::none};
    }
}

void AddLayersGraphPlot(TGraphPlot& graph, const tables::TGridTable& D) {
    if (graph.curveCount() < 1 || graph.pointsPerCurve() < 1)
        return;
    const int rows = D.RowCount();
    graph.setLayerCount(rows);
    graph.setLayerPointCount(1);
    for (int r = 0; r < rows; ++r) {
        const LayerLook look = layerLook(D.Cell(tables::layer_column::soilType, r).GetInt(), r + 1);
        TLine& layer = graph.layer(r);
        layer.name = look.label;
        layer.points[0] = {double(look.pattern),
                           double(D.Cell(tables::layer_column::depth, r).GetFloat())};
    }
}

} // namespace veska::graphs
