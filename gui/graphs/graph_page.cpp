/*
 * Turns a GraphPage into paper output. graphPagePainter lays the graph out in the printable part
 * of the sheet inside the page's margins and hands it the legend. paintGraphPage draws that in
 * printing mode, and graphPdf runs the same drawing into a one-page PDF held in memory. The PDF
 * page is given no margins of its own, so only the page's margins leave a border.
 */
#include "graphs/graph_page.h"

#include <QBuffer>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

namespace veska::graphs {

GraphPainter graphPagePainter(const GraphPage& page, QSize paper, int dpi,
                              const QMargins& unprintable) {
    const PixelBox area = printArea(page.margins, paper, dpi, dpi, unprintable);
    GraphPainter graphPainter(*page.graph, page.ranges, printLayout(*page.graph, area, dpi, dpi));
    // With showLegend off no entries are set, so paintLegend finds nothing drawn and the sheet
    // carries no legend.
    if (page.showLegend)
        graphPainter.setLegend(page.legend, page.legendPlace);
    return graphPainter;
}

void paintGraphPage(QPainter& painter, const GraphPage& page, QSize paper, int dpi,
                    const QMargins& unprintable) {
    // A page without a graph leaves the sheet untouched.
    if (!page.graph)
        return;
    graphPagePainter(page, paper, dpi, unprintable).paint(painter, OutputMode::Printing);
}

QPageSize localePaper() {
    return QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize(QPageSize::Letter)
                                                                      : QPageSize(QPageSize::A4);
}

QByteArray graphPdf(const GraphPage& page, const QPageSize& paperSize,
                    QPageLayout::Orientation orientation, int dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageLayout(QPageLayout(paperSize, orientation, QMarginsF()));
        writer.setTitle(page.graph ? page.graph->Caption : QString());
        writer.setCreator(QStringLiteral("VESKA"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        // The whole sheet in pixels at dpi; the zero unprintable margins below let the drawing use
        // all of it.
        const QSize paper = writer.pageLayout().fullRectPixels(dpi).size();
        paintGraphPage(painter, page, paper, dpi, QMargins());
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace veska::graphs
