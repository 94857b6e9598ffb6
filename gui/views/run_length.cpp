#include "views/run_length.h"

#include "graphs/program_graphs.h"
#include "project/program_data.h"

#include <cmath>

namespace veska::views {

namespace {

// The plot data hold three significant digits: a total printed just below
// the design load may have carried it.
constexpr double printedPrecision = 0.995;

} // namespace

std::optional<RunLength> runLengthFor(const project::TProgramData& project,
                                      const graphs::ProgramGraphs& graphs) {
    if (project.DesignControl != project::design_control::designLoadGiven)
        return std::nullopt;
    const TGraphPlot& allowable = graphs.FSpltTotal;
    if (allowable.curveCount() < 1 || allowable.Units() != project.UnitSystem)
        return std::nullopt;
    const std::vector<TFloatPoint>& rows = allowable.curve(0).points;
    if (rows.size() < 3) // the two lead-in rows and at least one of the run's
        return std::nullopt;
    const TFloatPoint& last = rows.back();
    const double load = static_cast<double>(project.DesignLoad);
    if (!(load > 0) || !(last.X >= load * printedPrecision) || !(last.Y > 0) ||
        !std::isfinite(last.Y))
        return std::nullopt;
    return RunLength{last.Y, static_cast<double>(project.MinDiameter)};
}

} // namespace veska::views
