#pragma once

#include "batch/batch_project.h"

#include <chrono>
#include <iosfwd>

// How a batch reports its progress on standard error: on a terminal one
// line rewritten in place (done, failed, left, elapsed) with a line for
// each failure and each skipped folder member above it; otherwise a plain
// line for each finished project. Names and messages are printed with
// their control characters escaped.
namespace veska::cli {

class BatchProgress {
  public:
    BatchProgress(std::ostream& out, bool terminal, std::size_t total);

    void finished(const BatchProject& project, const BatchOutcome& outcome);
    // Refreshes the progress line as time goes by.
    void tick();
    // Ends the progress line with the totals.
    void end();

    // The progress line as it stands.
    std::string line() const;

  private:
    void redraw();
    double elapsedSeconds() const;

    std::ostream& out_;
    bool terminal_;
    std::size_t total_;
    std::size_t done_ = 0;
    std::size_t failed_ = 0;
    std::chrono::steady_clock::time_point start_;
    long shownSecond_ = -1;
};

// "2 design load not reached", "interrupted", "skipped (a folder)", or how
// the run's process ended.
std::string outcomeText(const BatchOutcome& outcome);

} // namespace veska::cli
