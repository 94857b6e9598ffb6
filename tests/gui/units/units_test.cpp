/*
 * Tests the unit helpers: conversion factors and labels built from unit codes, clamping of the
 * unit system, and the number text functions. A unit code is read as letters with optional digit
 * slots, joined by "/" and "-" and raised with "^". Each factor is the product of the slot factors
 * for the chosen direction, and it is 1 when either side is Generic or both sides name the same
 * system. formatGeneral and parseDecimal are checked at their switch points and at their failing
 * inputs.
 */
#include "units/number_text.h"
#include "units/units.h"

#include <gtest/gtest.h>

namespace {

using namespace veska::units;

// A unit code, the systems to convert from and to, and the expected factor.
struct FactorCase {
    const char* unitString;
    int from;
    int to;
    long double factor;
};

TEST(UnitsTest, ConversionFactorsFollowTheSlotsAndDirection) {
    // L with no digit matches L0 (39.37007874), and L2 is 3.280839895. Going from English to SI
    // gives the reciprocal. F/L2^2 is 224.8089237 / 3.280839895² ≈ 20.8854324. In F1-L2/F6 the "-"
    // multiplies, giving 0.2248089237 × 3.280839895 / 68.364249.
    const FactorCase cases[] = {
        {"L2", SI, English, 3.280839895L},
        {"L2", English, SI, 1.0L / 3.280839895L},
        {"L2", SI, SI, 1.0L},
        {"L2", Generic, English, 1.0L},
        {"L", SI, English, 39.37007874L},
        {"L0", SI, English, 39.37007874L},
        {"L1", SI, English, 0.03937007874L},
        {"L3", SI, English, 1.0L},
        {"F", SI, English, 224.8089237L},
        {"F2", SI, English, 0.1124044745L},
        {"F/L2^2", SI, English, 20.8854324L},
        {"F/L^2", SI, English, 224.8089237L / (39.37007874L * 39.37007874L)},
        {"F/L2^3", SI, English, 224.8089237L / (3.280839895L * 3.280839895L * 3.280839895L)},
        {"F0^2/L0", SI, English, 224.8089237L * 224.8089237L / 39.37007874L},
        {"F1-L2/F6", SI, English, 0.2248089237L * 3.280839895L / 68.364249L},
        {"deg", SI, English, 1.0L},
        {"", English, SI, 1.0L},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.unitString);
        // The tolerance is relative: eight digits of the expected factor.
        EXPECT_NEAR(double(conversionFactor(QString::fromLatin1(c.unitString), c.from, c.to)),
                    double(c.factor), double(c.factor) * 1e-8);
    }
    EXPECT_NEAR(double(100 * conversionFactor(QStringLiteral("F/L2^2"), SI, English)), 2088.54324,
                1e-5);
    // Feet to metres must come out as 0.3048 to within 1e-11.
    EXPECT_NEAR(double(conversionFactor(QStringLiteral("L2"), English, SI)), 0.3048, 1e-11);
}

// A unit code with its expected label in each of the three systems.
struct LabelCase {
    const char* unitString;
    const char* english;
    const char* si;
    const char* generic;
};

TEST(UnitsTest, UnitLabelsReplaceDigitCodesBeforePlainLetters) {
    // Digit codes such as L2 are replaced as a whole, so the digit is never left behind after a
    // plain letter. Generic labels only drop the slot digits, so F/L2^2 becomes F/L^2.
    const LabelCase cases[] = {
        {"F2", "tons", "kN", "F"},
        {"L", "in", "m", "L"},
        {"L1", "in", "mm", "L"},
        {"L2", "ft", "m", "L"},
        {"F/L2^2", "lbs/ft^2", "kN/m^2", "F/L^2"},
        {"F/L^2", "lbs/in^2", "kN/m^2", "F/L^2"},
        {"F/L2^3", "lbs/ft^3", "kN/m^3", "F/L^3"},
        {"F4", "lb-sec2/in", "Mg", "M"},
        {"F5", "sec", "sec", "T"},
        {"deg", "deg", "deg", "deg"},
    };
    for (const LabelCase& c : cases) {
        SCOPED_TRACE(c.unitString);
        const QString code = QString::fromLatin1(c.unitString);
        EXPECT_EQ(unitLabel(code, English), QLatin1String(c.english));
        EXPECT_EQ(unitLabel(code, SI), QLatin1String(c.si));
        EXPECT_EQ(unitLabel(code, Generic), QLatin1String(c.generic));
    }
}

TEST(UnitsTest, FieldLabelsReplaceOneKindOfEachCodeAndLeaveGenericUnchanged) {
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("L2"), English), QStringLiteral("ft"));
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("L2"), SI), QStringLiteral("m"));
    // Superscript powers pass through unchanged; only the letter codes are replaced.
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("F/L²"), English), QStringLiteral("lbs/in²"));
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("F/L²"), SI), QStringLiteral("kN/m²"));
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("F/L2^2"), SI), QStringLiteral("kN/m^2"));
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("deg"), English), QStringLiteral("deg"));
    // Generic returns the code text untouched, with its slot digits kept, unlike unitLabel.
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("F/L2^2"), Generic), QStringLiteral("F/L2^2"));
    // Only the first kind of length code present is named.
    EXPECT_EQ(fieldUnitLabel(QStringLiteral("L2/L1"), English), QStringLiteral("ft/L1"));
}

TEST(UnitsTest, UnitSystemIsClampedToItsThreeValues) {
    EXPECT_EQ(clampUnitSystem(0), English);
    EXPECT_EQ(clampUnitSystem(2), SI);
    // 5 is outside the known values and is mapped to Generic.
    EXPECT_EQ(clampUnitSystem(5), Generic);
}

TEST(NumberTextTest, GeneralFormatSwitchesToExponentOutsideItsRange) {
    // With 18 digits, fixed notation runs from 0.0001 up to 1e17; 0.00001 and 1e18 switch to
    // exponent form. Negative zero prints as "0".
    const std::pair<long double, const char*> cases[] = {
        {0.0L, "0"},        {-0.0L, "0"},        {6.0L, "6"},
        {-2.5L, "-2.5"},    {0.1L, "0.1"},       {0.0001L, "0.0001"},
        {0.00001L, "1E-5"}, {1.5e-7L, "1.5E-7"}, {1e17L, "100000000000000000"},
        {1e18L, "1E18"},    {2.5e20L, "2.5E20"}, {1.0L / 3.0L, "0.333333333333333333"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(formatGeneral(value, 18), QLatin1String(text)) << text;
    // 123456789 needs nine digits, so with eight it rounds to 1.2345679 and switches to exponent
    // form, while 12345678 fits.
    EXPECT_EQ(formatGeneral(123456789.0L, 8), QStringLiteral("1.2345679E8"));
    EXPECT_EQ(formatGeneral(12345678.0L, 8), QStringLiteral("12345678"));
}

TEST(NumberTextTest, DecimalsNeedDigitsAndTheFullStop) {
    // A sign and a leading or trailing full stop are accepted; an exponent that underflows gives
    // 0.
    EXPECT_EQ(parseDecimal(u"1.5E-3"), 1.5e-3L);
    EXPECT_EQ(parseDecimal(u"+2."), 2.0L);
    EXPECT_EQ(parseDecimal(u"-.5"), -0.5L);
    EXPECT_EQ(parseDecimal(u"1e-99999"), 0.0L);
    // A comma, a bare sign or point, an exponent with no digits and an exponent that overflows
    // each give no value.
    for (const char16_t* bad : {u"", u"-", u".", u"1,5", u"1E", u"1e+", u"E5", u"1.5x", u"1e99999"})
        EXPECT_FALSE(parseDecimal(bad).has_value()) << QString::fromUtf16(bad).toStdString();
}

} // namespace
