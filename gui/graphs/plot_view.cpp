#include "graphs/plot_view.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace veska::graphs {

namespace {

// Quotients of values read with a few digits land a rounding error beside
// a whole number (1.1 / 0.1); they count as that number.
constexpr double wholeTolerance = 1e-9;

// Rounds away from zero: up for positive values, down otherwise.
double roundAway(double value) {
    return value > 0 ? std::ceil(value - wholeTolerance) : std::floor(value + wholeTolerance);
}

// Pixels come from doubles that may lie far outside the plot after a zoom.
int toPixelInt(double value) {
    constexpr double limit = 1e9;
    if (!(value > -limit))
        return -int(limit);
    if (value > limit)
        return int(limit);
    return int(std::lround(value));
}

// The major step of an axis: the tick distance `d` raised to 1, 2, 5 or 10
// times its power of ten.
double majorStep(double d) {
    const double g = std::pow(10.0, std::floor(std::log10(d)));
    const double m = std::trunc(d / g);
    if (m < 2)
        return g;
    if (m <= 4)
        return 2 * g;
    if (m <= 8)
        return 5 * g;
    return 10 * g;
}

// A minor tick count never exceeds the pixels of an axis by much; the cap
// stops a walk over a range that is not finite.
constexpr int maximumTickIndex = 1000000;

} // namespace

std::optional<AxisRange> roundedRange(double low, double high) {
    if (high == low) {
        high += 0.01;
        low -= 0.01;
    }
    const double a = std::log10(high - low);
    double step = std::pow(10.0, std::floor(a));
    if (a - std::floor(a) < std::log10(3.0))
        step /= 10;
    if (!(step > 0) || !std::isfinite(step))
        return std::nullopt;
    const AxisRange range{step * roundAway(low / step), step * roundAway(high / step)};
    if (!std::isfinite(range.min) || !std::isfinite(range.max) || !(range.max > range.min))
        return std::nullopt;
    return range;
}

std::optional<PlotRanges> graphRanges(const TGraphPlot& graph) {
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    for (int i = 0; i < graph.curveCount(); ++i) {
        for (const TFloatPoint& p : graph.curve(i).points) {
            if (p.X < xmin)
                xmin = p.X;
            else if (p.X > xmax)
                xmax = p.X;
            if (p.Y < ymin)
                ymin = p.Y;
            else if (p.Y > ymax)
                ymax = p.Y;
        }
    }
    const std::optional<AxisRange> y = roundedRange(ymin, ymax);
    const std::optional<AxisRange> x = roundedRange(xmin, xmax);
    if (!x || !y)
        return std::nullopt;
    return PlotRanges{*x, *y};
}

std::optional<AxisTicks> axisTicks(const AxisRange& range, int pixels, int h) {
    if (h <= 0)
        return std::nullopt;
    const int n = std::abs(pixels) / (6 * h);
    const double width = range.width();
    if (n == 0 || !(width > 0) || !std::isfinite(width))
        return std::nullopt;
    AxisTicks ticks;
    ticks.minor = majorStep(width / n) / 5;
    if (!(ticks.minor > 0) || !std::isfinite(ticks.minor))
        return std::nullopt;
    // Stepping by repeated addition; the sum's rounding error does not
    // lose a tick at the end of the range (0.04 added 25 times to reach 1).
    const double slack = ticks.minor * wholeTolerance;
    double value = 0;
    while (ticks.kmin > -maximumTickIndex && value - ticks.minor >= range.min - slack) {
        value -= ticks.minor;
        --ticks.kmin;
    }
    value = 0;
    while (ticks.kmax < maximumTickIndex && value + ticks.minor <= range.max + slack) {
        value += ticks.minor;
        ++ticks.kmax;
    }
    return ticks;
}

QPoint PixelBox::clamped(QPoint p) const {
    return {std::clamp(p.x(), left, std::max(left, right)),
            std::clamp(p.y(), top, std::max(top, bottom))};
}

int PlotTransform::pixelX(double x) const {
    return toPixelInt((x - ranges_.x.min) / ranges_.x.width() * plot_.width()) + plot_.left;
}

int PlotTransform::pixelY(double y) const {
    const int q = toPixelInt((y - ranges_.y.min) / ranges_.y.width() * plot_.height());
    return xOnTop_ ? plot_.top + q : plot_.bottom - q;
}

QPointF PlotTransform::toPixelF(const TFloatPoint& point) const {
    const double px = (point.X - ranges_.x.min) / ranges_.x.width() * plot_.width() + plot_.left;
    const double q = (point.Y - ranges_.y.min) / ranges_.y.width() * plot_.height();
    return {px, xOnTop_ ? plot_.top + q : plot_.bottom - q};
}

TFloatPoint PlotTransform::toWorld(QPoint pixel) const {
    const double fx = plot_.width() ? double(pixel.x() - plot_.left) / plot_.width() : 0;
    const int q = xOnTop_ ? pixel.y() - plot_.top : plot_.bottom - pixel.y();
    const double fy = plot_.height() ? double(q) / plot_.height() : 0;
    return {ranges_.x.min + fx * ranges_.x.width(), ranges_.y.min + fy * ranges_.y.width()};
}

namespace {

AxisRange zoomedAxis(const AxisRange& full, double a, double b) {
    AxisRange range{std::min(a, b), std::max(a, b)};
    if (full.width() > PlotView::zoomLimit * range.width()) {
        const double width = full.width() / PlotView::zoomLimit;
        const double centre = (range.min + range.max) / 2;
        range = {centre - width / 2, centre + width / 2};
        if (range.min < full.min)
            range = {full.min, full.min + width};
        else if (range.max > full.max)
            range = {full.max - width, full.max};
    }
    return range;
}

} // namespace

void PlotView::zoomTo(const TFloatPoint& a, const TFloatPoint& b) {
    const PlotRanges zoomed{zoomedAxis(full_.x, a.X, b.X), zoomedAxis(full_.y, a.Y, b.Y)};
    if (zoomed == current_)
        return;
    history_.push_back(current_);
    current_ = zoomed;
}

void PlotView::zoomOut() {
    if (history_.empty()) {
        current_ = full_;
        return;
    }
    current_ = history_.back();
    history_.pop_back();
}

} // namespace veska::graphs
