/*
 * Parses the arguments of the batch command and expands each folder operand into its *.vkd
 * members. It then turns the named files into a list of batch projects, each runnable, refused
 * with a reason, or skipped. A file named twice by the same absolute path is dropped, and a later
 * project whose report path matches an earlier one is refused. The job count defaults to the
 * usable cores and is capped by the project count. A BatchRunner runs the list while a
 * BatchProgress reports on standard error, a summary table goes to standard output, and the exit
 * status is 128 plus the interrupting signal, else 1 when any outcome failed or standard output
 * went bad, else 0.
 */
#include "batch/batch_command.h"

#include "batch/batch_progress.h"
#include "batch/batch_runner.h"
#include "batch/batch_summary.h"
#include "printable_text.h"
#include "run_command.h"
#include "usage.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <map>
#include <sched.h>
#include <set>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// Highest job count accepted by -j and --jobs; a parse result of 0 from positiveNumber is reported
// as a usage error that quotes this bound.
constexpr long jobsLimit = 1024;
// Exit status of a batch in which a project failed.
constexpr int someFailedStatus = 1;

// Counts the CPUs this process may be scheduled on, so a narrowed affinity mask lowers the default
// job count; when the query fails it falls back to hardware_concurrency, which may report 0, hence
// the floor of 1.
int availableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0)
        return std::max(1, CPU_COUNT(&set));
    return std::max(1, int(std::thread::hardware_concurrency()));
}

// A project of the command line, or a member of a folder named there.
struct Named {
    // Printed in progress lines and the summary: the operand itself, or the folder joined with the
    // member name and lexically normalized.
    std::string shown;
    fs::path path;
    std::string skipped; // why a folder member is no project to run
};

// Case-insensitive, so "P.VKD" is a project too; each char goes through unsigned char because
// tolower on a negative char is undefined.
bool hasProjectExtension(const fs::path& path) {
    std::string extension = path.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return extension == ".vkd";
}

// Why a folder member named *.vkd is no project file; empty when it is one.
std::string notAProject(const fs::path& path) {
    // stat follows links, so a link to a regular file is accepted; when stat fails, errno picks
    // the wording: ELOOP for a loop, or ENOENT with lstat finding a link for a link that leads
    // nowhere.
    struct stat file {};
    if (::stat(path.c_str(), &file) == 0) {
        if (S_ISREG(file.st_mode))
            return {};
        return S_ISDIR(file.st_mode) ? "a folder" : "not a regular file";
    }
    if (errno == ELOOP)
        return "a link loop";
    struct stat link {};
    if (errno == ENOENT && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode))
        return "a link that leads nowhere";
    // Any other stat failure is told by the system message for errno.
    return std::strerror(errno);
}

// The members of `folder` named *.vkd, by name: its project files, and the
// others with why they are skipped.
std::vector<Named> projectsIn(const std::string& folder) {
    std::vector<Named> found;
    // The error_code form makes an unreadable folder yield no entries instead of throwing; the
    // caller then reports it as a folder without project files.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        if (hasProjectExtension(entry.path()))
            found.push_back(
                {(fs::path(folder) / entry.path().filename()).lexically_normal().string(),
                 entry.path(), notAProject(entry.path())});
    // Directory order is unspecified; sorting by path makes runs and the summary come out in the
    // same order every time.
    std::sort(found.begin(), found.end(),
              [](const Named& a, const Named& b) { return a.path < b.path; });
    return found;
}

// Why the project file cannot be read, told as the run tells it; empty
// when it can. Opened without waiting: a pipe would wait for a writer, and
// anything but a regular file is refused at once.
std::string unreadableReason(const fs::path& project) {
    const int fd = ::open(project.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return std::strerror(errno);
    struct stat file {};
    std::string reason;
    // fstat on the open descriptor checks the very file that was opened, and the descriptor is
    // closed on every path before returning.
    if (::fstat(fd, &file) != 0)
        reason = std::strerror(errno);
    else if (S_ISDIR(file.st_mode))
        reason = "it is a folder";
    else if (!S_ISREG(file.st_mode))
        reason = "it is not a regular file";
    ::close(fd);
    return reason;
}

// Why a project cannot be run as it stands; empty when it can.
std::string refusalOf(const fs::path& project) {
    if (const std::string reason = unreadableReason(project); !reason.empty())
        return "ERROR: cannot read the project file \"" + project.string() + "\": " + reason;
    // The project path here is already absolute and normalized, and the result paths are compared
    // as plain strings; a project whose result file would be the project file itself is refused
    // before anything runs.
    const RunFiles files = resultFilesOf(project);
    const struct {
        const std::string& path;
        const char* role;
    } results[] = {{files.report, "report"}, {files.plot, "plot-data"}, {files.notes, "run-notes"}};
    for (const auto& result : results)
        if (result.path == project.string())
            return std::string("ERROR: the ") + result.role + " file \"" + result.path +
                   "\" is also the project file; nothing was written";
    return {};
}

// The projects of the command line in order: a project named twice (by the
// same path) runs once; of two whose results would land on the same files
// only the first.
std::vector<BatchProject> batchProjects(const std::vector<Named>& named) {
    std::vector<BatchProject> projects;
    // Only the report path is compared when deciding that two projects collide.
    std::map<std::string, std::string> resultsOf; // report path -> the project writing it
    std::set<std::string> seen;
    for (const auto& [shown, path, skipped] : named) {
        std::error_code error;
        // absolute plus lexically_normal makes "a/./p.vkd" and "a/p.vkd" one key, but links are
        // not resolved; if absolute fails, the path as named is used.
        fs::path absolute = fs::absolute(path, error).lexically_normal();
        if (error)
            absolute = path;
        // The duplicate check comes before the skip and refusal checks, so a second naming is
        // dropped silently whatever its state.
        if (!seen.insert(absolute.string()).second)
            continue;
        // Skipped members never register a report path, so they cannot block a later project.
        if (!skipped.empty()) {
            projects.push_back({shown, absolute, {}, skipped});
            continue;
        }
        BatchProject project{shown, absolute, refusalOf(absolute), {}};
        const std::string report = resultFilesOf(absolute).report;
        // emplace keeps the first writer even when that first project is itself refused; a later
        // project gets this refusal only if it had none of its own, so an unreadable file keeps
        // its own reason.
        const auto [earlier, first] = resultsOf.emplace(report, shown);
        if (!first && project.refusal.empty())
            project.refusal = "its results would replace those of " + earlier->second;
        projects.push_back(std::move(project));
    }
    return projects;
}

} // namespace

void printBatchHelp(std::ostream& out) {
    out << commandUsage("batch")
        << "\n"
           "Analyses many drilled-shaft projects, each in a child process of its own, at\n"
           "most N at a time (-j N, --jobs N; by default as many as the computer has\n"
           "cores). A FOLDER stands for the project files (*.vkd) directly in it; its\n"
           "members named *.vkd that are no regular files (a pipe, a folder, a link that\n"
           "leads nowhere) are listed as skipped.\n"
           "\n"
           "Each run writes into a hidden working folder beside its project; its results\n"
           "are then moved beside the project as `veska run` writes them (PROJECT.vko,\n"
           "PROJECT.vkp, PROJECT.vkr), and the load-transfer curves of a tip in soil as\n"
           "PROJECT.TZDATA.DAT, so projects of one folder never replace each other's\n"
           "files. A project that fails never stops the others.\n"
           "\n"
           "On a terminal a progress line (done, failed, left, elapsed) stands on\n"
           "standard error with a line for each failure; otherwise each finished project\n"
           "gets a line there. At the end a table on standard output gives for each\n"
           "project its status and, per diameter, the shortest length that carries the\n"
           "design load (or the designated length) with the ultimate capacity (QU) and\n"
           "the allowable (QDN) or factored (LRFD QU) capacity there, as the report\n"
           "prints them.\n"
           "\n"
           "The last line counts the projects: ok (status 0), design load not reached\n"
           "(status 2: no length of a diameter carries the design load, an outcome of\n"
           "the design, not a failure), failed (an input, file or computation error,\n"
           "or a run that crashed; the first error of its run notes is given), and\n"
           "interrupted and skipped ones when there are any.\n"
           "\n"
           "Exit status: 0 when no run failed (every run ok or its design load not\n"
           "reached), 1 when any failed (its status is in the table; `veska run --help`\n"
           "lists them), 64 for a wrong command line, 128 + the signal when interrupted\n"
           "(the runs in progress are stopped, shown as interrupted, and their working\n"
           "folders removed).\n";
}

// Arguments start at index 2, past the program and the command word. Empty arguments, a lone "-",
// anything not starting with '-' and everything after "--" are operands. "-j 4", "--jobs 4", "-j4"
// and "--jobs=4" all set the count; substr(2) or substr(7) strips "-j" or "--jobs=". A later count
// replaces an earlier one. A help option returns 0 at once, so arguments after it are not checked.
int batchCommand(int argc, char** argv) {
    long jobs = 0;
    std::vector<std::string> operands;
    bool optionsEnded = false;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
            operands.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (isHelpOption(argument)) {
            printBatchHelp(std::cout);
            return 0;
        } else if (argument == "-j" || argument == "--jobs" || argument.rfind("-j", 0) == 0 ||
                   argument.rfind("--jobs=", 0) == 0) {
            std::string count;
            if (argument == "-j" || argument == "--jobs") {
                if (i + 1 >= argc)
                    return usageError("batch", "'" + argument + "' needs a number of jobs");
                count = argv[++i];
            } else {
                count = argument.substr(argument[1] == 'j' ? 2 : 7);
            }
            jobs = positiveNumber(count, jobsLimit);
            if (jobs == 0)
                return usageError("batch", "the number of jobs must be a whole number from 1 to " +
                                               std::to_string(jobsLimit) + ", not '" +
                                               printable(count) + "'");
        } else {
            return usageError("batch", "unknown option '" + printable(argument) + "'");
        }
    }
    if (operands.empty())
        return usageError("batch", "'batch' needs project files or a folder of them");

    std::vector<Named> named;
    for (const std::string& operand : operands) {
        // An empty operand is refused before any filesystem call is made on it.
        if (operand.empty())
            return usageError("batch", "a project file name is empty");
        std::error_code error;
        // Anything that is not a folder, a missing path included, is taken as a project file; its
        // problems surface later through refusalOf as a failed project, not as a usage error.
        if (!fs::is_directory(operand, error)) {
            named.push_back({operand, operand, {}});
            continue;
        }
        const std::vector<Named> found = projectsIn(operand);
        // Only a folder with no *.vkd member at all is a usage error; one whose members are all
        // skipped still runs and lists them.
        if (found.empty())
            return usageError("batch", "no project files (*.vkd) in the folder '" +
                                           printable(operand) + "'");
        named.insert(named.end(), found.begin(), found.end());
    }

    const std::vector<BatchProject> projects = batchProjects(named);
    if (jobs == 0)
        jobs = availableCores();
    // Never more jobs than projects, e.g. 8 cores and 3 projects give 3 jobs; each operand adds at
    // least one name and the first is always kept, so the list is never empty and jobs stays at
    // least 1.
    jobs = std::min<long>(jobs, long(projects.size()));
    // The in-place progress line is used only when standard error is a terminal.
    BatchProgress progress(std::cerr, ::isatty(STDERR_FILENO) == 1, projects.size());
    BatchRunner runner(projects, int(jobs), progress);
    const std::vector<BatchOutcome> outcomes = runner.run();
    // Closes the progress line with its totals before the table is printed.
    progress.end();
    printBatchSummary(std::cout, projects, outcomes);
    std::cout.flush();
    // An interrupt decides the status ahead of any failures.
    if (runner.interruptedBy() != 0)
        return 128 + runner.interruptedBy();
    const bool anyFailed = std::any_of(outcomes.begin(), outcomes.end(),
                                       [](const BatchOutcome& o) { return o.failed(); });
    // A write failure on standard output also gives status 1, since the table may be incomplete.
    return anyFailed || !std::cout ? someFailedStatus : 0;
}

} // namespace veska::cli
