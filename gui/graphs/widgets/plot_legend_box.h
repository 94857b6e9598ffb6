#pragma once

#include "graphs/graph_legend.h"
#include "graphs/legend_layout.h"

#include <QWidget>
#include <vector>

namespace veska::graphs {

// The legend a graph window shows over its graph, drawn as the printed
// legend is: one line per listed curve with a sample of the curve (its line
// and marker, shown while the curve is drawn) and the curve's name in its
// colour, in as many columns as the window's plot needs. The user drags it
// anywhere inside the window and double-clicks a line to hide or show its
// curve.
class PlotLegendBox : public QWidget {
    Q_OBJECT

  public:
    PlotLegendBox(const TGraphPlot& graph, QWidget* parent);

    void setEntries(const std::vector<LegendEntry>& entries);
    const std::vector<LegendEntry>& entries() const { return entries_; }
    // The text size in points; lines are one and a half times as high.
    void setFontPoints(int points);
    int fontPoints() const { return points_; }
    int itemHeight() const;
    // The text of line `k` and whether it shows its curve's sample.
    QString lineText(int k) const;
    bool showsSample(int k) const;
    // Lays the lines out again for the window's plot `plot` and takes the
    // size they need.
    void fitToPlot(const PixelBox& plot);
    const LegendLayout& lineLayout() const { return layout_; }
    // The line under a point of the box, or -1.
    int entryAt(QPoint point) const;

  signals:
    void entryDoubleClicked(int k);
    // The user moved the box.
    void dragged();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void relayout();
    bool isDrawn(int k) const;

    const TGraphPlot* graph_;
    std::vector<LegendEntry> entries_;
    int points_ = legendBoxPoints;
    PixelBox plot_;
    LegendLayout layout_;
    bool dragging_ = false;
    QPoint grab_;
};

} // namespace veska::graphs
