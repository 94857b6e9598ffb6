// The checks the fuzz target makes of a run's outputs, apart from the
// fuzzer so that tests can run them. Each output is scanned up to a bound:
// run notes can be hundreds of megabytes, and a scan of them all would take
// longer than the fuzzer grants a run.
#pragma once

#include <array>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace veska::fuzz {

// How much of an output the checks scan: its start, and the end of the run
// notes, where the note on asterisks stands.
constexpr std::size_t kScanBytes = 4 * 1024 * 1024;
constexpr std::size_t kNotesTailBytes = 64 * 1024;

// The part of an output that the checks see.
struct ScannedOutput {
    std::string text;  // the first kScanBytes
    std::string tail;  // the last kNotesTailBytes (all of it when whole)
    bool whole = true; // text holds the whole file
};

inline ScannedOutput readForScan(const std::filesystem::path& path) {
    ScannedOutput out;
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) {
        return out;
    }
    const std::size_t size = static_cast<std::size_t>(file.tellg());
    out.whole = size <= kScanBytes;
    out.text.resize(out.whole ? size : kScanBytes);
    file.seekg(0);
    file.read(out.text.data(), static_cast<std::streamsize>(out.text.size()));
    if (out.whole) {
        out.tail = out.text;
    } else {
        out.tail.resize(kNotesTailBytes);
        file.seekg(static_cast<std::streamoff>(size - kNotesTailBytes));
        file.read(out.tail.data(), static_cast<std::streamsize>(out.tail.size()));
    }
    return out;
}

inline bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Words the layout writer and the C++ library write for non-finite values.
inline bool isNonFiniteWord(std::string_view word) {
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
inline std::string_view lineAround(std::string_view text, std::size_t at, std::size_t& end) {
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
inline bool lineHasNonFinite(std::string_view line, std::string_view title) {
    // An input error ends with the word it found, quoted as read: that word
    // may hold quotes of its own.
    if (line.rfind("ERROR: project file line", 0) == 0) {
        line = line.substr(0, line.find(", found \""));
    }
    // So does the warning of values a read ignored.
    if (const std::size_t ignored = line.find("IGNORED: \""); ignored != std::string_view::npos) {
        line = line.substr(0, ignored);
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
inline std::size_t findFrom(std::string_view text, std::string_view part, std::size_t from) {
    if (from >= text.size()) {
        return std::string_view::npos;
    }
    const void* at = ::memmem(text.data() + from, text.size() - from, part.data(), part.size());
    return at == nullptr ? std::string_view::npos
                         : static_cast<std::size_t>(static_cast<const char*>(at) - text.data());
}

inline bool hasNonFinite(std::string_view text, std::string_view title) {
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
inline bool hasAsteriskField(std::string_view text, std::string_view title) {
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

// An output of the run by the name the failure gives it.
struct NamedOutput {
    const ScannedOutput* output;
    const char* name;
};

// The first fault found in the outputs of a run, nullptr when none: a
// non-finite value, a value printed as asterisks that the run notes do not
// tell of, or a note on asterisks that no output shows. The last only when
// every output was scanned whole: the asterisks may lie beyond the bound.
template <std::size_t N>
const char* outputFault(const std::array<NamedOutput, N>& outputs, const ScannedOutput& notes,
                        std::string_view title) {
    static thread_local std::string fault;
    bool asterisks = false;
    bool whole = true;
    for (const NamedOutput& output : outputs) {
        if (hasNonFinite(output.output->text, title)) {
            fault = std::string("non-finite value in ") + output.name;
            return fault.c_str();
        }
        asterisks = asterisks || hasAsteriskField(output.output->text, title);
        whole = whole && output.output->whole;
    }
    const bool told = notes.tail.find("DID NOT FIT THEIR REPORT FIELD") != std::string::npos;
    if (asterisks && !told) {
        return "a value printed as asterisks is not told in the run notes";
    }
    if (told && !asterisks && whole) {
        return "the run notes tell of asterisks that no output holds";
    }
    return nullptr;
}

} // namespace veska::fuzz
