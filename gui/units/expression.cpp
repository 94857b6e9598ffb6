/*
 * Evaluates the arithmetic text of an entry to a long double. evaluate strips spaces and tabs and
 * replaces each innermost pair of parentheses by its value as text. evaluateFlat splits the rest
 * at its operators and folds it in four precedence passes, writing each partial result back as
 * text, and evaluateOperand reads one operand. Malformed entries raise EAssignError through fail;
 * arithmetic faults raise EMathError through fault.
 */
#include "units/expression.h"

#include "units/number_text.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

namespace veska::units {

namespace {

// The texts of the arithmetic faults, as the general error display shows them.
constexpr const char* zeroDivide = "Floating point division by zero";
constexpr const char* invalidOperation = "Invalid floating point operation";
constexpr const char* overflow = "Floating point overflow";
constexpr const char* integerDivide = "Division by zero";

// The number of digits of every partial result written back into the text, so each intermediate
// value is rounded to this many significant digits before it is read again.
constexpr int significantDigits = 18;

[[noreturn]] void fail(const char* detail) {
    throw EAssignError(evaluationErrorMessage(detail));
}
[[noreturn]] void fault(const char* text) {
    throw EMathError(QString::fromLatin1(text));
}

// A result must be a finite number.
long double checked(long double value) {
    if (std::isnan(value))
        fault(invalidOperation);
    if (std::isinf(value))
        fault(overflow);
    return value;
}

long double reciprocal(long double value) {
    // Zero is caught before dividing, so cotan(0), where tan(0) is 0, raises division by zero
    // rather than an overflow.
    if (value == 0)
        fault(zeroDivide);
    return checked(1.0L / value);
}

long double logarithm(long double value, bool decimal) {
    // ln(0) and log(0) raise division by zero, and a negative argument raises an invalid
    // operation.
    if (value == 0)
        fault(zeroDivide);
    if (value < 0)
        fault(invalidOperation);
    return decimal ? std::log10(value) : std::log(value);
}

enum class Function {
    ArcTanh,
    ArcTan,
    Cotan,
    Tanh,
    Tan,
    ArcCosh,
    ArcCos,
    Cosh,
    Cos,
    Sec,
    ArcSinh,
    ArcSin,
    Sinh,
    Sin,
    Cosec,
    Csc,
    Abs,
    Frac,
    Int,
    Ln,
    Round,
    Ceil,
    Floor,
    Log,
    Sqrt
};

struct FunctionName {
    const char* name;
    Function function;
};

// Order does not decide a match, since functionPrefix keeps the longest name; "cosec" and "csc"
// are two spellings of the reciprocal sine.
const std::array<FunctionName, 25>& functionNames() {
    static const std::array<FunctionName, 25> names{{
        {"arctanh", Function::ArcTanh}, {"arctan", Function::ArcTan},
        {"cotan", Function::Cotan},     {"tanh", Function::Tanh},
        {"tan", Function::Tan},         {"arccosh", Function::ArcCosh},
        {"arccos", Function::ArcCos},   {"cosh", Function::Cosh},
        {"cos", Function::Cos},         {"sec", Function::Sec},
        {"arcsinh", Function::ArcSinh}, {"arcsin", Function::ArcSin},
        {"sinh", Function::Sinh},       {"sin", Function::Sin},
        {"cosec", Function::Cosec},     {"csc", Function::Csc},
        {"abs", Function::Abs},         {"frac", Function::Frac},
        {"int", Function::Int},         {"ln", Function::Ln},
        {"round", Function::Round},     {"ceil", Function::Ceil},
        {"floor", Function::Floor},     {"log", Function::Log},
        {"sqrt", Function::Sqrt},
    }};
    return names;
}

// The longest function name that `text` begins with (case ignored), or none.
const FunctionName* functionPrefix(QStringView text) {
    // Every name is tried, and a longer match replaces a shorter one: for "arctanh0.5" both
    // "arctan" and "arctanh" match, and "arctanh" wins, so the rest is "0.5", not "h0.5".
    const FunctionName* best = nullptr;
    qsizetype bestLength = 0;
    for (const FunctionName& entry : functionNames()) {
        const QLatin1StringView name(entry.name);
        if (name.size() > bestLength && text.startsWith(name, Qt::CaseInsensitive)) {
            best = &entry;
            bestLength = name.size();
        }
    }
    return best;
}

bool isFunctionName(QStringView text) {
    const FunctionName* prefix = functionPrefix(text);
    return prefix && QLatin1StringView(prefix->name).size() == text.size();
}

long double apply(Function function, long double x) {
    switch (function) {
    case Function::ArcTanh:
        if (std::fabs(x) == 1)
            fault(zeroDivide);
        return checked(std::atanh(x));
    case Function::ArcTan:
        return std::atan(x);
    case Function::Cotan:
        return reciprocal(std::tan(x));
    case Function::Tanh:
        return std::tanh(x);
    case Function::Tan:
        return checked(std::tan(x));
    case Function::ArcCosh:
        return checked(std::acosh(x));
    case Function::ArcCos:
        return checked(std::acos(x));
    case Function::Cosh:
        return checked(std::cosh(x));
    case Function::Cos:
        return checked(std::cos(x));
    case Function::Sec:
        return reciprocal(std::cos(x));
    case Function::ArcSinh:
        return checked(std::asinh(x));
    case Function::ArcSin:
        return checked(std::asin(x));
    case Function::Sinh:
        return checked(std::sinh(x));
    case Function::Sin:
        return checked(std::sin(x));
    case Function::Cosec:
    case Function::Csc:
        return reciprocal(std::sin(x));
    case Function::Abs:
        return std::fabs(x);
    case Function::Frac:
        // Frac keeps the sign and Int cuts toward zero: for -2.75, frac gives -0.75 and int gives
        // -2.
        return x - std::trunc(x);
    case Function::Int:
        return std::trunc(x);
    case Function::Ln:
        return logarithm(x, false);
    case Function::Round:
        return std::nearbyint(x); // the default rounding takes halves to the even neighbour
    case Function::Ceil:
        return std::ceil(x);
    case Function::Floor:
        return std::floor(x);
    case Function::Log:
        return logarithm(x, true);
    case Function::Sqrt:
        if (x < 0)
            fault(invalidOperation);
        return std::sqrt(x);
    }
    return x;
}

// n! with the sign of n; n must be whole.
long double factorial(long double n) {
    if (n != std::trunc(n))
        fail(evaluation_error::factorial);
    const long double count = std::fabs(n);
    long double product = 1.0L;
    // The product overflows long before a large count is reached.
    for (long double k = 2.0L; k <= count; k += 1.0L)
        product = checked(product * k);
    return n < 0 ? -product : product;
}

long double hexadecimal(QStringView digits) {
    // At most 16 digits fit the 64-bit accumulator, so it cannot overflow; "$FF" gives 255, while
    // "$" alone or "$G" fail.
    if (digits.isEmpty() || digits.size() > 16)
        fail(evaluation_error::invalidHex);
    std::uint64_t value = 0;
    for (const QChar c : digits) {
        const int digit = QChar(c).isDigit()         ? c.digitValue()
                          : (c >= u'a' && c <= u'f') ? c.unicode() - u'a' + 10
                          : (c >= u'A' && c <= u'F') ? c.unicode() - u'A' + 10
                                                     : -1;
        if (digit < 0 || digit > 15)
            fail(evaluation_error::invalidHex);
        value = value * 16 + std::uint64_t(digit);
    }
    return static_cast<long double>(value);
}

// One operand: a number, a constant, a function applied to the rest, a
// factorial or a hexadecimal integer.
long double evaluateOperand(const QString& text) {
    // Example: in "sqrt4!", sqrt and then "!" are pending and 4 is read; "!" applies first, giving
    // 24, then sqrt, so a factorial binds tighter than a function before it. A doubled minus
    // cancels: "--3" reads as 3.
    QString operand = text;
    // One pass leaves no "--", and no later step of this operand brings one back.
    operand.remove(QStringLiteral("--"));
    QStringView rest(operand);
    // Functions and factorials wait for the value of what follows; the last
    // one found applies first.
    std::vector<const FunctionName*> pending; // nullptr stands for "!"
    long double value = 0;
    for (;;) {
        // The constants must be the whole remaining text, case included, unlike function names:
        // "sin-pi" works, "2pi" fails.
        if (rest == u"pi" || rest == u"-pi") {
            value = rest[0] == u'-' ? -std::numbers::pi_v<long double>
                                    : std::numbers::pi_v<long double>;
            break;
        }
        if (rest == u"e" || rest == u"-e") {
            value =
                rest[0] == u'-' ? -std::numbers::e_v<long double> : std::numbers::e_v<long double>;
            break;
        }
        if (const FunctionName* function = functionPrefix(rest)) {
            pending.push_back(function);
            rest = rest.mid(QLatin1StringView(function->name).size());
            continue;
        }
        if (rest.endsWith(u'!')) {
            pending.push_back(nullptr);
            rest.chop(1);
            continue;
        }
        // Hex takes no sign: "-$FF" is not read as hexadecimal and fails as invalid characters.
        if (rest.startsWith(u'$')) {
            value = hexadecimal(rest.mid(1));
            break;
        }
        const auto number = parseDecimal(rest);
        if (!number)
            fail(evaluation_error::invalidCharacters);
        value = *number;
        break;
    }
    for (auto it = pending.rbegin(); it != pending.rend(); ++it)
        value = *it ? apply((*it)->function, value) : factorial(value);
    return value;
}

bool isOperatorCharacter(QChar c) {
    return c == u'^' || c == u'*' || c == u'/' || c == u'%' || c == u'+' || c == u'=' ||
           c == u'|' || c == u'&';
}

// A minus is the subtraction operator unless it stands first, follows exactly a
// function name, "!" or "$", or follows an operator, "E", "e" or another minus.
bool isSubtraction(const QString& text, qsizetype at) {
    if (at == 0)
        return false;
    const QStringView before = QStringView(text).left(at);
    if (before == u"!" || before == u"$" || isFunctionName(before))
        return false;
    // In "3--2" the first minus follows "3" and subtracts, and the second follows a minus and
    // signs the 2, giving 5; in "1E-5" the minus follows "E" and stays in the number.
    const QChar previous = text[at - 1];
    return !(isOperatorCharacter(previous) || previous == u'E' || previous == u'e' ||
             previous == u'-');
}

// Both operands are cut to integers and must lie within ±2^63 to convert to int64, and the sign
// follows the dividend: 7.9 % 2.5 is 7 % 2 = 1, and -7 % 3 is -1.
long double remainder(long double a, long double b) {
    const long double limit = 9223372036854775808.0L; // 2^63
    const long double ta = std::trunc(a);
    const long double tb = std::trunc(b);
    if (std::fabs(ta) >= limit || std::fabs(tb) >= limit)
        fault(invalidOperation);
    const auto ia = static_cast<std::int64_t>(ta);
    const auto ib = static_cast<std::int64_t>(tb);
    if (ib == 0)
        fault(integerDivide);
    return ib == -1 ? 0.0L : static_cast<long double>(ia % ib);
}

long double power(long double a, long double b) {
    // Zero to a negative power is division by zero; a negative base with a fractional exponent
    // gives NaN, reported as an invalid operation.
    if (a == 0 && b < 0)
        fault(zeroDivide);
    return checked(std::pow(a, b));
}

long double quotient(long double a, long double b) {
    if (b == 0)
        fault(a == 0 ? invalidOperation : zeroDivide);
    return checked(a / b);
}

// '&', '|' and '=' treat any nonzero value as true and give 1 or 0; the default only meets '=',
// since operators come from isOperatorCharacter or are a subtracting minus.
long double applyOperator(QChar op, long double a, long double b) {
    switch (op.unicode()) {
    case u'^':
        return power(a, b);
    case u'*':
        return checked(a * b);
    case u'/':
        return quotient(a, b);
    case u'%':
        return remainder(a, b);
    case u'&':
        return (a != 0 && b != 0) ? 1.0L : 0.0L;
    case u'+':
        return checked(a + b);
    case u'-':
        return checked(a - b);
    case u'|':
        return (a != 0 || b != 0) ? 1.0L : 0.0L;
    default: // '='
        return a == b ? 1.0L : 0.0L;
    }
}

// The pass number is the precedence: "^" first, then * / % &, then + - |, then "=". Within a pass
// operators fold left to right, so "2^3^2" is 64 and "8-2-1" is 5.
int passOf(QChar op) {
    switch (op.unicode()) {
    case u'^':
        return 1;
    case u'*':
    case u'/':
    case u'%':
    case u'&':
        return 2;
    case u'+':
    case u'-':
    case u'|':
        return 3;
    default:
        return 4;
    }
}

// An expression without parentheses.
long double evaluateFlat(const QString& text) {
    // Each operand ends at an operator character or a subtracting minus; a minus that signs a
    // number stays in the operand.
    std::vector<QString> operands;
    std::vector<QChar> operators; // '-' is the subtraction
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype end = start;
        while (end < text.size() && !isOperatorCharacter(text[end]) &&
               !(text[end] == u'-' && isSubtraction(text, end)))
            ++end;
        operands.push_back(text.mid(start, end - start));
        if (end < text.size())
            operators.push_back(text[end]);
        start = end + 1;
    }
    // A trailing operator, as in "2+", leaves one operand for one operator; a leading one, as in
    // "+2", passes here with an empty first operand that evaluateOperand later rejects.
    if (operands.size() != operators.size() + 1)
        fail(evaluation_error::invalidExpression);

    for (int pass = 1; pass <= 4; ++pass) {
        // An operator of this pass merges its right operand into the last kept one, as text, and
        // the other operators are kept with their right operands: "1+2*3" becomes "1+6" in pass 2
        // and "7" in pass 3.
        std::vector<QString> keptOperands{operands.front()};
        std::vector<QChar> keptOperators;
        for (std::size_t i = 0; i < operators.size(); ++i) {
            if (passOf(operators[i]) == pass) {
                const long double a = evaluateOperand(keptOperands.back());
                const long double b = evaluateOperand(operands[i + 1]);
                keptOperands.back() =
                    formatGeneral(applyOperator(operators[i], a, b), significantDigits);
            } else {
                keptOperators.push_back(operators[i]);
                keptOperands.push_back(operands[i + 1]);
            }
        }
        operands = std::move(keptOperands);
        operators = std::move(keptOperators);
    }
    return evaluateOperand(operands.front());
}

} // namespace

QString evaluationErrorMessage(const char* detail) {
    return QStringLiteral("Entry could not be evaluated:\r") + QString::fromLatin1(detail);
}

long double evaluate(const QString& text) {
    // Text of only spaces or tabs is not blank here; it reaches evaluateFlat empty and fails as an
    // invalid expression.
    if (text.isEmpty())
        fail(evaluation_error::blank);
    QString expression = text;
    expression.remove(u' ');
    expression.remove(u'\t');
    // Innermost parentheses first: the first ")" and the last "(" before it.
    for (;;) {
        // Example: in "2*(1+(3-1))" the first ")" closes "(3-1)", which becomes "2", then "(1+2)"
        // becomes "3", leaving "2*3". The inner text holds no parentheses, so the recursion goes
        // one level deep.
        const qsizetype close = expression.indexOf(u')');
        if (close < 0)
            break;
        const qsizetype open = close == 0 ? -1 : expression.lastIndexOf(u'(', close - 1);
        if (open < 0)
            fail(evaluation_error::parentheses);
        const long double inner = evaluate(expression.mid(open + 1, close - open - 1));
        // A negative result is written with its minus, so "2*(0-3)" becomes "2*-3", where the
        // minus follows "*" and signs the 3.
        expression.replace(open, close - open + 1, formatGeneral(inner, significantDigits));
    }
    return evaluateFlat(expression);
}

} // namespace veska::units
