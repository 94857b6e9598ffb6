#pragma once

#include "graphs/graph_legend.h"
#include "graphs/plot_layout.h"
#include "graphs/plot_view.h"

#include <QPoint>
#include <QSize>
#include <optional>
#include <vector>

// A graph as its window shows it when it opens, without the window: for
// the tools that make the window's pictures where no window can open.
namespace veska::graphs {

struct WindowGraph {
    PlotRanges ranges;               // the full ranges
    std::vector<LegendEntry> legend; // empty when the window shows none
    QPoint legendTopLeft;            // where the window puts its legend box
    LegendPlace legendPlace;         // the same as a place in the plot
};

// How a window whose drawing area measures `client` pixels on a screen of
// `dpi` pixels per inch opens on `graph`: the full ranges, the first twenty
// curves listed (the definition's list flags are set as the window sets
// them), and the legend box at the corner of the plot where it hides the
// fewest curves. Nothing when the graph's values give no usable ranges.
// Saved at `client` pixels and `dpi` pixels per inch it is the picture the
// window saves at that size.
std::optional<WindowGraph> windowGraphAtOpen(TGraphPlot& graph, QSize client, int dpi);

} // namespace veska::graphs
