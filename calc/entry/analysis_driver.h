// The analysis of one run after its report header: the input stage, then for
// every stem diameter of the series the capacity stage and the
// load-settlement stage, then the completion of the run.
#pragma once

#include <string_view>

namespace veska {

struct Run;

// Reads, prepares and echoes `projectText`, then runs the diameter series.
// Throws InputError when the project file does not follow its layout.
void runAnalysisStages(Run& run, std::string_view projectText);

// The diameter series on the prepared input of `run`. A stage that ends the
// run sets its status; the series then stops.
void runDiameterSeries(Run& run);

} // namespace veska
