#include "graphs/graph_legend.h"

#include "graphs/graph_style.h"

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
    return std::max(1, points * 3 / 2 * dpiY / 96);
}

QSize legendBoxSize(const std::vector<LegendEntry>& entries, int points, int dpiX, int dpiY,
                    int width) {
    const QFontMetrics metrics(legendBoxFont(points, dpiY));
    for (const LegendEntry& entry : entries)
        width = std::max(width,
                         metrics.horizontalAdvance(entry.text + QStringLiteral(" *")) + dpiX / 4);
    return {width, int(entries.size()) * legendBoxItemHeight(points, dpiY) + 3};
}

} // namespace veska::graphs
