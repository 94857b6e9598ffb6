/*
 * Writes the loading dialogs' values into the project, keeping shaft length and design load from
 * both being positive.
 */
#include "dialogs/loading_values.h"

#include "project/program_data.h"

namespace veska::dialogs {

void storeShaftLength(project::TProgramData& project, long double length) {
    project.ShaftLength = length;
    // Zero or a negative length leaves the design load as it stands.
    if (length > 0)
        project.DesignLoad = 0;
}

void storeDesignLoad(project::TProgramData& project, long double load) {
    project.DesignLoad = load;
    if (load > 0)
        project.ShaftLength = 0;
}

void storeTypeOfLoading(project::TProgramData& project, bool uplift, long double reduction) {
    project.LoadType = uplift ? load_type::uplift : load_type::compression;
    project.UpliftFactor = uplift ? reduction : 1;
}

} // namespace veska::dialogs
