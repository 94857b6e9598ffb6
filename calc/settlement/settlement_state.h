// State of the load-settlement stage that lives for the whole run.
#pragma once

#include "settlement/settlement_curves.h"
#include "settlement/settlement_detail_file.h"

namespace veska {

struct SettlementState {
    CurveColumns columns; // not cleared between diameters
    DetailFile detail;    // the soil method's last evaluation
};

} // namespace veska
