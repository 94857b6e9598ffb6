#include "capacity.h"

#include "run.h"

namespace veska {

void runCapacityAnalysis(Run& run) {
    (void)run;
}

} // namespace veska
