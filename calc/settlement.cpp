#include "settlement.h"

#include "run.h"

namespace veska {

void runLoadSettlement(Run& run) {
    (void)run;
}

void completeLoadSettlement(Run& run) {
    (void)run;
}

} // namespace veska
