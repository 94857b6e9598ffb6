#pragma once

#include "graphs/program_graphs.h"
#include "project/program_data.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// A project and its results as the program holds them, for the commands
// that turn results into files: the project and its tables read as the
// program reads them, and the plot data read into the twelve graph
// definitions with the program's reader. Results older than the project
// are made again first.
namespace veska::cli {

class ProjectResults {
  public:
    // Reads the project file; nothing when it cannot be read (`failure`
    // names the file and the reason).
    static std::unique_ptr<ProjectResults> read(const std::filesystem::path& project,
                                                std::string& failure);

    const std::filesystem::path& path() const { return path_; }
    project::TProgramData& data() { return *data_; }
    tables::ProgramTables& tables() { return tables_; }
    graphs::ProgramGraphs& graphs() { return graphs_; }

    // Reads the plot data into graphs(); false when they cannot be read
    // (`failure` says why).
    bool readPlotData(std::string& failure);

  private:
    explicit ProjectResults(std::filesystem::path path);

    std::filesystem::path path_;
    tables::TableRegistry registry_;
    tables::ProgramTables tables_;
    std::unique_ptr<project::TProgramData> data_;
    graphs::ProgramGraphs graphs_;
};

// True when one of `results` is missing or older than the project.
bool resultsOutOfDate(const std::filesystem::path& project,
                      const std::vector<std::string>& results);

// The status of the run that made the project's results. When one of
// `results` is missing or older than the project, the project is run first
// as `veska run` runs it, its console stream discarded. Otherwise the
// recorded status is the answer, so that a command reusing the results
// tells what the run told; when no status record of these very results is
// there (the windowed program ran the project, or the results were copied),
// a copy of the project runs in a temporary folder to tell it, and the
// results stay as they are.
// A status other than 0 is told on standard error.
int resultsStatus(const std::filesystem::path& project, const std::vector<std::string>& results);

// A run status after which no results are there to use.
bool leavesNoResults(int status);

} // namespace veska::cli
