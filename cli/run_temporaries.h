#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The hidden temporary files of a run. The library writes each result of a
// run into ".NAME.XXXXXXXX.tmp" beside it and renames it over the result's
// name when the run is done (the runner's own files go the same way,
// file_replace.h); a run that is interrupted or killed on the way leaves
// them behind. An interrupted run removes its own; the next run of the
// project removes those a killed run left.
namespace veska::cli {

// The files beside `project` that a run of it writes: the report, plot
// data and run notes, the load-transfer curves (TZDATA.DAT of `veska run`,
// PROJECT.TZDATA.DAT of `veska batch`) and the status record.
std::vector<std::string> runOutputsOf(const std::filesystem::path& project);

// A run working in the folder of its outputs, for as long as it lives.
// Runs of the runner in one folder know of each other through a lock on
// the folder: one that finds no other at work there first removes the
// temporary files of its outputs that a killed run left; with others at
// work it leaves them (they may be theirs) to a later run.
class RunInFolder {
  public:
    // `outputs` lie in one folder. With `stay` false the leftovers are
    // removed and the folder is left at once (a batch, whose runs write in
    // working folders of their own).
    explicit RunInFolder(const std::vector<std::string>& outputs, bool stay = true);
    ~RunInFolder();
    RunInFolder(const RunInFolder&) = delete;
    RunInFolder& operator=(const RunInFolder&) = delete;

  private:
    int folder_ = -1;
};

// While it lives, an interrupt (SIGINT, SIGTERM, SIGHUP) removes the
// temporary files this process holds open for `outputs` (with a RunInFolder
// of this process alone at work in the folder, every temporary file of
// `outputs` there, so also one closed and not yet renamed) and then ends
// the process by that signal, as it would have ended without. An interrupt
// the process was started to ignore stays ignored.
class RemovedOnInterrupt {
  public:
    explicit RemovedOnInterrupt(const std::vector<std::string>& outputs);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;
};

} // namespace veska::cli
