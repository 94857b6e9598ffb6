#pragma once

#include "graphs/graph_model.h"

#include <QPoint>
#include <QPointF>
#include <optional>
#include <vector>

// What a graph window shows of its definition: the ranges of its axes, the
// ticks between them, zooming inside the ranges computed when the window
// opened, and the mapping between world values and pixels. No widgets: the
// screen, the printer, bitmaps and headless tools share it.
namespace veska::graphs {

struct AxisRange {
    double min = 0;
    double max = 0;

    double width() const { return max - min; }
    bool operator==(const AxisRange&) const = default;
};

struct PlotRanges {
    AxisRange x;
    AxisRange y;

    bool operator==(const PlotRanges&) const = default;
};

// The range of an axis whose values run from `low` to `high` (zero
// included), widened to whole steps of a power of ten: a tenth of it when
// the range is below three such powers. Values from 0 to 1234 give 0 to
// 1300; -40 to 250 stays. Nothing when no usable step results.
std::optional<AxisRange> roundedRange(double low, double high);

// The ranges of every point of every curve (drawn or not, listed or not),
// each including zero; nothing when an axis gets no usable step (the
// window then does not open).
std::optional<PlotRanges> graphRanges(const TGraphPlot& graph);

// The minor ticks of an axis: every k-th multiple of `minor` from kmin to
// kmax lies inside the range; every fifth is a major tick with a grid line
// and a label.
struct AxisTicks {
    double minor = 0;
    int kmin = 0;
    int kmax = 0;

    double value(int k) const { return k * minor; }
    static bool isMajor(int k) { return k % 5 == 0; }
};

// The ticks of `range` drawn over `pixels` pixels with the text size unit
// `h`: about one major tick per six text heights, at 1, 2 or 5 times a power
// of ten. Nothing when the axis is too short for a tick.
std::optional<AxisTicks> axisTicks(const AxisRange& range, int pixels, int h);

// A rectangle of pixels by its edges; the right and bottom edges are the
// pixels where the largest values land.
struct PixelBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(QPoint p) const {
        return p.x() >= left && p.x() <= right && p.y() >= top && p.y() <= bottom;
    }
    QPoint clamped(QPoint p) const;
    bool operator==(const PixelBox&) const = default;
};

// World values to pixels of the plot rectangle and back. X grows to the
// right; Y grows downward when the X axis runs along the top.
class PlotTransform {
  public:
    PlotTransform(const PlotRanges& ranges, const PixelBox& plot, bool xOnTop)
        : ranges_(ranges), plot_(plot), xOnTop_(xOnTop) {}

    int pixelX(double x) const;
    int pixelY(double y) const;
    QPoint toPixel(const TFloatPoint& point) const { return {pixelX(point.X), pixelY(point.Y)}; }
    // The same unrounded, for curves.
    QPointF toPixelF(const TFloatPoint& point) const;
    TFloatPoint toWorld(QPoint pixel) const;

  private:
    PlotRanges ranges_;
    PixelBox plot_;
    bool xOnTop_;
};

// The ranges a window shows: the full ranges computed when it opened and
// the current, zoomed ones inside them, with the zooms that led there.
class PlotView {
  public:
    // A zoom never narrows an axis below this part of its full range.
    static constexpr double zoomLimit = 20;

    explicit PlotView(const PlotRanges& full) : full_(full), current_(full) {}

    const PlotRanges& full() const { return full_; }
    const PlotRanges& current() const { return current_; }

    // Zooms to the rectangle between two world corners. An axis narrower
    // than the limit gets the limit's width around the selection's centre,
    // kept inside the full range.
    void zoomTo(const TFloatPoint& a, const TFloatPoint& b);
    // Steps back to the ranges shown before the last zoom; without one, to
    // the full ranges.
    void zoomOut();
    // The zooms zoomOut can still step back through.
    int zoomDepth() const { return int(history_.size()); }
    void reset() {
        current_ = full_;
        history_.clear();
    }

  private:
    PlotRanges full_;
    PlotRanges current_;
    std::vector<PlotRanges> history_;
};

} // namespace veska::graphs
