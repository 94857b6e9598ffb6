#include "graphs/graph_layers.h"
#include "graphs/plot_data_reader.h"
#include "graphs/program_graphs.h"
#include "project/word_reader.h"
#include "project_fixture_test.h"

#include <QSignalSpy>
#include <vector>

namespace {

using project_fixture::failure;
using veska::TFloatPoint;
using veska::TGraphPlot;
using veska::graphs::ProgramGraphs;
using veska::project::TWordReader;

// A plot-data file as the library lays it out. In block b (0-based), the
// capacity row j holds the depth j + 1 and then 1000 b + 10 j + c for the
// values c = 1 ... 6 (1 ... 4 and one unused in the older layout); row k of
// settlement set s holds the load 100 b + 10 s + k, the movement k / 2 + s
// and the tip's two values.
// Block b carries the settlement-bounds indicator bounds[b].
QByteArray plotFile(int diameters, const std::vector<int>& bounds, const std::vector<int>& rows,
                    bool currentLayout = true) {
    QByteArray text;
    const auto number = [&text](double value) { text += ' ' + QByteArray::number(value); };
    for (std::size_t b = 0; b < rows.size(); ++b) {
        const int indicator = bounds[std::min(b, bounds.size() - 1)];
        text += QByteArray::number(diameters) + ' ' + QByteArray::number(rows[b]) + ' ' +
                QByteArray::number(indicator) + '\n';
        for (int j = 0; j < rows[b]; ++j) {
            number(j + 1);
            for (int c = 1; c <= (currentLayout ? 6 : 4); ++c)
                number(1000.0 * double(b) + 10 * j + c);
            text += '\n';
        }
        for (int s = 0; s < (indicator > 1 ? 3 : 1); ++s)
            for (int k = 1; k <= 15; ++k) {
                number(100.0 * double(b) + 10 * s + k);
                number(k / 2.0 + s);
                number(-1);
                number(-2);
                text += '\n';
            }
    }
    return text;
}

QByteArray plotFile(int diameters, int bounds, const std::vector<int>& rows,
                    bool currentLayout = true) {
    return plotFile(diameters, std::vector<int>{bounds}, rows, currentLayout);
}

class PlotDataReaderTest : public project_fixture::ProjectTest {
  protected:
    PlotDataReaderTest() {
        data.MinDiameter = 2;
        D().SetRowCount(1);
    }

    // Reads `text`; the message of the failure, or empty.
    QString read(const QByteArray& text) {
        const QString message = failure([&] {
            TWordReader reader = TWordReader::FromBytes(text);
            veska::graphs::readPlotData(reader, data, graphs);
        });
        return message == QStringLiteral("(no failure)") ? QString() : message;
    }

    static std::vector<QString> names(const TGraphPlot& plot) {
        std::vector<QString> result;
        for (int i = 0; i < plot.curveCount(); ++i)
            result.push_back(plot.curve(i).name);
        return result;
    }

    ProgramGraphs graphs;
    QSignalSpy loaded{&graphs, &ProgramGraphs::resultsLoaded};
};

TEST_F(PlotDataReaderTest, BlocksFillTheCurvesOfEveryDiameter) {
    // The third diameter has fewer rows than the first: it repeats its last.
    ASSERT_EQ(read(plotFile(3, 3, {4, 4, 2})), QString());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(data.SettlementCurves, 3);
    const std::vector<QString> diameters{"Dia=2 ft", "Dia=2.5 ft", "Dia=3 ft"};
    TGraphPlot* const capacity[] = {&graphs.pltSkin,   &graphs.pltTip,   &graphs.pltTotal,
                                    &graphs.FSpltSkin, &graphs.FSpltTip, &graphs.FSpltTotal};
    for (TGraphPlot* plot : capacity) {
        EXPECT_EQ(names(*plot), diameters) << plot->XCaption.toStdString();
        EXPECT_EQ(plot->pointsPerCurve(), 4);
    }
    for (TGraphPlot* plot : {&graphs.pltAxial, &graphs.pltUpper, &graphs.pltLower}) {
        EXPECT_EQ(names(*plot), diameters) << plot->XCaption.toStdString();
        EXPECT_EQ(plot->pointsPerCurve(), 16);
    }
    for (int c = 0; c < 6; ++c) {
        TGraphPlot& plot = *capacity[c];
        EXPECT_EQ(plot.point(1, 3), (TFloatPoint{1030.0 + c + 1, 4})) << c;
        EXPECT_EQ(plot.point(2, 1), (TFloatPoint{2010.0 + c + 1, 2})) << c;
        EXPECT_EQ(plot.point(2, 3), plot.point(2, 1)) << c;
    }
    // Settlement curves start at (0, 0); the trend, upper and lower sets
    // follow one another in every block.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(graphs.pltAxial.point(i, 0), (TFloatPoint{0, 0}));
        EXPECT_EQ(graphs.pltAxial.point(i, 15), (TFloatPoint{100.0 * i + 15, 7.5}));
        EXPECT_EQ(graphs.pltUpper.point(i, 1), (TFloatPoint{100.0 * i + 11, 1.5}));
        EXPECT_EQ(graphs.pltLower.point(i, 15), (TFloatPoint{100.0 * i + 35, 9.5}));
    }
    // The combined graphs show the first diameter.
    EXPECT_EQ(names(graphs.pltCombine),
              (std::vector<QString>{"  Skin Friction", "  Tip Resistance", "  Total Capacity"}));
    EXPECT_EQ(names(graphs.pltCombineD), names(graphs.pltCombine));
    EXPECT_EQ(names(graphs.pltCombinedSettle),
              (std::vector<QString>{"  Trend (Averaged)", "  Upper Bound", "  Lower Bound"}));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(graphs.pltCombine.curve(k).points, capacity[k]->curve(0).points);
        EXPECT_EQ(graphs.pltCombineD.curve(k).points, capacity[3 + k]->curve(0).points);
    }
    EXPECT_EQ(graphs.pltCombinedSettle.curve(1).points, graphs.pltUpper.curve(0).points);
    EXPECT_EQ(graphs.pltCombinedSettle.pointsPerCurve(), 16);
    EXPECT_EQ(graphs.FSpltSkin.XCaption, QStringLiteral("Side Resistance/F.S. "));
    EXPECT_EQ(graphs.FSpltTip.XCaption, QStringLiteral("Tip Resistance/F.S. "));
    EXPECT_EQ(graphs.FSpltTotal.XCaption, QStringLiteral("Total Resistance/F.S. "));
    EXPECT_EQ(graphs.pltCombineD.XCaption, QStringLiteral("Resistance/F.S. "));

    // A second load with fewer diameters keeps the curves it still needs.
    graphs.pltSkin.curve(0).drawn = false;
    ASSERT_EQ(read(plotFile(1, 0, {3})), QString());
    EXPECT_EQ(graphs.pltSkin.curveCount(), 1);
    EXPECT_FALSE(graphs.pltSkin.curve(0).drawn);
    EXPECT_EQ(graphs.pltSkin.pointsPerCurve(), 3);
    EXPECT_EQ(data.SettlementCurves, 0);
}

// A run may reach the settlement bounds only at a later diameter (the
// first diameters' tips in rock, the later ones' in soil), and a later
// diameter may take more rows than the first: each block is read by its own
// header, and the bound graphs show when any block has bounds.
TEST_F(PlotDataReaderTest, EveryBlockIsReadByItsOwnHeader) {
    ASSERT_EQ(read(plotFile(3, {0, 0, 3}, {3, 5, 2})), QString());
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(data.SettlementCurves, 3);
    EXPECT_EQ(graphs.pltSkin.pointsPerCurve(), 5);
    // The first block repeats its last row; the second is read in full.
    EXPECT_EQ(graphs.pltSkin.point(0, 4), (TFloatPoint{21, 3}));
    EXPECT_EQ(graphs.pltSkin.point(1, 4), (TFloatPoint{1041, 5}));
    EXPECT_EQ(graphs.pltTotal.point(2, 4), (TFloatPoint{2013, 2}));
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(graphs.pltAxial.curve(i).points.size(), 16u) << i;
        EXPECT_EQ(graphs.pltAxial.point(i, 0), (TFloatPoint{0, 0}));
        EXPECT_EQ(graphs.pltAxial.point(i, 15), (TFloatPoint{100.0 * i + 15, 7.5}));
    }
    // The bounds of the diameters that have them; none drawn for the others.
    EXPECT_TRUE(graphs.pltUpper.curve(0).points.empty());
    EXPECT_TRUE(graphs.pltLower.curve(1).points.empty());
    EXPECT_EQ(graphs.pltUpper.curve(0).name, QStringLiteral("Dia=2 ft (no bounds)"));
    EXPECT_EQ(graphs.pltUpper.curve(2).name, QStringLiteral("Dia=3 ft"));
    ASSERT_EQ(graphs.pltUpper.curve(2).points.size(), 16u);
    EXPECT_EQ(graphs.pltUpper.point(2, 0), (TFloatPoint{0, 0}));
    EXPECT_EQ(graphs.pltUpper.point(2, 1), (TFloatPoint{211, 1.5}));
    EXPECT_EQ(graphs.pltLower.point(2, 15), (TFloatPoint{235, 9.5}));
    EXPECT_EQ(graphs.pltCombinedSettle.curve(0).points, graphs.pltAxial.curve(0).points);
    EXPECT_TRUE(graphs.pltCombinedSettle.curve(1).points.empty());
    EXPECT_EQ(graphs.pltCombinedSettle.curve(1).name, QStringLiteral("  Upper Bound (none)"));

    // Counts out of all proportion to the file, in a later block too.
    const QByteArray two = plotFile(2, 0, {2, 2});
    const qsizetype second = two.indexOf("2 2 0", 10);
    QByteArray huge = two;
    huge.replace(second, 5, "2 2000000000 0");
    EXPECT_EQ(read(huge), QStringLiteral("This file is either invalid or incomplete."));
}

// With a design load, a later diameter that falls short of it runs to the
// deepest length the profile allows and has more rows than the first: the
// curves grow to its rows, the shorter ones repeating their last point.
TEST_F(PlotDataReaderTest, ALaterDiameterWithMoreRowsLengthensEveryCurve) {
    ASSERT_EQ(read(plotFile(3, 3, {2, 5, 3})), QString());
    for (TGraphPlot* plot : {&graphs.pltSkin, &graphs.FSpltTotal}) {
        EXPECT_EQ(plot->pointsPerCurve(), 5);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(plot->curve(i).points.size(), 5u) << i;
    }
    EXPECT_EQ(graphs.pltSkin.point(0, 4), graphs.pltSkin.point(0, 1));
    EXPECT_EQ(graphs.pltSkin.point(1, 4), (TFloatPoint{1041, 5}));
    EXPECT_EQ(graphs.pltSkin.point(2, 2), (TFloatPoint{2021, 3}));
    EXPECT_EQ(graphs.pltSkin.point(2, 4), graphs.pltSkin.point(2, 2));
    // The settlement curves of every block are read where they stand.
    EXPECT_EQ(graphs.pltAxial.point(2, 15), (TFloatPoint{215, 7.5}));
    EXPECT_EQ(graphs.pltCombine.curve(0).points, graphs.pltSkin.curve(0).points);
}

// The combined graphs show the diameter chosen, with its name above their
// legends; windows learn of it; a new load shows the first again.
TEST_F(PlotDataReaderTest, CombinedGraphsShowTheDiameterChosen) {
    ASSERT_EQ(read(plotFile(3, 3, {4, 4, 4})), QString());
    QSignalSpy changed(&graphs, &ProgramGraphs::combinedDiameterChanged);
    EXPECT_EQ(graphs.pltCombine.legendHeading, QStringLiteral("Dia=2 ft"));
    graphs.setCombinedDiameter(2);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(graphs.combinedDiameter(), 2);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(graphs.pltCombine.curve(k).points, graphs.all()[std::size_t(k)]->curve(2).points);
        EXPECT_EQ(graphs.pltCombineD.curve(k).points,
                  graphs.all()[std::size_t(3 + k)]->curve(2).points);
    }
    EXPECT_EQ(graphs.pltCombinedSettle.curve(2).points, graphs.pltLower.curve(2).points);
    for (TGraphPlot* plot : {&graphs.pltCombine, &graphs.pltCombineD, &graphs.pltCombinedSettle})
        EXPECT_EQ(plot->legendHeading, QStringLiteral("Dia=3 ft"));
    graphs.setCombinedDiameter(3); // no such diameter
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(graphs.combinedDiameter(), 2);
    ASSERT_EQ(read(plotFile(3, 3, {4, 4, 4})), QString());
    EXPECT_EQ(graphs.combinedDiameter(), 0);
    EXPECT_EQ(graphs.pltCombine.legendHeading, QStringLiteral("Dia=2 ft"));
}

TEST_F(PlotDataReaderTest, SiLrfdUpliftProjectsNameAndCaptionTheirOwnWay) {
    data.UnitSystem = 2;
    data.MinDiameter = 0.6L;
    data.DesignMethod = veska::project::design_method::lrfd;
    data.LoadType = 2;
    ASSERT_EQ(read(plotFile(3, 0, {2, 2, 2})), QString());
    EXPECT_EQ(names(graphs.pltAxial),
              (std::vector<QString>{"Dia=0.6 m", "Dia=0.752 m", "Dia=0.904 m"}));
    EXPECT_EQ(graphs.FSpltSkin.XCaption, QStringLiteral("LRFD Side Resistance "));
    EXPECT_EQ(graphs.FSpltTip.XCaption, QStringLiteral("Self-Weight"));
    EXPECT_EQ(graphs.FSpltTotal.XCaption, QStringLiteral("LRFD Total Resistance "));
    EXPECT_EQ(graphs.pltCombineD.XCaption, QStringLiteral("LRFD Resistance "));
    EXPECT_EQ(graphs.pltCombine.curve(1).name, QStringLiteral("  Self-Weight"));
    EXPECT_EQ(graphs.pltCombineD.curve(1).name, QStringLiteral("  Self-Weight"));
    // Uplift draws the shaft's weight in place of the tip's allowable value.
    EXPECT_EQ(graphs.FSpltTip.point(1, 1).X, graphs.pltTip.point(1, 1).X);
    EXPECT_EQ(graphs.FSpltTotal.point(1, 1).X, 1016.0);
    for (TGraphPlot* plot : graphs.all())
        EXPECT_EQ(plot->Units(), 2);
    // Without bounds only the trend set is read; the bound curves still
    // start at (0, 0).
    EXPECT_EQ(graphs.pltAxial.point(2, 15), (TFloatPoint{215, 7.5}));
    EXPECT_EQ(graphs.pltUpper.point(2, 0), (TFloatPoint{0, 0}));
    EXPECT_EQ(graphs.pltUpper.pointsPerCurve(), 16);
}

TEST_F(PlotDataReaderTest, OlderLayoutDividesByTheFactorsOfSafety) {
    data.CurrentLayout = false;
    data.SafetySide = 2;
    data.SafetyBase = 4;
    ASSERT_EQ(read(plotFile(2, 3, {2, 2}, false)), QString());
    EXPECT_EQ(graphs.pltTotal.point(1, 1), (TFloatPoint{1013, 2}));
    EXPECT_EQ(graphs.FSpltSkin.point(1, 1).X, 1011.0 / 2);
    EXPECT_EQ(graphs.FSpltTip.point(1, 1).X, 1012.0 / 4);
    EXPECT_EQ(graphs.FSpltTotal.point(1, 1).X, 1011.0 / 2 + 1012.0 / 4);
    EXPECT_EQ(graphs.pltLower.point(1, 15), (TFloatPoint{135, 9.5}));

    data.LoadType = 2;
    data.SafetySide = 0; // no division by zero: the value stays
    ASSERT_EQ(read(plotFile(1, 0, {2}, false)), QString());
    EXPECT_EQ(graphs.FSpltTip.point(0, 1).X, 12.0);
    EXPECT_EQ(graphs.FSpltSkin.point(0, 1).X, 11.0);
}

TEST_F(PlotDataReaderTest, TipCurveEndingAtZeroKeepsATinyValue) {
    const QByteArray text = "1 2 0\n0 0 0 0 0 0 0\n5 1 0 1 1 0 1\n" +
                            plotFile(1, 0, {0}).mid(QByteArray("1 0 0\n").size());
    ASSERT_EQ(read(text), QString());
    EXPECT_EQ(graphs.pltTip.point(0, 1), (TFloatPoint{0.00001, 5}));
    EXPECT_EQ(graphs.pltTip.point(0, 0), (TFloatPoint{0, 0}));
}

TEST_F(PlotDataReaderTest, DepthGraphsShowTheLayersOfTheProject) {
    fillEverySoilType();
    ASSERT_EQ(read(plotFile(1, 0, {2})), QString());
    const struct {
        const char* label;
        int pattern;
    } expected[] = {{" SAND ", 7},
                    {" CLAY ", 1},
                    {" SHALE ", 8},
                    {" ROCK ", 9},
                    {" DECOMPOSED ROCK ", 4},
                    {" WEAK ROCK ", 10},
                    {" ROCK ", 9},
                    {" GW ", 11},
                    {" GRAVEL ", 12}};
    for (TGraphPlot* plot :
         {&graphs.pltSkin, &graphs.pltTip, &graphs.pltTotal, &graphs.FSpltSkin, &graphs.FSpltTip,
          &graphs.FSpltTotal, &graphs.pltCombine, &graphs.pltCombineD}) {
        ASSERT_EQ(plot->layerCount(), 9);
        for (int r = 0; r < 9; ++r) {
            EXPECT_EQ(plot->layer(r).name, QLatin1String(expected[r].label)) << r;
            EXPECT_EQ(plot->layerPoint(r, 0),
                      (TFloatPoint{double(expected[r].pattern), 5.0 * (r + 1)}))
                << r;
        }
    }
    for (TGraphPlot* plot : {&graphs.pltAxial, &graphs.pltUpper, &graphs.pltCombinedSettle})
        EXPECT_EQ(plot->layerCount(), 0);
    EXPECT_EQ(veska::graphs::layerLook(0, 4).label, QStringLiteral("LAYER 4"));

    // A graph without points gets no layers.
    TGraphPlot empty;
    empty.setCurveCount(1);
    veska::graphs::AddLayersGraphPlot(empty, D());
    EXPECT_EQ(empty.layerCount(), 0);
}

TEST_F(PlotDataReaderTest, FilesThatDoNotHoldTheirCountsFailWithTheReadersMessage) {
    const QString incomplete = QStringLiteral("This file is either invalid or incomplete.");
    const QByteArray whole = plotFile(2, 3, {3, 3});
    const struct {
        const char* what;
        QByteArray text;
        QString message;
    } cases[] = {
        {"empty file", "", incomplete},
        {"header only", "2 5 3\n", incomplete},
        {"cut in the second block", whole.left(whole.size() - 200), incomplete},
        {"a word that is no number", whole.left(12) + "x.5" + whole.mid(15),
         QStringLiteral("Error on Line 2 Item 3\rA floating point number was expected but not "
                        "found.")},
        {"a fractional count", "2.5 3 3\n" + whole.mid(6),
         QStringLiteral("Error on Line 1 Item 1\rAn integer was expected but not found.")},
        {"no diameters", "0 3 3\n", incomplete},
        {"no rows", "1 0 0\n" + plotFile(1, 0, {0}).mid(6), incomplete},
        {"a later block without rows", plotFile(2, 0, {2, 0}), incomplete},
        {"counts beyond the file", "2000000000 2000000000 3\n" + whole.mid(6), incomplete},
    };
    for (const auto& c : cases) {
        ProgramGraphs fresh;
        QSignalSpy freshLoaded(&fresh, &ProgramGraphs::resultsLoaded);
        const QString message = failure([&] {
            TWordReader reader = TWordReader::FromBytes(c.text);
            veska::graphs::readPlotData(reader, data, fresh);
        });
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(freshLoaded.count(), 0) << c.what;
        EXPECT_LE(fresh.pltSkin.curveCount(), 2) << c.what;
    }
    // A file that fails leaves the graphs with the results they held.
    ASSERT_EQ(read(plotFile(1, 0, {4})), QString());
    EXPECT_EQ(read(whole.left(whole.size() - 200)), incomplete);
    EXPECT_EQ(graphs.pltSkin.curveCount(), 1);
    EXPECT_EQ(graphs.pltSkin.point(0, 3), (TFloatPoint{31, 4}));
    EXPECT_EQ(data.SettlementCurves, 0);
    EXPECT_NE(failure([&] { veska::graphs::readPlotData(path("missing.vkp"), data, graphs); }),
              QStringLiteral("(no failure)"));
}

} // namespace
