#include "graphs/graph_page.h"

#include "graphs/graph_painter.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

namespace veska::graphs {

void paintGraphPage(QPainter& painter, const GraphPage& page, QSize paper, int dpi,
                    const QMargins& unprintable) {
    if (!page.graph)
        return;
    const PixelBox area = printArea(page.margins, paper, dpi, dpi, unprintable);
    const PlotLayout layout = printLayout(*page.graph, area, dpi, dpi);
    GraphPainter graphPainter(*page.graph, page.ranges, layout);
    if (page.showLegend) {
        std::optional<QPoint> topLeft;
        if (page.windowLegendTopLeft)
            topLeft = legendOnTarget(*page.windowLegendTopLeft, page.windowSize, area);
        graphPainter.setLegend(page.legend, topLeft);
    }
    graphPainter.paint(painter, OutputMode::Printing);
}

QByteArray graphPdf(const GraphPage& page, const QPageSize& paperSize, int dpi) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        writer.setPageLayout(QPageLayout(paperSize, QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(page.graph ? page.graph->Caption : QString());
        writer.setCreator(QStringLiteral("VESKA"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        const QSize paper = writer.pageLayout().fullRectPixels(dpi).size();
        paintGraphPage(painter, page, paper, dpi, QMargins());
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace veska::graphs
