/*
 * Lays out and paints a graph's legend box. measured() sets the parts of a layout that do not
 * depend on the column count, from the style and from font metrics at one text size. arrange()
 * turns a column count into rows, columns and the box size. layoutLegend tries column counts from
 * one upward with arrangeToFit, shrinks the text by about a tenth per pass down to the least size,
 * and finally falls back to shortened(), which elides the texts. paintLegendBox draws a finished
 * layout through lineRect and textRect, with a font of the layout's textPixels, the same size its
 * widths were measured at.
 */
#include "graphs/legend_layout.h"

#include "graphs/graph_style.h"
#include "graphs/plot_layout.h"

#include <QFontMetricsF>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace veska::graphs {

namespace {

// Texts are measured once for every target; a device may set them a
// little wider than measured (hinting, rounding of glyph advances).
int slackFor(int textPixels) {
    // For example, 14-pixel text gets 14/4+1 = 4 spare pixels on every column and on the heading.
    return textPixels / 4 + 1;
}

int ceilDiv(int a, int b) {
    // Rounds up for a positive b: ceilDiv(7, 3) = 3.
    return (a + b - 1) / b;
}

// The parts of a box that do not depend on the number of columns.
LegendLayout measured(const QStringList& texts, const QString& heading, int textPixels,
                      const LegendStyle& style) {
    LegendLayout layout;
    layout.textPixels = textPixels;
    layout.heading = heading;
    layout.texts = texts;
    // Padding and gaps grow with the target's pixels per inch (at 96 dpi: padX 6, padY 3,
    // sampleWidth 24, columnGap 12), and the floors keep them visible on coarse targets.
    layout.padX = std::max(2, style.dx / 16);
    layout.padY = std::max(1, style.dy / 32);
    layout.textGap = std::max(2, style.dx / 16);
    layout.sampleWidth = std::max(8, style.dx / 4);
    layout.columnGap = std::max(4, style.dx / 8);
    const QFontMetricsF metrics(graphFont(textPixels));
    // A nonzero lineHeight in the style overrides the measured one.
    layout.lineHeight = style.lineHeight > 0
                            ? style.lineHeight
                            : int(std::ceil(metrics.lineSpacing())) + std::max(1, style.dy / 32);
    layout.headingHeight = heading.isEmpty() ? 0 : layout.lineHeight;
    double widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    layout.columnWidth =
        layout.sampleWidth + layout.textGap + int(std::ceil(widest)) + slackFor(textPixels);
    return layout;
}

int headingWidth(const LegendLayout& layout) {
    if (layout.heading.isEmpty())
        return 0;
    const QFontMetricsF metrics(graphFont(layout.textPixels));
    return int(std::ceil(metrics.horizontalAdvance(layout.heading))) + slackFor(layout.textPixels);
}

// Sets columns and rows and the box's size.
void arrange(LegendLayout& layout, int columns) {
    const int n = layout.count();
    // Rows come first and columns are then recomputed from them, so no column is left empty: 5
    // entries asked for 4 columns give 2 rows and so only 3 columns.
    layout.rows = n > 0 ? ceilDiv(n, std::max(columns, 1)) : 0;
    layout.columns = n > 0 ? ceilDiv(n, layout.rows) : 0;
    const int width =
        layout.columns * layout.columnWidth + std::max(0, layout.columns - 1) * layout.columnGap;
    // The heading can be wider than the columns, and the box takes whichever is wider.
    layout.size = {2 * layout.padX + std::max(width, headingWidth(layout)),
                   2 * layout.padY + layout.headingHeight + layout.rows * layout.lineHeight};
}

// The fewest columns that fit `room` at the layout's text size.
bool arrangeToFit(LegendLayout& layout, QSize room) {
    // With no entries the loop still runs once, giving a box of padding and heading alone.
    const int n = std::max(layout.count(), 1);
    for (int columns = 1; columns <= n; ++columns) {
        arrange(layout, columns);
        // More columns never make the box narrower, so once it is too wide no later count can fit.
        if (layout.size.width() > room.width())
            return false;
        if (layout.size.height() <= room.height())
            return true;
    }
    return false;
}

// The last resort: the least text, as many lines in a column as the room
// holds, and the texts shortened to the columns that leaves.
LegendLayout shortened(const QStringList& texts, const QString& heading, QSize room,
                       const LegendStyle& style) {
    LegendLayout layout = measured(texts, heading, style.leastTextPixels, style);
    const int n = std::max(layout.count(), 1);
    // This can be negative when the heading alone overflows; the clamp still keeps at least one
    // row.
    const int rowsRoom = (room.height() - 2 * layout.padY - layout.headingHeight);
    const int rows = std::clamp(rowsRoom / std::max(layout.lineHeight, 1), 1, n);
    const int columns = ceilDiv(n, rows);
    const int columnWidth =
        (room.width() - 2 * layout.padX - (columns - 1) * layout.columnGap) / columns;
    // The floor leaves at least one pixel for text even when the room is too narrow.
    layout.columnWidth = std::max(columnWidth, layout.sampleWidth + layout.textGap + 1);
    const QFontMetricsF metrics(graphFont(layout.textPixels));
    const int textRoom =
        layout.columnWidth - layout.sampleWidth - layout.textGap - slackFor(layout.textPixels);
    for (QString& text : layout.texts)
        text = metrics.elidedText(text, Qt::ElideRight, std::max(textRoom, 1));
    layout.heading =
        metrics.elidedText(heading, Qt::ElideRight, std::max(room.width() - 2 * layout.padX, 1));
    arrange(layout, columns);
    return layout;
}

} // namespace

LegendStyle pictureLegendStyle(const TGraphPlot& graph, int dx, int dy) {
    LegendStyle style;
    style.dx = dx;
    style.dy = dy;
    style.textPixels = std::max(1, baseFontPixels(dy) * graph.SizeFont / 10);
    // Seven points at dy, rounded to the nearest pixel (9 at 96 dpi), but never above textPixels.
    style.leastTextPixels = std::min(style.textPixels, std::max(1, (7 * dy + 36) / 72));
    style.penWidth = curvePenWidth(graph.WidthLine, dx);
    style.markers = graph.Markers > 0;
    return style;
}

LegendStyle windowLegendStyle(const TGraphPlot& graph, int points, int dx, int dy) {
    LegendStyle style;
    style.dx = dx;
    style.dy = dy;
    // Points to pixels, rounded to the nearest pixel: 9 points at 96 dpi give 12.
    style.textPixels = std::max(1, (points * dy + 36) / 72);
    style.leastTextPixels = style.textPixels;
    // The halving truncates before the scaling: 9 points give 13 at 96 dpi.
    style.lineHeight = std::max(1, points * 3 / 2 * dy / 96);
    style.penWidth = curvePenWidth(graph.WidthLine, dx);
    style.markers = graph.Markers > 0;
    return style;
}

QRect LegendLayout::lineRect(int i) const {
    if (rows <= 0)
        return {};
    // Column-major order: with 3 rows, entry 4 is in column 1, row 1.
    const int column = i / rows;
    const int row = i % rows;
    return {padX + column * (columnWidth + columnGap), padY + headingHeight + row * lineHeight,
            columnWidth, lineHeight};
}

QRect LegendLayout::textRect(int i) const {
    return lineRect(i).adjusted(sampleWidth + textGap, 0, 0, 0);
}

int LegendLayout::lineAt(QPoint point) const {
    for (int i = 0; i < count(); ++i)
        if (lineRect(i).adjusted(0, 0, columnGap, 0).contains(point))
            return i;
    return -1;
}

LegendLayout layoutLegend(const QStringList& texts, const QString& heading, QSize room,
                          const LegendStyle& style) {
    // The least size is kept between 1 and the style's textPixels.
    const int least = std::max(1, std::min(style.leastTextPixels, style.textPixels));
    int pixels = std::max(style.textPixels, 1);
    while (true) {
        LegendLayout layout = measured(texts, heading, pixels, style);
        if (arrangeToFit(layout, room))
            return layout;
        if (pixels <= least)
            break;
        // Each pass drops about a tenth and at least one pixel: 14, 12, 10, 9, 8 and so on down to
        // least.
        pixels = std::max(least, std::min(pixels - 1, pixels * 9 / 10));
    }
    LegendStyle leastStyle = style;
    // shortened() measures its texts at leastTextPixels.
    leastStyle.leastTextPixels = least;
    return shortened(texts, heading, room, leastStyle);
}

void paintLegendBox(QPainter& painter, const LegendLayout& layout, QPoint topLeft,
                    const std::vector<LegendLineLook>& lines, const LegendStyle& style,
                    const QColor& frame) {
    painter.save();
    QPen framePen(frame, 1);
    // A cosmetic pen stays one device pixel wide whatever the painter's transform.
    framePen.setCosmetic(true);
    painter.setPen(framePen);
    painter.setBrush(Qt::white);
    painter.setRenderHint(QPainter::Antialiasing, false);
    // With antialiasing off, a one-pixel outline covers one pixel beyond the rectangle, so the
    // rectangle is shrunk by one to keep the frame inside layout.size.
    painter.drawRect(QRect(topLeft, layout.size - QSize(1, 1)));
    painter.setFont(graphFont(layout.textPixels));
    const QFontMetrics metrics = painter.fontMetrics();
    const auto baseline = [&](int top) {
        // Centres the font's height in the line and returns the baseline.
        return top + (layout.lineHeight - metrics.height()) / 2 + metrics.ascent();
    };
    if (!layout.heading.isEmpty()) {
        painter.setPen(Qt::black);
        painter.drawText(topLeft.x() + layout.padX, baseline(topLeft.y() + layout.padY),
                         layout.heading);
    }
    for (int i = 0; i < layout.count(); ++i) {
        const LegendLineLook look =
            i < int(lines.size()) ? lines[std::size_t(i)] : LegendLineLook{i, i, true};
        const QColor colour = curveColor(look.colour);
        const QRect line = layout.lineRect(i).translated(topLeft);
        if (look.drawn) {
            const int y = line.top() + layout.lineHeight / 2;
            // A crisp stroke, and the marker as the curves draw theirs.
            painter.setPen(QPen(colour, std::max(style.penWidth, 1), Qt::SolidLine, Qt::FlatCap,
                                Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawLine(line.left(), y, line.left() + layout.sampleWidth, y);
            // Antialiasing is on only for the marker, so the sample stroke stays crisp.
            painter.setRenderHint(QPainter::Antialiasing, true);
            if (style.markers)
                painter.drawPolyline(markerPolygon(markerKind(look.curve),
                                                   {line.left() + layout.sampleWidth / 2, y},
                                                   style.dx, style.dy));
            painter.setRenderHint(QPainter::Antialiasing, false);
        }
        painter.setPen(colour);
        painter.drawText(layout.textRect(i).translated(topLeft).left(), baseline(line.top()),
                         layout.texts[i]);
    }
    painter.restore();
}

} // namespace veska::graphs
