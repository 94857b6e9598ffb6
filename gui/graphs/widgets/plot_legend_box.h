#pragma once

#include "graphs/graph_legend.h"

#include <QWidget>
#include <vector>

namespace veska::graphs {

// The legend a graph window shows over its graph: one line per listed
// curve in the curve's colour, with " *" while the curve is drawn. The
// user drags it anywhere inside the window and double-clicks a line to hide
// or show its curve.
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
    // The line shown for entry `k`.
    QString lineText(int k) const;
    // Height for the entries; width widened to the widest line.
    void fitToEntries();
    // Starts over from the narrow width before fitting.
    void resetWidth();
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
    QFont lineFont() const;

    const TGraphPlot* graph_;
    std::vector<LegendEntry> entries_;
    int points_ = 11;
    bool dragging_ = false;
    QPoint grab_;
};

} // namespace veska::graphs
