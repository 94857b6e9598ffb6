#pragma once

#include "views/side_view_model.h"

#include <optional>

namespace veska::project {
class TProgramData;
}
namespace veska::graphs {
class ProgramGraphs;
}

namespace veska::views {

// The length the loaded results found for the smallest diameter of the
// series with the design load given: the depth of the last row of that
// diameter's capacity curves, where the allowable (or factored) total first
// carries the load. Nothing when the project is not in design-load mode, or
// the results hold no such row for its design load and units (results of
// another load, or none).
std::optional<RunLength> runLengthFor(const project::TProgramData& project,
                                      const graphs::ProgramGraphs& graphs);

} // namespace veska::views
