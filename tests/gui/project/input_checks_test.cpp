// The values a run would be refused for, found before the run: each case
// changes one value of a project the library analyses, and the checks name
// the field exactly when the library's runner refuses the saved project.
#include "project_fixture_test.h"

#include "project/input_checks.h"
#include "project/project_file_reader.h"
#include "project/word_reader.h"

#include <QFileInfo>
#include <QProcess>
#include <functional>
#include <gtest/gtest.h>

namespace {

using namespace project_fixture;
using namespace veska::project;

class InputChecksTest : public ProjectTest {
  protected:
    // The clay-over-sand example: clay to 18 ft and 30 ft, sand to 60 ft.
    void SetUp() override {
        QFile file(QStringLiteral(VESKA_SOURCE_DIR "/examples/clay_over_sand_en.vkd"));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        TWordReader reader = TWordReader::FromBytes(file.readAll());
        ASSERT_FALSE(readProjectFile(data, reader, true));
    }

    TGridTable& properties(int layer) { return *D().Cell(lc::layerData, layer).GetTable(); }

    // The exit status of the library's runner on the project as saved.
    int libraryStatus() {
#ifdef VESKA_CLI
        data.FileName = path("project.vkd");
        data.Save();
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(VESKA_CLI), {QStringLiteral("run"), data.FileName});
        EXPECT_TRUE(process.waitForFinished(120000));
        return process.exitCode();
#else
        return -1;
#endif
    }
};

struct Case {
    const char* name;
    std::function<void(TProgramData&, TGridTable& D)> change;
    // The first error, "window, field: problem." (empty: none).
    const char* error;
};

const Case cases[] = {
    {"as it is", [](TProgramData&, TGridTable&) {}, ""},
    {"minimum diameter 0", [](TProgramData& p, TGridTable&) { p.MinDiameter = 0; },
     "Drilled-Shaft Properties, Minimum Shaft Diameter: must be greater than 0."},
    {"minimum diameter below 0", [](TProgramData& p, TGridTable&) { p.MinDiameter = -3; },
     "Drilled-Shaft Properties, Minimum Shaft Diameter: must be greater than 0."},
    {"minimum diameter 0.005", [](TProgramData& p, TGridTable&) { p.MinDiameter = 0.005L; },
     "Drilled-Shaft Properties, Minimum Shaft Diameter: must be at least 0.01."},
    {"minimum diameter 1e308", [](TProgramData& p, TGridTable&) { p.MinDiameter = 1e308L; },
     "Drilled-Shaft Properties, Minimum Shaft Diameter: must be at most 10000 in size."},
    {"minimum diameter 1e-308", [](TProgramData& p, TGridTable&) { p.MinDiameter = 1e-308L; },
     "Drilled-Shaft Properties, Minimum Shaft Diameter: must be greater than 0."},
    {"modulus 2e12", [](TProgramData& p, TGridTable&) { p.ShaftModulus = 2e12L; },
     "Drilled-Shaft Properties, Modulus of Elasticity of Drilled Shaft: must be at most 1E12 "
     "in size."},
    {"modulus 9e11", [](TProgramData& p, TGridTable&) { p.ShaftModulus = 9e11L; }, ""},
    {"factor of safety 0.005", [](TProgramData& p, TGridTable&) { p.SafetySide = 0.005L; },
     "Factor of Safety (F.S.), F.S. applied to the ultimate side friction: must be 0 or at "
     "least 0.01 in size."},
    {"factor of safety 0", [](TProgramData& p, TGridTable&) { p.SafetyBase = 0; }, ""},
    {"water table 20000", [](TProgramData& p, TGridTable&) { p.WaterDepth = 20000; },
     "Water Table, Depth of water table: must be at most 10000 in size."},
    {"straight shaft of ratio 1", [](TProgramData& p, TGridTable&) { p.BaseRatio = 1; }, ""},
    {"bell of angle 0",
     [](TProgramData& p, TGridTable&) {
         p.BaseRatio = 2;
         p.BellAngle = 0;
     },
     "Drilled-Shaft Properties, Angle of Bell with Respect to Vertical: cannot shape the bell "
     "with this ratio of base diameter to shaft diameter."},
    {"bell of angle 1e-308",
     [](TProgramData& p, TGridTable&) {
         p.BaseRatio = 2;
         p.BellAngle = 1e-308L;
     },
     "Drilled-Shaft Properties, Angle of Bell with Respect to Vertical: cannot shape the bell "
     "with this ratio of base diameter to shaft diameter."},
    {"bell of angle 1e-30",
     [](TProgramData& p, TGridTable&) {
         p.BaseRatio = 2;
         p.BellAngle = 1e-30L;
     },
     "Drilled-Shaft Properties, Angle of Bell with Respect to Vertical: makes the shaft and the "
     "soil profile reach deeper than the analysis holds (10000 ft, 3048 m)."},
    {"bell of 30 degrees",
     [](TProgramData& p, TGridTable&) {
         p.BaseRatio = 2.5L;
         p.BellAngle = 30;
     },
     ""},
    {"1001 diameters", [](TProgramData& p, TGridTable&) { p.MaxDiameter = 503.5L; },
     "Drilled-Shaft Properties, Maximum Shaft Diameter: gives a diameter series of more than "
     "1000 diameters."},
    {"output increment 0.0001", [](TProgramData& p, TGridTable&) { p.OutputIncrement = 0.0001L; },
     "Control Options, Output Increment: is too small: the report would hold more than 100000 "
     "rows of results per diameter."},
    {"layer above the one over it",
     [](TProgramData&, TGridTable& D) { D.Cell(lc::depth, 1).SetFloat(15); },
     "Soil Layer Data, Depth at Bottom of each Layer, layer 2: the bottom of layer 2 (15 ft) "
     "lies above the bottom of layer 1 (18 ft)."},
    {"first layer above the ground",
     [](TProgramData&, TGridTable& D) { D.Cell(lc::depth, 0).SetFloat(-1); },
     "Soil Layer Data, Depth at Bottom of each Layer, layer 1: the bottom of layer 1 (-1 ft) "
     "lies above the ground surface."},
    // A layer without thickness runs, with a warning.
    {"layer without thickness",
     [](TProgramData&, TGridTable& D) { D.Cell(lc::depth, 1).SetFloat(18); }, ""},
    {"deepest layer at 20000 ft",
     [](TProgramData&, TGridTable& D) { D.Cell(lc::depth, 2).SetFloat(20000); },
     "Soil Layer Data, Depth at Bottom of each Layer, layer 3: must be at most 10000 in size."},
    {"cohesion 2e12",
     [](TProgramData&, TGridTable& D) {
         D.Cell(lc::layerData, 1).GetTable()->Cell(1, 1).SetFloat(2e12L);
     },
     "Clay Layer Data of layer 2, Cohesion at the bottom: must be at most 1E12 in size."},
    {"alpha 20000",
     [](TProgramData&, TGridTable& D) {
         D.Cell(lc::layerData, 0).GetTable()->Cell(3, 0).SetFloat(20000);
     },
     "Clay Layer Data of layer 1, Alpha Factor at the top: must be at most 10000 in size."},
    {"friction angle 20000",
     [](TProgramData&, TGridTable& D) {
         D.Cell(lc::layerData, 2).GetTable()->Cell(1, 0).SetFloat(20000);
     },
     "Sand Layer Data of layer 3, Friction Angle at the top: must be at most 10000 in size."},
    {"maximum side friction 2e12",
     [](TProgramData&, TGridTable& D) { D.Cell(lc::maxSideFriction, 1).SetFloat(2e12L); },
     "Soil Layer Data, Max. Side Friction, layer 2: must be at most 1E12 in size."},
    {"LRFD factor 20000",
     [](TProgramData&, TGridTable& D) { D.Cell(lc::lrfdEndBearing, 2).SetFloat(20000); },
     "Soil Layer Data, LRFD Resistance Factor (End Bearing), layer 3: must be at most 10000 "
     "in size."},
    {"gravel blow count 20000",
     [](TProgramData&, TGridTable& D) {
         D.Cell(lc::soilType, 2).SetInt(9);
         TGridTable& gravel = *D.Cell(lc::layerData, 2).GetTable();
         gravel.Cell(0, 0).SetFloat(120);
         gravel.Cell(0, 1).SetFloat(125);
         gravel.Cell(1, 0).SetInt(20000);
         gravel.Cell(1, 1).SetInt(30);
     },
     "Gravel Layer Data of layer 3, Blow Counts at the top: must be at most 10000 in size."},
};

TEST_F(InputChecksTest, EveryValueTheLibraryRefusesIsNamedByItsField) {
    const bool withLibrary =
#ifdef VESKA_CLI
        QFileInfo::exists(QStringLiteral(VESKA_CLI));
#else
        false;
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        c.change(data, D());
        const std::vector<InputFault> faults = inputFaults(data);
        std::vector<InputFault> errors;
        for (const InputFault& fault : faults)
            if (fault.error)
                errors.push_back(fault);
        EXPECT_EQ(hasErrors(faults), !errors.empty());
        EXPECT_EQ(errors.empty() ? QString() : faultLines({errors.front()}),
                  QString::fromUtf8(c.error));
        if (withLibrary) {
            EXPECT_EQ(libraryStatus() == 3, !errors.empty()) << "the library's verdict";
        }
    }
}

TEST_F(InputChecksTest, ALayerWithoutThicknessIsAWarningAndTheCellsFollowTheRows) {
    D().Cell(lc::depth, 1).SetFloat(18);
    auto fault = layerDepthFault(D(), 1);
    ASSERT_TRUE(fault);
    EXPECT_FALSE(fault->error);
    EXPECT_EQ(fault->layer, 1);
    EXPECT_EQ(fault->problem,
              QStringLiteral("layer 2 has no thickness: its bottom is the bottom of layer 1 "
                             "(18 ft)"));
    EXPECT_FALSE(layerDepthFault(D(), 0));
    EXPECT_FALSE(layerDepthFault(D(), 2));

    // The rows are put in order one by one: layer 2 first lies above, then
    // layer 3 does, then none.
    D().Cell(lc::depth, 1).SetFloat(80);
    EXPECT_TRUE(layerDepthFault(D(), 2)->error);
    EXPECT_FALSE(layerDepthFault(D(), 1));
    D().Cell(lc::depth, 2).SetFloat(90);
    EXPECT_FALSE(layerDepthFault(D(), 2));

    // SI depths are named in metres; a first layer at the surface has no
    // thickness.
    data.SetUnits(2);
    D().Cell(lc::depth, 0).SetFloat(0);
    fault = layerDepthFault(D(), 0);
    ASSERT_TRUE(fault);
    EXPECT_FALSE(fault->error);
    D().Cell(lc::depth, 1).SetFloat(-2.5L);
    EXPECT_EQ(layerDepthFault(D(), 1)->problem,
              QStringLiteral("the bottom of layer 2 (-2.5 m) lies above the bottom of layer 1 "
                             "(0 m)"));
}

} // namespace
