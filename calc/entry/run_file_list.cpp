/*
 * Turns the run-file list into the names of a run's files and starts the analysis.
 * runFromRunFileList prints the console banner, reads the whole list into memory, parses it with
 * readRunFileList, and hands the resulting RunFiles to runAnalysis. Any failure before that point
 * writes one ERROR line to the errors stream and returns kInputErrorStatus without running.
 * Parsing fills the version and the four names line by line. When a name line is missing, parsing
 * falls back to prompts on the console, but only when a terminal can answer them.
 */
#include "entry/run_file_list.h"

#include "entry/analysis_run.h"
#include "entry/report_header.h"
#include "entry/run_state.h"

#include <cerrno>
#include <fcntl.h>
#include <iostream>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace veska {

namespace {

constexpr std::size_t kVersionWidth = 12;
// Five lines of names are a few hundred bytes; a list this large is none.
constexpr long long kMaxListBytes = 1024 * 1024;

std::string quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// One line without its line ending and trailing blanks. False at the end of
// the input.
bool readLine(std::istream& in, std::string& line) {
    if (!std::getline(in, line)) {
        return false;
    }
    // A list written with CRLF line endings keeps the carriage return after getline; dropping it
    // lets both kinds of line ending read the same.
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    // Only blanks are dropped, not tabs. An all-blank line becomes empty because npos + 1 wraps to
    // 0.
    line.erase(line.find_last_not_of(' ') + 1);
    return true;
}

// A name of the run: what it is in messages and on which line of the list.
struct NameLine {
    // The RunFiles member this line fills, so that one loop over kNameLines reads all four names.
    std::string RunFiles::*field;
    int line;
    const char* role;
};

constexpr NameLine kNameLines[] = {{&RunFiles::project, 2, "project file"},
                                   {&RunFiles::report, 3, "report file"},
                                   {&RunFiles::plot, 4, "plot-data file"},
                                   {&RunFiles::notes, 5, "run-notes file"}};

std::string tooLong(const std::string& name, const std::string& where) {
    return "the name " + where + " holds " + std::to_string(name.size()) +
           " characters, more than the " + std::to_string(kRunFileNameWidth) +
           " a name may have; nothing was run";
}

// The answer to one prompt; an answer too long to take sets `error`.
std::string ask(std::istream& answers, std::ostream& console, const char* prompt, const char* role,
                std::string& error) {
    console << prompt << " ENTER >" << std::flush;
    std::string answer;
    // When the answers run out, the name is empty rather than an error.
    if (!readLine(answers, answer)) {
        answer.clear();
    }
    // Only the first answer that is too long is recorded, but every later prompt is still asked,
    // so the answers are read in order.
    if (answer.size() > kRunFileNameWidth && error.empty()) {
        error = tooLong(answer, std::string("of the ") + role + " given at the prompt");
    }
    return answer;
}

// The whole run-file list, or nothing with `reason` set (empty when the file
// does not exist). A pipe or a device is refused without waiting for it.
std::optional<std::string> readListFile(const std::string& path, std::string& reason) {
    // O_NONBLOCK keeps open from waiting on a FIFO with no writer. The fstat checks below refuse
    // anything that is not a regular file before any read.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        const int error = errno;
        // A missing list leaves reason empty, and the caller then treats the list as absent and
        // prompts.
        if (error != ENOENT) {
            reason = std::generic_category().message(error);
        }
        return std::nullopt;
    }
    std::optional<std::string> text;
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        reason = std::generic_category().message(errno);
    } else if (S_ISDIR(info.st_mode)) {
        reason = "it is a folder";
    } else if (!S_ISREG(info.st_mode)) {
        reason = "it is not a regular file";
    } else if (info.st_size > kMaxListBytes) {
        reason = "it holds " + std::to_string(static_cast<long long>(info.st_size)) +
                 " bytes, more than a run-file list can";
    } else {
        text.emplace();
        char buffer[4096];
        // Reading stops once more than kMaxListBytes have been read, so a file that grew after
        // fstat still yields at most kMaxListBytes plus one buffer.
        while (static_cast<long long>(text->size()) <= kMaxListBytes) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            // A read interrupted by a signal is retried rather than taken as a failure.
            if (n < 0 && errno == EINTR) {
                continue;
            }
            if (n < 0) {
                reason = std::generic_category().message(errno);
                text.reset();
                break;
            }
            if (n == 0) {
                break;
            }
            text->append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    return text;
}

} // namespace

RunFileListRead readRunFileList(std::istream* list, const std::string& listName,
                                std::istream& answers, std::ostream& console, bool canAsk) {
    RunFileListRead read;
    RunFiles& files = read.files;
    std::string version;
    // Without a list or without a first line, the default version of RunFiles stays; an empty
    // first line makes the version all blanks.
    if (list != nullptr && readLine(*list, version)) {
        files.version = version;
    }
    // The version is printed as a field of 12 characters.
    files.version.resize(kVersionWidth, ' ');

    const NameLine* missing = nullptr;
    for (const NameLine& name : kNameLines) {
        std::string& field = files.*name.field;
        // A list whose version line already failed to read counts as missing its project line.
        if (list == nullptr || list->fail() || !readLine(*list, field)) {
            // The missing name and every later one stay empty; the first missing line is
            // remembered for the message.
            field.clear();
            missing = &name;
            break;
        }
        // A name over the limit ends the read at once with an error, even when later lines are
        // fine.
        if (field.size() > kRunFileNameWidth) {
            read.error = tooLong(field, std::string("of the ") + name.role + " on line " +
                                            std::to_string(name.line) + " of the run-file list " +
                                            quoted(listName));
            return read;
        }
    }
    if (missing == nullptr) {
        return read;
    }
    // Without a terminal the prompts could not be answered, so the first missing line is named
    // instead.
    if (!canAsk) {
        read.error = list == nullptr
                         ? "there is no run-file list " + quoted(listName) +
                               ", and no terminal to ask for the names of the run's files"
                         : "the run-file list " + quoted(listName) + " has no line " +
                               std::to_string(missing->line) + " (the " + missing->role +
                               "), and no terminal to ask for the names of the run's files";
        return read;
    }
    files.project = ask(answers, console, "\n       ENTER THE NAME FOR THE INPUT FILE\n",
                        "input file", read.error);
    files.report = ask(answers, console, "\n       ENTER A NAME FOR THE OUTPUT FILE:\n",
                       "output file", read.error);
    files.plot = ask(answers, console, "\n\n       ENTER A FILE NAME FOR YOUR GRAPHIC DATA FILE.\n",
                     "graphic data file", read.error);
    return read;
}

int runFromRunFileList(const std::string& listPath, std::istream& answers, bool canAsk,
                       std::ostream& console, std::ostream& errors) {
    // Run starts with its errors going to the console; the next line sends them to `errors`.
    Run run(console);
    run.errors = &errors;
    // The banner is written first, so it appears even when the list then fails.
    run.streams.toConsole(consoleBanner());
    std::string reason;
    const std::optional<std::string> text = readListFile(listPath, reason);
    // reason is set only on a real failure. A missing list leaves both reason and text empty and
    // goes on as an absent list.
    if (!reason.empty()) {
        errors << "ERROR: cannot read the run-file list " << quoted(listPath) << ": " << reason
               << "\n";
        return kInputErrorStatus;
    }
    // The stream is built even without text, but only a list that was read is passed by address.
    std::istringstream list(text.value_or(std::string()));
    RunFileListRead read =
        readRunFileList(text ? &list : nullptr, listPath, answers, console, canAsk);
    if (!read.error.empty()) {
        errors << "ERROR: " << read.error << "\n";
        return kInputErrorStatus;
    }
    run.files = std::move(read.files);
    if (text) {
        // runFileList is recorded only when a list was read, not when every name came from the
        // prompts.
        run.runFileList = listPath;
    }
    return runAnalysis(run);
}

int runFromRunFileList() {
    // isatty returns 1 only for a terminal, so the prompts are offered only when standard input is
    // one.
    return runFromRunFileList("names.dat", std::cin, ::isatty(STDIN_FILENO) == 1, std::cout,
                              std::cerr);
}

} // namespace veska
