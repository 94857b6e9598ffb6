#include "entry/analysis_run.h"

#include "entry/analysis_driver.h"
#include "entry/report_header.h"
#include "entry/run_state.h"
#include "format/field_overflow.h"
#include "format/fortran_format.h"
#include "input/input_error.h"
#include "veskacalc/veska.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace veska {

namespace {

// A project file is a few kilobytes; a file this large is none.
constexpr long long kMaxProjectBytes = 10LL * 1024 * 1024;

// The run's files by the names their messages give them.
struct NamedFile {
    const char* role; // "report file"
    const std::string* path;
};

// ---------------------------------------------------------------------------
// Messages about the files of a run

std::string quoted(const std::string& path) {
    return "\"" + path + "\"";
}

std::string sameFileMessage(const NamedFile& file, const NamedFile& other) {
    return std::string("the ") + file.role + " " + quoted(*file.path) + " is also the " +
           other.role + "; nothing was written";
}

std::string unreadableProjectMessage(const std::string& path, const std::string& reason) {
    return "cannot read the project file " + quoted(path) + ": " + reason;
}

std::string tooLargeProjectReason(long long bytes) {
    return "it holds " + std::to_string(bytes) + " bytes, more than a project file can (" +
           std::to_string(kMaxProjectBytes) + ")";
}

std::string uncreatedMessage(const OutputFile& file, const char* role) {
    return std::string("cannot create the ") + role + " file " + quoted(file.path()) + ": " +
           file.error();
}

std::string unwrittenMessage(const char* role, const std::string& path, const std::string& reason,
                             const char* kept = "the previous file is left as it was") {
    return std::string("cannot write the ") + role + " file " + quoted(path) + ": " + reason +
           "; " + kept;
}

// The run notes' line on the values written as asterisks.
std::string overflowNote(long count) {
    static const fmt::Layout layout(
        "(/,29X,'**** WARNING ****',/,5X,A,' VALUE(S) DID NOT FIT THEIR REPORT FIELD AND ',"
        "'ARE PRINTED AS ASTERISKS;',/,5X,'CHECK THE INPUT FOR VALUES OF THE WRONG SIZE OR ',"
        "'IN THE WRONG UNITS.')");
    return layout.write({std::to_string(count)});
}

// ---------------------------------------------------------------------------

std::string systemText(int error) {
    return std::generic_category().message(error);
}

// True when the two names lead to one file: the same file when both exist
// (also through links), else the same place once the links of the folders
// are followed.
bool sameFile(const std::string& a, const std::string& b) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::equivalent(a, b, error) && !error) {
        return true;
    }
    auto place = [](const std::string& name) {
        std::error_code ignored;
        fs::path path = fs::absolute(name, ignored);
        fs::path resolved = fs::weakly_canonical(path, ignored);
        return resolved.empty() ? path.lexically_normal() : resolved;
    };
    return place(a) == place(b);
}

// Two files of the run that are one file, as a message; nothing otherwise.
// The run-file list the names came from (none when `list` is empty) may be
// read as the project, but no output may replace it.
std::optional<std::string> findSameFiles(const RunFiles& files, const std::string& list) {
    const NamedFile all[] = {{"project file", &files.project}, {"report file", &files.report},
                             {"plot-data file", &files.plot},  {"run-notes file", &files.notes},
                             {"detail file", &files.detail},   {"run-file list", &list}};
    for (std::size_t i = 0; i < std::size(all); ++i) {
        for (std::size_t j = i + 1; j < std::size(all); ++j) {
            const bool readOnly = i == 0 && all[j].path == &list;
            if (!readOnly && !all[i].path->empty() && !all[j].path->empty() &&
                sameFile(*all[i].path, *all[j].path)) {
                return sameFileMessage(all[j], all[i]);
            }
        }
    }
    return std::nullopt;
}

// The whole project file, or the reason it cannot be read. A pipe or a
// device is refused without waiting for it.
std::optional<std::string> readProjectFile(const std::string& path, std::string& reason) {
    if (path.empty()) {
        reason = "no file name given";
        return std::nullopt;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        reason = systemText(errno);
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = systemText(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
    } else if (info.st_size > kMaxProjectBytes) {
        reason = tooLargeProjectReason(static_cast<long long>(info.st_size));
    } else {
        text.emplace();
        char buffer[1 << 14];
        while (true) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                reason = systemText(errno);
                text.reset();
                break;
            }
            if (n == 0) {
                break;
            }
            text->append(buffer, static_cast<std::size_t>(n));
            if (static_cast<long long>(text->size()) > kMaxProjectBytes) {
                reason = tooLargeProjectReason(static_cast<long long>(text->size()));
                text.reset();
                break;
            }
        }
    }
    ::close(fd);
    return text;
}

// A failure of one of the run's files: to the run notes while they are open
// and to the caller's error stream.
void fileError(Run& run, const std::string& message) {
    const std::string line = "ERROR: " + message + "\n";
    run.streams.toNotes(line);
    run.errors->write(line.data(), static_cast<std::streamsize>(line.size()));
}

void inputError(Run& run, const std::string& message) {
    run.streams.notesAndReport("ERROR: " + message + "\n");
    run.status = kInputErrorStatus;
}

// Opens the report, plot-data and run-notes files; false, with each failure
// told, when one cannot be created. The run notes are optional when the
// run-file list did not name them.
bool openOutputs(Run& run) {
    RunStreams& streams = run.streams;
    const RunFiles& files = run.files;
    std::vector<std::string> failures;
    if (!streams.report().open(files.report)) {
        failures.push_back(uncreatedMessage(streams.report(), "report"));
    }
    if (!streams.plot().open(files.plot)) {
        failures.push_back(uncreatedMessage(streams.plot(), "plot-data"));
    }
    if (!files.notes.empty() && !streams.notes().open(files.notes)) {
        failures.push_back(uncreatedMessage(streams.notes(), "run-notes"));
    }
    for (const std::string& failure : failures) {
        fileError(run, failure);
    }
    return failures.empty();
}

// Puts the results in place: the report and the plot data together or
// neither, so that a failed run leaves the previous pair as it was; then the
// run notes, which tell any failure. Any file that could not be written
// fails the run.
void finishOutputs(Run& run, long overflows) {
    RunStreams& streams = run.streams;
    if (overflows > 0) {
        streams.toNotes(overflowNote(overflows));
    }
    const DetailFile& detail = run.settlement.detail;
    bool failed = !detail.error().empty();
    if (failed) {
        fileError(run, unwrittenMessage("detail", detail.path(), detail.error()));
    }

    OutputFile& report = streams.report();
    OutputFile& plot = streams.plot();
    report.close();
    plot.close();
    if (report.failed() || plot.failed()) {
        for (const auto& [file, role] : {std::pair{&report, "report"}, {&plot, "plot-data"}}) {
            if (file->failed()) {
                fileError(run, unwrittenMessage(role, file->path(), file->error(),
                                                "the previous report and plot data are left as "
                                                "they were"));
            }
        }
        report.discard();
        plot.discard();
        failed = true;
    } else {
        for (const auto& [file, role] : {std::pair{&report, "report"}, {&plot, "plot-data"}}) {
            if (!file->commit()) {
                fileError(run, unwrittenMessage(role, file->path(), file->error()));
                failed = true;
            }
        }
    }

    OutputFile& notes = streams.notes();
    if (!run.files.notes.empty() && !notes.commit()) {
        // Only the caller can still be told.
        fileError(run, unwrittenMessage("run-notes", notes.path(), notes.error()));
        failed = true;
    }
    if (failed) {
        run.status = kStatusOutputFailed;
    }
}

} // namespace

int runAnalysis(Run& run) {
    fmt::FieldOverflowCount overflows;
    RunStreams& streams = run.streams;
    const RunFiles& files = run.files;
    run.settlement.detail.setPath(files.detail);

    // Refused before any file is touched: a run must never write over its
    // own project, nor two outputs into one file.
    if (const std::optional<std::string> same = findSameFiles(files, run.runFileList)) {
        fileError(run, *same);
        run.status = kInputErrorStatus;
        return run.status;
    }
    std::string unreadable;
    const std::optional<std::string> project = readProjectFile(files.project, unreadable);
    if (!project) {
        fileError(run, unreadableProjectMessage(files.project, unreadable));
        run.status = kInputErrorStatus;
        return run.status;
    }
    if (!openOutputs(run)) {
        // Without all its files the run does not start; the previous results
        // stay.
        streams.report().discard();
        streams.plot().discard();
        if (!files.notes.empty()) {
            streams.notes().commit();
        }
        run.status = kStatusOutputFailed;
        return run.status;
    }

    try {
        streams.toReport(reportBanner(files.version));
        streams.toReport(fileNameLines(files));
        streams.toReport(dateTimeHeader(run.clock()));
        runAnalysisStages(run, *project);
    } catch (const InputError& error) {
        inputError(run, error.what());
    } catch (const std::exception& error) {
        inputError(run, std::string("the analysis stopped: ") + error.what());
    } catch (...) {
        inputError(run, "the analysis stopped");
    }
    // The detail file of a run that ended before its last diameter.
    run.settlement.detail.write();
    finishOutputs(run, overflows.count());
    if (run.status == kStatusOk && run.capacity.footErrors.any()) {
        run.status = kStatusInputErrorsAtDepths;
    }
    return run.status;
}

int runProject(const RunFiles& files, std::ostream& console, std::ostream* errors) {
    try {
        Run run(console);
        run.files = files;
        if (errors != nullptr) {
            run.errors = errors;
        }
        run.streams.toConsole(consoleBanner());
        return runAnalysis(run);
    } catch (...) {
        return kInputErrorStatus;
    }
}

} // namespace veska
