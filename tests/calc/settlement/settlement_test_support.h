// Streams of a run opened on files in a temporary folder, read back by tests.
#pragma once

#include "format/run_streams.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace veska::testing_support {

class CapturedStreams {
  public:
    CapturedStreams() : streams(console) {
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("veska_settlement_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::create_directories(dir_);
        streams.report().open(dir_ / "report.vko");
        streams.plot().open(dir_ / "plot.vkp");
        streams.notes().open(dir_ / "notes.vkr");
    }
    ~CapturedStreams() {
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::string report() { return read(streams.report()); }
    std::string plot() { return read(streams.plot()); }
    std::string notes() { return read(streams.notes()); }

    std::ostringstream console;
    RunStreams streams;

  private:
    // What the stream holds so far, before it is put in place.
    static std::string read(OutputFile& f) {
        f.flush();
        std::ifstream in(f.temporaryPath());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path dir_;
};

// The lines of a text, without their line ends.
inline std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        out.push_back(line);
    }
    return out;
}

} // namespace veska::testing_support
