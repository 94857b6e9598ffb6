// The output streams of one analysis run: console, report, plot data and run
// notes. Report, plot and notes are files, each put in place only when it is
// complete (format/output_file.h); the console goes wherever the caller
// points it (the process's standard output by default).
#pragma once

#include "format/output_file.h"

#include <ostream>
#include <string_view>

namespace veska {

class RunStreams {
  public:
    explicit RunStreams(std::ostream& console) : console_(&console) {}

    std::ostream& console() { return *console_; }
    OutputFile& report() { return report_; }
    OutputFile& plot() { return plot_; }
    OutputFile& notes() { return notes_; }

    // Console first, then the report: most report lines are written twice.
    void both(std::string_view text) {
        toConsole(text);
        toReport(text);
    }
    void toConsole(std::string_view text) {
        console_->write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    void toReport(std::string_view text) { write(report_, text); }
    void toPlot(std::string_view text) { write(plot_, text); }
    void toNotes(std::string_view text) { write(notes_, text); }
    // Notes first, then the report: the order of warnings and errors.
    void notesAndReport(std::string_view text) {
        toNotes(text);
        toReport(text);
    }

  private:
    static void write(OutputFile& f, std::string_view text) {
        if (f.is_open()) {
            f.write(text);
        }
    }

    std::ostream* console_;
    OutputFile report_;
    OutputFile plot_;
    OutputFile notes_;
};

} // namespace veska
