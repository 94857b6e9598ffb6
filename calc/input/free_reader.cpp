/*
 * Implements list-directed reading of the project text: the constructor drops a UTF-8 byte-order
 * mark and splits the text into lines, and reads then take values from them in order. startRead
 * opens a read, and read, real and integer pull its values through nextValue. nextValue hands out
 * pending repeat copies before scanValue walks line_ and column_ over blanks, commas, slashes and
 * line ends. parseReal and parseInteger return nothing on bad text, so readInto can throw with the
 * found token. A read's unread values reach the surplus handler only when it ends, at the next
 * startRead or at finish.
 */
#include "input/free_reader.h"

#include "input/input_error.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace veska {

namespace {

// Commas and slashes are left out because scanValue gives each its own meaning.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool endsValue(char c) {
    return isBlank(c) || c == ',' || c == '/';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The found text as a message shows it: short, printable.
std::string quoted(std::string_view text) {
    constexpr std::size_t kShown = 24;
    std::string shown;
    for (char c : text.substr(0, kShown)) {
        shown += (c >= 0x20 && c < 0x7f) ? c : '?';
    }
    if (text.size() > kShown) {
        shown += "...";
    }
    return "\"" + shown + "\"";
}

// A leading plus sign, which the number parsers do not take, dropped; at most
// one sign, followed by a digit or a point.
std::optional<std::string_view> withoutPlus(std::string_view text) {
    const bool plus = !text.empty() && text.front() == '+';
    if (plus) {
        text.remove_prefix(1);
    }
    const bool minus = !text.empty() && text.front() == '-';
    const std::size_t first = minus ? 1 : 0;
    // "+-5", a bare sign and text such as "E5" or "-x" are refused here; "+.5" passes as ".5".
    if ((plus && minus) || text.size() <= first || !(isDigit(text[first]) || text[first] == '.')) {
        return std::nullopt;
    }
    return text;
}

// A real as a list-directed read takes it: an optional sign, digits with an
// optional point, and an optional exponent written with E, D or Q, or with
// its sign alone ("1.5+3" is 1500).
std::optional<float> parseReal(std::string_view token) {
    const std::optional<std::string_view> unsigned_ = withoutPlus(token);
    if (!unsigned_ || unsigned_->empty()) {
        return std::nullopt;
    }
    std::string text;
    for (std::size_t i = 0; i < unsigned_->size(); ++i) {
        const char c = (*unsigned_)[i];
        // "1.5D3" and "1.5q3" both become "1.5E3".
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
            text += 'E';
        } else if ((c == '+' || c == '-') && i > 0 &&
                   (isDigit((*unsigned_)[i - 1]) || (*unsigned_)[i - 1] == '.')) {
            // A sign right after a digit or point starts an exponent, so "1.5-3" becomes "1.5E-3";
            // the sign in "1.5E+3" follows E and is copied as it stands.
            text += 'E';
            text += c;
        } else if (std::isalpha(static_cast<unsigned char>(c))) {
            return std::nullopt; // no inf, nan or hexadecimal forms
        } else {
            text += c;
        }
    }
    const char* begin = text.data();
    const char* end = begin + text.size();
    float value = 0.0f;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // Any text left unparsed makes the whole token malformed.
    if (ptr != end) {
        return std::nullopt;
    }
    // "1E-50" underflows and reads as 0, while "1E50" and "-1E50" are rejected.
    if (ec == std::errc::result_out_of_range) {
        // Too small reads as 0, too large is no number.
        return text.find("E-") != std::string::npos ? std::optional<float>(0.0f) : std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> parseInteger(std::string_view token) {
    const std::optional<std::string_view> digits = withoutPlus(token);
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    int value = 0;
    const char* end = digits->data() + digits->size();
    const auto [ptr, ec] = std::from_chars(digits->data(), end, value);
    // A value outside the range of int fails here too and is reported as malformed.
    if (ec != std::errc() || ptr != end) {
        return std::nullopt;
    }
    return value;
}

} // namespace

FreeReader::FreeReader(std::string_view text, SurplusHandler onSurplus)
    : onSurplus_(std::move(onSurplus)) {
    // Only a mark at the very start of the text is dropped.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
        text.remove_prefix(kByteOrderMark.size());
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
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

void FreeReader::endRead() {
    // A second call with no read between, as with finish followed by startRead, reports nothing.
    if (!reading_) {
        return;
    }
    reading_ = false;
    // After a slash the rest of the line is not part of the read.
    if (ended_ || !onSurplus_) {
        return;
    }
    SurplusValues surplus;
    constexpr long kMostCounted = 1000000000L;
    // Copies of an r*value still owed count as surplus; the cap keeps the long count within int.
    surplus.count = static_cast<int>(repeatsLeft_ < kMostCounted ? repeatsLeft_ : kMostCounted);
    std::string_view rest;
    if (line_ < lines_.size()) {
        rest = std::string_view(lines_[line_]).substr(column_);
        rest = rest.substr(0, rest.find('/'));
        // Each run of characters up to a blank, comma or slash counts as one value: " 4, 5 6"
        // counts 3.
        for (std::size_t i = 0; i < rest.size();) {
            if (isBlank(rest[i]) || rest[i] == ',') {
                ++i;
                continue;
            }
            ++surplus.count;
            while (i < rest.size() && !endsValue(rest[i])) {
                ++i;
            }
        }
        const std::size_t first = rest.find_first_not_of(" \t\f\v,");
        rest = first == std::string_view::npos ? std::string_view() : rest.substr(first);
        rest = rest.substr(0, rest.find_last_not_of(" \t\f\v") + 1);
    }
    if (surplus.count == 0) {
        return;
    }
    surplus.line = static_cast<int>(line_ + 1);
    // A repeat count that hands out more copies than the read takes.
    surplus.text = quoted(rest.empty() ? lastToken_ : rest);
    onSurplus_(surplus);
}

// The last read's surplus is reported only here, since endRead otherwise runs at the following
// startRead.
void FreeReader::finish() {
    endRead();
}

void FreeReader::startRead() {
    // The previous read is ended first, while line_ and column_ still mark where it stopped.
    endRead();
    reading_ = true;
    readStart_ = nextLine_;
    line_ = nextLine_;
    column_ = 0;
    commaSeen_ = true; // a comma that opens the read stands for a null value
    ended_ = false;
    repeatsLeft_ = 0;
    repeatValue_.reset();
}

std::optional<std::string_view> FreeReader::scanValue(const std::string& expected) {
    while (line_ < lines_.size()) {
        const std::string& line = lines_[line_];
        while (column_ < line.size() && isBlank(line[column_])) {
            ++column_;
        }
        if (column_ == line.size()) {
            // The end of a line separates like a blank.
            ++line_;
            column_ = 0;
            continue;
        }
        const char c = line[column_];
        if (c == ',') {
            ++column_;
            // A comma with no value since the previous comma yields a null value: "1,,3" gives 1,
            // null, 3, while "1 , 3" gives 1 and 3. The flag carries over line ends.
            if (commaSeen_) {
                nextLine_ = line_ + 1;
                lastToken_ = {};
                return std::nullopt;
            }
            commaSeen_ = true;
            continue;
        }
        if (c == '/') {
            ++column_;
            // Once this is set, nextValue hands out nulls without scanning further.
            ended_ = true;
            nextLine_ = line_ + 1;
            lastToken_ = {};
            return std::nullopt;
        }
        const std::size_t begin = column_;
        while (column_ < line.size() && !endsValue(line[column_])) {
            ++column_;
        }
        commaSeen_ = false;
        // The next read begins on the line after this value, so whatever remains of the line is
        // surplus.
        nextLine_ = line_ + 1;
        lastToken_ = std::string_view(line).substr(begin, column_ - begin);
        return lastToken_;
    }
    // The error names the read's first line, not the line where the text ran out.
    throw InputError(static_cast<int>(readStart_ + 1), "the file ends early, " + expected);
}

std::optional<std::string_view> FreeReader::nextValue(const std::string& expected) {
    if (repeatsLeft_ > 0) {
        --repeatsLeft_;
        // Each copy shares the token's text; lastToken_ stays the whole r*value token.
        return repeatValue_;
    }
    if (ended_) {
        return std::nullopt;
    }
    const std::optional<std::string_view> token = scanValue(expected);
    if (!token) {
        return std::nullopt;
    }
    const std::size_t star = token->find('*');
    if (star == std::string_view::npos) {
        return token;
    }
    // r*value: r copies of the value; r*: r null values.
    const std::string_view count = token->substr(0, star);
    long repeats = 0;
    const auto [ptr, ec] = std::from_chars(count.data(), count.data() + count.size(), repeats);
    // "3*2.5" gives 2.5 now and two more copies; "2*" gives two nulls; "0*5", "*5" and "-1*5" are
    // malformed.
    if (count.empty() || !isDigit(count.front()) || ec != std::errc() ||
        ptr != count.data() + count.size() || repeats < 1) {
        malformed(expected, *token);
    }
    const std::string_view value = token->substr(star + 1);
    repeatValue_ = value.empty() ? std::nullopt : std::optional<std::string_view>(value);
    repeatsLeft_ = repeats - 1;
    return repeatValue_;
}

void FreeReader::malformed(const std::string& expected, std::string_view found) const {
    throw InputError(static_cast<int>(line_ + 1), expected + ", found " + quoted(found));
}

void FreeReader::rejectLast(const std::string& rule) const {
    throw InputError(static_cast<int>(line_ + 1),
                     rule + ", found " + (lastToken_.empty() ? "no value" : quoted(lastToken_)));
}

template <typename T>
void FreeReader::readInto(T& value, const std::string& expected,
                          std::optional<T> (*parse)(std::string_view)) {
    const std::optional<std::string_view> text = nextValue(expected);
    if (!text) {
        return;
    }
    const std::optional<T> parsed = parse(*text);
    if (!parsed) {
        // The message shows lastToken_, which for a repeated value is the whole r*value token.
        malformed(expected, lastToken_);
    }
    value = *parsed;
}

void FreeReader::read(float& value, const std::string& what) {
    readInto(value, "a number was expected (" + what + ")", parseReal);
}

void FreeReader::read(int& value, const std::string& what) {
    readInto(value, "a whole number was expected (" + what + ")", parseInteger);
}

float FreeReader::real(const std::string& what) {
    // Starting at 0 makes a null value read as 0.
    float value = 0.0f;
    read(value, what);
    return value;
}

int FreeReader::integer(const std::string& what) {
    int value = 0;
    read(value, what);
    return value;
}

} // namespace veska
