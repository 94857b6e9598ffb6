#include "format/fortran_format.h"

#include "format/decimal_rounding.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace veska::fmt {

namespace {

void appendStars(std::string& out, int width) {
    out.append(static_cast<std::size_t>(width < 0 ? 0 : width), '*');
}

// Appends `text` right-aligned in `width` columns, or asterisks when it does not fit.
void appendRight(std::string& out, const char* text, std::size_t size, int width) {
    if (static_cast<int>(size) > width) {
        appendStars(out, width);
        return;
    }
    out.append(static_cast<std::size_t>(width) - size, ' ');
    out.append(text, size);
}

// Text for values that are not numbers; they never reach a report of a sound
// run, but the field must still have its width.
void appendNonFinite(std::string& out, double value, int width) {
    std::string s;
    if (std::isnan(value)) {
        s = "NaN";
    } else {
        s = width >= 9 ? "Infinity" : "Inf";
        if (value < 0) {
            s = "-" + s;
        } else if (width > 9) {
            s = "+" + s;
        }
    }
    appendRight(out, s.data(), s.size(), width);
}

} // namespace

namespace {

// How the digits of a real field are found: exactly in 64-bit integers where
// that suffices, or always by the standard library's conversion.
enum class Digits { Fast, General };

// Writes the n lowest decimal digits of v at p, leading zeros included.
void putDigits(char* p, std::uint64_t v, int n) {
    for (int i = n; i-- > 0;) {
        p[i] = static_cast<char>('0' + v % 10);
        v /= 10;
    }
}

// The fixed-point text of a finite value, [-]ddd.ddd with `decimals`
// decimals ("-0.50", and "12." without decimals), written at `buf`; returns
// its end. A negative zero keeps its sign.
char* fixedText(char* buf, std::size_t size, double value, int decimals, Digits how) {
    std::uint64_t rounded = 0;
    if (how == Digits::Fast && decimals >= 0 && decimals <= 18 &&
        roundScaled(std::fabs(value), decimals, rounded)) {
        char* p = buf;
        if (std::signbit(value)) {
            *p++ = '-';
        }
        const std::uint64_t unit = powerOfTen(decimals);
        std::uint64_t whole = rounded / unit;
        int wholeDigits = 1;
        while (whole >= powerOfTen(wholeDigits) && wholeDigits < 19) {
            ++wholeDigits;
        }
        if (whole >= powerOfTen(19)) {
            wholeDigits = 20;
        }
        putDigits(p, whole, wholeDigits);
        p += wholeDigits;
        *p++ = '.';
        putDigits(p, rounded % unit, decimals);
        return p + decimals;
    }
    // std::to_chars gives the same exactly rounded digits as printf, much faster.
    const auto fixed =
        std::to_chars(buf, buf + size - 1, value, std::chars_format::fixed, decimals);
    if (fixed.ec == std::errc()) {
        char* last = fixed.ptr;
        if (decimals == 0) {
            *last++ = '.';
        }
        return last;
    }
    int n = std::snprintf(buf, size, decimals == 0 ? "%#.*f" : "%.*f", decimals, value);
    return buf + (n < 0 ? 0 : n < static_cast<int>(size) ? n : size - 1);
}

void appendFixed(std::string& out, double value, int width, int decimals, Digits how) {
    if (!std::isfinite(value)) {
        appendNonFinite(out, value, width);
        return;
    }
    char buf[400];
    char* first = buf;
    char* last = fixedText(buf, sizeof buf, value, decimals, how);
    if (last - first > width) {
        // The leading zero of a value below 1 is optional.
        if (first[0] == '0' && first[1] == '.') {
            ++first;
        } else if (first[0] == '-' && first[1] == '0' && first[2] == '.') {
            first[1] = '-';
            ++first;
        }
    }
    appendRight(out, first, static_cast<std::size_t>(last - first), width);
}

// The significant digits of magnitude > 0 rounded to `digits` digits,
// written at `p`, and the exponent of the field's 0.ddd form; returns the end
// of the digits.
char* significantDigits(char* p, double magnitude, int digits, int& exponent, Digits how) {
    std::uint64_t rounded = 0;
    if (how == Digits::Fast && roundSignificant(magnitude, digits, rounded, exponent)) {
        putDigits(p, rounded, digits);
        return p + digits;
    }
    char buf[160];
    const auto sci =
        std::to_chars(buf, buf + sizeof buf, magnitude, std::chars_format::scientific, digits - 1);
    const char* end = sci.ec == std::errc() ? sci.ptr : buf;
    if (sci.ec != std::errc()) {
        int n = std::snprintf(buf, sizeof buf, "%.*e", digits - 1, magnitude);
        end = buf + (n < 0 ? 0 : n);
    }
    // buf holds d.ddde+xx: copy the digits, then read the exponent.
    const char* q = buf;
    for (; q < end && *q != 'e' && *q != 'E'; ++q) {
        if (*q >= '0' && *q <= '9') {
            *p++ = *q;
        }
    }
    exponent = 0;
    if (q < end) {
        ++q;
        const bool minus = *q == '-';
        if (*q == '-' || *q == '+') {
            ++q;
        }
        for (; q < end; ++q) {
            exponent = exponent * 10 + (*q - '0');
        }
        if (minus) {
            exponent = -exponent;
        }
    }
    exponent += 1;
    return p;
}

void appendExponent(std::string& out, double value, int width, int digits, Digits how) {
    if (!std::isfinite(value)) {
        appendNonFinite(out, value, width);
        return;
    }
    if (digits < 1 || digits > 100) {
        appendStars(out, width);
        return;
    }
    // Field text: [-]0.ddd followed by E+dd, or by +ddd beyond an exponent of 99.
    char field[128];
    char* p = field;
    // A negative zero keeps its sign, as in the F fields.
    const bool negative = std::signbit(value);
    if (negative) {
        *p++ = '-';
    }
    char* zero = p;
    *p++ = '0';
    *p++ = '.';
    int exponent = 0;
    if (value == 0.0) {
        for (int i = 0; i < digits; ++i) {
            *p++ = '0';
        }
    } else {
        p = significantDigits(p, std::fabs(value), digits, exponent, how);
    }
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude <= 99) {
        *p++ = 'E';
        *p++ = exponent < 0 ? '-' : '+';
    } else {
        *p++ = exponent < 0 ? '-' : '+';
        *p++ = static_cast<char>('0' + magnitude / 100 % 10);
    }
    *p++ = static_cast<char>('0' + magnitude / 10 % 10);
    *p++ = static_cast<char>('0' + magnitude % 10);
    const char* first = field;
    if (p - first > width) {
        // Without its leading zero when the field is too narrow for it.
        std::memmove(zero, zero + 1, static_cast<std::size_t>(p - zero - 1));
        --p;
    }
    appendRight(out, first, static_cast<std::size_t>(p - first), width);
}

} // namespace

void appendF(std::string& out, double value, int width, int decimals) {
    appendFixed(out, value, width, decimals, Digits::Fast);
}

void appendE(std::string& out, double value, int width, int digits) {
    appendExponent(out, value, width, digits, Digits::Fast);
}

void appendFGeneral(std::string& out, double value, int width, int decimals) {
    appendFixed(out, value, width, decimals, Digits::General);
}

void appendEGeneral(std::string& out, double value, int width, int digits) {
    appendExponent(out, value, width, digits, Digits::General);
}

void appendI(std::string& out, long long value, int width, int minDigits) {
    char digits[64];
    unsigned long long magnitude = value < 0 ? 0ull - static_cast<unsigned long long>(value)
                                             : static_cast<unsigned long long>(value);
    char* end = digits + sizeof digits;
    char* p = end;
    do {
        *--p = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0 && p > digits + 1);
    while (end - p < minDigits && p > digits + 1) {
        *--p = '0';
    }
    if (value < 0) {
        *--p = '-';
    }
    appendRight(out, p, static_cast<std::size_t>(end - p), width);
}

void appendA(std::string& out, std::string_view text, int width) {
    if (width < 0) {
        out.append(text);
        return;
    }
    auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) {
        out.append(text.substr(0, w));
        return;
    }
    out.append(w - text.size(), ' ');
    out.append(text);
}

// ---------------------------------------------------------------------------
// Layout items

struct Layout::Item {
    enum class Kind { Text, Blanks, Slash, Real, Exp, Int, Chars, Group };
    explicit Item(Kind k) : kind(k) {}
    Kind kind;
    int repeat = 1;
    int width = -1;
    int decimals = 0; // d of Fw.d and Ew.d, m of Iw.m
    std::string text;
    std::vector<Item> children;
};

namespace {

using Item = Layout::Item;

class Parser {
  public:
    explicit Parser(std::string_view s) : s_(s) {}

    std::vector<Item> parseAll() {
        skipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != '(') {
            fail("a layout begins with '('");
        }
        ++pos_;
        auto items = parseList();
        skipBlanks();
        if (pos_ != s_.size()) {
            fail("text after the closing ')'");
        }
        return items;
    }

  private:
    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument(std::string("layout ") + std::string(s_) + ": " + what);
    }

    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') {
            ++pos_;
        }
    }

    int number() {
        int n = 0;
        bool any = false;
        while (pos_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[pos_]))) {
            n = n * 10 + (s_[pos_++] - '0');
            any = true;
        }
        return any ? n : -1;
    }

    // Parses items up to and including the closing ')'.
    std::vector<Item> parseList() {
        std::vector<Item> items;
        while (true) {
            skipBlanks();
            if (pos_ >= s_.size()) {
                fail("missing ')'");
            }
            char c = s_[pos_];
            if (c == ')') {
                ++pos_;
                return items;
            }
            if (c == ',') {
                ++pos_;
                continue;
            }
            if (c == '/') {
                ++pos_;
                items.push_back(Item(Item::Kind::Slash));
                continue;
            }
            if (c == '\'') {
                items.push_back(literal());
                continue;
            }
            int count = number();
            skipBlanks();
            if (pos_ >= s_.size()) {
                fail("unexpected end");
            }
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(s_[pos_])));
            if (c == '/') {
                // n/ : n slashes
                ++pos_;
                for (int i = 0; i < (count < 1 ? 1 : count); ++i) {
                    items.push_back(Item(Item::Kind::Slash));
                }
                continue;
            }
            if (c == '(') {
                ++pos_;
                Item g(Item::Kind::Group);
                g.repeat = count < 1 ? 1 : count;
                g.children = parseList();
                items.push_back(std::move(g));
                continue;
            }
            if (c == 'X') {
                ++pos_;
                Item b(Item::Kind::Blanks);
                b.width = count < 0 ? 1 : count;
                items.push_back(b);
                continue;
            }
            ++pos_;
            Item d(Item::Kind::Text);
            d.repeat = count < 1 ? 1 : count;
            switch (c) {
            case 'F':
                d.kind = Item::Kind::Real;
                break;
            case 'E':
                d.kind = Item::Kind::Exp;
                break;
            case 'I':
                d.kind = Item::Kind::Int;
                break;
            case 'A':
                d.kind = Item::Kind::Chars;
                break;
            default:
                fail("unknown descriptor");
            }
            d.width = number();
            if (d.kind != Item::Kind::Chars && d.width < 0) {
                fail("missing field width");
            }
            if (pos_ < s_.size() && s_[pos_] == '.') {
                ++pos_;
                d.decimals = number();
                if (d.decimals < 0) {
                    fail("missing digits after '.'");
                }
            } else if (d.kind == Item::Kind::Real || d.kind == Item::Kind::Exp) {
                fail("missing '.d'");
            }
            items.push_back(d);
        }
    }

    Item literal() {
        ++pos_; // opening quote
        Item t(Item::Kind::Text);
        while (true) {
            if (pos_ >= s_.size()) {
                fail("unterminated text");
            }
            char c = s_[pos_++];
            if (c == '\'') {
                if (pos_ < s_.size() && s_[pos_] == '\'') {
                    t.text += '\'';
                    ++pos_;
                    continue;
                }
                return t;
            }
            t.text += c;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

bool hasData(const Item* first, const Item* last) {
    for (const Item* it = first; it != last; ++it) {
        if (it->kind == Item::Kind::Real || it->kind == Item::Kind::Exp ||
            it->kind == Item::Kind::Int || it->kind == Item::Kind::Chars) {
            return true;
        }
        if (it->kind == Item::Kind::Group &&
            hasData(it->children.data(), it->children.data() + it->children.size())) {
            return true;
        }
    }
    return false;
}

// Executes layout items against the values, appending record by record.
class Writer {
  public:
    Writer(std::string& out, const Arg* args, std::size_t count)
        : out_(out), args_(args), count_(count) {}

    // Returns false when a data descriptor was met with no value left.
    bool run(const Item* first, const Item* last) {
        for (const Item* it = first; it != last; ++it) {
            for (int r = 0; r < it->repeat; ++r) {
                if (!step(*it)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool valuesLeft() const { return next_ < count_; }
    // Ends the record; blanks of nX at its end are not written.
    void endRecord() {
        out_ += '\n';
        pendingBlanks_ = 0;
    }

  private:
    void flushBlanks() {
        out_.append(static_cast<std::size_t>(pendingBlanks_), ' ');
        pendingBlanks_ = 0;
    }

    bool step(const Item& it) {
        switch (it.kind) {
        case Item::Kind::Text:
            flushBlanks();
            out_ += it.text;
            return true;
        case Item::Kind::Blanks:
            pendingBlanks_ += it.width;
            return true;
        case Item::Kind::Slash:
            endRecord();
            return true;
        case Item::Kind::Group:
            return run(it.children.data(), it.children.data() + it.children.size());
        default:
            break;
        }
        if (next_ >= count_) {
            return false;
        }
        const Arg& a = args_[next_++];
        flushBlanks();
        switch (it.kind) {
        case Item::Kind::Real:
            appendF(out_, a.real(), it.width, it.decimals);
            break;
        case Item::Kind::Exp:
            appendE(out_, a.real(), it.width, it.decimals);
            break;
        case Item::Kind::Int:
            appendI(out_, a.integer(), it.width, it.decimals);
            break;
        case Item::Kind::Chars:
            if (a.kind() == Arg::Kind::Text) {
                appendA(out_, a.text(), it.width);
            } else {
                appendStars(out_, it.width < 0 ? 1 : it.width);
            }
            break;
        default:
            break;
        }
        return true;
    }

    std::string& out_;
    const Arg* args_;
    std::size_t count_;
    std::size_t next_ = 0;
    int pendingBlanks_ = 0;
};

} // namespace

Layout::Layout(std::string_view text) {
    items_ = Parser(text).parseAll();
    // A layout used up by its values starts again at its last top-level group,
    // or at its beginning when it has none.
    reversionIndex_ = 0;
    for (std::size_t i = items_.size(); i-- > 0;) {
        if (items_[i].kind == Item::Kind::Group) {
            reversionIndex_ = i;
            break;
        }
    }
    tailHasData_ = hasData(items_.data() + reversionIndex_, items_.data() + items_.size());
}

Layout::~Layout() = default;
Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;

void Layout::appendTo(std::string& out, const Arg* args, std::size_t count) const {
    Writer w(out, args, count);
    const Item* first = items_.data();
    const Item* last = first + items_.size();
    if (w.run(first, last)) {
        // A layout used up by its values starts a new record at its last group.
        const Item* tail = first + reversionIndex_;
        while (w.valuesLeft() && tailHasData_) {
            w.endRecord();
            if (!w.run(tail, last)) {
                break;
            }
        }
    }
    w.endRecord();
}

void Layout::appendTo(std::string& out, std::initializer_list<Arg> args) const {
    appendTo(out, args.begin(), args.size());
}

std::string Layout::write(std::initializer_list<Arg> args) const {
    std::string out;
    appendTo(out, args.begin(), args.size());
    return out;
}

std::string Layout::write(const std::vector<Arg>& args) const {
    std::string out;
    appendTo(out, args.data(), args.size());
    return out;
}

std::string format(std::string_view layout, std::initializer_list<Arg> args) {
    return Layout(layout).write(args);
}

std::string freeIntegers(std::initializer_list<long long> values) {
    std::string s;
    for (long long v : values) {
        appendI(s, v, 12, 0);
    }
    s += '\n';
    return s;
}

} // namespace veska::fmt
