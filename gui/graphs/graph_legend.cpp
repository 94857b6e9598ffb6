/*
 * Decides which curves a graph legend lists, what text each entry shows and how the legend box is
 * sized. legendEntries reads the listed flags that listFirstCurves sets. windowLegendLayout passes
 * the entry texts to the shared legend layout.
 */
#include "graphs/graph_legend.h"

#include "graphs/graph_style.h"
#include "graphs/plot_layout.h"

#include <QFontMetrics>
#include <algorithm>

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

QFont legendBoxFont(int points, int dpiY) {
    // 11 points are the 15 pixels of the legend at 96 pixels per inch.
    return graphFont((points * dpiY + 36) / 72);
}

int legendBoxItemHeight(int points, int dpiY) {
    // Integer steps truncate: 11 points at 96 dpi give 11*3/2 = 16, then 16*96/96 = 16 pixels; the
    // floor of 1 covers tiny sizes.
    return std::max(1, points * 3 / 2 * dpiY / 96);
}

LegendLayout windowLegendLayout(const TGraphPlot& graph, const std::vector<LegendEntry>& entries,
                                int points, int dpiX, int dpiY, const PixelBox& plot) {
    QStringList texts;
    for (const LegendEntry& entry : entries)
        texts.append(entry.text);
    return layoutLegend(texts, graph.legendHeading, legendRoom(plot).size(),
                        windowLegendStyle(graph, points, dpiX, dpiY));
}

} // namespace veska::graphs
