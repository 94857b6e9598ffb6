#pragma once

#include "report/capacity_tables.h"

#include <filesystem>
#include <string>

// One project of a batch and how its run ended.
namespace veska::cli {

struct BatchProject {
    std::string shownName;      // as the command line named it
    std::filesystem::path path; // absolute
    std::string refusal;        // why it is not run, when it is not
};

struct BatchOutcome {
    bool finished = false; // false: not run, the batch was interrupted
    int status = 0;        // the run's status
    int signal = 0;        // the signal that ended the run's process, if one did
    std::string reason;    // for a failure: what the run or the batch says
    double seconds = 0;    // how long the run took; below 0 when none was started
    CapacityTables tables; // read from the run's console stream

    bool failed() const { return !finished || signal != 0 || status != 0; }
};

} // namespace veska::cli
