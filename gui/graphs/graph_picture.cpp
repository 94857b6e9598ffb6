/*
 * Reproduces the state a graph window opens in: ranges from the data, the listed curves set by
 * listFirstCurves, and the legend box laid out in window points, placed at the plot's freest
 * corner, kept inside the client area, then stated as a place in the plot.
 */
#include "graphs/graph_picture.h"

namespace veska::graphs {

std::optional<WindowGraph> windowGraphAtOpen(TGraphPlot& graph, QSize client, int dpi) {
    const std::optional<PlotRanges> ranges = graphRanges(graph);
    if (!ranges)
        return std::nullopt;
    listFirstCurves(graph);
    WindowGraph shown{*ranges, legendEntries(graph), {}, {}};
    const PlotLayout layout = screenLayout(graph, client, dpi, dpi);
    const QSize box =
        windowLegendLayout(graph, shown.legend, legendBoxPoints, dpi, dpi, layout.plot).size;
    shown.legendTopLeft =
        legendKeptInside(legendAtFreeCorner(graph, *ranges, layout.plot, box), box, client);
    shown.legendPlace = legendPlaceOf(shown.legendTopLeft, box, legendRoom(layout.plot));
    // The box's place is still worked out when no legend is shown.
    if (graph.curveCount() == 0 || !graph.ShowLegend)
        shown.legend.clear();
    return shown;
}

} // namespace veska::graphs
