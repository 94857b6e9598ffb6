#include "graphs/graph_picture.h"

#include "graphs/plot_layout.h"

namespace veska::graphs {

std::optional<WindowGraph> windowGraphAtOpen(TGraphPlot& graph, QSize client, int dpi) {
    const std::optional<PlotRanges> ranges = graphRanges(graph);
    if (!ranges)
        return std::nullopt;
    listFirstCurves(graph);
    WindowGraph shown{*ranges, legendEntries(graph), {}};
    const QSize box = legendBoxSize(shown.legend, legendBoxPoints, dpi, dpi, legendBoxNarrowWidth);
    const PlotLayout layout = screenLayout(graph, client, dpi, dpi);
    shown.legendTopLeft =
        legendKeptInside(legendAtFreeCorner(graph, *ranges, layout.plot, box), box, client);
    if (graph.curveCount() == 0 || !graph.ShowLegend)
        shown.legend.clear();
    return shown;
}

} // namespace veska::graphs
