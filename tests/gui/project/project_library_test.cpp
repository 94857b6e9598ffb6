// A project saved by the program is the input of the computation library:
// the library's report echoes every value the program wrote.
#include "project_fixture_test.h"

#include "project/row_layouts.h"

#include <QFileInfo>
#include <QProcess>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using namespace project_fixture;
using namespace veska::project;

// Where an echoed value comes from.
enum class From { Property, Zero, TopOrBottomDepth, MaxSide };

// One report line that a layer's block must show, matched as a prefix of the trimmed line, and
// where its top and bottom values come from; column matters only for From::Property and stays -1
// otherwise.
struct Echo {
    const char* label; // the label without its unit, as the report begins it
    From from;
    int column = -1;
};

// The values of one layer: property column, top and bottom (English units).
struct Value {
    // Index into the layer's own property table; the same index names different quantities per
    // soil type, e.g. column 0 is unit weight for type 1 but rock compression strength for type 4.
    int column;
    // buildProject writes top to row 0 and bottom to row 1 of the column.
    long double top, bottom;
};

// type goes to lc::soilType and bottom to lc::depth of the main table, values fill the layer's
// property table, and echo lists the report lines that must show them.
struct LayerCase {
    int type;
    long double bottom;
    std::vector<Value> values;
    std::vector<Echo> echo;
};

// Labels shared by several echo lists; expectEcho matches them as prefixes, so a label ending in a
// comma also matches whatever unit text follows it.
const char* const blows = "BLOWS PER FOOT FROM STANDARD PENETRATION TEST";
const char* const unitWeight = "SOIL UNIT WEIGHT,";
const char* const maxTransfer = "MAXIMUM LOAD TRANSFER FOR SOIL,";
// The first two lines of a block starting with this label must be the layer's top and bottom
// depth.
const char* const depth = "DEPTH,";

// Shared by soil types 2 and 3. The friction angle is expected to print 0, and because the
// tolerance is relative to the expected value, a zero must be echoed exactly.
std::vector<Echo> cohesiveEcho() {
    return {{"STRENGTH REDUCTION FACTOR-ALPHA", From::Property, 3},
            {"END BEARING COEFFICIENT-Nc", From::Property, 4},
            {"UNDRAINED SHEAR STRENGTH,", From::Property, 1},
            {"INTERNAL FRICTION ANGLE, DEG.", From::Zero},
            {blows, From::Property, 2},
            {unitWeight, From::Property, 0},
            {maxTransfer, From::MaxSide},
            {depth, From::TopOrBottomDepth}};
}

// Shared by soil types 4 and 7; these echoes check no maximum side friction line.
std::vector<Echo> strongRockEcho() {
    return {{"DIAMETER OF SOCKET,", From::Property, 4},
            {"SPACING OF DISCONTINUITIES,", From::Property, 2},
            {"THICKNESS OF INDIVIDUAL DISCONTINUITIES,", From::Property, 3},
            {"UNIAXIAL COMPRESSION STRENGTH OF ROCK,", From::Property, 0},
            {"UNIAXIAL COMPRESSION STRENGTH OF CONCRETE,", From::Property, 1},
            {"ELASTIC MODULUS FOR THE INTACT ROCK,", From::Property, 5},
            {"ROCK QUALITY DESIGNATION (RQD) %", From::Property, 6},
            {depth, From::TopOrBottomDepth}};
}

// Shared by soil types 8 and 9.
std::vector<Echo> gravelEcho() {
    return {{"SKIN FRICTION COEFFICIENT- BETA", From::Property, 2},
            {blows, From::Property, 1},
            {unitWeight, From::Property, 0},
            {maxTransfer, From::MaxSide},
            {depth, From::TopOrBottomDepth}};
}

// One layer of every soil type, with coefficients given so that the library
// computes none of them.
std::vector<LayerCase> everySoilType() {
    // Layer k has soil type k+1, and bottoms rise (10, 20, 25, ... 50, 70), so each layer's top is
    // the previous bottom; layer 1's top is expected as 10.
    return {
        {1,
         10,
         {{0, 115, 120}, {1, 32, 34}, {2, 15, 20}, {3, 0.5L, 0.45L}},
         {{"LATERAL EARTH-PRESSURE COEFFICIENT-K", From::Property, 3},
          {"UNDRAINED SHEAR STRENGTH,", From::Zero},
          {"INTERNAL FRICTION ANGLE, DEG.", From::Property, 1},
          {blows, From::Property, 2},
          {unitWeight, From::Property, 0},
          {maxTransfer, From::MaxSide},
          {depth, From::TopOrBottomDepth}}},
        {2,
         20,
         {{0, 118, 122}, {1, 1500, 2000}, {2, 8, 10}, {3, 0.55L, 0.5L}, {4, 6, 9}},
         cohesiveEcho()},
        {3,
         25,
         {{0, 125, 128}, {1, 5000, 6000}, {2, 30, 35}, {3, 0.45L, 0.4L}, {4, 7, 6.5L}},
         cohesiveEcho()},
        {4,
         30,
         {{0, 720000, 750000},
          {1, 576000, 580000},
          {2, 2, 2.5L},
          {3, 0.02L, 0.03L},
          {4, 3, 3.5L},
          {5, 2000000, 2200000},
          {6, 80, 85}},
         strongRockEcho()},
        {5,
         35,
         {{0, 125, 130}, {1, 50, 60}, {2, 0.3L, 0.25L}, {3, 50000, 60000}, {4, 3, 3.2L}},
         {{"ELASTIC MODULUS OF GRAVEL,", From::Property, 3},
          {"POISSION RATIO OF GRAVEL", From::Property, 2},
          {blows, From::Property, 1},
          {unitWeight, From::Property, 0},
          {maxTransfer, From::MaxSide},
          {depth, From::TopOrBottomDepth}}},
        {6,
         40,
         {{0, 50000, 70000},
          {1, 1, 2},
          {2, 7, 8},
          {3, 30, 32},
          {4, 4, 4.5L},
          {5, 100000, 150000},
          {6, 50, 60}},
         {{"DIAMETER OF SOCKET,", From::Property, 4},
          {"SLUMP OF CONCRETE,", From::Property, 2},
          {"ANGLE OF INTERFACE FRICTION, DEG.", From::Property, 3},
          {"UNIAXIAL COMPRESSION STRENGTH OF ROCK,", From::Property, 0},
          {"ELASTIC MODULUS FOR THE INTACT ROCK,", From::Property, 5},
          {"ROCK QUALITY DESIGNATION (RQD) %", From::Property, 6},
          {depth, From::TopOrBottomDepth}}},
        {7,
         45,
         {{0, 800000, 850000},
          {1, 600000, 610000},
          {2, 3, 3.5L},
          {3, 0.04L, 0.05L},
          {4, 2.5L, 2.8L},
          {5, 3000000, 3300000},
          {6, 90, 95}},
         strongRockEcho()},
        {8, 50, {{0, 125, 128}, {1, 30, 35}, {2, 0.8L, 0.7L}}, gravelEcho()},
        {9, 70, {{0, 130, 133}, {1, 40, 45}, {2, 0.9L, 0.85L}}, gravelEcho()},
    };
}

// The parameter is the unit system, 1 or 2, set on the project before it is saved.
class ProjectLibraryTest : public ProjectTest, public ::testing::WithParamInterface<int> {
  protected:
    // Sets the project-wide values, then gives each layer distinct values, so an echo taken from a
    // neighbour fails. Layer 3, for example, gets maximum side friction 4300, side factor 0.52 and
    // tip factor 0.47.
    void buildProject(const std::vector<LayerCase>& layers) {
        layers_ = layers;
        data.Title = QStringLiteral("Every soil type through the library");
        data.DesignMethod = design_method::lrfd;
        data.MinDiameter = 3;
        data.MaxDiameter = 3;
        data.ShaftModulus = 3600000;
        data.ShaftLength = 60;
        data.WaterDepth = 10;
        // The rows are sized before any cell of them or any layer's property table is written.
        D().SetRowCount(static_cast<int>(layers.size()));
        for (std::size_t k = 0; k < layers.size(); ++k) {
            const int layer = static_cast<int>(k);
            D().Cell(lc::soilType, layer).SetInt(layers[k].type);
            D().Cell(lc::depth, layer).SetFloat(layers[k].bottom);
            D().Cell(lc::maxSideFriction, layer).SetFloat(4000 + 100 * layer);
            D().Cell(lc::lrfdSide, layer).SetFloat(0.55L - 0.01L * layer);
            D().Cell(lc::lrfdEndBearing, layer).SetFloat(0.5L - 0.01L * layer);
            TGridTable& properties = layerData(layer);
            for (const Value& value : layers[k].values)
                for (int row = 0; row < 2; ++row) {
                    const long double v = row == 0 ? value.top : value.bottom;
                    // Integer columns are written with SetInt after a truncating cast, so the
                    // expected value is read back from the table, not from the case.
                    if (isIntegerColumn(layers[k].type, value.column))
                        properties.Cell(value.column, row).SetInt(static_cast<int>(v));
                    else
                        properties.Cell(value.column, row).SetFloat(v);
                }
        }
    }

    // The stored value an echo line shows, top (row 0) or bottom (row 1).
    long double expected(const Echo& echo, int layer, int row) const {
        // Gives the value that row 0 (top) or row 1 (bottom) of this echo should print, taken from
        // what the tables hold after buildProject.
        switch (echo.from) {
        case From::Property: {
            // Read with the same integer-or-float choice used to store it, so an integer column is
            // compared as its truncated value.
            const veska::tables::TData cell = layerData(layer).Cell(echo.column, row);
            return isIntegerColumn(layers_[layer].type, echo.column) ? cell.GetInt()
                                                                     : cell.GetFloat();
        }
        case From::Zero:
            return 0;
        case From::MaxSide:
            return D().Cell(lc::maxSideFriction, layer).GetFloat();
        case From::TopOrBottomDepth:
            if (row == 1)
                return D().Cell(lc::depth, layer).GetFloat();
            // The top of the first layer is 0, and any other layer's top is the bottom of the one
            // above; for layer 2 (type 3) that gives top 20 and bottom 25.
            return layer == 0 ? 0 : D().Cell(lc::depth, layer - 1).GetFloat();
        }
        // All four enumerators return above; this only ends the function after the switch.
        return 0;
    }

    // Runs the library's command-line runner on the saved project and
    // returns the report's lines.
    QStringList runLibrary() {
        // Runs in the temporary folder, where the report project.vko is then read. The wait is up
        // to 120000 ms, and exit code 3 is read as a failure to read the project.
        QProcess process;
        process.setWorkingDirectory(dir.path());
        process.start(QStringLiteral(VESKA_CLI), {QStringLiteral("run"), data.FileName});
        EXPECT_TRUE(process.waitForFinished(120000));
        // These are non-fatal checks, so a missing report still reaches the open below, and an
        // unopened file reads as empty, which splits into a single empty line.
        EXPECT_NE(process.exitCode(), 3) << "the library could not read the project:\n"
                                         << process.readAllStandardError().toStdString();
        QFile report(path("project.vko"));
        EXPECT_TRUE(report.open(QIODevice::ReadOnly | QIODevice::Text));
        return QString::fromUtf8(report.readAll()).split(u'\n');
    }

    // Takes, in order, the first values.size() lines of the block whose trimmed text starts with
    // label, parses the text after the first '=' as a number, and checks each against its expected
    // value with a relative tolerance of 0.51%. For 115 that allows ±0.5865.
    void expectEcho(const QStringList& block, const char* label, std::vector<long double> values,
                    const std::string& where) const {
        std::vector<long double> echoed;
        for (const QString& line : block) {
            // Stops after the wanted count, so a later line with the same label is ignored.
            if (echoed.size() == values.size())
                break;
            const QString text = line.trimmed();
            if (text.startsWith(QLatin1String(label)))
                echoed.push_back(text.section(u'=', 1).trimmed().toDouble());
        }
        // A failed assert returns from this helper only, and the test goes on to the next label.
        ASSERT_EQ(echoed.size(), values.size()) << where << ": " << label;
        for (std::size_t i = 0; i < values.size(); ++i)
            // Three significant digits are printed.
            EXPECT_NEAR(double(echoed[i]), double(values[i]), std::fabs(double(values[i])) * 0.0051)
                << where << ": " << label << " value " << i;
    }

    // Kept by buildProject so that expected can tell integer columns by soil type.
    std::vector<LayerCase> layers_;
};

TEST_P(ProjectLibraryTest, ReportEchoesTheSavedValues) {
#ifndef VESKA_CLI
    GTEST_SKIP() << "the library's command-line runner is not built";
#else
    // The runner path is compiled in, but the test still skips when no file exists there.
    if (!QFileInfo::exists(QStringLiteral(VESKA_CLI)))
        GTEST_SKIP() << "the library's command-line runner is not built";
    const std::vector<LayerCase> layers = everySoilType();
    buildProject(layers);
    const int system = GetParam();
    data.SetUnits(system); // the values keep their meaning in either system
    data.FileName = path("project.vkd");
    // The runner gets this saved file by name and runs in the same folder.
    data.Save();
    const QStringList report = runLibrary();

    const QString joined = report.join(u'\n');
    // Every line the program writes holds just the values its read takes.
    QFile notes(path("project.vkr"));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_FALSE(notes.readAll().contains("MORE THAN ITS READ TAKES"));
    EXPECT_TRUE(joined.contains("     Every soil type through the library"));
    // Nine is the count of layers in everySoilType.
    EXPECT_TRUE(joined.contains("     NUMBER OF LAYERS =    9"));
    // The depth unit label in the report follows the unit system, metres for 2 and feet for 1.
    EXPECT_TRUE(joined.contains(system == 2 ? "       DEPTH, M " : "       DEPTH, FT "));
    // The header lines print one decimal.
    const std::pair<const char*, long double> header[] = {{"PROPOSED DEPTH =", data.ShaftLength},
                                                          {"WATER TABLE DEPTH =", data.WaterDepth}};
    // The value is the first blank-separated word after '='; the 0.05 tolerance fits one printed
    // decimal, so 60 may print as 60.0.
    for (const auto& [label, value] : header) {
        const QStringList lines = report.filter(QLatin1String(label));
        ASSERT_EQ(lines.size(), 1) << label;
        EXPECT_NEAR(
            lines[0].section(u'=', 1).section(u' ', 0, 0, QString::SectionSkipEmpty).toDouble(),
            double(value), 0.05)
            << label;
    }
    // Each line containing "LAYER NO" starts a new block, lines before the first one are dropped,
    // and the last block runs to the end of the report.
    std::vector<QStringList> blocks;
    for (const QString& line : report) {
        if (line.contains(QLatin1String("LAYER NO")))
            blocks.emplace_back();
        if (!blocks.empty())
            blocks.back().append(line);
    }
    // One block per layer, so block k is compared with layer k.
    ASSERT_EQ(blocks.size(), layers.size());
    for (std::size_t k = 0; k < layers.size(); ++k) {
        const int layer = static_cast<int>(k);
        const std::string where = "layer " + std::to_string(layer + 1);
        for (const Echo& echo : layers[k].echo)
            expectEcho(blocks[k], echo.label, {expected(echo, layer, 0), expected(echo, layer, 1)},
                       where);
        // Each LRFD factor is a single value per layer, so only one matching line is taken.
        expectEcho(blocks[k], "LRFD RESISTANCE FACTOR (SIDE FRICTION)",
                   {D().Cell(lc::lrfdSide, layer).GetFloat()}, where);
        expectEcho(blocks[k], "LRFD RESISTANCE FACTOR (TIP RESISTANCE)",
                   {D().Cell(lc::lrfdEndBearing, layer).GetFloat()}, where);
    }
#endif
}

// Names each instance by its unit system, 1 as English and 2 as SI.
INSTANTIATE_TEST_SUITE_P(BothUnitSystems, ProjectLibraryTest, ::testing::Values(1, 2),
                         [](const auto& test) {
                             return std::string(test.param == 1 ? "English" : "SI");
                         });

} // namespace
