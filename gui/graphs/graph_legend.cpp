#include "graphs/graph_legend.h"

namespace veska::graphs {

void listFirstCurves(TGraphPlot& graph) {
    for (int i = 0; i < graph.curveCount(); ++i)
        graph.curve(i).listed = !graph.listLimit || i < listedCurveLimit;
}

std::vector<LegendEntry> legendEntries(const TGraphPlot& graph) {
    std::vector<LegendEntry> entries;
    for (int i = 0; i < graph.curveCount(); ++i) {
        if (!graph.curve(i).listed)
            continue;
        QString text = graph.displayName(i);
        if (graph.onGetCaption)
            graph.onGetCaption(i, text);
        entries.push_back({text, i});
    }
    return entries;
}

} // namespace veska::graphs
