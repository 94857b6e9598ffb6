/*
 * Draws one graph definition with fixed ranges and layout onto a QPainter. paint fills the
 * layout's area white and, when the area is at least layout_.dx by layout_.dy pixels, draws in
 * order the axis captions, ticks with grid and labels, the curves clipped to the plot, the legend
 * unless drawing for the screen, the soil-layer strip when the layout has one, and the frame last
 * so it lies over the rest. Each pass that changes clipping, transform or hints saves and restores
 * the painter around itself.
 */
#include "graphs/graph_painter.h"

#include "graphs/graph_style.h"
#include "graphs/layer_patterns.h"

#include <QFontMetrics>
#include <QPainter>
#include <cmath>

namespace veska::graphs {

namespace {

// Pixels per inch times this is pixels per metre, the unit QImage records: 96 gives 3780.
constexpr double inchesPerMetre = 1 / 0.0254;

// Text drawn with its cell's top-left corner at `topLeft`.
void drawTextAt(QPainter& painter, QPoint topLeft, const QString& text) {
    // drawText takes a baseline, so adding the ascent puts the top of the text's cell at topLeft.
    painter.drawText(topLeft + QPoint(0, painter.fontMetrics().ascent()), text);
}

// Text reading upward whose cell (its height wide after turning) starts at
// x = `left` and whose middle lies at y = `middle`.
void drawUpwardText(QPainter& painter, int left, int middle, const QString& text) {
    const QFontMetrics metrics = painter.fontMetrics();
    painter.save();
    // After turning by -90 degrees the text runs upward from the origin, so the origin sits half
    // the advance below middle; the ascent then shifts the baseline right so the cell starts at
    // left.
    painter.translate(left, middle + metrics.horizontalAdvance(text) / 2);
    painter.rotate(-90);
    painter.drawText(0, metrics.ascent(), text);
    painter.restore();
}

// A pen one pixel wide.
QPen thinPen(Qt::PenStyle style = Qt::SolidLine) {
    QPen pen(Qt::black, 1, style, Qt::FlatCap);
    // Cosmetic keeps the line one device pixel wide under any transform the painter has.
    pen.setCosmetic(true);
    return pen;
}

QRect boxRect(const PixelBox& box) {
    // The two-corner form includes both corners, so the box's right and bottom pixels are inside
    // the rectangle.
    return QRect(QPoint(box.left, box.top), QPoint(box.right, box.bottom));
}

} // namespace

void GraphPainter::setLegend(std::vector<LegendEntry> entries, std::optional<LegendPlace> place) {
    legend_ = std::move(entries);
    legendPlace_ = place;
}

int GraphPainter::textPixels(int f) const {
    // Integer arithmetic: a base of 40 pixels gives 40 for factor 10 and 44 for factor 11.
    return baseFontPixels(layout_.dy) * f / 10;
}

int GraphPainter::curvePenWidth() const {
    return graphs::curvePenWidth(graph_.WidthLine, layout_.dx);
}

bool GraphPainter::isDrawnCurve(int curve) const {
    // Legend entries may name indices outside the definition; those count as not drawn.
    return curve >= 0 && curve < graph_.curveCount() && graph_.curve(curve).drawn;
}

void GraphPainter::paint(QPainter& painter, OutputMode mode) const {
    const PixelBox& area = layout_.area;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.fillRect(boxRect(area), Qt::white);
    painter.setPen(thinPen());
    painter.setBrush(Qt::NoBrush);
    // A smaller area gets only the white fill.
    if (area.width() >= layout_.dx && area.height() >= layout_.dy) {
        paintCaptions(painter);
        paintTicks(painter);
        paintCurves(painter);
        // On the screen the window draws its own legend, so only printing and saving paint one
        // here.
        if (mode != OutputMode::Screen)
            paintLegend(painter);
        if (layout_.hasStrip)
            paintLayers(painter);
        paintFrame(painter);
    }
    painter.restore();
}

void GraphPainter::paintCaptions(QPainter& painter) const {
    const PixelBox& area = layout_.area;
    const int h = layout_.h;
    painter.setFont(graphFont(textPixels(graph_.SizeFont), true));
    painter.setPen(Qt::black);
    const QFontMetrics metrics = painter.fontMetrics();
    const int middle = (area.left + area.right) / 2;
    const bool title = !graph_.graphTitle.isEmpty();

    const QString xText = graph_.axisText(graph_.XCaption, graph_.XUnits);
    const int xWidth = metrics.horizontalAdvance(xText);
    if (graph_.XOnTop) {
        // A title on top pushes the x caption down by h/8 + h; with h at 80 that is 90 pixels.
        const int top = area.top + (title && graph_.titleOnTop ? h / 8 + h : 0);
        drawTextAt(painter, {middle - xWidth / 2, top}, xText);
    } else {
        // A title at the bottom lifts a bottom caption by the same amount.
        const int bottom = area.bottom - (title && !graph_.titleOnTop ? h / 8 + h : 0);
        drawTextAt(painter, {middle - xWidth / 2, bottom - metrics.height()}, xText);
    }
    if (title) {
        const int width = metrics.horizontalAdvance(graph_.graphTitle);
        const int top = graph_.titleOnTop ? area.top : area.bottom - metrics.height();
        drawTextAt(painter, {middle - width / 2, top}, graph_.graphTitle);
    }
    // The y caption reads upward along the area's left edge, centred on its height.
    drawUpwardText(painter, area.left, (area.top + area.bottom) / 2,
                   graph_.axisText(graph_.YCaption, graph_.YUnits));
}

void GraphPainter::paintTicks(QPainter& painter) const {
    const PlotTransform map(ranges_, layout_.plot, graph_.XOnTop);
    painter.setFont(graphFont(textPixels(graph_.SizeFont)));
    paintXTicks(painter, map);
    paintYTicks(painter, map);
    painter.setPen(thinPen());
}

void GraphPainter::paintXTicks(QPainter& painter, const PlotTransform& map) const {
    const PixelBox& plot = layout_.plot;
    const std::optional<AxisTicks> ticks = axisTicks(ranges_.x, plot.width(), layout_.h);
    // Nothing is drawn on x unless both axes yield ticks and x has at least two steps; paintYTicks
    // asks the same of y, so one axis failing leaves both bare.
    if (!ticks || !axisTicks(ranges_.y, plot.height(), layout_.h) || ticks->kmax <= ticks->kmin)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    // Tick marks run layout_.dy/16 into the plot from the edge the x axis is on.
    const int mark = layout_.dy / 16;
    for (int k = ticks->kmin; k <= ticks->kmax; ++k) {
        const int x = map.pixelX(ticks->value(k));
        if (x < plot.left || x > plot.right)
            continue;
        // Major ticks also get a dotted grid line across the plot and a label of four significant
        // digits.
        if (AxisTicks::isMajor(k)) {
            painter.setPen(thinPen(Qt::DotLine));
            painter.drawLine(x, plot.top, x, plot.bottom);
            const QString label = graphNumber(ticks->value(k), 4);
            // Above the plot the label's bottom stays layout_.dy/32 clear of it; below, its top
            // sits layout_.dy/16 under it.
            const int top = graph_.XOnTop ? plot.top - metrics.height() - layout_.dy / 32
                                          : plot.bottom + layout_.dy / 16;
            painter.setPen(Qt::black);
            drawTextAt(painter, {x - metrics.horizontalAdvance(label) / 2, top}, label);
        }
        painter.setPen(thinPen());
        if (graph_.XOnTop)
            painter.drawLine(x, plot.top, x, plot.top + mark);
        else
            painter.drawLine(x, plot.bottom, x, plot.bottom - mark);
    }
}

void GraphPainter::paintYTicks(QPainter& painter, const PlotTransform& map) const {
    const PixelBox& plot = layout_.plot;
    const std::optional<AxisTicks> ticks = axisTicks(ranges_.y, plot.height(), layout_.h);
    if (!ticks || !axisTicks(ranges_.x, plot.width(), layout_.h) || ticks->kmax <= ticks->kmin)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const int mark = layout_.dx / 16;
    // Y labels read upward in a column one text height wide that ends layout_.dx/32 left of the
    // plot.
    const int labelLeft = plot.left - metrics.height() - layout_.dx / 32;
    for (int k = ticks->kmin; k <= ticks->kmax; ++k) {
        const int y = map.pixelY(ticks->value(k));
        if (y < plot.top || y > plot.bottom)
            continue;
        if (AxisTicks::isMajor(k)) {
            painter.setPen(thinPen(Qt::DotLine));
            painter.drawLine(plot.left, y, plot.right, y);
            painter.setPen(Qt::black);
            drawUpwardText(painter, labelLeft, y, graphNumber(ticks->value(k), 4));
        }
        painter.setPen(thinPen());
        painter.drawLine(plot.left, y, plot.left + mark, y);
    }
}

void GraphPainter::paintCurves(QPainter& painter) const {
    // Some curves may have no points (the settlement bounds of a diameter
    // that has none): the others are drawn.
    bool lines = false;
    // Stops at the first curve with two or more points; if no curve has that many, not even
    // markers are drawn.
    for (int i = 0; i < graph_.curveCount() && !lines; ++i)
        lines = graph_.curve(i).points.size() >= 2;
    if (!lines)
        return;
    const PixelBox& plot = layout_.plot;
    const PlotTransform map(ranges_, plot, graph_.XOnTop);
    painter.save();
    // Curves running past the ranges are cut at the plot's edge.
    painter.setClipRect(boxRect(plot));
    painter.setRenderHint(QPainter::Antialiasing, true);
    int k = 0; // colours go to listed curves, drawn or not
    for (int i = 0; i < graph_.curveCount(); ++i) {
        const TLine& curve = graph_.curve(i);
        if (!curve.listed)
            continue;
        // The counter advances before the drawn test, so hiding a curve keeps the colours of the
        // others.
        const QColor color = curveColor(k++);
        if (!curve.drawn || curve.points.empty())
            continue;
        painter.setPen(QPen(color, curvePenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(color);
        QPolygonF line;
        line.reserve(qsizetype(curve.points.size()));
        for (const TFloatPoint& point : curve.points)
            line << map.toPixelF(point);
        painter.drawPolyline(line);
        // Markers go on the first point and every step-th after it; Markers 1 on 100 points gives
        // step 5, so 20 markers.
        const int step = markerStep(graph_.Markers, int(curve.points.size()));
        if (step > 0)
            for (std::size_t p = 0; p < curve.points.size(); p += std::size_t(step))
                paintMarker(painter, i, map.toPixel(curve.points[p]));
    }
    painter.restore();
}

void GraphPainter::paintMarker(QPainter& painter, int curve, QPoint centre) const {
    // The polygon comes back closed, so a polyline draws the whole outline.
    painter.drawPolyline(markerPolygon(markerKind(curve), centre, layout_.dx, layout_.dy));
}

std::vector<const LegendEntry*> GraphPainter::drawnEntries() const {
    std::vector<const LegendEntry*> entries;
    // Keeps setLegend's order; the pointers stay valid only while legend_ is not changed.
    for (const LegendEntry& entry : legend_)
        if (isDrawnCurve(entry.curve))
            entries.push_back(&entry);
    return entries;
}

LegendStyle GraphPainter::legendStyle() const {
    return pictureLegendStyle(graph_, layout_.dx, layout_.dy);
}

LegendLayout GraphPainter::legendLayout() const {
    QStringList texts;
    for (const LegendEntry* entry : drawnEntries())
        texts.append(entry->text);
    // Only the texts of drawn entries are laid out, sized to fit the room the plot leaves for a
    // legend.
    return layoutLegend(texts, graph_.legendHeading, legendRoom(layout_.plot).size(),
                        legendStyle());
}

QRect GraphPainter::legendRect() const {
    const LegendLayout legend = legendLayout();
    // No drawn entry gives an empty rectangle.
    if (legend.count() == 0)
        return {};
    const QRect room = legendRoom(layout_.plot);
    // A stored place is clamped and used; otherwise the freest corner's point is turned into a
    // place, clamped, and turned back, so both routes pass the same clamping.
    const QPoint topLeft =
        legendPlace_
            ? legendAt(legendPlace_->clamped(), legend.size, room)
            : legendAt(legendPlaceOf(legendAtFreeCorner(graph_, ranges_, layout_.plot, legend.size),
                                     legend.size, room)
                           .clamped(),
                       legend.size, room);
    return {topLeft, legend.size};
}

void GraphPainter::paintLegend(QPainter& painter) const {
    const std::vector<const LegendEntry*> entries = drawnEntries();
    if (entries.empty())
        return;
    std::vector<LegendLineLook> looks;
    // The first value is the entry's index in the whole legend_, found by pointer difference, not
    // its index among the drawn entries.
    for (const LegendEntry* entry : entries)
        looks.push_back({int(entry - legend_.data()), entry->curve, true});
    painter.save();
    painter.setClipRect(legendRoom(layout_.plot));
    paintLegendBox(painter, legendLayout(), legendRect().topLeft(), looks, legendStyle());
    painter.restore();
}

void GraphPainter::paintLayers(QPainter& painter) const {
    const PixelBox& strip = layout_.strip;
    const int plotBottom = layout_.plot.bottom;
    const PlotTransform map(ranges_, layout_.plot, graph_.XOnTop);
    painter.save();
    painter.setClipRect(boxRect(strip));
    // The fill patterns start at the strip's corner whatever the page offset.
    painter.setBrushOrigin(strip.left, strip.top);
    const int labelPixels = textPixels(10);
    // previous is the lowest pixel row reached so far, starting at the strip's top.
    int previous = strip.top;
    const int count = graph_.layerCount();
    for (int i = 0; i < count; ++i) {
        const TLine& layer = graph_.layer(i);
        if (layer.points.empty())
            continue;
        // A layer's single point holds its pattern code in X and the depth of its bottom in Y.
        const int y = map.pixelY(layer.points.front().Y);
        // Every layer but the last reaches one pixel further, so its lower border falls on the row
        // where the next box starts; all stop at the plot's bottom.
        const int bottom = std::min(plotBottom, i + 1 < count ? y + 1 : y);
        // A layer ending at or above the previous one, or starting at or below the plot's bottom,
        // draws nothing.
        if (bottom > previous) {
            const QRect box(strip.left, previous, strip.right - 1 - strip.left,
                            bottom - 1 - previous);
            painter.setPen(thinPen());
            painter.setBrush(layerBrush(int(std::lround(layer.points.front().X)), layout_.dy));
            painter.drawRect(box);
            // The name stands in the middle of what shows of the layer, in
            // smaller type where the strip is too narrow for it.
            painter.setFont(graphFont(labelPixels));
            QString name = layer.name;
            const int room = strip.width() - 2;
            // A name too wide for the strip is trimmed, and if still too wide the type shrinks in
            // proportion: 30 pixels, room 60, width 90 gives 20 pixels.
            if (painter.fontMetrics().horizontalAdvance(name) > room && room > 0) {
                name = name.trimmed();
                const int width = std::max(1, painter.fontMetrics().horizontalAdvance(name));
                if (width > room)
                    painter.setFont(graphFont(std::max(1, labelPixels * room / width)));
            }
            const QFontMetrics metrics = painter.fontMetrics();
            // The label is centred in the part of the box the strip shows.
            const QRect shown = box.intersected(boxRect(strip));
            const QRect text(0, 0, metrics.horizontalAdvance(name), metrics.height());
            const QRect place = text.translated(shown.center() - text.center());
            // The white patch keeps the pattern from running through the letters.
            painter.fillRect(place, Qt::white);
            painter.setPen(Qt::black);
            drawTextAt(painter, place.topLeft(), name);
        }
        // previous only moves down, even when a layer's depth lies above the one before.
        previous = std::max(previous, std::min(plotBottom, y));
    }
    painter.restore();
}

void GraphPainter::paintFrame(QPainter& painter) const {
    const PixelBox& plot = layout_.plot;
    painter.setPen(thinPen());
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(plot.left, plot.top, plot.width() + 1, plot.height() + 1);
}

QImage newGraphImage(QSize size, int dpi) {
    // Sides are multiplied in 64 bits so large sizes cannot wrap; empty sizes and images over the
    // limit give a null image, as does a failed allocation.
    if (size.isEmpty() || qint64(size.width()) * size.height() > maximumImagePixels)
        return {};
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    // A dpi below 1 counts as 1.
    const int metres = int(std::lround(std::max(dpi, 1) * inchesPerMetre));
    image.setDotsPerMeterX(metres);
    image.setDotsPerMeterY(metres);
    image.fill(Qt::white);
    return image;
}

void paintGraphImage(QImage& image, const TGraphPlot& graph, const PlotRanges& ranges,
                     const std::vector<LegendEntry>& legend,
                     std::optional<LegendPlace> legendPlace) {
    if (image.isNull())
        return;
    QPainter painter(&image);
    // The image's logical dpi comes from the dots per metre newGraphImage recorded.
    paintGraphPicture(painter, image.size(), image.logicalDpiX(), image.logicalDpiY(), graph,
                      ranges, legend, legendPlace);
}

void paintGraphPicture(QPainter& painter, QSize size, int dpiX, int dpiY, const TGraphPlot& graph,
                       const PlotRanges& ranges, const std::vector<LegendEntry>& legend,
                       std::optional<LegendPlace> legendPlace) {
    GraphPainter graphPainter(graph, ranges, bitmapLayout(graph, size, dpiX, dpiY));
    graphPainter.setLegend(legend, legendPlace);
    // Saving mode draws the legend into the picture.
    graphPainter.paint(painter, OutputMode::Saving);
}

} // namespace veska::graphs
