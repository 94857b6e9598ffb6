#include "batch/work_folder.h"

#include "run_command.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// A file or a link at `path` (a link is moved as it is, never followed).
bool isThere(const fs::path& path) {
    std::error_code error;
    return fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

std::string quoted(const fs::path& path) {
    // Appended piece by piece: GCC 12 at -O3 takes "literal" + string&& for
    // an overlapping copy (-Wrestrict).
    std::string text = "\"";
    text += path.string();
    text += '"';
    return text;
}

} // namespace

std::optional<WorkFolder> WorkFolder::make(const fs::path& project, std::string& failure) {
    const fs::path folder = project.parent_path();
    // The name says whose folder it is; a long project name is cut.
    const std::string stem = project.stem().string().substr(0, 64);
    std::string name = (folder / (".veska-batch-" + stem + "-XXXXXX")).string();
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) {
        failure = "cannot make a working folder in " + quoted(folder) + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return WorkFolder(project, fs::path(buffer.data()));
}

RunFiles WorkFolder::runFiles() const {
    RunFiles files = resultFilesOf(project_);
    // The report names the project's folder: the files are written here
    // under the names they get beside the project.
    files.report = (path_ / fs::path(files.report).filename()).string();
    files.plot = (path_ / fs::path(files.plot).filename()).string();
    files.notes = (path_ / fs::path(files.notes).filename()).string();
    files.detail = (path_ / "TZDATA.DAT").string();
    return files;
}

fs::path WorkFolder::detailBeside(const fs::path& project) {
    return fs::path(project).replace_extension(".TZDATA.DAT");
}

bool WorkFolder::moveResults(std::string& failure) {
    const RunFiles beside = resultFilesOf(project_);
    const RunFiles here = runFiles();
    const struct {
        const std::string& from;
        fs::path to;
        const char* role;
    } moves[] = {{here.report, beside.report, "report"},
                 {here.plot, beside.plot, "plot-data"},
                 {here.notes, beside.notes, "run-notes"},
                 {here.detail, detailBeside(project_), "load-transfer"}};
    bool reportMoved = false;
    for (const auto& move : moves) {
        if (!isThere(move.from)) {
            // Curves of an earlier run must not pass for this run's.
            if (reportMoved && std::strcmp(move.role, "load-transfer") == 0)
                ::unlink(move.to.c_str());
            continue;
        }
        if (std::rename(move.from.c_str(), move.to.c_str()) != 0) {
            failure = std::string("cannot put the ") + move.role + " file " + quoted(move.to) +
                      " in place: " + std::strerror(errno) + "; the run's files stay in " +
                      quoted(path_);
            return false;
        }
        reportMoved = reportMoved || &move.from == &here.report;
    }
    return true;
}

void WorkFolder::remove() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

} // namespace veska::cli
