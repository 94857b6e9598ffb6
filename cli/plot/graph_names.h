#pragma once

#include "graphs/program_graphs.h"

#include <string>
#include <vector>

// The short names `veska plot --graph` knows the program's twelve result
// graphs by, in the order of the program's Graphics menu.
namespace veska::cli {

struct GraphName {
    const char* name;                         // "combined"
    TGraphPlot graphs::ProgramGraphs::*graph; // &ProgramGraphs::pltCombine
    const char* description;                  // the menu's caption
    bool settlementBounds;                    // drawn only from results with bounds
};

const std::vector<GraphName>& graphNames();

// The graph of `name`; nullptr for an unknown name.
const GraphName* graphNamed(const std::string& name);

// The name of the shaft's elevation view.
inline constexpr const char* elevationName = "elevation";

} // namespace veska::cli
