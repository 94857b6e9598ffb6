/*
 * Tests evaluate, which turns expression text into a long double or throws an assign error or a
 * math error. Value cases cover operator order and grouping, unary signs, logical and comparison
 * operators, hex numbers, factorials, named functions and constants. Further cases show that
 * partial results are written back as 18-digit text, and check the exact message of each error
 * kind. A last test feeds long and deeply nested inputs. Every loop streams the case text on
 * failure so the broken entry is named.
 */
#include "units/expression.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace veska::units;

// One expression text with the value it must evaluate to.
struct ValueCase {
    const char* text;
    long double value;
};

TEST(ExpressionTest, EvaluatesOperatorsByPassFromLeftToRight) {
    // Powers group left to right, so 2^3^2 is (2^3)^2 = 64, and unary minus binds tighter than ^,
    // so -2^2 is 4. % works on whole parts: 7.9%3.2 is 7%3 = 1, and its sign follows the left
    // operand. & and | treat any nonzero value as true and give 0 or 1; 1|0&0 gives 1, so & is
    // applied before |. round sends halves to the even neighbour. 3!! is (3!)! = 720, and (-3)! is
    // -6.
    const ValueCase cases[] = {
        {"2+3*4", 14},
        {"2^3^2", 64},
        {"10-2-3", 5},
        {"2*-3", -6},
        {"5--3", 8},
        {"7%3", 1},
        {"-7%3", -1},
        {"7.9%3.2", 1},
        {"1&0", 0},
        {"0&1", 0},
        {"2&3", 1},
        {"0|0", 0},
        {"0|4", 1},
        {"3=3", 1},
        {"3=4", 0},
        {"1+2=3", 1},
        {"1.5E-3*2", 0.003L},
        {"2*(3+4)", 14},
        {"((2))", 2},
        {"5-(-3)", 8},
        {" 2 *\t3 ", 6},
        {"-2^2", 4},
        {"8/2/2", 2},
        {"2^-1", 0.5L},
        {"1|0&0", 1},
        {"---3", -3},
        {"$FF", 255},
        {"$ff+1", 256},
        {"4!", 24},
        {"0!", 1},
        {"(-3)!", -6},
        {"3!!", 720},
        {"round(2.5)", 2},
        {"round(3.5)", 4},
        {"round(-2.5)", -2},
        {"int(-2.7)", -2},
        {"frac(2.75)", 0.75L},
        {"ceil(1.2)", 2},
        {"floor(-1.2)", -2},
        {"abs(-4)", 4},
        {"sqrt(16)", 4},
        {"log(1000)", 3},
        {"ln(1)", 0},
        {"SQRT(9)", 3},
        {"cosec(pi/2)", 1},
        {"csc(pi/2)", 1},
        {"sec(0)", 1},
        {"arctan(1)*4", M_PIl},
        {"sinh0", 0},
        {"arccosh1", 0},
        {"sin-1", std::sin(-1.0L)},
        {"-pi", -M_PIl},
        {"e", M_El},
        {"-e*1", -M_El},
    };
    // The tolerance of 1e-15 is checked after both sides are narrowed to double.
    for (const ValueCase& c : cases)
        EXPECT_NEAR(double(evaluate(QString::fromLatin1(c.text))), double(c.value), 1e-15)
            << c.text;
}

TEST(ExpressionTest, PartialResultsAreWrittenBackWithEighteenDigits) {
    // 1/3 goes back into the text as 0.333333333333333333 before it is tripled.
    EXPECT_EQ(evaluate(QStringLiteral("1/3*3")), 0.999999999999999999L);
    // Parentheses do not avoid the write-back: the inner 1/3 also returns as 18-digit text.
    EXPECT_EQ(evaluate(QStringLiteral("(1/3)*3")), 0.999999999999999999L);
    // A bare constant must come back exactly, not rounded through text.
    EXPECT_EQ(evaluate(QStringLiteral("pi")), M_PIl);
}

// An expression text with the detail expected after the fixed message prefix.
struct ErrorCase {
    const char* text;
    const char* detail;
};

TEST(ExpressionTest, RaisesAssignErrorsWithTheirDetails) {
    using namespace evaluation_error;
    // An unmatched "(" is reported as invalidCharacters, while an extra ")" is reported as
    // parentheses. A binary operator cannot open an entry or follow another operator. "1E+5" is
    // refused although "1.5E-3" is accepted. A hex number needs one to sixteen hex digits.
    const ErrorCase cases[] = {
        {"", blank},
        {"()", blank},
        {"2*()", blank},
        {"(2+3", invalidCharacters},
        {"2+3)", parentheses},
        {")(", parentheses},
        {"5+", invalidExpression},
        {"   ", invalidExpression},
        {"*5", invalidCharacters},
        {"5**3", invalidCharacters},
        {"2*sin-1", invalidCharacters},
        {"abc", invalidCharacters},
        {"1,5", invalidCharacters},
        {"1E+5", invalidCharacters},
        {"-sin(1)", invalidCharacters},
        {"2.5!", factorial},
        {"$G", invalidHex},
        {"$", invalidHex},
        {"$-1", invalidHex},
        {"$12345678901234567", invalidHex},
    };
    for (const ErrorCase& c : cases) {
        try {
            evaluate(QString::fromLatin1(c.text));
            // Reached only when evaluate returns normally, which fails the case.
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const EAssignError& error) {
            // Each message starts with the same prefix and a carriage return, followed by the
            // detail.
            EXPECT_EQ(error.message(),
                      QStringLiteral("Entry could not be evaluated:\r") + QLatin1String(c.detail))
                << c.text;
        }
    }
}

TEST(ExpressionTest, ArithmeticFaultsAreMathErrors) {
    // 5%0.5 fails as a division by zero because the right operand's whole part is 0. A negative
    // base with a fractional power is an invalid operation. Results beyond the long double range,
    // including large factorials, are overflows.
    const ErrorCase cases[] = {
        {"1/0", "Floating point division by zero"},
        {"0/0", "Invalid floating point operation"},
        {"5%0.5", "Division by zero"},
        {"ln(0)", "Floating point division by zero"},
        {"log(-1)", "Invalid floating point operation"},
        {"sqrt(-1)", "Invalid floating point operation"},
        {"cotan(0)", "Floating point division by zero"},
        {"0^-1", "Floating point division by zero"},
        {"(-8)^(1/3)", "Invalid floating point operation"},
        {"10^5000", "Floating point overflow"},
        {"1E4000*1E4000", "Floating point overflow"},
        {"3000!", "Floating point overflow"},
        {"1E300!", "Floating point overflow"},
    };
    for (const ErrorCase& c : cases) {
        try {
            evaluate(QString::fromLatin1(c.text));
            ADD_FAILURE() << "no error for " << c.text;
        } catch (const EMathError& error) {
            EXPECT_EQ(error.message(), QLatin1String(c.detail)) << c.text;
        }
    }
}

// 20001 summed terms, 2000 levels of parentheses and 20000 abs calls chained with no parentheses
// must all evaluate without running out of time or stack.
TEST(ExpressionTest, LongAndDeeplyNestedEntriesStayQuick) {
    QString sum = QStringLiteral("1");
    QString nested = QStringLiteral("1");
    QString functions = QStringLiteral("0");
    for (int i = 0; i < 20000; ++i) {
        sum += QStringLiteral("+1");
        functions.prepend(QStringLiteral("abs"));
    }
    for (int i = 0; i < 2000; ++i)
        nested = QStringLiteral("(") + nested + QStringLiteral("+1)");
    EXPECT_EQ(evaluate(sum), 20001.0L);
    EXPECT_EQ(evaluate(nested), 2001.0L);
    EXPECT_EQ(evaluate(functions), 0.0L);
}

} // namespace
