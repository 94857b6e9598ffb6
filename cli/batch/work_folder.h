#pragma once

#include "veskacalc/veska.h"

#include <filesystem>
#include <optional>
#include <string>

// The working folder of one run of a batch: a fresh hidden folder beside the
// project, where the library writes the run's files (its load-transfer
// curves TZDATA.DAT too, whatever else runs in the project's folder); the
// results are then moved beside the project in one rename each, so two
// projects of one folder never write the same file.
namespace veska::cli {

class WorkFolder {
  public:
    // Makes the folder beside `project`; nothing when it cannot be made
    // (`failure` says why).
    static std::optional<WorkFolder> make(const std::filesystem::path& project,
                                          std::string& failure);

    const std::filesystem::path& path() const { return path_; }
    // The run's files inside the folder, named as beside the project.
    RunFiles runFiles() const;
    std::filesystem::path consoleFile() const { return path_ / "console.txt"; }
    std::filesystem::path errorsFile() const { return path_ / "errors.txt"; }
    std::filesystem::path summaryFile() const { return path_ / "summary.txt"; }

    // Moves the results the run wrote beside the project: the report, plot
    // data and run notes under their names, TZDATA.DAT as
    // PROJECT.TZDATA.DAT (an older one goes when the run wrote a report but
    // no such curves). False when one could not be moved (`failure` says
    // why); the folder is then kept with what remains in it.
    bool moveResults(std::string& failure);
    // Removes the folder and what is left in it.
    void remove();

    // Where the load-transfer curves of `project` end up.
    static std::filesystem::path detailBeside(const std::filesystem::path& project);

  private:
    WorkFolder(std::filesystem::path project, std::filesystem::path path)
        : project_(std::move(project)), path_(std::move(path)) {}

    std::filesystem::path project_;
    std::filesystem::path path_;
};

} // namespace veska::cli
