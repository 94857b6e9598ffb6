#pragma once

#include "graphs/graph_model.h"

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

} // namespace veska::graphs
