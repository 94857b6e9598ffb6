/*
 * Splits the project text into lines once, then serves fixed-width text lines through readText and
 * numbers grouped into reads. startRead opens a read at nextLine_, and each nextToken call moves
 * line_ and column_ forward across lines. It also moves nextLine_ to the line after the last
 * token, so the next read skips whatever that line still holds. real and integer parse a whole
 * token or throw an InputError naming the line and the text found.
 */
#include "free_reader.h"

#include "input_error.h"

#include <charconv>
#include <cmath>

namespace veska {

namespace {

// Commas separate like blanks here, so an empty field between two commas is skipped, not read as a
// value.
bool isSeparator(char c) {
    return c == ' ' || c == '\t' || c == ',' || c == '\r' || c == '\f' || c == '\v';
}

// The found text as a message shows it: short, printable.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    std::string shown;
    for (char c : text.substr(0, kShown)) {
        // Bytes outside printable ASCII, including any with the high bit set, show as '?'; a
        // 30-character token shows its first 24 characters and then "...".
        shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (text.size() > kShown) {
        shown += "...";
    }
    return "\"" + shown + "\"";
}

std::string_view withoutPlus(std::string_view text) {
    // A lone "+" is kept whole, so the parser refuses it and the message shows it as found.
    if (text.size() > 1 && text.front() == '+') {
        text.remove_prefix(1);
    }
    return text;
}

} // namespace

FreeReader::FreeReader(std::string_view text) {
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        // The carriage return of a CRLF ending is dropped; a final newline adds no empty line,
        // because the loop stops once start reaches the end.
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        lines_.emplace_back(line);
        start = end + 1;
    }
}

std::string FreeReader::readText(std::size_t width, const std::string& what) {
    if (nextLine_ >= lines_.size()) {
        throw InputError(static_cast<int>(nextLine_ + 1),
                         "the file ends early, " + what + " was expected");
    }
    std::string text = lines_[nextLine_].substr(0, width);
    // A short or empty line comes back as width blanks, so the result always has exactly width
    // characters.
    text.resize(width, ' ');
    ++nextLine_;
    return text;
}

void FreeReader::startRead() {
    readStart_ = nextLine_;
    line_ = nextLine_;
    column_ = 0;
}

std::string_view FreeReader::nextToken(const std::string& expected) {
    while (line_ < lines_.size()) {
        const std::string& line = lines_[line_];
        while (column_ < line.size() && isSeparator(line[column_])) {
            ++column_;
        }
        if (column_ < line.size()) {
            const std::size_t begin = column_;
            while (column_ < line.size() && !isSeparator(line[column_])) {
                ++column_;
            }
            // The next read starts after this token's line, so values still on it are never read.
            nextLine_ = line_ + 1;
            lastToken_ = std::string_view(line).substr(begin, column_ - begin);
            return lastToken_;
        }
        ++line_;
        column_ = 0;
    }
    // The error names the first line of the read, not the line where the text ran out.
    throw InputError(static_cast<int>(readStart_ + 1), "the file ends early, " + expected);
}

void FreeReader::malformed(const std::string& expected, std::string_view found) const {
    throw InputError(static_cast<int>(line_ + 1), expected + ", found " + quoted(found));
}

void FreeReader::rejectLast(const std::string& rule) const {
    throw InputError(static_cast<int>(line_ + 1), rule + ", found " + quoted(lastToken_));
}

float FreeReader::real(const std::string& what) {
    const std::string expected = "a number was expected (" + what + ")";
    const std::string_view token = nextToken(expected);
    std::string text(withoutPlus(token));
    // A D exponent is the double-precision spelling of an E exponent.
    for (char& c : text) {
        // "1.5D3" becomes "1.5E3" and reads as 1500.
        if (c == 'd' || c == 'D') {
            c = 'E';
        }
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // A partial parse such as "1.5x", an out-of-range value or an infinity or NaN spelling counts
    // as malformed.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        malformed(expected, token);
    }
    return value;
}

int FreeReader::integer(const std::string& what) {
    const std::string expected = "a whole number was expected (" + what + ")";
    const std::string_view token = nextToken(expected);
    const std::string_view digits = withoutPlus(token);
    int value = 0;
    const char* end = digits.data() + digits.size();
    const auto [ptr, ec] = std::from_chars(digits.data(), end, value);
    // A value outside the range of int fails in from_chars and is reported as malformed.
    if (ec != std::errc() || ptr != end) {
        malformed(expected, token);
    }
    return value;
}

} // namespace veska
