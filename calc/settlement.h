// The load-settlement stage of a diameter: the curves of the shaft head and
// tip and the diameter's plot-data block. Reads the capacity state that the
// capacity analysis leaves for the diameter (calc/capacity_state.h).
#pragma once

namespace veska {

struct Run;

// Called by the diameter series after the rows of each diameter. A stage that
// ends the run sets a non-zero run status; the series then stops.
void runLoadSettlement(Run& run);

// Called once after the last diameter of a series that ran to its end.
void completeLoadSettlement(Run& run);

} // namespace veska
