// Runs a project text through the library in a temporary folder and hands
// back what each stream received.
#pragma once

#include "entry/analysis_run.h"
#include "entry/run_state.h"
#include "veskacalc/veska.h"

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

namespace veska::testing {

struct RunOutput {
    int status = 0;
    std::string console;
    std::string report;
    std::string notes;
    std::string plot;
};

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

// A fresh folder under the system's temporary folder, removed at the end.
class TempFolder {
  public:
    explicit TempFolder(const std::string& name) {
        path_ = std::filesystem::temp_directory_path() /
                ("veska_" + name + "_" + std::to_string(std::random_device{}()));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

inline RunFiles filesFor(const std::filesystem::path& project) {
    RunFiles files;
    files.project = project.string();
    auto with = [&](const char* extension) {
        return std::filesystem::path(project).replace_extension(extension).string();
    };
    files.report = with(".vko");
    files.plot = with(".vkp");
    files.notes = with(".vkr");
    // Beside the project, not in the current folder: test runs never share it.
    files.detail = (std::filesystem::path(project).parent_path() / "TZDATA.DAT").string();
    return files;
}

// The fixed date of test runs.
inline DateTime pinnedDateTime() {
    return DateTime{2012, 7, 11, 9, 5, 3};
}

// Runs the project file at `project` with the pinned date.
inline RunOutput runProjectFile(const std::filesystem::path& project) {
    std::ostringstream console;
    Run run(console);
    run.files = filesFor(project);
    run.clock = pinnedDateTime;
    RunOutput out;
    out.status = runAnalysis(run);
    out.console = console.str();
    out.report = readFile(run.files.report);
    out.notes = readFile(run.files.notes);
    out.plot = readFile(run.files.plot);
    return out;
}

// Writes `projectText` as a project in a temporary folder of its own and runs
// it there.
inline RunOutput runProjectText(const std::string& projectText) {
    TempFolder folder("project");
    const std::filesystem::path project = folder.path() / "project.vkd";
    writeFile(project, projectText);
    return runProjectFile(project);
}

inline int occurrences(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos;
         at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

} // namespace veska::testing
