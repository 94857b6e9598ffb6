#include "capacity/diameter_series.h"

#include "input/analysis_input.h"

#include <gtest/gtest.h>

using namespace veska;

TEST(DiameterCount, CountsTheDiametersTheSeriesComputes) {
    struct Case {
        bool si;
        float dstart, dialim; // in the project's unit
        int count;
    };
    const Case cases[] = {
        {false, 3.0f, 3.0f, 1},
        {false, 3.0f, 5.0f, 5},
        {false, 3.0f, 4.4f, 3},
        // 3 and 3.5 ft; 4 ft is not below 3.98 + 0.02.
        {false, 3.0f, 3.98f, 2},
        // (3.99 - 3)/0.5 = 1.98: 3, 3.5 and 4 ft, as 4 lies below 3.99 + 0.02.
        {false, 3.0f, 3.99f, 3},
        // SI steps of 0.1524 m are 0.49999 ft: 0.9144, 1.0668 and 1.2192 m,
        // although (DIALIM - DSTART)/0.5 ft is 1.99998.
        {true, 0.9144f, 1.2192f, 3},
        // (1.2 - 0.9) m / 0.5 ft = 1.968.
        {true, 0.9f, 1.2f, 3},
        {true, 0.6f, 0.7f, 1},
    };
    for (const Case& c : cases) {
        AnalysisInput in;
        in.UNITSYS = c.si ? "SI" : "ENGLISH";
        const float toFeet = c.si ? in.conv.length : 1.0f;
        in.DSTART = c.dstart * toFeet;
        in.DIALIM = c.dialim * toFeet;
        EXPECT_EQ(diameterCount(in), c.count) << c.dstart << " " << c.dialim;
    }
}
