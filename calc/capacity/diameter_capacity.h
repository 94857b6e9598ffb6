// The capacity stage of one stem diameter: the shaft geometry, the depth walk,
// the result rows and the capacity tables of the report.
#pragma once

namespace veska {

struct CapacityStage;

// How the capacity stage of a diameter ended.
enum class DiameterCapacityEnd {
    Rows,                 // the rows are complete: the load-settlement stage follows
    InputError,           // input the analysis cannot work on: the run ends with status 3
    DesignLoadNotReached, // "NEED ANOTHER SOIL LAYER": the run ends
};

// Checks of the diameter series as a whole, before its first diameter: a
// positive minimum diameter, a finite series and an output increment that
// leaves a reasonable number of rows. Writes the error and returns false when
// the input fails them.
bool checkCapacityInput(CapacityStage& stage);

// The capacity stage of the current diameter (stage.capacity.D).
DiameterCapacityEnd computeDiameterCapacity(CapacityStage& stage);

} // namespace veska
