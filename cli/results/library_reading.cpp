#include "results/library_reading.h"

#include "input/analysis_input.h"
#include "project/row_layouts.h"
#include "units/number_text.h"

#include <QString>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace veska::cli {

namespace {

// A read the file cannot give: the line of the file and what is wrong.
class Unreadable : public std::runtime_error {
  public:
    Unreadable(std::size_t line, const std::string& what)
        : std::runtime_error("line " + std::to_string(line) + ": " + what) {}
};

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

bool endsValue(char c) {
    return isBlank(c) || c == ',' || c == '/';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// A found text as a message shows it: short and printable.
std::string quoted(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, 24))
        shown += c >= 0x20 && c < 0x7f ? c : '?';
    return "\"" + shown + (text.size() > 24 ? "...\"" : "\"");
}

// A real as the library's read takes it: an optional sign, digits with an
// optional point, and an exponent written with E, D or Q, or with its sign
// alone ("1.5+3" is 1500). Too small a value reads as 0.
std::optional<float> libraryReal(std::string_view token) {
    if (!token.empty() && token.front() == '+')
        token.remove_prefix(1);
    const std::size_t first = !token.empty() && token.front() == '-' ? 1 : 0;
    if (token.size() <= first || !(isDigit(token[first]) || token[first] == '.'))
        return std::nullopt;
    std::string text;
    for (std::size_t i = 0; i < token.size(); ++i) {
        const char c = token[i];
        if (c == 'e' || c == 'E' || c == 'd' || c == 'D' || c == 'q' || c == 'Q') {
            text += 'E';
        } else if ((c == '+' || c == '-') && i > 0 &&
                   (isDigit(token[i - 1]) || token[i - 1] == '.')) {
            text += 'E';
            text += c;
        } else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            return std::nullopt;
        } else {
            text += c;
        }
    }
    float value = 0.0f;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (stop != end)
        return std::nullopt;
    if (error == std::errc::result_out_of_range)
        return text.find("E-") != std::string::npos ? std::optional<float>(0.0f) : std::nullopt;
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The value of a token, if either the library or the program reads it as
// a number; `asWritten` tells whether the program reads the text itself.
std::optional<long double> numberOf(std::string_view token, bool& asWritten) {
    const std::optional<long double> program =
        units::parseDecimal(QString::fromLatin1(token.data(), qsizetype(token.size())));
    const std::optional<float> library = libraryReal(token);
    asWritten = program.has_value();
    if (program)
        return program;
    if (library)
        return *library;
    return std::nullopt;
}

std::string shortest(float value) {
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? std::string(text, end) : std::string("0");
}

// Cut toward zero, as the library turns its reals into whole numbers.
long long wholePart(long double value) {
    constexpr long double largest = std::numeric_limits<int>::max();
    return static_cast<long long>(std::trunc(std::clamp(value, -largest, largest)));
}

// The project text taken read after read, by the library's rules.
class FreeFormatText {
  public:
    explicit FreeFormatText(std::string_view text) {
        if (text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        std::size_t start = 0;
        while (start < text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            std::string_view line = text.substr(start, end - start);
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            lines_.emplace_back(line);
            start = end + 1;
        }
    }

    // The next line whole.
    std::string line(const char* what) {
        if (next_ >= lines_.size())
            throw Unreadable(next_ + 1,
                             std::string("the file ends early, ") + what + " was expected");
        return lines_[next_++];
    }

    // Starts the next read on the line after the last one read from.
    void startRead() {
        start_ = next_;
        line_ = next_;
        column_ = 0;
        commaSeen_ = true; // a comma that opens the read stands for a null value
        ended_ = false;
        repeats_ = 0;
        repeated_.reset();
    }

    // The next value of the read as written; nothing for a null value.
    std::optional<std::string> value(const char* what) {
        if (repeats_ > 0) {
            --repeats_;
            return repeated_;
        }
        if (ended_)
            return std::nullopt;
        const std::optional<std::string> token = scan(what);
        if (!token)
            return std::nullopt;
        const std::size_t star = token->find('*');
        if (star == std::string::npos)
            return token;
        // r*value: r copies of the value; r*: r null values.
        const std::string count = token->substr(0, star);
        long repeats = 0;
        const auto [stop, error] =
            std::from_chars(count.data(), count.data() + count.size(), repeats);
        if (count.empty() || !isDigit(count.front()) || error != std::errc() ||
            stop != count.data() + count.size() || repeats < 1)
            throw Unreadable(line_ + 1,
                             std::string(what) + " was expected, found " + quoted(*token));
        const std::string copied = token->substr(star + 1);
        repeated_ = copied.empty() ? std::nullopt : std::optional<std::string>(copied);
        repeats_ = repeats - 1;
        return repeated_;
    }

    // The line of the value read last, from 1.
    std::size_t lineNumber() const { return line_ + 1; }

  private:
    std::optional<std::string> scan(const char* what) {
        while (line_ < lines_.size()) {
            const std::string& line = lines_[line_];
            while (column_ < line.size() && isBlank(line[column_]))
                ++column_;
            if (column_ == line.size()) {
                // The end of a line separates like a blank.
                ++line_;
                column_ = 0;
                continue;
            }
            const char c = line[column_];
            if (c == ',' || c == '/') {
                ++column_;
                if (c == ',' && !commaSeen_) {
                    commaSeen_ = true;
                    continue;
                }
                ended_ = c == '/';
                next_ = line_ + 1;
                return std::nullopt;
            }
            const std::size_t begin = column_;
            while (column_ < line.size() && !endsValue(line[column_]))
                ++column_;
            commaSeen_ = false;
            next_ = line_ + 1;
            return line.substr(begin, column_ - begin);
        }
        throw Unreadable(start_ + 1, std::string("the file ends early, ") + what + " was expected");
    }

    std::vector<std::string> lines_;
    std::size_t next_ = 0;   // first line of the next read
    std::size_t start_ = 0;  // first line of the current read
    std::size_t line_ = 0;   // line the current read has come to
    std::size_t column_ = 0; // position within that line
    bool commaSeen_ = true;
    bool ended_ = false;
    long repeats_ = 0;
    std::optional<std::string> repeated_;
};

// Writes the library's reads as lines of the values each takes.
class Rewriter {
  public:
    explicit Rewriter(std::string_view text) : in_(text) {}

    std::string rewrite() {
        out_ = in_.line("the title line") + "\n";
        read({Whole}, "1");
        read({Whole, Whole, Real, Real, Whole, Whole});
        read({Real, Real, Real, Real, Real, Real, Real});
        const long long layers = read({Whole, Real, Real, Real, Real}).front();
        if (layers < 1 || layers > kMaxLayers)
            throw Unreadable(in_.lineNumber(), "the number of layers must be 1 to " +
                                                   std::to_string(kMaxLayers) + ", found " +
                                                   std::to_string(layers));
        for (long long layer = 0; layer < layers; ++layer)
            readLayer();
        return out_;
    }

  private:
    // Whole: a whole number the library reads as one (and the program too);
    // Cut: a real the library reads and the program keeps as a whole number;
    // Choice: the sand's coefficient choice, 1 below 2 and 2 from there;
    // Real: a real.
    enum Kind { Whole, Cut, Choice, Real };

    // One read of the library; nulls take `defaults` (0 where none is
    // given). Returns the whole parts of the values read.
    std::vector<long long> read(const std::vector<Kind>& kinds, const std::string& nullValue = "0",
                                const std::vector<std::string>& defaults = {}) {
        in_.startRead();
        std::vector<long long> whole;
        std::string line;
        written_.clear();
        lastTokens_.clear();
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            const char* what = kinds[k] == Real ? "a number" : "a whole number";
            const std::optional<std::string> token = in_.value(what);
            lastTokens_.push_back(token.value_or("no value"));
            std::string text = k < defaults.size() ? defaults[k] : nullValue;
            long double value = 0;
            if (token) {
                bool asWritten = false;
                const std::optional<long double> number = numberOf(*token, asWritten);
                if (!number)
                    throw Unreadable(in_.lineNumber(),
                                     std::string(what) + " was expected, found " + quoted(*token));
                value = *number;
                text = asWritten ? *token : shortest(float(value));
            } else {
                bool ignored = false;
                value = numberOf(text, ignored).value_or(0);
            }
            if (kinds[k] == Whole || kinds[k] == Cut)
                text = std::to_string(wholePart(value));
            else if (kinds[k] == Choice)
                text = value < 2 ? "1" : "2";
            whole.push_back(wholePart(value));
            written_.push_back(text);
            line += (k == 0 ? "" : " ") + text;
        }
        out_ += line + "\n";
        return whole;
    }

    void readLayer() {
        // The soil type is read as a real and must lie from 1 to below 10;
        // its whole part chooses the layout of the rows.
        const int type = int(read({Cut, Real}).front());
        if (type < 1 || type > 9)
            throw Unreadable(in_.lineNumber(),
                             "the soil type must be 1 to 9, found " + quoted(lastTokens_.front()));

        const auto layout = project::rowLayout(type);
        std::vector<Kind> kinds;
        for (const project::RowField& field : layout)
            kinds.push_back(field.integer ? Cut : Real);
        read(kinds);
        // A null resistance factor of the bottom row keeps the top row's: the
        // library reads both rows' factors into one pair.
        std::vector<std::string> defaults(layout.size(), "0");
        defaults[layout.size() - 2] = written_[layout.size() - 2];
        defaults[layout.size() - 1] = written_[layout.size() - 1];
        read(kinds, "0", defaults);
        if (type == project::sandType) {
            read({Choice});
            read({Real, Real});
        } else if (project::isCohesiveType(type)) {
            read({Real, Real});
        }
    }

    FreeFormatText in_;
    std::string out_;
    std::vector<std::string> written_;    // the values of the last read, as written out
    std::vector<std::string> lastTokens_; // and as found in the file
};

} // namespace

std::optional<std::string> projectAsTheLibraryReadsIt(std::string_view text, std::string& failure) {
    try {
        return Rewriter(text).rewrite();
    } catch (const Unreadable& error) {
        failure = error.what();
        return std::nullopt;
    }
}

} // namespace veska::cli
