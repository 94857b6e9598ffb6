/*
 * Turns a result graph or the elevation view into PNG, SVG or PDF bytes held in memory, with the
 * format chosen from a file name's extension. pictureFormatOf picks the format. graphPicture and
 * elevationPicture then take one of three paths: they raster the picture and encode it as PNG, run
 * one paint callback against an SVG generator or a PDF writer over a buffer, or pass the work to
 * the printed-page PDF functions. The local helpers return an empty array when the buffer, the
 * painter or the encoder fails.
 */
#include "plot/plot_output.h"

#include "graphs/graph_page.h"
#include "graphs/graph_painter.h"
#include "views/side_view_output.h"

#include <QBuffer>
#include <QImage>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <functional>

namespace veska::cli {

namespace {

// Empty for a null image, or when the buffer cannot open or the PNG encoder fails, so callers get
// the same "could not be made" signal for every cause.
QByteArray pngOf(const QImage& image) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (image.isNull() || !buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
        return {};
    return bytes;
}

// A vector picture of `size` pixels at `dpi` pixels per inch, drawn by
// `paint`.
QByteArray svgOf(QSize size, int dpi, const QString& title,
                 const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(size);
    // The view box equals the size, so painter coordinates map one to one onto the picture's pixel
    // units.
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setResolution(dpi);
    generator.setTitle(title);
    generator.setDescription(QStringLiteral("VESKA"));
    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    paint(painter);
    // end() completes the SVG in the buffer; when it reports failure the bytes may be partial, so
    // none are returned.
    if (!painter.end())
        return {};
    return bytes;
}

// A one-page PDF document whose page is the picture: `size` pixels at
// `dpi` pixels per inch, drawn by `paint`.
QByteArray pdfOf(QSize size, int dpi, const QString& title,
                 const std::function<void(QPainter&)>& paint) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        // The writer lives only in this inner scope, so it is destroyed before the buffer's bytes
        // are returned.
        QPdfWriter writer(&buffer);
        writer.setResolution(dpi);
        // The page is the pixel size divided by dpi, in inches, with no margins: 1200 x 800 pixels
        // at 200 dpi gives a 6 x 4 inch page. ExactMatch keeps that size instead of snapping to a
        // standard paper.
        writer.setPageLayout(
            QPageLayout(QPageSize(QSizeF(double(size.width()) / dpi, double(size.height()) / dpi),
                                  QPageSize::Inch, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("VESKA"));
        QPainter painter;
        if (!painter.begin(&writer))
            return {};
        paint(painter);
        if (!painter.end())
            return {};
    }
    return bytes;
}

} // namespace

std::optional<PictureFormat> pictureFormatOf(const std::string& path) {
    // The extension is what follows the last dot, unless a slash comes after it: "out.v/plot" has
    // none. "a.PNG" is lowered to "png".
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || path.find('/', dot) != std::string::npos)
        return std::nullopt;
    std::string extension = path.substr(dot + 1);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (extension == "png")
        return PictureFormat::Png;
    if (extension == "svg")
        return PictureFormat::Svg;
    if (extension == "pdf")
        return PictureFormat::Pdf;
    return std::nullopt;
}

QByteArray graphPicture(const TGraphPlot& graph, const graphs::WindowGraph& shown,
                        PictureFormat format, QSize size, int dpi, PdfContent pdf) {
    // SVG and the picture PDF draw through this at the window's size and dpi; PNG paints its own
    // image instead.
    const auto paint = [&](QPainter& painter) {
        graphs::paintGraphPicture(painter, size, dpi, dpi, graph, shown.ranges, shown.legend,
                                  shown.legendPlace);
    };
    switch (format) {
    case PictureFormat::Png: {
        QImage image = graphs::newGraphImage(size, dpi);
        graphs::paintGraphImage(image, graph, shown.ranges, shown.legend, shown.legendPlace);
        return pngOf(image);
    }
    case PictureFormat::Svg:
        return svgOf(size, dpi, graph.Caption, paint);
    case PictureFormat::Pdf: {
        if (pdf == PdfContent::Picture)
            return pdfOf(size, dpi, graph.Caption, paint);
        graphs::GraphPage page;
        page.graph = &graph;
        page.ranges = shown.ranges;
        page.legend = shown.legend;
        // The page shows a legend only when the window's legend has entries.
        page.showLegend = !shown.legend.empty();
        page.legendPlace = shown.legendPlace;
        // A picture wider than high gets a landscape page: 1200 x 800 prints landscape, while a
        // square picture prints portrait.
        return graphs::graphPdf(page, graphs::localePaper(),
                                size.width() > size.height() ? QPageLayout::Landscape
                                                             : QPageLayout::Portrait);
    }
    }
    // Reached only for a format value outside the enum.
    return {};
}

QByteArray elevationPicture(const views::SideViewModel& model, const QFont& font,
                            PictureFormat format, int dpi, PdfContent pdf) {
    const auto paint = [&](QPainter& painter) {
        views::paintSideViewPicture(painter, model, font);
    };
    switch (format) {
    case PictureFormat::Png:
        // The PNG is whatever image sideViewImage makes; dpi is not passed to it.
        return pngOf(views::sideViewImage(model, font));
    case PictureFormat::Svg:
        // The vector picture takes the model's client size as its pixel size, at the given dpi.
        return svgOf(model.ClientSize(), dpi, views::printJobTitle, paint);
    case PictureFormat::Pdf:
        if (pdf == PdfContent::Picture)
            return pdfOf(model.ClientSize(), dpi, views::printJobTitle, paint);
        return views::sideViewPdf(model, font);
    }
    return {};
}

} // namespace veska::cli
