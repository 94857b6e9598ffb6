#pragma once

#include "graphs/graph_model.h"

#include <array>

namespace veska::document {

// The twelve graph definitions into which the results of a run are loaded,
// with the settings they start with.
class ResultGraphs {
  public:
    ResultGraphs();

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
};

} // namespace veska::document
