#include "format/fortran_format.h"

#include "format/fast_fields.h"
#include "format/field_text.h"

#include <cctype>
#include <cstring>
#include <stdexcept>

namespace veska::fmt {

namespace {

// Appends a field of `width` columns written by put(dst); none for a width
// below 1, though a value still counts as not fitting it.
template <class Put> void appendField(std::string& out, int width, Put put) {
    const std::size_t old = out.size();
    out.resize(old + static_cast<std::size_t>(width > 0 ? width : 0));
    put(out.data() + old);
}

} // namespace

void appendF(std::string& out, double value, int width, int decimals) {
    appendField(out, width,
                [&](char* dst) { putFixed(dst, value, width, decimals, Digits::Fast); });
}

void appendE(std::string& out, double value, int width, int digits) {
    appendField(out, width,
                [&](char* dst) { putExponent(dst, value, width, digits, Digits::Fast); });
}

void appendFGeneral(std::string& out, double value, int width, int decimals) {
    appendField(out, width,
                [&](char* dst) { putFixed(dst, value, width, decimals, Digits::General); });
}

void appendEGeneral(std::string& out, double value, int width, int digits) {
    appendField(out, width,
                [&](char* dst) { putExponent(dst, value, width, digits, Digits::General); });
}

void appendI(std::string& out, long long value, int width, int minDigits) {
    appendField(out, width, [&](char* dst) { putInteger(dst, value, width, minDigits); });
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

} // namespace

// One step of a layout with its repeats and groups unrolled: a text (with
// the blanks before it and the slashes in it), blanks kept for the next
// step, or a field with the blanks before it.
struct Layout::Op {
    enum class Kind { Text, Blanks, Real, Exp, Int, Chars };
    Kind kind = Kind::Text;
    int lead = 0;     // blanks before the field (Blanks: blanks kept)
    int width = -1;   // field width
    int decimals = 0; // d of Fw.d and Ew.d, m of Iw.m
    std::string text;
};

namespace {

using Op = Layout::Op;

// A layout is a constant of the program; this bounds what a repeat count
// can unroll to.
constexpr std::size_t kMaxOps = 10000;

// Unrolls items into steps. Blanks (nX) are written only before something
// that follows in the same record, so they join the next text or field; a
// slash ends the record and drops them.
class Unroller {
  public:
    explicit Unroller(std::vector<Op>& ops) : ops_(ops) {}

    void add(const Item* first, const Item* last) {
        for (const Item* it = first; it != last; ++it) {
            for (int r = 0; r < it->repeat; ++r) {
                addOne(*it);
            }
        }
    }

    // The steps from here on may be started afresh (the reversion of a
    // layout): nothing before joins them, blanks before them stay a step.
    void boundary() {
        if (blanks_ > 0) {
            Op op;
            op.kind = Op::Kind::Blanks;
            op.lead = blanks_;
            push(std::move(op));
        }
        blanks_ = 0;
        joinable_ = false;
    }

  private:
    void addOne(const Item& it) {
        switch (it.kind) {
        case Item::Kind::Blanks:
            blanks_ += it.width;
            return;
        case Item::Kind::Slash:
            blanks_ = 0;
            text("\n");
            return;
        case Item::Kind::Text:
            text(it.text);
            return;
        case Item::Kind::Group:
            add(it.children.data(), it.children.data() + it.children.size());
            return;
        default:
            break;
        }
        Op op;
        op.kind = it.kind == Item::Kind::Real  ? Op::Kind::Real
                  : it.kind == Item::Kind::Exp ? Op::Kind::Exp
                  : it.kind == Item::Kind::Int ? Op::Kind::Int
                                               : Op::Kind::Chars;
        op.lead = blanks_;
        op.width = it.width;
        op.decimals = it.decimals;
        blanks_ = 0;
        joinable_ = false;
        push(std::move(op));
    }

    void text(std::string_view t) {
        if (!joinable_) {
            push(Op{});
            joinable_ = true;
        }
        std::string& into = ops_.back().text;
        into.append(static_cast<std::size_t>(blanks_), ' ');
        into.append(t);
        blanks_ = 0;
    }

    void push(Op op) {
        if (ops_.size() >= kMaxOps) {
            throw std::invalid_argument("layout: too many fields after unrolling the repeats");
        }
        ops_.push_back(std::move(op));
    }

    std::vector<Op>& ops_;
    int blanks_ = 0;
    bool joinable_ = false; // the last step is a text the next text may join
};

// The characters one pass through the steps writes at most (with fields of
// plain A counted empty).
std::size_t passSize(const std::vector<Op>& ops) {
    std::size_t size = 1; // the end of the record
    for (const Op& op : ops) {
        size += static_cast<std::size_t>(op.lead) + op.text.size() +
                (op.width > 0 ? static_cast<std::size_t>(op.width) : 0);
    }
    return size;
}

// Executes the steps against the values, appending record by record
// straight to `out`. Each pass through the steps first extends `out` with
// blanks for all it may write, so the blanks of nX and those before a
// right-aligned value are in place already; the end drops what no record
// used.
class Writer {
  public:
    Writer(std::string& out, const Arg* args, std::size_t count, std::size_t passSize)
        : out_(out), args_(args), count_(count), passSize_(passSize), used_(out.size()) {
        extend(passSize_);
    }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Returns false when a field was met with no value left.
    bool run(const Op* first, const Op* last) {
        for (const Op* op = first; op != last; ++op) {
            switch (op->kind) {
            case Op::Kind::Text:
                // Blanks kept before a record end are not written.
                if (op->text.empty() || op->text.front() != '\n') {
                    used_ += blanks_;
                }
                blanks_ = 0;
                std::memcpy(base_ + used_, op->text.data(), op->text.size());
                used_ += op->text.size();
                break;
            case Op::Kind::Blanks:
                blanks_ += static_cast<std::size_t>(op->lead);
                break;
            default:
                if (next_ == count_) {
                    return false;
                }
                field(*op, args_[next_++]);
                break;
            }
        }
        return true;
    }

    bool valuesLeft() const { return next_ < count_; }
    // Ends the record; blanks of nX at its end are not written.
    void endRecord() {
        extend(1);
        base_[used_++] = '\n';
        blanks_ = 0;
    }
    // Room for one more pass through the steps.
    void anotherPass() { extend(passSize_); }
    // Drops the blanks no record used.
    void finish() { out_.resize(used_); }

  private:
    // At least n blanks after the text written so far.
    void extend(std::size_t n) {
        if (out_.size() < used_ + n) {
            out_.resize(used_ + n, ' ');
        }
        base_ = out_.data();
    }

    std::size_t takeBlanks() {
        const std::size_t n = blanks_;
        blanks_ = 0;
        return n;
    }

    // The field of `op` after its blanks. F, E and I have a width (the parser
    // sees to it).
    [[gnu::always_inline]] void field(const Op& op, const Arg& a) {
        used_ += static_cast<std::size_t>(op.lead) + takeBlanks();
        if (op.kind == Op::Kind::Chars) {
            chars(op, a);
            return;
        }
        char* p = base_ + used_;
        used_ += static_cast<std::size_t>(op.width);
        if (op.kind == Op::Kind::Real) {
            if (!putFixedDigits(p, a.real(), op.width, op.decimals)) {
                putFixed(p, a.real(), op.width, op.decimals, Digits::General);
            }
        } else if (op.kind == Op::Kind::Exp) {
            if (!putExponentDigits(p, a.real(), op.width, op.decimals)) {
                putExponent(p, a.real(), op.width, op.decimals, Digits::General);
            }
        } else {
            putInteger(p, a.integer(), op.width, op.decimals);
        }
    }

    // Aw: the first w characters of a text, or the text right-aligned; plain
    // A: the whole text. A number in an A field does not fit it.
    void chars(const Op& op, const Arg& a) {
        const bool text = a.kind() == Arg::Kind::Text;
        int width = op.width;
        if (width < 0) {
            width = text ? static_cast<int>(a.text().size()) : 1;
            // Plain A is counted empty in the pass.
            extend(static_cast<std::size_t>(width) + passSize_);
        }
        const auto columns = static_cast<std::size_t>(width);
        char* p = base_ + used_;
        used_ += columns;
        if (!text) {
            putStars(p, width);
        } else if (a.text().size() >= columns) {
            std::memcpy(p, a.text().data(), columns);
        } else {
            putRight(p, a.text().data(), a.text().size(), width);
        }
    }

    std::string& out_;
    const Arg* args_;
    std::size_t count_;
    std::size_t passSize_;
    std::size_t next_ = 0;
    std::size_t used_;       // the text written so far, with its blanks
    std::size_t blanks_ = 0; // blanks kept by a Blanks step
    char* base_ = nullptr;   // out_.data()
};

} // namespace

Layout::Layout(std::string_view text) {
    const std::vector<Item> items = Parser(text).parseAll();
    // A layout used up by its values starts again at its last top-level group,
    // or at its beginning when it has none.
    std::size_t reversion = 0;
    for (std::size_t i = items.size(); i-- > 0;) {
        if (items[i].kind == Item::Kind::Group) {
            reversion = i;
            break;
        }
    }
    tailHasData_ = hasData(items.data() + reversion, items.data() + items.size());
    Unroller unroll(ops_);
    unroll.add(items.data(), items.data() + reversion);
    unroll.boundary();
    tailOp_ = ops_.size();
    unroll.add(items.data() + reversion, items.data() + items.size());
    passSize_ = passSize(ops_);
}

Layout::~Layout() = default;
Layout::Layout(const Layout&) = default;
Layout::Layout(Layout&&) noexcept = default;
Layout& Layout::operator=(const Layout&) = default;
Layout& Layout::operator=(Layout&&) noexcept = default;

void Layout::appendTo(std::string& out, const Arg* args, std::size_t count) const {
    Writer w(out, args, count, passSize_);
    const Op* first = ops_.data();
    const Op* last = first + ops_.size();
    if (w.run(first, last)) {
        // A layout used up by its values starts a new record at its last group.
        const Op* tail = first + tailOp_;
        while (w.valuesLeft() && tailHasData_) {
            w.endRecord();
            w.anotherPass();
            if (!w.run(tail, last)) {
                break;
            }
        }
    }
    w.endRecord();
    w.finish();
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
