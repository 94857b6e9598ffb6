// Fixed-width record layouts of the analysis library's text output.
//
// Every report, console, notes and plot line of the library is written from a
// layout such as (5X,'NUMBER OF LAYERS =',I5): Fw.d, Ew.d, Iw, Iw.m, Aw, nX,
// quoted text, slashes, repeat counts and parenthesised groups. A layout used
// up by its values starts a new record at its last top-level group; values
// that do not fit their field fill it with asterisks.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace veska::fmt {

// One value handed to a layout: a real, an integer or a text.
class Arg {
  public:
    enum class Kind { Real, Integer, Text };
    Arg(float v) : kind_(Kind::Real), real_(v) {}
    Arg(double v) : kind_(Kind::Real), real_(v) {}
    Arg(int v) : kind_(Kind::Integer), int_(v) {}
    Arg(long v) : kind_(Kind::Integer), int_(v) {}
    Arg(long long v) : kind_(Kind::Integer), int_(v) {}
    Arg(const char* v) : kind_(Kind::Text), text_(v) {}
    Arg(std::string_view v) : kind_(Kind::Text), text_(v) {}
    Arg(const std::string& v) : kind_(Kind::Text), text_(v) {}

    Kind kind() const { return kind_; }
    double real() const { return kind_ == Kind::Integer ? static_cast<double>(int_) : real_; }
    long long integer() const {
        return kind_ == Kind::Integer ? int_ : static_cast<long long>(real_);
    }
    std::string_view text() const { return text_; }

  private:
    Kind kind_;
    double real_ = 0.0;
    long long int_ = 0;
    std::string_view text_;
};

// Single fields, as the descriptors write them (right-aligned, asterisks on
// overflow), appended to `out`: Fw.d, Ew.d (the 0.ddd form), Iw or Iw.m
// (minDigits 0 gives Iw) and Aw (a width below 0 gives plain A).
void appendF(std::string& out, double value, int width, int decimals);
void appendE(std::string& out, double value, int width, int digits);
void appendI(std::string& out, long long value, int width, int minDigits);
void appendA(std::string& out, std::string_view text, int width);
// Fw.d and Ew.d with their digits always from the standard library's
// conversion: appendF and appendE find most digits faster, and must write
// exactly the same fields.
void appendFGeneral(std::string& out, double value, int width, int decimals);
void appendEGeneral(std::string& out, double value, int width, int digits);

// A parsed layout. Parse once (for example as a function-local static const)
// and write it many times.
class Layout {
  public:
    explicit Layout(std::string_view text);
    // Defined where Op is complete, so layouts can be kept anywhere.
    ~Layout();
    Layout(const Layout&);
    Layout(Layout&&) noexcept;
    Layout& operator=(const Layout&);
    Layout& operator=(Layout&&) noexcept;

    // Writes the records produced by the values; every record ends with '\n'.
    std::string write(std::initializer_list<Arg> args = {}) const;
    std::string write(const std::vector<Arg>& args) const;
    // The same records appended to `out`, for writers that build long texts.
    void appendTo(std::string& out, std::initializer_list<Arg> args = {}) const;
    void appendTo(std::string& out, const Arg* args, std::size_t count) const;

    struct Item;
    struct Op;

  private:
    std::vector<Op> ops_;    // the items with their repeats and groups unrolled
    std::size_t tailOp_ = 0; // where a record started by reversion begins
    bool tailHasData_ = false;
    std::size_t passSize_ = 0; // characters of one pass through the steps
};

// Parses and writes in one go: for layouts used once.
std::string format(std::string_view layout, std::initializer_list<Arg> args = {});

// List-directed ("free format") write of integers: each value in a field of
// 12 columns, the whole record ending with '\n'.
std::string freeIntegers(std::initializer_list<long long> values);

} // namespace veska::fmt
