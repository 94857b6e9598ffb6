/*
 * Checks how settlement results become the text of the plot file. plotCapacityNumbers turns one
 * capacity row into the seven printed numbers for ASD or LRFD and for English or SI units.
 * plotBlockText lays out a block of header, lead-in rows, capacity rows and curve rows from a
 * PlotBlock and the CurveColumns.
 */
#include "settlement/plot_data.h"

#include "settlement_test_support.h"

#include <gtest/gtest.h>

using namespace veska;
using veska::testing_support::lines;

TEST(PlotCapacityNumbers, AsdAndLrfdColumns) {
    PlotCapacityRow row{20.0f, 60.0f, 90.0f, 150.0f, 50.0f, 30.0f, 45.0f};
    PlotDesign asd{false, false, 2.0f, 3.0f};
    // The first four numbers pass through in every design. From this row ASD gives 30, 30 and 50
    // as the last three, while LRFD below gives the row's sixth and seventh values, 30 and 45, and
    // their sum 75.
    EXPECT_EQ(plotCapacityNumbers(row, asd),
              (std::array<float, 7>{20.0f, 60.0f, 90.0f, 150.0f, 30.0f, 30.0f, 50.0f}));
    PlotDesign lrfd{true, false, 2.0f, 3.0f};
    EXPECT_EQ(plotCapacityNumbers(row, lrfd),
              (std::array<float, 7>{20.0f, 60.0f, 90.0f, 150.0f, 30.0f, 45.0f, 75.0f}));
    // SI: the factored values, held in tons, become kN.
    PlotDesign lrfdSi{true, true, 2.0f, 3.0f};
    const auto n = plotCapacityNumbers(row, lrfdSi);
    EXPECT_FLOAT_EQ(n[4], 30.0f / 0.1124f);
    EXPECT_FLOAT_EQ(n[5], 45.0f / 0.1124f);
    EXPECT_FLOAT_EQ(n[6], n[4] + n[5]);
}

TEST(PlotBlockText, SingleSetBlock) {
    PlotBlock block;
    block.diameterCount = 1;
    block.indicator = 0;
    block.rows.push_back({1.0f, 2.0f, 3.0f, 4.0f, 5.0f, 6.0f, 7.0f});
    block.rows.push_back({2.0f, 2.5f, 3.0f, 5.5f, 5.0f, 6.0f, -7.0f});
    CurveColumns columns;
    for (int k = 1; k <= 15; ++k) {
        columns.load[1][k] = 10.0f * static_cast<float>(k);
        columns.movement[1][k] = 0.01f * static_cast<float>(k);
        columns.load[3][k] = 99.0f;
    }
    const auto out = lines(plotBlockText(block, columns));
    // 22 lines: a header, two lead-in rows, two lines per capacity row (five values, then two) and
    // 15 curve rows.
    ASSERT_EQ(out.size(), 1u + 2u + 2u * 2u + 15u);
    // The header gives the diameter count, then the capacity rows plus the two lead-in rows (2 + 2
    // = 4), then the indicator.
    EXPECT_EQ(out[0], "           1           4           0");
    EXPECT_EQ(out[1], "   0.0  0.0  0.0  0.0  0.0 0.0  0.0  ");
    // The second lead-in row starts with the first capacity row's first value, 1.0.
    EXPECT_EQ(out[2], "  0.100E+01   0.0   0.0  0.0 0.0  0.0  0.0 ");
    EXPECT_EQ(out[3], "  0.100E+01  0.200E+01  0.300E+01  0.400E+01  0.500E+01");
    EXPECT_EQ(out[4], "  0.600E+01  0.700E+01");
    EXPECT_EQ(out[6], "  0.600E+01 -0.700E+01");
    // With indicator 0 only set 1 fills the curve rows; the 99 loads placed in column 3 never
    // appear.
    EXPECT_EQ(out[7], "  0.100E+02  0.100E-01  0.000E+00  0.000E+00");
    EXPECT_EQ(out.back(), "  0.150E+03  0.150E+00  0.000E+00  0.000E+00");
}

TEST(PlotBlockText, ThreeSetsOnceTheIndicatorIsAboveOne) {
    PlotBlock block;
    block.diameterCount = 2;
    block.indicator = 3;
    CurveColumns columns;
    for (int c = 1; c <= 6; ++c) {
        columns.load[c][1] = static_cast<float>(c);
    }
    const auto out = lines(plotBlockText(block, columns));
    // No capacity rows: the lead-in row takes length 0; 45 settlement rows.
    ASSERT_EQ(out.size(), 1u + 2u + 45u);
    // Here the second header number is 0 capacity rows + 2 lead-in rows = 2.
    EXPECT_EQ(out[0], "           2           2           3");
    EXPECT_EQ(out[2], "  0.000E+00   0.0   0.0  0.0 0.0  0.0  0.0 ");
    // Each set takes 15 rows, so out[3], out[18] and out[33] begin the sets holding columns 1 and
    // 2, 3 and 4, and 5 and 6.
    EXPECT_EQ(out[3], "  0.100E+01  0.000E+00  0.200E+01  0.000E+00");
    EXPECT_EQ(out[18], "  0.300E+01  0.000E+00  0.400E+01  0.000E+00");
    EXPECT_EQ(out[33], "  0.500E+01  0.000E+00  0.600E+01  0.000E+00");
}
