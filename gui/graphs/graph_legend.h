#pragma once

#include "graphs/graph_model.h"
#include "graphs/legend_layout.h"
#include "graphs/plot_view.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <vector>

// The legend of a graph: one entry per listed curve, in curve order. Entry
// k shows its curve in colour k (graph_style.h); its text is the curve's
// display name unless the definition's caption event changes it.
namespace veska::graphs {

struct LegendEntry {
    QString text;
    int curve = 0; // index in the definition's curve list
};

// A graph list shows at most this many curves when it opens.
inline constexpr int listedCurveLimit = 20;

// Lists every curve, and with the definition's list limit only the first
// twenty (what a graph window does when it opens).
void listFirstCurves(TGraphPlot& graph);

// The entries of the listed curves.
std::vector<LegendEntry> legendEntries(const TGraphPlot& graph);

// The legend box of a graph window on a screen of `dpiX`, `dpiY` pixels per
// inch: its text size when the window opens, its typeface, the height of a
// line (one and a half times the text) and its lines laid out to fit the
// window's plot rectangle `plot`.
inline constexpr int legendBoxPoints = 11;
QFont legendBoxFont(int points, int dpiY);
int legendBoxItemHeight(int points, int dpiY);
LegendLayout windowLegendLayout(const TGraphPlot& graph, const std::vector<LegendEntry>& entries,
                                int points, int dpiX, int dpiY, const PixelBox& plot);

} // namespace veska::graphs
