#pragma once

#include "batch/run_summary.h"

#include <filesystem>
#include <string>

// One project of a batch and how its run ended.
namespace veska::cli {

struct BatchProject {
    std::string shownName;      // as the command line named it
    std::filesystem::path path; // absolute
    std::string refusal;        // why it is not run, when it is not
    // Why a member of a named folder is no project to run (a pipe, a folder
    // or a link that leads nowhere named *.vkd); it is listed as skipped.
    std::string skipped;
};

struct BatchOutcome {
    // What a batch counts: a run that reported no error, one whose design
    // load no length of a diameter carries (an outcome of the design, not a
    // failure), a failure (an input, file or computation error, or a crash),
    // a run the batch stopped or never started because it was interrupted,
    // and a folder member that is no project.
    enum class Kind { Ok, DesignLoadNotReached, Failed, Interrupted, Skipped };

    bool finished = false;    // false: not run, the batch was interrupted
    bool interrupted = false; // stopped by the batch on an interrupt
    bool skipped = false;     // no project to run (see BatchProject::skipped)
    int status = 0;           // the run's status
    int signal = 0;           // the signal that ended the run's process, if one did
    std::string reason;       // for a failure: what the run or the batch says
    double seconds = 0;       // how long the run took; below 0 when none was started
    RunSummary summary;       // of the report the run wrote

    Kind kind() const;
    bool failed() const { return kind() == Kind::Failed; }
};

} // namespace veska::cli
