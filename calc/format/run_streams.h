// The output streams of one analysis run: console, report, plot data and run
// notes. Report, plot and notes are files; the console goes wherever the
// caller points it (the process's standard output by default).
#pragma once

#include <fstream>
#include <ostream>
#include <string_view>

namespace veska {

class RunStreams {
  public:
    explicit RunStreams(std::ostream& console) : console_(&console) {}

    std::ostream& console() { return *console_; }
    std::ofstream& report() { return report_; }
    std::ofstream& plot() { return plot_; }
    std::ofstream& notes() { return notes_; }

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
    static void write(std::ofstream& f, std::string_view text) {
        if (f.is_open()) {
            f.write(text.data(), static_cast<std::streamsize>(text.size()));
        }
    }

    std::ostream* console_;
    std::ofstream report_;
    std::ofstream plot_;
    std::ofstream notes_;
};

} // namespace veska
