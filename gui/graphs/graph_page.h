#pragma once

#include "graphs/graph_legend.h"
#include "graphs/plot_layout.h"

#include <QByteArray>
#include <QPageSize>
#include <optional>
#include <vector>

class QPainter;

// A graph printed on one page: laid out inside the page's margins, with
// the legend drawn into it. The same drawing goes to a printer and to a
// PDF file.
namespace veska::graphs {

// What a page shows of a graph.
struct GraphPage {
    const TGraphPlot* graph = nullptr;
    PlotRanges ranges;
    std::vector<LegendEntry> legend;
    bool showLegend = true;
    // The legend's place in a window of the given client size; without it
    // the legend goes to the plot's bottom-right corner.
    std::optional<QPoint> windowLegendTopLeft;
    QSize windowSize;
    PageMargins margins;
};

// Paints `page` on a sheet of `paper` pixels at `dpi` pixels per inch,
// whose edges the printer cannot reach by `unprintable` pixels; the painter
// draws in coordinates of the whole sheet.
void paintGraphPage(QPainter& painter, const GraphPage& page, QSize paper, int dpi,
                    const QMargins& unprintable);

// The page as a one-page PDF document on paper of `paperSize` (portrait)
// at `dpi`; empty when it could not be made.
QByteArray graphPdf(const GraphPage& page, const QPageSize& paperSize, int dpi = 600);

} // namespace veska::graphs
