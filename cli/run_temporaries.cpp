#include "run_temporaries.h"

#include "batch/work_folder.h"
#include "file_replace.h"
#include "run_command.h"
#include "status_record.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// An output whose temporary files an interrupt removes: its folder as the
// system names it (links resolved, as /proc shows open files) and its name.
struct Watched {
    char folder[PATH_MAX];
    std::size_t folderLength;
    char name[NAME_MAX + 1];
    std::size_t nameLength;
};

constexpr int mostWatched = 8;
constexpr int interrupts[] = {SIGINT, SIGTERM, SIGHUP};

// Read by the signal handler only while the handler is installed.
Watched watched[mostWatched];
int watchedCount = 0;
struct sigaction previous[std::size(interrupts)];
bool installed[std::size(interrupts)];
// The folder a run of this process holds its shared lock on, or -1.
int lockedFolder = -1;

// Removes the temporary file open as `fd` of this process when it belongs
// to a watched output. Only calls that are safe in a signal handler.
void removeIfWatched(const char* fd) {
    char link[64] = "/proc/self/fd/";
    std::size_t at = std::strlen(link);
    for (std::size_t k = 0; fd[k] != '\0' && at + 1 < sizeof link; ++k)
        link[at++] = fd[k];
    link[at] = '\0';
    char target[PATH_MAX];
    const ssize_t length = ::readlink(link, target, sizeof target - 1);
    if (length <= 0)
        return;
    target[length] = '\0';
    const std::string_view path(target, std::size_t(length));
    for (int k = 0; k < watchedCount; ++k) {
        const Watched& output = watched[k];
        const std::string_view folder(output.folder, output.folderLength);
        if (path.size() <= folder.size() + 1 || path.substr(0, folder.size()) != folder ||
            path[folder.size()] != '/')
            continue;
        const std::string_view entry = path.substr(folder.size() + 1);
        if (entry.find('/') == std::string_view::npos &&
            isTemporaryNameOf(entry, std::string_view(output.name, output.nameLength))) {
            ::unlink(target);
            return;
        }
    }
}

// Removes every temporary file of a watched output from its folder: those
// of this run and any a killed run left. Only when no other run works in
// the folder, since the files could be theirs; this also catches a file
// this run has closed and not yet renamed, which no longer shows among the
// open files. Only calls that are safe in a signal handler.
void removeAllOfWatchedOutputs() {
    if (lockedFolder < 0 || ::flock(lockedFolder, LOCK_EX | LOCK_NB) != 0)
        return;
    for (int k = 0; k < watchedCount; ++k) {
        const Watched& output = watched[k];
        char folder[PATH_MAX];
        std::memcpy(folder, output.folder, output.folderLength);
        folder[output.folderLength] = '\0';
        const int entries = ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (entries < 0)
            continue;
        alignas(dirent64) char buffer[4096];
        long got = 0;
        while ((got = ::syscall(SYS_getdents64, entries, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                struct stat file {};
                if (isTemporaryNameOf(entry->d_name,
                                      std::string_view(output.name, output.nameLength)) &&
                    ::fstatat(entries, entry->d_name, &file, AT_SYMLINK_NOFOLLOW) == 0 &&
                    S_ISREG(file.st_mode))
                    ::unlinkat(entries, entry->d_name, 0);
            }
        }
        ::close(entries);
    }
}

extern "C" void removeTemporariesAndEnd(int signal) {
    removeAllOfWatchedOutputs();
    const int fds = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fds >= 0) {
        alignas(dirent64) char buffer[4096];
        long got = 0;
        while ((got = ::syscall(SYS_getdents64, fds, buffer, sizeof buffer)) > 0) {
            for (long at = 0; at < got;) {
                const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
                at += entry->d_reclen;
                if (entry->d_name[0] != '.')
                    removeIfWatched(entry->d_name);
            }
        }
        ::close(fds);
    }
    // Ends as the signal would have ended the process without the handler.
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(signal, &standard, nullptr);
    ::raise(signal);
}

// The folder of `path` as the system names it.
std::string resolvedFolder(const std::string& path) {
    fs::path folder = fs::path(path).parent_path();
    if (folder.empty())
        folder = ".";
    char resolved[PATH_MAX];
    if (::realpath(folder.c_str(), resolved) != nullptr)
        return resolved;
    return folder.string();
}

// Removes the temporary files of `outputs` in `folder`.
void removeLeftovers(const fs::path& folder, const std::vector<std::string>& outputs) {
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename().string();
        for (const std::string& output : outputs) {
            if (!isTemporaryNameOf(name, fs::path(output).filename().string()))
                continue;
            std::error_code ignored;
            if (entry.is_regular_file(ignored) && !entry.is_symlink(ignored))
                fs::remove(entry.path(), ignored);
            break;
        }
    }
}

} // namespace

std::vector<std::string> runOutputsOf(const fs::path& project) {
    const RunFiles files = resultFilesOf(project);
    return {files.report,
            files.plot,
            files.notes,
            files.detail,
            WorkFolder::detailBeside(files.project).string(),
            statusRecordOf(files.project).string()};
}

RunInFolder::RunInFolder(const std::vector<std::string>& outputs, bool stay) {
    if (outputs.empty())
        return;
    fs::path folder = fs::path(outputs.front()).parent_path();
    if (folder.empty())
        folder = ".";
    folder_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return;
    // No other run of the runner is at work here: what the outputs' names
    // have as temporary files is left from runs that were killed.
    if (::flock(folder_, LOCK_EX | LOCK_NB) == 0)
        removeLeftovers(folder, outputs);
    if (stay) {
        // From now on others may work here, and none takes this run's files.
        while (::flock(folder_, LOCK_SH) != 0 && errno == EINTR) {
        }
        lockedFolder = folder_;
    } else {
        ::close(folder_);
        folder_ = -1;
    }
}

RunInFolder::~RunInFolder() {
    if (lockedFolder == folder_)
        lockedFolder = -1;
    if (folder_ >= 0)
        ::close(folder_);
}

RemovedOnInterrupt::RemovedOnInterrupt(const std::vector<std::string>& outputs) {
    watchedCount = 0;
    for (const std::string& output : outputs) {
        const std::string folder = resolvedFolder(output);
        const std::string name = fs::path(output).filename().string();
        if (watchedCount == mostWatched || folder.size() >= PATH_MAX || name.size() > NAME_MAX)
            continue;
        Watched& entry = watched[watchedCount++];
        std::memcpy(entry.folder, folder.data(), folder.size());
        entry.folderLength = folder.size();
        std::memcpy(entry.name, name.data(), name.size());
        entry.nameLength = name.size();
    }
    for (std::size_t k = 0; k < std::size(interrupts); ++k) {
        struct sigaction action {};
        action.sa_handler = removeTemporariesAndEnd;
        sigemptyset(&action.sa_mask);
        for (const int signal : interrupts)
            sigaddset(&action.sa_mask, signal);
        installed[k] = ::sigaction(interrupts[k], nullptr, &previous[k]) == 0 &&
                       previous[k].sa_handler != SIG_IGN &&
                       ::sigaction(interrupts[k], &action, nullptr) == 0;
    }
}

RemovedOnInterrupt::~RemovedOnInterrupt() {
    for (std::size_t k = 0; k < std::size(interrupts); ++k)
        if (installed[k])
            ::sigaction(interrupts[k], &previous[k], nullptr);
}

} // namespace veska::cli
