#pragma once

#include "graphs/graph_model.h"

#include <QObject>
#include <array>

namespace veska::graphs {

// The twelve graph definitions into which the results of a run are loaded,
// with the settings they start with. Graph windows listen to
// resultsLoaded() to learn that new results replaced the curves; by then the
// legends of the combined graphs are headed by the diameter they show.
class ProgramGraphs : public QObject {
    Q_OBJECT

  public:
    explicit ProgramGraphs(QObject* parent = nullptr);

    TGraphPlot pltSkin;
    TGraphPlot pltTip;
    TGraphPlot pltTotal;
    TGraphPlot FSpltSkin;
    TGraphPlot FSpltTip;
    TGraphPlot FSpltTotal;
    TGraphPlot pltCombine;
    TGraphPlot pltCombineD;
    TGraphPlot pltAxial;
    TGraphPlot pltUpper;
    TGraphPlot pltLower;
    TGraphPlot pltCombinedSettle;

    // All twelve in the order above (the order of the Graphics menu).
    std::array<TGraphPlot*, 12> all();

    // The three graphs that show one diameter.
    bool isCombined(const TGraphPlot& plot) const;
    // The diameter (0-based, in the order of the curves) the combined graphs
    // show: the first after every load.
    int combinedDiameter() const { return combinedDiameter_; }
    // Shows diameter `index` in the combined graphs, their curves and legend
    // heading, and tells combinedDiameterChanged(); an index without curves
    // changes nothing.
    void setCombinedDiameter(int index);

  signals:
    // A plot-data file was read completely into the definitions.
    void resultsLoaded();
    // The combined graphs show another diameter.
    void combinedDiameterChanged();

  private:
    void headCombinedLegends();

    int combinedDiameter_ = 0;
};

} // namespace veska::graphs
