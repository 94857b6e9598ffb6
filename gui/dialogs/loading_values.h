#pragma once

namespace veska::project {
class TProgramData;
}

// How the shaft length and design load dialogs store their values: the two
// design controls exclude each other, and the type of loading goes with both.
namespace veska::dialogs {

namespace load_type {
inline constexpr int compression = 1;
inline constexpr int uplift = 2;
} // namespace load_type

// The shaft length; a positive length clears the design load.
void storeShaftLength(project::TProgramData& project, long double length);
// The design load; a positive load clears the shaft length.
void storeDesignLoad(project::TProgramData& project, long double load);
// Uplift keeps `reduction` as the uplift reduction factor; compression has
// no reduction, so the factor becomes 1 whatever the field shows.
void storeTypeOfLoading(project::TProgramData& project, bool uplift, long double reduction);

} // namespace veska::dialogs
