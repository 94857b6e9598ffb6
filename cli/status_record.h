#pragma once

#include "veskacalc/veska.h"

#include <filesystem>
#include <optional>
#include <string>

// The status of the run that made a project's results, kept beside them as
// PROJECT.vks, so that a command which reuses the results (export, plot)
// tells the same status as the run that made them. The report, plot data
// and run notes hold no status of their own, and telling it from their text
// would repeat the library's own decisions.
//
// The record names the results it belongs to by a checksum of each of the
// three files: results that were written since by anything else (the
// windowed program runs the library itself, a copy may come from
// elsewhere) no longer match it, and their status counts as unknown.
namespace veska::cli {

// Where the record of `project`'s results is kept: PROJECT.vks beside it.
std::filesystem::path statusRecordOf(const std::filesystem::path& project);

// The report, plot data and run notes as they stand (which file is at each
// name, its size and time), to tell whether a run wrote any of them.
class ResultsState {
  public:
    explicit ResultsState(const RunFiles& files);
    bool operator==(const ResultsState&) const = default;

  private:
    struct FileState {
        bool there = false;
        unsigned long long device = 0, inode = 0;
        long long size = 0, seconds = 0, nanoseconds = 0;
        bool operator==(const FileState&) const = default;
    };
    FileState report_, plot_, notes_;
};

// Records `status` for the results named in `files` as they stand now.
// Nothing is written for a project that is itself named like the record; a
// record that cannot be written is left out (the status then counts as
// unknown and the results are made again when needed).
void recordRunStatus(const RunFiles& files, int status);

// The recorded status of the results named in `files`; nothing when no
// record is there or it belongs to other results.
std::optional<int> recordedRunStatus(const RunFiles& files);

} // namespace veska::cli
