#include "batch/batch_runner.h"

#include "batch/batch_progress.h"
#include "batch/notes_reason.h"
#include "batch/run_summary.h"
#include "batch/work_folder.h"
#include "run_command.h"
#include "run_temporaries.h"
#include "status_record.h"
#include "veskacalc/veska.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sys/wait.h>
#include <unistd.h>

namespace veska::cli {

namespace {

using Clock = std::chrono::steady_clock;

// How often the batch looks for ended runs and refreshes its progress line
// when no signal wakes it first.
constexpr long pollNanoseconds = 100'000'000;

struct Running {
    std::size_t index;
    WorkFolder folder;
    Clock::time_point start;
};

// The signals the batch waits for; they stay blocked while it runs, so
// none is lost between two waits. An interrupt the batch was started to
// ignore (a background job's SIGINT, nohup's SIGHUP) stays ignored.
sigset_t batchSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGCHLD);
    for (int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction action {};
        if (sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN)
            sigaddset(&set, signal);
    }
    return set;
}

// The first line of a text file that says something, trimmed.
std::string firstLine(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const auto first = line.find_first_not_of(" \r");
        if (first != std::string::npos)
            return line.substr(first, line.find_last_not_of(" \r") - first + 1);
    }
    return {};
}

// The child's side: the analysis in the working folder, its console stream
// and file failures into files there. Never returns.
[[noreturn]] void runChild(const WorkFolder& folder, const sigset_t& parentMask) {
    sigprocmask(SIG_SETMASK, &parentMask, nullptr);
    int status = kStatusOutputFailed;
    if (::chdir(folder.path().c_str()) == 0) {
        std::ofstream console(folder.consoleFile(), std::ios::binary);
        std::ofstream errors(folder.errorsFile(), std::ios::binary);
        status = runProject(folder.runFiles(), console, &errors);
        console.close();
        // The summary is read from the report the run wrote, as the windowed
        // program reads it, so both show the numbers the user finds in the
        // report; read here, where an interrupt stops it at once.
        std::ifstream report(folder.runFiles().report);
        std::ofstream summary(folder.summaryFile(), std::ios::binary);
        writeRunSummary(summary, summarizeReport(report));
        if (!console && status == kStatusOk) {
            errors << "the console output could not be written completely\n";
            status = kStatusOutputFailed;
        }
        errors.close();
    }
    ::_exit(status);
}

} // namespace

std::vector<BatchOutcome> BatchRunner::run() {
    std::vector<BatchOutcome> outcomes(projects_.size());
    const sigset_t signals = batchSignals();
    sigset_t parentMask;
    sigprocmask(SIG_BLOCK, &signals, &parentMask);
    std::map<pid_t, Running> running;
    std::size_t next = 0;

    const auto finishWithoutRun = [&](std::size_t index, int status, const std::string& reason) {
        BatchOutcome& outcome = outcomes[index];
        outcome.finished = true;
        outcome.status = status;
        outcome.reason = reason;
        outcome.seconds = -1; // never ran
        progress_.finished(projects_[index], outcome);
    };

    const auto start = [&](std::size_t index) {
        const BatchProject& project = projects_[index];
        if (!project.skipped.empty()) {
            BatchOutcome& outcome = outcomes[index];
            outcome.skipped = true;
            outcome.reason = project.skipped;
            outcome.seconds = -1;
            return progress_.finished(project, outcome);
        }
        if (!project.refusal.empty())
            return finishWithoutRun(index, kInputErrorStatus, project.refusal);
        // What a killed run of the project left beside it goes first.
        const RunInFolder leftovers(runOutputsOf(project.path), false);
        std::string failure;
        std::optional<WorkFolder> folder = WorkFolder::make(project.path, failure);
        if (!folder)
            return finishWithoutRun(index, kStatusOutputFailed, failure);
        // Nothing buffered may be written twice, by the parent and the child.
        std::cout.flush();
        std::cerr.flush();
        const pid_t pid = ::fork();
        if (pid == 0)
            runChild(*folder, parentMask);
        if (pid < 0) {
            failure = std::string("cannot start a process: ") + std::strerror(errno);
            folder->remove();
            return finishWithoutRun(index, kStatusOutputFailed, failure);
        }
        running.emplace(pid, Running{index, std::move(*folder), Clock::now()});
    };

    const auto finish = [&](Running& run, int waitStatus) {
        BatchOutcome& outcome = outcomes[run.index];
        outcome.finished = true;
        outcome.seconds = std::chrono::duration<double>(Clock::now() - run.start).count();
        if (WIFSIGNALED(waitStatus)) {
            outcome.signal = WTERMSIG(waitStatus);
            // Stopped by the batch on its interrupt, or by the same interrupt
            // from the terminal: not a crash of the run.
            outcome.interrupted =
                interruptedBy_ != 0 &&
                (outcome.signal == SIGTERM || outcome.signal == SIGINT || outcome.signal == SIGHUP);
            if (!outcome.interrupted)
                outcome.reason = std::string("the run ended on signal ") +
                                 std::to_string(outcome.signal) + " (" + strsignal(outcome.signal) +
                                 ")";
            run.folder.remove();
        } else {
            outcome.status = WEXITSTATUS(waitStatus);
            std::ifstream summary(run.folder.summaryFile());
            outcome.summary = readRunSummary(summary);
            outcome.reason = firstLine(run.folder.errorsFile());
            std::string failure;
            const RunFiles beside = resultFilesOf(projects_[run.index].path);
            const ResultsState before(beside);
            if (run.folder.moveResults(failure)) {
                run.folder.remove();
            } else {
                outcome.status = kStatusOutputFailed;
                outcome.reason = failure;
            }
            if (ResultsState(beside) != before)
                recordRunStatus(beside, outcome.status);
            if (outcome.status != kStatusOk && outcome.reason.empty()) {
                std::ifstream notes(beside.notes);
                outcome.reason = failureReasonInNotes(notes);
            }
        }
        progress_.finished(projects_[run.index], outcome);
    };

    std::vector<std::pair<Running, int>> ended;
    while (true) {
        // The next runs start before the results of those that ended are
        // moved, so the processes keep every core busy.
        while (interruptedBy_ == 0 && int(running.size()) < jobs_ && next < projects_.size())
            start(next++);
        for (auto& [run, waitStatus] : ended)
            finish(run, waitStatus);
        ended.clear();
        if (running.empty())
            break;
        const timespec timeout{0, pollNanoseconds};
        const int signal = sigtimedwait(&signals, nullptr, &timeout);
        if ((signal == SIGINT || signal == SIGTERM || signal == SIGHUP) && interruptedBy_ == 0) {
            interruptedBy_ = signal;
            for (const auto& [pid, run] : running)
                ::kill(pid, SIGTERM);
        }
        int waitStatus = 0;
        pid_t pid;
        while ((pid = ::waitpid(-1, &waitStatus, WNOHANG)) > 0)
            if (auto node = running.extract(pid))
                ended.emplace_back(std::move(node.mapped()), waitStatus);
        progress_.tick();
    }
    sigprocmask(SIG_SETMASK, &parentMask, nullptr);
    return outcomes;
}

} // namespace veska::cli
