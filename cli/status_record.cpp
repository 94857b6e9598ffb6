/*
 * Keeps the status of a run in PROJECT.vks, together with checksums of the report, plot data and
 * notes, so that a status is told only for the results it belongs to. recordRunStatus writes the
 * record after a run has changed the results. recordedRunStatus gives the status only when the
 * heading, the status line and every checksum match the files as they are now. ResultsState takes
 * stat data of the results before a run, so the run can tell whether it changed them.
 */
#include "status_record.h"

#include "file_replace.h"

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <sys/stat.h>

namespace veska::cli {

namespace {

namespace fs = std::filesystem;

// A file whose first line differs from this heading is not read as a record.
constexpr const char* recordHeading = "veska-run-status 1";

// A checksum of a file's bytes (64-bit FNV-1a) in hexadecimal; "-" for a
// file that is not there.
std::string checksumOf(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return "-";
    std::uint64_t hash = 0xcbf29ce484222325ull;
    char buffer[1 << 16];
    while (file) {
        file.read(buffer, sizeof buffer);
        const std::streamsize got = file.gcount();
        for (std::streamsize k = 0; k < got; ++k) {
            hash ^= static_cast<unsigned char>(buffer[k]);
            hash *= 0x100000001b3ull;
        }
    }
    // A read error partway through gives "-", just like a missing file.
    if (file.bad())
        return "-";
    char text[24];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// What the record holds besides the status: the checksums of the results.
std::string resultsLines(const RunFiles& files) {
    return "report " + checksumOf(files.report) + "\nplot " + checksumOf(files.plot) + "\nnotes " +
           checksumOf(files.notes) + "\n";
}

} // namespace

ResultsState::ResultsState(const RunFiles& files) {
    const auto stateOf = [](const std::string& path) {
        FileState state;
        struct stat file {};
        // A file that stat cannot reach keeps the default state, so two missing results compare
        // equal.
        if (::stat(path.c_str(), &file) != 0)
            return state;
        state.there = true;
        state.device = file.st_dev;
        state.inode = file.st_ino;
        state.size = file.st_size;
        // The inode and nanosecond time change even when a new file of the same size is renamed
        // over the old one.
        state.seconds = file.st_mtim.tv_sec;
        state.nanoseconds = file.st_mtim.tv_nsec;
        return state;
    };
    report_ = stateOf(files.report);
    plot_ = stateOf(files.plot);
    notes_ = stateOf(files.notes);
}

fs::path statusRecordOf(const fs::path& project) {
    return fs::path(project).replace_extension(".vks");
}

void recordRunStatus(const RunFiles& files, int status) {
    const fs::path record = statusRecordOf(files.project);
    std::error_code error;
    // A project named like "p.vks" would be its own record, so nothing is written.
    if (record == fs::path(files.project) || fs::equivalent(record, files.project, error))
        return;
    const std::string text = std::string(recordHeading) + "\nstatus " + std::to_string(status) +
                             "\n" + resultsLines(files);
    std::string failure;
    if (!replaceFile(record.string(), text, failure))
        fs::remove(record, error); // a record of earlier results must not stay
}

std::optional<int> recordedRunStatus(const RunFiles& files) {
    std::ifstream file(statusRecordOf(files.project), std::ios::binary);
    std::string heading;
    std::string word;
    int status = -1;
    // A negative status or a wrong word in the status line makes the record count as absent.
    if (!std::getline(file, heading) || heading != recordHeading || !(file >> word >> status) ||
        word != "status" || status < 0)
        return std::nullopt;
    file.ignore(1); // the end of the status line
    const std::string rest{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    // Any result changed since the record was written, or any extra text, means the recorded
    // status is not given.
    if (rest != resultsLines(files))
        return std::nullopt;
    return status;
}

} // namespace veska::cli
