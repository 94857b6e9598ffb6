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

  signals:
    // A plot-data file was read completely into the definitions.
    void resultsLoaded();
};

} // namespace veska::graphs
