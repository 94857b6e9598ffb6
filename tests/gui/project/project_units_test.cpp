/*
 * Tests how SetUnits converts a TProgramData's unit-bearing fields and its layer tables between
 * the English system (1) and SI (2). fillSI puts an SI value in every kind of field, in the first
 * layer and in that layer's property table. The tests then switch systems and compare the fields
 * with scaled values, or check that nothing changed. The last test checks that assigning a fresh
 * TProgramData resets the shared tables as well as the fields.
 */
#include "project_fixture_test.h"

#include "project/row_layouts.h"
#include "units/number_text.h"

#include <gtest/gtest.h>

namespace {

using namespace project_fixture;
using namespace veska::project;
using veska::units::formatGeneral;

class ProjectUnitsTest : public ProjectTest {
  protected:
    // An SI project with one value in every kind of field.
    void fillSI() {
        // SI is set first so the values below count as SI ones; every later switch converts from
        // these.
        data.SetUnits(2);
        data.MinDiameter = 0.6L;
        data.MaxDiameter = 1.2L;
        data.TopExclusion = 1.5L;
        data.BottomExclusion = 0.3L;
        data.ShaftLength = 12;
        data.WaterDepth = 3;
        data.ShaftModulus = 25000000;
        data.DesignLoad = 1500;
        data.BaseRatio = 2;
        data.BellAngle = 30;
        data.SafetySide = 2.25L;
        data.SafetyBase = 2.75L;
        data.UpliftFactor = 0.8L;
        data.OutputIncrement = 0.5L;
        D().Cell(lc::depth, 0).SetFloat(6);
        D().Cell(lc::maxSideFriction, 0).SetFloat(100);
        D().Cell(lc::lrfdSide, 0).SetFloat(0.55L);
        layerData(0).Cell(0, 0).SetFloat(18); // unit weight
        layerData(0).Cell(1, 0).SetFloat(32); // friction angle
        layerData(0).Cell(2, 0).SetInt(15);   // blow count
    }
};

TEST_F(ProjectUnitsTest, SwitchingToEnglishAndBackKeepsThePhysicalValues) {
    fillSI();
    data.SetUnits(1);
    EXPECT_EQ(data.UnitSystem, 1);
    // Worked: 0.6 times 3.280839895 is 1.968503937, which prints as 1.968504 at 7 significant
    // digits.
    EXPECT_EQ(formatGeneral(data.MinDiameter, 7), "1.968504");
    EXPECT_NEAR(double(data.MaxDiameter), 1.2 * 3.280839895, 1e-12);
    EXPECT_NEAR(double(data.TopExclusion), 1.5 * 3.280839895, 1e-12);
    EXPECT_NEAR(double(data.BottomExclusion), 0.3 * 3.280839895, 1e-12);
    EXPECT_NEAR(double(data.ShaftLength), 12 * 3.280839895, 1e-12);
    EXPECT_NEAR(double(data.WaterDepth), 3 * 3.280839895, 1e-12);
    // The modulus scales by 224.8089237 divided by the square of 39.37007874, so its tolerance is
    // looser than that of the length fields.
    EXPECT_NEAR(double(data.ShaftModulus), 25000000 * 224.8089237 / (39.37007874 * 39.37007874),
                1e-6);
    EXPECT_NEAR(double(data.DesignLoad), 1500 * 0.1124044745, 1e-10);
    // Numbers without a unit keep their values.
    EXPECT_EQ(data.BaseRatio, 2);
    EXPECT_EQ(data.BellAngle, 30);
    EXPECT_EQ(data.SafetySide, 2.25L);
    EXPECT_EQ(data.SafetyBase, 2.75L);
    EXPECT_EQ(data.UpliftFactor, 0.8L);
    EXPECT_EQ(data.OutputIncrement, 0.5L);
    // The tables switch with the project.
    EXPECT_NEAR(double(D().Cell(lc::depth, 0).GetFloat()), 6 * 3.280839895, 1e-12);
    EXPECT_NEAR(double(D().Cell(lc::maxSideFriction, 0).GetFloat()), 2088.54324, 1e-4);
    // The LRFD factor carries no unit and must come back exactly.
    EXPECT_EQ(D().Cell(lc::lrfdSide, 0).GetFloat(), 0.55L);
    // Only the unit weight column of the property table scales; the friction angle and the blow
    // count stay as entered.
    EXPECT_NEAR(double(layerData(0).Cell(0, 0).GetFloat()), 18 * 6.3659, 1e-2);
    EXPECT_EQ(layerData(0).Cell(1, 0).GetFloat(), 32);
    EXPECT_EQ(layerData(0).Cell(2, 0).GetInt(), 15);

    // Back in SI, printing at 8 significant digits hides the rounding of the round trip, so each
    // value reads as entered.
    data.SetUnits(2);
    EXPECT_EQ(formatGeneral(data.MinDiameter, 8), "0.6");
    EXPECT_EQ(formatGeneral(data.ShaftModulus, 8), "25000000");
    EXPECT_EQ(formatGeneral(data.DesignLoad, 8), "1500");
    EXPECT_EQ(formatGeneral(data.WaterDepth, 8), "3");
    EXPECT_EQ(formatGeneral(D().Cell(lc::depth, 0).GetFloat(), 8), "6");
    EXPECT_EQ(formatGeneral(layerData(0).Cell(0, 0).GetFloat(), 8), "18");
}

TEST_F(ProjectUnitsTest, TheSystemInForceChangesNothingAndOthersAreLimited) {
    fillSI();
    data.SetUnits(2);
    data.SetUnits(5); // counts as SI
    // Exact equality shows that no conversion ran, not even one that would round-trip.
    EXPECT_EQ(data.MinDiameter, 0.6L);
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 6);
    data.SetUnits(0); // counts as English
    // The 0 is stored as 1, both in the project and in the layer table.
    EXPECT_EQ(data.UnitSystem, 1);
    EXPECT_EQ(D().UnitSystem(), 1);
    // The English value is recorded and English is set again; exact equality shows that a repeated
    // setting does not convert.
    const long double feet = data.MinDiameter;
    data.SetUnits(1);
    EXPECT_EQ(data.MinDiameter, feet);
}

TEST_F(ProjectUnitsTest, NewProjectStartsInEnglishWithEmptyTablesWhateverCameBefore) {
    fillSI();
    layerData(0).SetChanged(true);
    // The tables are shared with the old project, so assigning a new one must reset them too.
    data = TProgramData(tables);
    EXPECT_EQ(data.UnitSystem, 1);
    EXPECT_EQ(data.Title, "New Pile");
    EXPECT_EQ(data.FileName, "NewShaft.vkd");
    EXPECT_EQ(data.DesignControl, design_control::shaftLengthGiven);
    EXPECT_EQ(data.DesignMethod, design_method::asd);
    for (TGridTable* table : tables.all()) {
        EXPECT_EQ(table->UnitSystem(), 1);
        // Each table shrinks to its minimum row count and loses its changed flag, including the
        // flag set above.
        EXPECT_EQ(table->RowCount(), table->MinRows());
        EXPECT_FALSE(table->GetChanged());
    }
    EXPECT_EQ(D().Cell(lc::depth, 0).GetFloat(), 0);
    EXPECT_EQ(layerData(0).Cell(0, 0).GetFloat(), 0);
    EXPECT_EQ(layerData(0).UnitSystem(), 1);
}

} // namespace
