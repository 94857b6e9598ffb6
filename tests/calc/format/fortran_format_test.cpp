/*
 * Checks the formatter that writes values through a Fortran-style layout string, comparing each
 * result against exact text in which every record ends with a newline. Real fields run through one
 * parameterized table. Integer and character fields, quoted text, slashes, blanks, repeat counts
 * and reversion each get direct cases.
 */
#include "format/fortran_format.h"

#include <gtest/gtest.h>

using veska::fmt::format;

// One real-field case: a layout, a single value and the expected field text. WritesField appends
// the newline that closes the record.
struct FieldCase {
    const char* layout;
    double value;
    const char* expected;
};

class RealFieldTest : public testing::TestWithParam<FieldCase> {};

TEST_P(RealFieldTest, WritesField) {
    const auto& c = GetParam();
    EXPECT_EQ(format(c.layout, {c.value}), std::string(c.expected) + "\n");
}

// Worked rows: E10.3 of 0.99951 rounds to 1.000 and renormalizes to 0.100E+01. F4.3 of 0.5 fits
// only by dropping the leading zero (".500"), and F5.3 of -0.5 does the same ("-.500").
// 123456789.0 needs 11 characters under F10.1, so its 10-wide field is all asterisks. Negative
// zero keeps its sign under both E and F.
INSTANTIATE_TEST_SUITE_P(
    Fields, RealFieldTest,
    testing::Values(
        FieldCase{"(E10.3)", 0.8, " 0.800E+00"}, FieldCase{"(E10.3)", 1e10, " 0.100E+11"},
        FieldCase{"(E10.3)", 0.0, " 0.000E+00"}, FieldCase{"(E10.3)", -0.8, "-0.800E+00"},
        FieldCase{"(E10.3)", -0.0, "-0.000E+00"}, FieldCase{"(F8.1)", -0.0, "    -0.0"},
        FieldCase{"(E10.3)", 0.99951, " 0.100E+01"}, FieldCase{"(E10.3)", 12345.0, " 0.123E+05"},
        FieldCase{"(E10.3)", 0.00012345, " 0.123E-03"}, FieldCase{"(E9.2)", 432.0, " 0.43E+03"},
        FieldCase{"(E16.4)", 2.5, "      0.2500E+01"}, FieldCase{"(F10.1)", 35.25, "      35.2"},
        FieldCase{"(F10.1)", 1234567.0, " 1234567.0"},
        FieldCase{"(F10.1)", 123456789.0, "**********"}, FieldCase{"(F6.3)", 1.0, " 1.000"},
        FieldCase{"(F5.2)", 2.5, " 2.50"}, FieldCase{"(F4.3)", 0.5, ".500"},
        FieldCase{"(F5.3)", -0.5, "-.500"}, FieldCase{"(F5.0)", 40.0, "  40."},
        FieldCase{"(F9.2)", -3.14159, "    -3.14"}, FieldCase{"(F8.1)", 0.04, "     0.0"}));

// An A field longer than the text right-justifies it after blanks, and a shorter one keeps the
// first characters. I2.2 pads 7 to two digits with a zero. 100 needs three places, so I2 writes
// asterisks.
TEST(IntegerField, WidthsDigitsAndOverflow) {
    EXPECT_EQ(format("(I5)", {12}), "   12\n");
    EXPECT_EQ(format("(I2)", {10}), "10\n");
    EXPECT_EQ(format("(I2)", {100}), "**\n");
    EXPECT_EQ(format("(I2.2)", {7}), "07\n");
    EXPECT_EQ(format("(I4)", {-12}), " -12\n");
    EXPECT_EQ(format("(A3)", {"IN."}), "IN.\n");
    EXPECT_EQ(format("(A5)", {"IN."}), "  IN.\n");
    EXPECT_EQ(format("(A2)", {"IN."}), "IN\n");
}

TEST(LayoutRecords, SlashesTextAndBlanks) {
    EXPECT_EQ(format("(5X,'NUMBER OF LAYERS =',I5)", {3}), "     NUMBER OF LAYERS =    3\n");
    EXPECT_EQ(format("(/,5X,'A')"), "\n     A\n");
    EXPECT_EQ(format("(/,/,5X,'A',/,5X,'B')"), "\n\n     A\n     B\n");
    EXPECT_EQ(format("('A',/)"), "A\n\n");
    EXPECT_EQ(format("('IT''S')"), "IT'S\n");
    // Output stops at the first data descriptor without a value.
    EXPECT_EQ(format("(1X,F4.1,' FT',F4.1,' M')", {1.0}), "  1.0 FT\n");
}

// The seven values under "5(1X,E10.3)" fill one record of five, then revert to the group for a
// second record holding the last two.
TEST(LayoutRecords, RepeatsAndReversion) {
    EXPECT_EQ(format("(2F5.1)", {1.0, 2.0}), "  1.0  2.0\n");
    EXPECT_EQ(format("(5(1X,E10.3))", {1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0}),
              "  0.100E+01  0.200E+01  0.300E+01  0.400E+01  0.500E+01\n"
              "  0.600E+01  0.700E+01\n");
    EXPECT_EQ(format("(13X,2E17.4)", {1.0, 2.0}), "             "
                                                  "       0.1000E+01"
                                                  "       0.2000E+01\n");
    // Reversion to the last top-level group, not to the beginning.
    EXPECT_EQ(format("('H',2(I2))", {1, 2, 3}), "H 1 2\n 3\n");
    // Blanks before a group are written only before what follows them in
    // the record: not before its record end, and not again on reversion.
    EXPECT_EQ(format("(1X,'A',2X,2(/,I2))", {1, 2}), " A\n 1\n 2\n");
    EXPECT_EQ(format("(1X,'A',2X,2(I2))", {1, 2, 3}), " A   1 2\n 3\n");
    // With no values, output stops at the first I2, so the pending 2X is dropped with everything
    // after it.
    EXPECT_EQ(format("(1X,'A',2X,2(I2))"), " A\n");
}
