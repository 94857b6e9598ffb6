#pragma once

#include "graphs/graph_legend.h"
#include "graphs/graph_painter.h"
#include "graphs/plot_layout.h"

#include <QByteArray>
#include <QPageLayout>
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
    // The legend's place in the plot, as the window shows it; without it
    // the legend goes to the corner where it hides the fewest curves.
    std::optional<LegendPlace> legendPlace;
    PageMargins margins;
};

// The painter of `page` on a sheet of `paper` pixels at `dpi` pixels per
// inch whose edges the printer cannot reach by `unprintable` pixels: the
// graph laid out inside the margins, its legend set.
GraphPainter graphPagePainter(const GraphPage& page, QSize paper, int dpi,
                              const QMargins& unprintable);

// Paints `page` on a sheet of `paper` pixels at `dpi` pixels per inch,
// whose edges the printer cannot reach by `unprintable` pixels; the painter
// draws in coordinates of the whole sheet.
void paintGraphPage(QPainter& painter, const GraphPage& page, QSize paper, int dpi,
                    const QMargins& unprintable);

// The paper of a page setup that was never confirmed: the locale's usual
// (Letter where inches are used, A4 elsewhere).
QPageSize localePaper();

// The page as a one-page PDF document on paper of `paperSize` turned to
// `orientation`, at `dpi`; empty when it could not be made.
QByteArray graphPdf(const GraphPage& page, const QPageSize& paperSize,
                    QPageLayout::Orientation orientation, int dpi = 600);

} // namespace veska::graphs
