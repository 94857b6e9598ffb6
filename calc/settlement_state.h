// State of the load-settlement stage that lives for the whole run.
#pragma once

#include "settlement_curves.h"

namespace veska {

struct SettlementState {
    CurveColumns columns; // not cleared between diameters
};

} // namespace veska
