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

// The whole file in one read: run notes can be large.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    std::string text(file ? static_cast<std::size_t>(file.tellg()) : 0, '\0');
    file.seekg(0);
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    return text;
}

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Words the layout writer and the C++ library write for non-finite values.
bool isNonFiniteWord(std::string_view word) {
    static constexpr std::array<std::string_view, 8> kWords = {
        "NaN", "nan", "NAN", "Inf", "inf", "INF", "Infinity", "infinity"};
    for (std::string_view w : kWords) {
        if (word == w) {
            return true;
        }
    }
    return false;
}

// The line of `text` that holds position `at`, without its line end; `end`
// is set to the position of that line end. The checks below only look at
// lines that hold what they search for, found by the library's searches:
// run notes can be hundreds of megabytes.
std::string_view lineAround(std::string_view text, std::size_t at, std::size_t& end) {
    const std::size_t before = text.rfind('\n', at);
    const std::size_t start = before == std::string_view::npos ? 0 : before + 1;
    end = text.find('\n', at);
    if (end == std::string_view::npos) {
        end = text.size();
    }
    return text.substr(start, end - start);
}

// True when `line` holds a non-finite word outside double quotes (input
// errors quote the text they found) and is not the echo of the title.
bool lineHasNonFinite(std::string_view line, std::string_view title) {
    // An input error ends with the word it found, quoted as read: that word
    // may hold quotes of its own.
    if (line.rfind("ERROR: project file line", 0) == 0) {
        line = line.substr(0, line.find(", found \""));
    }
    bool quoted = false;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == '"') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (!isLetter(line[i])) {
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && isLetter(line[j])) {
            ++j;
        }
        if (!quoted && isNonFiniteWord(line.substr(i, j - i))) {
            const std::size_t first = line.find_first_not_of(' ');
            const std::string_view trimmed = line.substr(first);
            const std::size_t last = trimmed.find_last_not_of(' ');
            if (title.find(trimmed.substr(0, last + 1)) == std::string_view::npos) {
                return true;
            }
        }
        i = j;
    }
    return false;
}

// The first place of `part` in `text` from `from` on, by the C library's
// search, which is far faster than an instrumented loop over every byte.
std::size_t findFrom(std::string_view text, std::string_view part, std::size_t from) {
    if (from >= text.size()) {
        return std::string_view::npos;
    }
    const void* at = ::memmem(text.data() + from, text.size() - from, part.data(), part.size());
    return at == nullptr ? std::string_view::npos
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

bool hasNonFinite(std::string_view text, std::string_view title) {
    // Every non-finite word begins with one of these.
    for (std::string_view start : {"NaN", "nan", "NAN", "Inf", "inf", "INF"}) {
        std::size_t end = 0;
        for (std::size_t at = findFrom(text, start, 0); at != std::string_view::npos;
             at = findFrom(text, start, end)) {
            if (lineHasNonFinite(lineAround(text, at, end), title)) {
                return true;
            }
        }
    }
    return false;
}

// True when a line of `text` holds a field filled with asterisks: an
// asterisk outside the banners of warnings and errors, quoted input and the
// echo of the title.
bool hasAsteriskField(std::string_view text, std::string_view title) {
    std::size_t end = 0;
    for (std::size_t at = findFrom(text, "*", 0); at != std::string_view::npos;
         at = findFrom(text, "*", end)) {
        const std::string_view line = lineAround(text, at, end);
        if (line.find('"') != std::string_view::npos ||
            line.find("WARNING") != std::string_view::npos ||
            line.find("ERROR") != std::string_view::npos ||
            line.find("NEED ANOTHER SOIL LAYER") != std::string_view::npos) {
            continue;
        }
        const std::size_t first = line.find_first_not_of(' ');
        const std::size_t last = line.find_last_not_of(' ');
        if (title.find(line.substr(first, last + 1 - first)) == std::string_view::npos) {
            return true;
        }
    }
    return false;
}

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
    const std::string consoleText = console.str();
    const std::string report = readFile(files.report);
    const std::string plot = readFile(files.plot);
    const std::string notes = readFile(files.notes);
    const std::string detailText = std::filesystem::exists(detail) ? readFile(detail) : "";
    const struct {
        std::string_view text;
        const char* name;
    } outputs[] = {{consoleText, "the console"},
                   {report, "the report"},
                   {plot, "the plot data"},
                   {notes, "the run notes"},
                   {detailText, "TZDATA.DAT"}};
    bool asterisks = false;
    for (const auto& output : outputs) {
        if (hasNonFinite(output.text, title)) {
            fail((std::string("non-finite value in ") + output.name).c_str());
        }
        asterisks = asterisks || hasAsteriskField(output.text, title);
    }
    const bool told = notes.find("DID NOT FIT THEIR REPORT FIELD") != std::string::npos;
    if (asterisks && !told) {
        fail("a value printed as asterisks is not told in the run notes");
    }
    if (told && !asterisks) {
        fail("the run notes tell of asterisks that no output holds");
    }
    return 0;
}
