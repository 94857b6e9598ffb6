// Runs the whole analysis library on arbitrary project-file text. Every run
// must end without a crash, a sanitizer report or a hang, with its report,
// plot-data and run-notes files written and closed, within a few seconds, and
// with no undefined number (NaN, infinity) in any output: report, plot data,
// run notes, console stream and the detail file TZDATA.DAT. A value printed
// as asterisks in any output must be told in the run notes, and the run
// notes tell it only when there is one.
//
// Half of the mutations replace one number of the project by an odd value
// (zero, negative, huge, tiny, a type code, an angle): byte mutations rarely
// hit the numeric corners that the formulas have.
#include "output_scan.h"
#include "veskacalc/veska.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

extern "C" size_t LLVMFuzzerMutate(std::uint8_t* data, size_t size, size_t maxSize);

namespace {

// A run that takes more processor time than this counts as a hang. Processor
// time, not wall time, so a busy machine does not make a run look slow.
constexpr double kMaxRunSeconds = 5.0;

std::filesystem::path workDir;

void fail(const char* what) {
    std::fprintf(stderr, "veska_project_fuzzer: %s\n", what);
    std::abort();
}

// Odd values for the numeric-field mutation.
constexpr std::array<const char*, 35> kOddValues = {
    "0",    "-1",  "-0.5", "1E30", "-1E30", "3E38",   "1E-30",  "0.00001", "0.001",
    "0.5",  "1",   "2",    "3",    "4",     "5",      "6",      "7",       "8",
    "9",    "10",  "20",   "45",   "90",    "180",    "0.96",   "100",     "600",
    "1000", "1E6", "1E9",  "1E12", "12.5",  "-1E-30", "200000", "99999999"};

bool startsNumber(const std::string& text, std::size_t i) {
    const char c = text[i];
    if (c >= '0' && c <= '9') {
        return true;
    }
    return (c == '-' || c == '.') && i + 1 < text.size() && text[i + 1] >= '0' &&
           text[i + 1] <= '9';
}

// Replaces one number after the title line by an odd value or a scaled copy.
bool mutateNumber(std::string& text, std::minstd_rand& random) {
    const std::size_t body = text.find('\n');
    if (body == std::string::npos) {
        return false;
    }
    std::vector<std::pair<std::size_t, std::size_t>> numbers;
    for (std::size_t i = body + 1; i < text.size();) {
        const bool atStart = text[i - 1] == ' ' || text[i - 1] == '\n' || text[i - 1] == ',';
        if (atStart && startsNumber(text, i)) {
            std::size_t j = i + 1;
            while (j < text.size() && text[j] != ' ' && text[j] != '\n' && text[j] != '\r' &&
                   text[j] != ',') {
                ++j;
            }
            numbers.emplace_back(i, j - i);
            i = j;
        } else {
            ++i;
        }
    }
    if (numbers.empty()) {
        return false;
    }
    const auto [at, length] = numbers[random() % numbers.size()];
    std::string value;
    if (random() % 3 == 0) {
        const double old = std::strtod(text.substr(at, length).c_str(), nullptr);
        static constexpr std::array<double, 8> kFactors = {-1.0, 0.5, 2.0,   10.0,
                                                           0.1,  1e4, -1e-4, 1.0001};
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.7g", old * kFactors[random() % kFactors.size()]);
        value = buf;
    } else {
        value = kOddValues[random() % kOddValues.size()];
    }
    text.replace(at, length, value);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    workDir = std::filesystem::temp_directory_path() / ("veska_fuzz_" + std::to_string(::getpid()));
    std::filesystem::create_directories(workDir);
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int seed) {
    std::minstd_rand random(seed);
    if (random() % 2 == 0) {
        std::string text(reinterpret_cast<const char*>(data), size);
        if (mutateNumber(text, random) && text.size() <= maxSize) {
            std::memcpy(data, text.data(), text.size());
            return text.size();
        }
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    {
        std::ofstream project(workDir / "p.vkd", std::ios::binary | std::ios::trunc);
        project.write(input.data(), static_cast<std::streamsize>(input.size()));
    }
    const std::filesystem::path detail = workDir / "TZDATA.DAT";
    std::filesystem::remove(detail);
    veska::RunFiles files;
    files.project = (workDir / "p.vkd").string();
    files.report = (workDir / "p.vko").string();
    files.plot = (workDir / "p.vkp").string();
    files.notes = (workDir / "p.vkr").string();
    files.detail = detail.string();
    std::ostringstream console;
    const std::clock_t start = std::clock();
    const int status = veska::runProject(files, console);
    const double took = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    if (status < 0) {
        fail("negative status");
    }
    if (took > kMaxRunSeconds) {
        fail("the run took too long");
    }
    // The three output files exist and can be opened again for writing, so
    // the run has closed them.
    for (const std::string& name : {files.report, files.plot, files.notes}) {
        if (!std::filesystem::exists(name) || !std::ofstream(name, std::ios::app)) {
            fail("an output file is missing or still open");
        }
    }
    const std::string_view title = input.substr(0, input.find('\n'));
    veska::fuzz::ScannedOutput consoleText;
    consoleText.text = console.str().substr(0, veska::fuzz::kScanBytes);
    consoleText.whole = consoleText.text.size() == console.str().size();
    const veska::fuzz::ScannedOutput report = veska::fuzz::readForScan(files.report);
    const veska::fuzz::ScannedOutput plot = veska::fuzz::readForScan(files.plot);
    const veska::fuzz::ScannedOutput notes = veska::fuzz::readForScan(files.notes);
    const veska::fuzz::ScannedOutput detailText = veska::fuzz::readForScan(detail);
    const std::array<veska::fuzz::NamedOutput, 5> outputs = {{{&consoleText, "the console"},
                                                              {&report, "the report"},
                                                              {&plot, "the plot data"},
                                                              {&notes, "the run notes"},
                                                              {&detailText, "TZDATA.DAT"}}};
    if (const char* fault = veska::fuzz::outputFault(outputs, notes, title)) {
        fail(fault);
    }
    return 0;
}
