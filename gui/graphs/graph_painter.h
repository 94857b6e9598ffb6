#pragma once

#include "graphs/graph_legend.h"
#include "graphs/legend_layout.h"
#include "graphs/plot_layout.h"

#include <QImage>
#include <optional>
#include <vector>

class QPainter;

// Draws a graph definition with given ranges and layout onto any painter:
// a window, a printed page, a bitmap. The graph is paper: white, black
// text and frame, the curve colours, whatever the desktop's colours are.
namespace veska::graphs {

enum class OutputMode {
    Screen,   // a window shows the legend itself
    Printing, // printing and saving draw the legend into the picture
    Saving,
};

class GraphPainter {
  public:
    GraphPainter(const TGraphPlot& graph, const PlotRanges& ranges, const PlotLayout& layout)
        : graph_(graph), ranges_(ranges), layout_(layout) {}

    // The legend drawn when printing or saving: the entries of the listed
    // curves (those whose curves are drawn are shown) and the box's place
    // inside the plot (by default the corner where it hides the fewest
    // curves).
    void setLegend(std::vector<LegendEntry> entries, std::optional<LegendPlace> place = {});

    void paint(QPainter& painter, OutputMode mode) const;

    // The drawn legend box: its lines laid out for this target and inside
    // the plot, and where it stands; an empty rectangle when no entry's
    // curve is drawn.
    LegendLayout legendLayout() const;
    QRect legendRect() const;
    LegendStyle legendStyle() const;

    // The pen width of curves on this layout's target.
    int curvePenWidth() const;
    const PlotLayout& layout() const { return layout_; }

  private:
    void paintCaptions(QPainter& painter) const;
    void paintTicks(QPainter& painter) const;
    void paintXTicks(QPainter& painter, const PlotTransform& map) const;
    void paintYTicks(QPainter& painter, const PlotTransform& map) const;
    void paintCurves(QPainter& painter) const;
    void paintMarker(QPainter& painter, int curve, QPoint centre) const;
    void paintLegend(QPainter& painter) const;
    void paintLayers(QPainter& painter) const;
    void paintFrame(QPainter& painter) const;
    std::vector<const LegendEntry*> drawnEntries() const;
    bool isDrawnCurve(int curve) const;
    // Text of factor `f` tenths of the base font.
    int textPixels(int f) const;

    const TGraphPlot& graph_;
    PlotRanges ranges_;
    PlotLayout layout_;
    std::vector<LegendEntry> legend_;
    std::optional<LegendPlace> legendPlace_;
};

// A white image of `size` pixels that records `dpi` pixels per inch; a
// null image when the size is empty or too large to allocate.
QImage newGraphImage(QSize size, int dpi);

// The largest image a graph is drawn into, in pixels.
inline constexpr qint64 maximumImagePixels = 100'000'000;

// Draws a graph into `image` as a saved bitmap at the image's pixels per
// inch, with its legend at `legendPlace` or at the plot's freest corner.
void paintGraphImage(QImage& image, const TGraphPlot& graph, const PlotRanges& ranges,
                     const std::vector<LegendEntry>& legend,
                     std::optional<LegendPlace> legendPlace = {});
// The same onto any painter whose target measures `size` pixels at `dpiX`,
// `dpiY` pixels per inch (a vector picture, for one).
void paintGraphPicture(QPainter& painter, QSize size, int dpiX, int dpiY, const TGraphPlot& graph,
                       const PlotRanges& ranges, const std::vector<LegendEntry>& legend,
                       std::optional<LegendPlace> legendPlace = {});

} // namespace veska::graphs
