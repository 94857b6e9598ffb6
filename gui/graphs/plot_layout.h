#pragma once

#include "graphs/plot_view.h"

#include <QMargins>
#include <QRect>
#include <QSize>

// Where a graph's parts go on a drawing target: the plot rectangle inside
// the target's area, the soil layer strip beside it and the legend. Sizes
// follow the target's pixels per inch, so a graph looks alike on the
// screen, on paper and in a bitmap.
namespace veska::graphs {

// The height in pixels of the graph's base font (14 pixels at 96 pixels
// per inch) on a target of `dpi` pixels per inch.
int baseFontPixels(int dpi);

// The text size unit h of a graph on a target of `dpi` pixels per inch.
int textUnit(const TGraphPlot& graph, int dpi);

struct PlotLayout {
    PixelBox area;  // the whole drawing target
    PixelBox plot;  // the plot rectangle
    PixelBox strip; // the soil layer strip, when the graph shows it
    bool hasStrip = false;
    int dx = 96; // pixels per inch, horizontally and vertically
    int dy = 96;
    int h = 14; // text size unit
};

// The layout in a window's client area of `client` pixels.
PlotLayout screenLayout(const TGraphPlot& graph, QSize client, int dx, int dy);

// The layout in a bitmap of `size` pixels at `dx`, `dy` pixels per inch:
// as in a window, with a layer strip half an inch wide.
PlotLayout bitmapLayout(const TGraphPlot& graph, QSize size, int dx, int dy);

// The layout on a printed page inside `area` (printer pixels).
PlotLayout printLayout(const TGraphPlot& graph, const PixelBox& area, int dx, int dy);

// Page margins in thousandths of an inch.
struct PageMargins {
    int left = 1000;
    int top = 1000;
    int right = 1000;
    int bottom = 1000;
};

// The printed area of a page of `paper` pixels at `dx`, `dy` pixels per
// inch whose edges the printer cannot reach by `unprintable` pixels: the
// margins in pixels, each at least the unprintable strip on its side.
// Coordinates are those of the whole sheet.
PixelBox printArea(const PageMargins& margins, QSize paper, int dx, int dy,
                   const QMargins& unprintable);

// The legend's place: at the plot's bottom-right corner, and kept inside
// the client area of a window.
QPoint legendAtPlotCorner(const PixelBox& plot, QSize legend);

// The corner of the plot where a legend hides the least of the drawn
// curves: the bottom-right one unless curves run under it, else the
// bottom-left, top-right or top-left one, whichever covers fewest.
QPoint legendAtFreeCorner(const TGraphPlot& graph, const PlotRanges& ranges, const PixelBox& plot,
                          QSize legend);
QPoint legendKeptInside(QPoint topLeft, QSize legend, QSize client);

// The inside of the plot's frame: the room a printed or saved legend stays
// in, clear of the axes, their texts and the soil layer strip.
QRect legendRoom(const PixelBox& plot);

// Where a legend box lies in its room, as the share of the room's free
// width to its left and of the free height above it: (0, 0) at the room's
// top-left corner, (1, 1) at its bottom-right one. A place keeps its
// meaning when the room or the box changes size (another target, the layer
// strip switched on).
struct LegendPlace {
    double x = 1;
    double y = 1;

    // The same inside the room.
    LegendPlace clamped() const;
    bool operator==(const LegendPlace&) const = default;
};
LegendPlace legendPlaceOf(QPoint topLeft, QSize legend, const QRect& room);
QPoint legendAt(const LegendPlace& place, QSize legend, const QRect& room);

} // namespace veska::graphs
