/*
 * Turns a layout text such as (5X,'N =',I5,2(F8.3)) into a tree of Items with a recursive Parser,
 * then walks that tree with a Writer that takes the values in order and builds records. Each field
 * helper returns one right-aligned string of exactly its width, or asterisks when the value does
 * not fit. The Writer keeps the record being built and a count of deferred blanks; a slash or a
 * reversion flushes the record into the output with a '\n'. Layout::write runs the whole tree
 * once, then reruns the tail from the last top-level group while values remain.
 */
#include "fortran_format.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace veska::fmt {

namespace {

std::string stars(int width) {
    return std::string(static_cast<std::size_t>(width), '*');
}

// A string longer than the field becomes all asterisks, e.g. "12345" in width 4 gives "****"; a
// shorter one is padded on the left.
std::string rightAlign(const std::string& s, int width) {
    if (static_cast<int>(s.size()) > width) {
        return stars(width);
    }
    return std::string(static_cast<std::size_t>(width) - s.size(), ' ') + s;
}

// Text for values that are not numbers; they never reach a report of a sound
// run, but the field must still have its width.
std::string nonFinite(double value, int width) {
    std::string s;
    if (std::isnan(value)) {
        s = "NaN";
    } else {
        // Width 8 gives "     Inf", width 9 "-Infinity" or " Infinity", and only widths above 9
        // show the plus sign, as "+Infinity".
        s = width >= 9 ? "Infinity" : "Inf";
        if (value < 0) {
            s = "-" + s;
        } else if (width > 9) {
            s = "+" + s;
        }
    }
    return rightAlign(s, width);
}

} // namespace

std::string fieldF(double value, int width, int decimals) {
    if (!std::isfinite(value)) {
        return nonFinite(value, width);
    }
    // std::to_chars gives the same exactly rounded digits as printf, much faster.
    char buf[400];
    std::string s;
    const auto fixed =
        std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals);
    if (fixed.ec == std::errc()) {
        s.assign(buf, fixed.ptr);
        // With no decimals the point is still written: 3.0 in F5.0 gives "   3.", and the "%#"
        // fallback keeps it the same way.
        if (decimals == 0) {
            s += '.';
        }
    } else {
        std::snprintf(buf, sizeof buf, decimals == 0 ? "%#.*f" : "%.*f", decimals, value);
        s = buf;
    }
    if (static_cast<int>(s.size()) > width) {
        // The leading zero of a value below 1 is optional.
        if (s.rfind("0.", 0) == 0) {
            // For example 0.5 in F3.2 gives "0.50", four characters, so it is written ".50"; -0.25
            // in F4.2 becomes "-.25".
            s.erase(0, 1);
        } else if (s.rfind("-0.", 0) == 0) {
            s.erase(1, 1);
        }
    }
    return rightAlign(s, width);
}

std::string fieldE(double value, int width, int digits) {
    if (!std::isfinite(value)) {
        return nonFinite(value, width);
    }
    if (digits < 1) {
        return stars(width);
    }
    std::string mantissa;
    int exponent = 0;
    // A negative zero is written without a sign, since only nonzero values count as negative.
    bool negative = std::signbit(value) && value != 0.0;
    if (value == 0.0) {
        // Zero gets `digits` zeros and exponent 0, e.g. E10.4 gives "0.0000E+00".
        mantissa.assign(static_cast<std::size_t>(digits), '0');
    } else {
        char buf[64];
        std::string s;
        const auto sci = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                       std::chars_format::scientific, digits - 1);
        if (sci.ec == std::errc()) {
            s.assign(buf, sci.ptr);
        } else {
            std::snprintf(buf, sizeof buf, "%.*E", digits - 1, std::fabs(value));
            s = buf;
        }
        // s is d.ddde+xx
        std::size_t e = s.find_first_of("Ee");
        for (std::size_t i = 0; i < e; ++i) {
            if (std::isdigit(static_cast<unsigned char>(s[i]))) {
                mantissa += s[i];
            }
        }
        // The digit before the point moves behind it, so the exponent grows by one: 1234.5 with 4
        // digits is "1.235e+03", giving mantissa "1235" and exponent 4, written "0.1235E+04". A
        // rounding carry such as 9.9996 comes back as "1.000e+01" and becomes 0.1000E+02.
        exponent = std::atoi(s.c_str() + e + 1) + 1;
    }
    // E+dd, or +ddd for exponents beyond 99 (written without printf: hot path).
    int magnitude = std::abs(exponent);
    std::string exp;
    if (magnitude <= 99) {
        exp = {'E', exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 10),
               static_cast<char>('0' + magnitude % 10)};
    } else {
        // Three exponent digits take the place of the letter, so the field keeps the length it has
        // with "E+dd".
        exp = {exponent < 0 ? '-' : '+', static_cast<char>('0' + magnitude / 100 % 10),
               static_cast<char>('0' + magnitude / 10 % 10),
               static_cast<char>('0' + magnitude % 10)};
    }
    std::string s = std::string(negative ? "-" : "") + "0." + mantissa + exp;
    if (static_cast<int>(s.size()) > width) {
        // The leading zero is dropped only when that makes the field fit; otherwise the too-long
        // form goes to rightAlign and becomes asterisks.
        std::string shorter = std::string(negative ? "-" : "") + "." + mantissa + exp;
        if (static_cast<int>(shorter.size()) <= width) {
            s = shorter;
        }
    }
    return rightAlign(s, width);
}

// Zeros pad the digits before the sign is added: -7 in I5.3 gives "-007", written " -007".
std::string fieldI(long long value, int width, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (static_cast<int>(digits.size()) < minDigits) {
        digits.insert(0, static_cast<std::size_t>(minDigits) - digits.size(), '0');
    }
    return rightAlign((value < 0 ? "-" : "") + digits, width);
}

// Text longer than the field is cut to its first `width` characters instead of asterisks:
// "ABCDEFG" in A3 gives "ABC", and "AB" in A5 gives "   AB".
std::string fieldA(std::string_view text, int width) {
    if (width < 0) {
        return std::string(text);
    }
    auto w = static_cast<std::size_t>(width);
    if (text.size() >= w) {
        return std::string(text.substr(0, w));
    }
    return std::string(w - text.size(), ' ') + std::string(text);
}

// ---------------------------------------------------------------------------
// Layout items

struct Layout::Item {
    enum class Kind { Text, Blanks, Slash, Real, Exp, Int, Chars, Group };
    explicit Item(Kind k) : kind(k) {}
    Kind kind;
    int repeat = 1;
    // For Blanks this holds the number of blanks; for Chars, -1 means plain A with no width.
    int width = -1;
    int decimals = 0; // d of Fw.d and Ew.d, m of Iw.m
    std::string text;
    std::vector<Item> children;
};

namespace {

using Item = Layout::Item;

// Recursive descent over the layout text: parseList reads one parenthesised level and calls itself
// for each group, so `pos_` always points just past what was read.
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
    // The whole layout text goes into the message, so an error names the layout that caused it.
    [[noreturn]] void fail(const char* what) const {
        throw std::invalid_argument(std::string("layout ") + std::string(s_) + ": " + what);
    }

    void skipBlanks() {
        while (pos_ < s_.size() && s_[pos_] == ' ') {
            ++pos_;
        }
    }

    // Returns -1 when no digit follows, which lets callers tell an absent count or width apart
    // from an explicit 0.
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
            // Commas only separate items and are skipped, so "5XI3" and "5X,I3" parse the same.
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
            // Blanks may stand between a count and its descriptor, but a count in front of quoted
            // text, a comma or ')' ends in "unknown descriptor".
            int count = number();
            skipBlanks();
            if (pos_ >= s_.size()) {
                fail("unexpected end");
            }
            // Descriptor letters are accepted in either case, but the width digits must follow the
            // letter with no blank.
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
                // An absent count gives one blank, while an explicit 0X gives none.
                b.width = count < 0 ? 1 : count;
                items.push_back(b);
                continue;
            }
            ++pos_;
            Item d(Item::Kind::Text);
            // A repeat of 0 is treated as 1, like the counts of groups and slashes.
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
            // The ".d" part is required for F and E, optional for I (as m of Iw.m), and accepted
            // but unused for A.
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

    // A doubled quote inside the text stands for one quote: 'IT''S' gives IT'S.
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

// Finds a descriptor that takes a value anywhere in the items, including nested groups; write uses
// it to avoid rerunning a tail that would never take a value.
bool hasData(const std::vector<Item>& items) {
    for (const auto& it : items) {
        if (it.kind == Item::Kind::Real || it.kind == Item::Kind::Exp ||
            it.kind == Item::Kind::Int || it.kind == Item::Kind::Chars) {
            return true;
        }
        if (it.kind == Item::Kind::Group && hasData(it.children)) {
            return true;
        }
    }
    return false;
}

// Executes layout items against the values, record by record.
class Writer {
  public:
    Writer(const Arg* args, std::size_t count) : args_(args), count_(count) {}

    // Returns false when a data descriptor was met with no value left.
    bool run(const std::vector<Item>& items) {
        // The run stops at the first data descriptor with no value left, so text before it is
        // still written: (I3,' AND',I3) with one value gives "  1 AND".
        for (const auto& it : items) {
            for (int r = 0; r < it.repeat; ++r) {
                if (!step(it)) {
                    return false;
                }
            }
        }
        return true;
    }

    bool valuesLeft() const { return next_ < count_; }
    std::size_t used() const { return next_; }
    // Blanks still pending are dropped, so nX at the end of a record writes no trailing blanks.
    void endRecord() {
        out_ += record_;
        out_ += '\n';
        record_.clear();
        pendingBlanks_ = 0;
    }
    // The last record is always ended too, so the output ends with '\n'; an empty layout gives
    // just "\n".
    std::string finish() {
        endRecord();
        return std::move(out_);
    }

  private:
    // Blanks from X are added only when something follows them in the same record.
    void put(const std::string& s) {
        record_.append(static_cast<std::size_t>(pendingBlanks_), ' ');
        pendingBlanks_ = 0;
        record_ += s;
    }

    bool step(const Item& it) {
        switch (it.kind) {
        case Item::Kind::Text:
            put(it.text);
            return true;
        case Item::Kind::Blanks:
            pendingBlanks_ += it.width;
            return true;
        case Item::Kind::Slash:
            endRecord();
            return true;
        case Item::Kind::Group:
            return run(it.children);
        default:
            break;
        }
        if (next_ >= count_) {
            return false;
        }
        // Values are taken strictly in order, whatever their kind; each descriptor converts the
        // value it gets.
        const Arg& a = args_[next_++];
        switch (it.kind) {
        case Item::Kind::Real:
            put(fieldF(a.real(), it.width, it.decimals));
            break;
        case Item::Kind::Exp:
            put(fieldE(a.real(), it.width, it.decimals));
            break;
        case Item::Kind::Int:
            put(fieldI(a.integer(), it.width, it.decimals));
            break;
        case Item::Kind::Chars:
            if (a.kind() == Arg::Kind::Text) {
                put(fieldA(a.text(), it.width));
            } else {
                // A number given to A fills the field with asterisks, one for plain A.
                put(stars(it.width < 0 ? 1 : it.width));
            }
            break;
        default:
            break;
        }
        return true;
    }

    const Arg* args_;
    std::size_t count_;
    std::size_t next_ = 0;
    int pendingBlanks_ = 0;
    std::string record_;
    std::string out_;
};

} // namespace

// For example, in (5X,'N =',I5,2(F8.3)) the group is item 3, so extra values repeat 2(F8.3) on new
// records; with no group, the whole layout repeats.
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
}

Layout::~Layout() = default;
Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;

std::string Layout::write(std::initializer_list<Arg> args) const {
    return write(std::vector<Arg>(args));
}

std::string Layout::write(const std::vector<Arg>& args) const {
    Writer w(args.data(), args.size());
    // Running out of values in the first pass ends the output there, without a reversion.
    if (!w.run(items_)) {
        return w.finish();
    }
    std::vector<Item> tail(items_.begin() + static_cast<std::ptrdiff_t>(reversionIndex_),
                           items_.end());
    bool tailHasData = hasData(tail);
    // Each reversion starts a new record first; values left over when the tail takes none are
    // ignored. For (I5) with values 1, 2, 3 the result is "    1\n    2\n    3\n".
    while (w.valuesLeft() && tailHasData) {
        w.endRecord();
        if (!w.run(tail)) {
            break;
        }
    }
    return w.finish();
}

std::string format(std::string_view layout, std::initializer_list<Arg> args) {
    return Layout(layout).write(args);
}

// Each value is written as I12: 42 takes ten blanks and "42", and a value needing more than 12
// characters gives twelve asterisks; an empty list gives "\n".
std::string freeIntegers(std::initializer_list<long long> values) {
    std::string s;
    for (long long v : values) {
        s += fieldI(v, 12, 0);
    }
    s += '\n';
    return s;
}

} // namespace veska::fmt
