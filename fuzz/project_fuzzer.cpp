// Runs the whole analysis library on arbitrary project-file text. Every run
// must end without a crash, a sanitizer report or a hang, and with its report,
// plot-data and run-notes files written and closed.
#include "veska.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace {

// Swallows the console stream.
class NullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

std::filesystem::path workDir;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workDir = std::filesystem::temp_directory_path() / ("veska_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(workDir);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream project(workDir / "p.vkd", std::ios::binary | std::ios::trunc);
        project.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    veska::RunFiles files;
    files.project = (workDir / "p.vkd").string();
    files.report = (workDir / "p.vko").string();
    files.plot = (workDir / "p.vkp").string();
    files.notes = (workDir / "p.vkr").string();
    NullBuffer nothing;
    std::ostream console(&nothing);
    // The run writes its detail file into the current folder: keep it in the
    // work folder, and give the fuzzer its own folder back for the corpus.
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(workDir);
    const int status = veska::runProject(files, console);
    std::filesystem::current_path(previous);
    if (status < 0) {
        std::abort();
    }
    // The three output files exist and can be opened again for writing, so
    // the run has closed them.
    for (const std::string& name : {files.report, files.plot, files.notes}) {
        if (!std::filesystem::exists(name) || !std::ofstream(name, std::ios::app)) {
            std::abort();
        }
    }
    return 0;
}
