/*
 * Checks the plot definition model on its own: its defaults, how curve, point and layer counts
 * resize it while keeping what was set, how curve names are chosen for display, and how the units
 * setting turns unit codes into text. Each test builds a fresh TGraphPlot, so no state is shared
 * between them.
 */
#include "graphs/graph_model.h"
#include "test_application.h"

#include <gtest/gtest.h>

namespace {

using veska::TGraphPlot;

TEST(GraphModelTest, ANewDefinitionHasTheDefaultSettings) {
    const TGraphPlot plot;
    EXPECT_EQ(plot.CurveName, QStringLiteral("Curve #"));
    EXPECT_TRUE(plot.ShowLegend);
    EXPECT_FALSE(plot.ShowLayers);
    EXPECT_TRUE(plot.ShowFontWidth);
    EXPECT_EQ(plot.Markers, 1);
    EXPECT_EQ(plot.SizeFont, 10);
    EXPECT_EQ(plot.LegendFont, 11);
    EXPECT_EQ(plot.WidthLine, 1);
    EXPECT_EQ(plot.Units(), 1);
    EXPECT_TRUE(plot.XOnTop);
    EXPECT_TRUE(plot.listLimit);
    EXPECT_EQ(plot.curveCount(), 0);
    EXPECT_EQ(plot.pointsPerCurve(), 0);
}

// Shrinking from five curves to three keeps the first three with their points, names and flags;
// growing back to five adds fresh curves that are drawn, listed, empty, owned by the plot and
// numbered one-based (index 3 has number 4).
TEST(GraphModelTest, CurveCountKeepsExistingCurvesAndNumbersNewOnes) {
    TGraphPlot plot;
    plot.setCurveCount(5);
    plot.setPointCount(2);
    plot.point(2, 1) = {3.5, 7.0};
    plot.curve(2).name = QStringLiteral("Third");
    plot.curve(1).drawn = false;
    plot.setCurveCount(3);
    ASSERT_EQ(plot.curveCount(), 3);
    EXPECT_EQ(plot.point(2, 1).X, 3.5);
    EXPECT_EQ(plot.curve(2).name, QStringLiteral("Third"));
    EXPECT_FALSE(plot.curve(1).drawn);
    plot.setCurveCount(5);
    EXPECT_EQ(plot.curve(3).number(), 4.0);
    EXPECT_EQ(plot.curve(4).number(), 5.0);
    EXPECT_TRUE(plot.curve(4).drawn);
    EXPECT_TRUE(plot.curve(4).listed);
    EXPECT_TRUE(plot.curve(4).points.empty());
    EXPECT_EQ(&plot.curve(4).owner(), &plot);
    // The point count of a definition is that of its first curve.
    EXPECT_EQ(plot.pointsPerCurve(), 2);
    // A negative count leaves no curves rather than failing.
    plot.setCurveCount(-2);
    EXPECT_EQ(plot.curveCount(), 0);
}

// New points are appended as (0, 0); a negative count empties the curves, after which point(0, 0)
// throws std::out_of_range.
TEST(GraphModelTest, PointCountKeepsPointsAndAppendsZeros) {
    TGraphPlot plot;
    plot.setCurveCount(2);
    plot.setPointCount(1);
    plot.point(1, 0) = {1.0, 2.0};
    plot.setPointCount(3);
    EXPECT_EQ(plot.pointsPerCurve(), 3);
    EXPECT_EQ(plot.point(1, 0).Y, 2.0);
    EXPECT_EQ(plot.point(1, 2).X, 0.0);
    EXPECT_EQ(plot.point(1, 2).Y, 0.0);
    plot.setPointCount(-1);
    EXPECT_EQ(plot.curve(1).points.size(), 0u);
    EXPECT_THROW(plot.point(0, 0), std::out_of_range);

    // Layers are sized apart from curves: setting three layers leaves the two curves as they were.
    plot.setLayerCount(3);
    plot.setLayerPointCount(1);
    plot.layerPoint(2, 0) = {4.0, 30.0};
    EXPECT_EQ(plot.layerCount(), 3);
    EXPECT_EQ(plot.pointsPerLayer(), 1);
    EXPECT_EQ(plot.layer(2).number(), 3.0);
    EXPECT_EQ(plot.curveCount(), 2);
}

// A curve's own name wins, then the defaultNames entry at its index, then CurveName followed by
// the one-based index, so index 2 with CurveName "Dia " gives "Dia 3".
TEST(GraphModelTest, DisplayNamesFallBackOnDefaultNamesThenNumbers) {
    TGraphPlot plot;
    plot.setCurveCount(3);
    EXPECT_EQ(plot.displayName(1), QStringLiteral("Curve #2"));
    plot.curve(1).name = QStringLiteral("Diameter 3 ft");
    EXPECT_EQ(plot.displayName(1), QStringLiteral("Diameter 3 ft"));
    plot.defaultNames = {QStringLiteral("Side")};
    EXPECT_EQ(plot.displayName(0), QStringLiteral("Side"));
    EXPECT_EQ(plot.displayName(2), QStringLiteral("Curve #3"));
    plot.CurveName = QStringLiteral("Dia ");
    EXPECT_EQ(plot.displayName(2), QStringLiteral("Dia 3"));
}

// Units are clamped to 1 through 3 (0 becomes 1, 7 becomes 3); under 3 a code comes back
// unchanged.
TEST(GraphModelTest, UnitsAreClampedAndNameOneKindOfEachPlaceholder) {
    TGraphPlot plot;
    plot.setUnits(0);
    EXPECT_EQ(plot.Units(), 1);
    plot.setUnits(7);
    EXPECT_EQ(plot.Units(), 3);
    EXPECT_EQ(plot.unitText(QStringLiteral("F2/L2")), QStringLiteral("F2/L2"));

    // Each code maps to English text under units 1 and SI text under units 2; in "F2/F" only the
    // first force code is replaced, so the trailing F stays.
    const struct {
        const char* code;
        const char* english;
        const char* si;
    } cases[] = {
        {"F2", "tons", "kN"},       {"F1", "kips", "kN"},       {"F", "lbs", "kN"},
        {"L2", "ft", "m"},          {"L1", "in", "mm"},         {"L", "in", "m"},
        {"F/L2", "lbs/ft", "kN/m"}, {"F2/F", "tons/F", "kN/F"}, {"deg", "deg", "deg"},
    };
    for (const auto& c : cases) {
        plot.setUnits(1);
        EXPECT_EQ(plot.unitText(QString::fromLatin1(c.code)), QLatin1String(c.english)) << c.code;
        plot.setUnits(2);
        EXPECT_EQ(plot.unitText(QString::fromLatin1(c.code)), QLatin1String(c.si)) << c.code;
    }
    plot.setUnits(2);
    // The unit goes in parentheses after one added blank, so a label ending in a blank gets two;
    // an empty code leaves the label alone.
    EXPECT_EQ(plot.axisText(QStringLiteral("Axial Load "), QStringLiteral("F2")),
              QStringLiteral("Axial Load  (kN)"));
    EXPECT_EQ(plot.axisText(QStringLiteral("Depth"), QString()), QStringLiteral("Depth"));
}

} // namespace
