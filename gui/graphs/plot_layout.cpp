/*
 * Works out where a graph's plot, soil layer strip and legend go in pixels for a window, a bitmap
 * or a printed page. windowLayout fills the whole target, keeping a band for axis texts on the
 * left and on the side where the X axis runs, and then makes room for the title. screenLayout and
 * bitmapLayout add a strip of different widths, while printLayout starts from the printed area
 * given by printArea. The legend functions take the finished plot box and return a fixed corner,
 * the corner covering the fewest curve samples, or a place stored as shares of the free room that
 * legendAt turns back into pixels.
 */
#include "graphs/plot_layout.h"

#include <QRect>

#include <algorithm>
#include <cmath>

namespace veska::graphs {

namespace {

// The graph title takes a line above or below the plot.
void makeRoomForTitle(const TGraphPlot& graph, PlotLayout& layout) {
    // An empty title reserves nothing, on any target.
    if (graph.graphTitle.isEmpty())
        return;
    // On top the title takes one text unit plus an eighth of it as a gap; below it takes one unit.
    // With h = 14 the top moves down 15 pixels, or the bottom moves up 14.
    if (graph.titleOnTop)
        layout.plot.top += layout.h / 8 + layout.h;
    else
        layout.plot.bottom -= layout.h;
}

// The soil layer strip takes `width` pixels from the plot's right.
void makeRoomForStrip(const TGraphPlot& graph, PlotLayout& layout, int width) {
    // hasStrip is rewritten on every call, so a layout never keeps the flag of an earlier graph.
    layout.hasStrip = graph.ShowLayers;
    if (!layout.hasStrip)
        return;
    const int oldRight = layout.plot.right;
    // The strip runs from a fifth of an inch right of the narrowed plot to the old right edge,
    // between the plot's current top and bottom, so it follows the room already taken for the
    // title.
    layout.plot.right -= width;
    layout.strip = {layout.plot.right + layout.dx / 5, layout.plot.top, oldRight,
                    layout.plot.bottom};
}

// The plot inside an area as a window lays it out.
PlotLayout windowLayout(const TGraphPlot& graph, QSize size, int dx, int dy) {
    PlotLayout layout;
    layout.area = {0, 0, size.width(), size.height()};
    layout.dx = dx;
    layout.dy = dy;
    // Text size follows the vertical pixels per inch.
    const int h = layout.h = textUnit(graph, dy);
    PixelBox& plot = layout.plot;
    // The left band holds the Y labels: with h = 14 and dx = 96 it is 28 + 12 + 1 = 41 pixels.
    plot.left = 2 * h + dx / 8 + h / 8;
    plot.right = size.width() - dx / 4 - h / 2;
    // The two-unit band goes on the side where the X labels are drawn; the opposite side keeps
    // only half a unit plus a quarter inch.
    if (graph.XOnTop) {
        plot.top = 2 * h + dy / 8 + h / 8;
        plot.bottom = size.height() - dy / 4 - h / 2;
    } else {
        plot.top = h / 2 + dy / 4;
        plot.bottom = size.height() - 2 * h - dy / 8 - h / 8;
    }
    makeRoomForTitle(graph, layout);
    return layout;
}

} // namespace

int baseFontPixels(int dpi) {
    // Scales 14 pixels at 96 per inch, rounding to the nearest pixel (48 is half of 96): at 120
    // per inch, (1680 + 48) / 96 = 18.
    return (14 * dpi + 48) / 96;
}

int textUnit(const TGraphPlot& graph, int dpi) {
    // SizeFont is in tenths of the base size and the division truncates: base 18 with SizeFont 11
    // gives 198 / 10 = 19.
    return baseFontPixels(dpi) * graph.SizeFont / 10;
}

PlotLayout screenLayout(const TGraphPlot& graph, QSize client, int dx, int dy) {
    PlotLayout layout = windowLayout(graph, client, dx, dy);
    // On screen the strip is one inch wide.
    makeRoomForStrip(graph, layout, dx);
    return layout;
}

PlotLayout bitmapLayout(const TGraphPlot& graph, QSize size, int dx, int dy) {
    PlotLayout layout = windowLayout(graph, size, dx, dy);
    makeRoomForStrip(graph, layout, dx / 2);
    return layout;
}

PlotLayout printLayout(const TGraphPlot& graph, const PixelBox& area, int dx, int dy) {
    PlotLayout layout;
    layout.area = area;
    layout.dx = dx;
    layout.dy = dy;
    const int h = layout.h = textUnit(graph, dy);
    // On paper the band is the same size, but the plot reaches the area's edge on the other sides.
    const int axisBand = 2 * h + dx / 8 + h / 8;
    PixelBox& plot = layout.plot;
    plot.left = area.left + axisBand;
    plot.right = area.right;
    if (graph.XOnTop) {
        plot.top = area.top + axisBand;
        plot.bottom = area.bottom;
    } else {
        plot.top = area.top;
        plot.bottom = area.bottom - axisBand;
    }
    // On paper the title room is in inches, not text units: a quarter inch on top, half an inch
    // below.
    if (!graph.graphTitle.isEmpty()) {
        if (graph.titleOnTop)
            plot.top += dy / 4;
        else
            plot.bottom -= dy / 2;
    }
    makeRoomForStrip(graph, layout, dx);
    return layout;
}

PixelBox printArea(const PageMargins& margins, QSize paper, int dx, int dy,
                   const QMargins& unprintable) {
    // Thousandths of an inch become rounded pixels, but never less than the printer's unreachable
    // strip: 1000 at 600 per inch gives 600.
    const auto pixels = [](int thousandths, int dpi, int least) {
        return std::max(int(std::lround(double(thousandths) * dpi / 1000)), least);
    };
    return {pixels(margins.left, dx, unprintable.left()),
            pixels(margins.top, dy, unprintable.top()),
            paper.width() - pixels(margins.right, dx, unprintable.right()),
            paper.height() - pixels(margins.bottom, dy, unprintable.bottom())};
}

QPoint legendAtPlotCorner(const PixelBox& plot, QSize legend) {
    return {plot.right - legend.width(), plot.bottom - legend.height()};
}

namespace {

// How much of the drawn curves lies under `box`: points sampled every few
// pixels along each segment.
int coveredSamples(const TGraphPlot& graph, const PlotTransform& map, const QRect& box) {
    constexpr double spacing = 3;
    int covered = 0;
    for (int i = 0; i < graph.curveCount(); ++i) {
        const TLine& curve = graph.curve(i);
        // Curves that are hidden or left out of the legend do not count.
        if (!curve.listed || !curve.drawn)
            continue;
        for (std::size_t p = 0; p < curve.points.size(); ++p) {
            const QPointF end = map.toPixelF(curve.points[p]);
            // A curve's first point has no segment before it; start equals end, so it yields one
            // sample at itself.
            const QPointF start = p > 0 ? map.toPixelF(curve.points[p - 1]) : end;
            const double length = std::hypot(end.x() - start.x(), end.y() - start.y());
            // The cap keeps very long, zoomed-out segments bounded, and the +1 gives at least one
            // sample. A segment 10 pixels long gives 3 + 1 = 4 samples, at a quarter, a half,
            // three quarters and the end.
            const int steps = int(std::min(length / spacing, 10000.0)) + 1;
            for (int s = 0; s < steps; ++s) {
                const QPointF at = start + (end - start) * (double(s + 1) / steps);
                if (box.contains(at.toPoint()))
                    ++covered;
            }
        }
    }
    return covered;
}

} // namespace

QPoint legendAtFreeCorner(const TGraphPlot& graph, const PlotRanges& ranges, const PixelBox& plot,
                          QSize legend) {
    const PlotTransform map(ranges, plot, graph.XOnTop);
    // The left and top corners sit one pixel inside the plot's left and top edges.
    const int left = plot.left + 1;
    const int top = plot.top + 1;
    const QPoint corners[] = {legendAtPlotCorner(plot, legend),
                              {left, plot.bottom - legend.height()},
                              {plot.right - legend.width(), top},
                              {left, top}};
    // Corners are tried in this order. On a tie the earlier corner stays, and a corner that covers
    // nothing ends the search.
    QPoint best = corners[0];
    int fewest = -1;
    for (const QPoint& corner : corners) {
        const int covered = coveredSamples(graph, map, QRect(corner, legend));
        if (fewest < 0 || covered < fewest) {
            best = corner;
            fewest = covered;
        }
        if (fewest == 0)
            break;
    }
    return best;
}

QPoint legendKeptInside(QPoint topLeft, QSize legend, QSize client) {
    // The legend is pulled left or up until its far edges fit the client. It is then pushed back
    // to 0 so its top-left stays visible when it is larger than the client.
    int left = std::min(topLeft.x(), client.width() - legend.width());
    int top = std::min(topLeft.y(), client.height() - legend.height());
    return {std::max(left, 0), std::max(top, 0)};
}

QRect legendRoom(const PixelBox& plot) {
    return QRect(QPoint(plot.left + 1, plot.top + 1), QPoint(plot.right - 1, plot.bottom - 1));
}

LegendPlace LegendPlace::clamped() const {
    const auto inside = [](double share) {
        // A share that is not finite falls back to 1, the bottom-right default.
        return std::isfinite(share) ? std::clamp(share, 0.0, 1.0) : 1.0;
    };
    return {inside(x), inside(y)};
}

LegendPlace legendPlaceOf(QPoint topLeft, QSize legend, const QRect& room) {
    // With a room 200 wide, a legend 50 wide and an offset of 75, the share is 75 / 150 = 0.5. A
    // legend as wide as the room or wider gets 0.
    const auto share = [](int offset, int free) { return free > 0 ? double(offset) / free : 0.0; };
    return {share(topLeft.x() - room.left(), room.width() - legend.width()),
            share(topLeft.y() - room.top(), room.height() - legend.height())};
}

QPoint legendAt(const LegendPlace& place, QSize legend, const QRect& room) {
    const auto offset = [](double share, int free) {
        // The inverse of legendPlaceOf: a share of 0.5 with 150 free pixels gives an offset of 75.
        return free > 0 ? int(std::lround(share * free)) : 0;
    };
    return {room.left() + offset(place.x, room.width() - legend.width()),
            room.top() + offset(place.y, room.height() - legend.height())};
}

} // namespace veska::graphs
