/*
 * Maps each --graph name to a member pointer into ProgramGraphs, its menu caption and whether it
 * needs settlement bounds. The table is a function-local static built on first use, so the
 * pointers graphNamed returns stay valid for the rest of the process. Lookup is a linear,
 * case-sensitive compare over the table, which has no entry for the elevation.
 */
#include "plot/graph_names.h"

namespace veska::cli {

const std::vector<GraphName>& graphNames() {
    using G = graphs::ProgramGraphs;
    static const std::vector<GraphName> names{
        {"skin", &G::pltSkin, "Ultimate Skin Friction vs Depth", false},
        {"tip", &G::pltTip, "Ultimate Tip Resistance vs Depth", false},
        {"total", &G::pltTotal, "Ultimate Total Capacity vs Depth", false},
        {"skin-design", &G::FSpltSkin, "ASD/LRFD Skin Friction vs Depth", false},
        {"tip-design", &G::FSpltTip, "ASD/LRFD Tip Resistance vs Depth", false},
        {"total-design", &G::FSpltTotal, "ASD/LRFD Total Capacity vs Depth", false},
        {"combined", &G::pltCombine, "Combined Plots vs Depth (ultimate)", false},
        {"combined-design", &G::pltCombineD, "Combined Plots vs Depth (ASD/LRFD)", false},
        {"settlement", &G::pltAxial, "Axial Load vs Settlement (averaged)", false},
        {"settlement-upper", &G::pltUpper, "Axial Load vs Settlement (upper bound)", true},
        {"settlement-lower", &G::pltLower, "Axial Load vs Settlement (lower bound)", true},
        {"settlement-combined", &G::pltCombinedSettle, "Combined Plots of Load vs Settlement",
         true},
    };
    return names;
}

// Returns the address of the static entry and not a copy; nullptr means no entry matched.
const GraphName* graphNamed(const std::string& name) {
    for (const GraphName& graph : graphNames())
        if (name == graph.name)
            return &graph;
    return nullptr;
}

} // namespace veska::cli
