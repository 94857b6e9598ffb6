/*
 * Formats and prints batch progress on a stream. Each outcome is classified, done and failed
 * counts are kept, and a steady-clock start time gives the elapsed time. On a terminal one line is
 * redrawn in place with a carriage return and an erase-line escape. finished is expected once per
 * project, tick may be called often but redraws only when the elapsed whole second changes, and
 * end prints the totals line last.
 */
#include "batch/batch_progress.h"

#include "printable_text.h"
#include "run_statuses.h"
#include "veskacalc/veska.h"

#include <cstdio>
#include <ostream>

namespace veska::cli {

namespace {

// Truncates to whole seconds and never wraps minutes into hours, so 3725.9 s gives "62:05".
std::string clock(double seconds) {
    const long whole = long(seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

std::string secondsText(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f s", seconds);
    return text;
}

// Clears the terminal line the cursor stands on.
constexpr const char* clearLine = "\r\033[K";

} // namespace

// The order matters: skipped first, then never started or interrupted, then a signal counts as
// failed before the status is read; any status other than ok or design load not reached is a
// failure.
BatchOutcome::Kind BatchOutcome::kind() const {
    if (skipped)
        return Kind::Skipped;
    if (!finished || interrupted)
        return Kind::Interrupted;
    if (signal != 0)
        return Kind::Failed;
    if (status == kStatusOk)
        return Kind::Ok;
    if (status == kStatusDesignLoadNotReached)
        return Kind::DesignLoadNotReached;
    return Kind::Failed;
}

// Follows the same order as kind(), so the text always agrees with how the outcome is counted.
std::string outcomeText(const BatchOutcome& outcome) {
    if (outcome.skipped)
        return "skipped (" + outcome.reason + ")";
    if (!outcome.finished)
        return "not run (interrupted)";
    if (outcome.interrupted)
        return "interrupted";
    if (outcome.signal != 0)
        return "crashed (signal " + std::to_string(outcome.signal) + ")";
    return std::to_string(outcome.status) + " " + statusWords(outcome.status);
}

BatchProgress::BatchProgress(std::ostream& out, bool terminal, std::size_t total)
    : out_(out), terminal_(terminal), total_(total), start_(std::chrono::steady_clock::now()) {
    if (terminal_)
        redraw();
}

double BatchProgress::elapsedSeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
}

// total_ - done_ is unsigned, so the count left is right only while finished is called at most
// total times.
std::string BatchProgress::line() const {
    return "batch: " + std::to_string(done_) + " of " + std::to_string(total_) + " done, " +
           std::to_string(failed_) + " failed, " + std::to_string(total_ - done_) + " left, " +
           clock(elapsedSeconds()) + " elapsed";
}

void BatchProgress::redraw() {
    // Remembers the second shown so tick redraws at most once per elapsed second.
    shownSecond_ = long(elapsedSeconds());
    out_ << clearLine << line() << std::flush;
}

void BatchProgress::finished(const BatchProject& project, const BatchOutcome& outcome) {
    ++done_;
    if (outcome.failed())
        ++failed_;
    std::string text = project.shownName + ": " + outcomeText(outcome);
    // Projects that never started carry negative seconds and get no time.
    if (outcome.finished && outcome.seconds >= 0)
        text += ", " + secondsText(outcome.seconds);
    if (outcome.failed() && !outcome.reason.empty())
        text += ": " + outcome.reason;
    // Names and messages come from files and the command line.
    text = printable(text);
    if (terminal_) {
        // A failure or skipped line replaces the progress line, ends with a newline, and the
        // progress line is redrawn beneath it.
        if (outcome.failed() || outcome.skipped)
            out_ << clearLine << text << "\n";
        redraw();
    } else {
        // Without a terminal every finished project gets a counted line, flushed so a piped log
        // shows it at once.
        out_ << "[" << done_ << "/" << total_ << "] " << text << "\n" << std::flush;
    }
}

void BatchProgress::tick() {
    if (terminal_ && long(elapsedSeconds()) != shownSecond_)
        redraw();
}

void BatchProgress::end() {
    // The totals give seconds with two decimals rather than the minutes clock of the progress
    // line.
    const std::string totals = "batch: " + std::to_string(done_) + " of " + std::to_string(total_) +
                               " done, " + std::to_string(failed_) + " failed, " +
                               secondsText(elapsedSeconds());
    if (terminal_)
        out_ << clearLine;
    out_ << totals << "\n" << std::flush;
}

} // namespace veska::cli
