// Report and console texts of the load-settlement stage around the curves:
// the single-curve table, the note on a profile too short for the designated
// length, and the closing note on weak rock.
#pragma once

#include "settlement/settlement_curves.h"

#include <string>

namespace veska {

// The heading of a rock-tip curve (report stream).
std::string loadSettlementHeading();

// Top load and top movement of curve column 1, 15 rows (report stream).
std::string singleCurveTable(const CurveColumns& columns, bool si);

// The profile ends above the designated length (console stream only).
std::string shortProfileNote();

// Rock weaker than 1000 lb/in2 at the bottom of the profile (report stream).
std::string weakRockNote();

} // namespace veska
