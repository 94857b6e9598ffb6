#include "format/field_overflow.h"
#include "format/fortran_format.h"

#include <gtest/gtest.h>

using veska::fmt::FieldOverflowCount;
using veska::fmt::format;

TEST(FieldOverflowCount, CountsEveryFieldFilledWithAsterisksWhileItLives) {
    // Nothing counts, and nothing fails, without a count.
    EXPECT_EQ(format("(F5.1)", {123456.0}), "*****\n");

    FieldOverflowCount outer;
    EXPECT_EQ(format("(F5.1,I3,E6.2,F5.1)", {123456.0, 1234, 0.5, 1.0}), "**************  1.0\n");
    EXPECT_EQ(outer.count(), 3);
    {
        // A count within another takes the fields until it ends.
        FieldOverflowCount inner;
        format("(2I2)", {100, 200});
        EXPECT_EQ(inner.count(), 2);
    }
    format("(I2)", {100});
    EXPECT_EQ(outer.count(), 4);
    // A field that fits counts nothing, and neither does text of asterisks.
    format("(' **** ',F6.1)", {99.5});
    EXPECT_EQ(outer.count(), 4);
}
