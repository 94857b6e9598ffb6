#include "graphs/plot_data_reader.h"

#include "graphs/graph_layers.h"
#include "graphs/program_graphs.h"
#include "project/in_out_error.h"
#include "project/program_data.h"
#include "project/word_reader.h"
#include "tables/program_tables.h"
#include "units/number_text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace veska::graphs {

namespace {

using project::EInOutError;
using project::TProgramData;
using project::TWordReader;

// Fifteen settlement steps, after the point (0, 0) every curve starts with.
constexpr int settlementSteps = 15;
constexpr int settlementPoints = settlementSteps + 1;
constexpr int uplift = 2;
constexpr int si = 2;

// The six capacity values of one depth (the depth is the Y of each).
enum Capacity { Skin, Tip, Total, SkinFS, TipFS, TotalFS, CapacityCount };

void failIncomplete() {
    throw EInOutError(QStringLiteral("This file is either invalid or incomplete."));
}

std::int64_t wordsOf(const TWordReader& reader) {
    std::int64_t words = 0;
    for (int line = 0; line < reader.LineCount(); ++line)
        words += reader.Line(line).Count();
    return words;
}

// Counts are refused before any curve is sized when there is nothing to
// draw, or when the curves would be out of all proportion to the file (every
// point of a real file stands in it, but for the rows of short blocks that
// are repeated): such counts would only exhaust memory before the file ran
// out. A file that merely ends early fails where it ends.
void checkCounts(std::int64_t words, int diameters, int rows) {
    if (diameters < 1 || rows < 1 || diameters > words || rows > words ||
        std::int64_t(diameters) * rows > 2 * words + (std::int64_t(1) << 20))
        failIncomplete();
}

void setCaptions(ProgramGraphs& g, const TProgramData& project) {
    const bool lrfd = project.DesignMethod == project::design_method::lrfd;
    g.FSpltSkin.XCaption =
        lrfd ? QStringLiteral("LRFD Side Resistance ") : QStringLiteral("Side Resistance/F.S. ");
    g.FSpltTip.XCaption =
        lrfd ? QStringLiteral("LRFD Tip Resistance ") : QStringLiteral("Tip Resistance/F.S. ");
    g.FSpltTotal.XCaption =
        lrfd ? QStringLiteral("LRFD Total Resistance ") : QStringLiteral("Total Resistance/F.S. ");
    g.pltCombineD.XCaption =
        lrfd ? QStringLiteral("LRFD Resistance ") : QStringLiteral("Resistance/F.S. ");
    if (project.LoadType == uplift)
        g.FSpltTip.XCaption = QStringLiteral("Self-Weight");
}

void nameCombinedCurves(ProgramGraphs& g, const TProgramData& project) {
    const QString tip = project.LoadType == uplift ? QStringLiteral("  Self-Weight")
                                                   : QStringLiteral("  Tip Resistance");
    for (TGraphPlot* plot : {&g.pltCombine, &g.pltCombineD}) {
        plot->curve(0).name = QStringLiteral("  Skin Friction");
        plot->curve(1).name = tip;
        plot->curve(2).name = QStringLiteral("  Total Capacity");
    }
    g.pltCombinedSettle.curve(0).name = QStringLiteral("  Trend (Averaged)");
    g.pltCombinedSettle.curve(1).name = QStringLiteral("  Upper Bound");
    g.pltCombinedSettle.curve(2).name = QStringLiteral("  Lower Bound");
}

// "Dia=" and the diameter of block i: the file holds no diameters, so they
// follow from the project's minimum diameter and the series' step.
QString diameterName(const TProgramData& project, int i) {
    const bool metric = project.UnitSystem == si;
    const long double diameter = project.MinDiameter + i * (metric ? 0.152L : 0.5L);
    return QStringLiteral("Dia=") + units::formatGeneral(diameter, 15) +
           (metric ? QStringLiteral(" m") : QStringLiteral(" ft"));
}

// One capacity row: the depth and the six values. The older layout holds
// the ultimate values only; the allowable ones follow from the factors of
// safety (a factor of 0 leaves its value undivided rather than infinite).
std::array<double, CapacityCount> readCapacityRow(TWordReader& in, const TProgramData& project,
                                                  double& depth) {
    std::array<double, CapacityCount> v{};
    depth = double(in.ReadReal());
    v[Skin] = double(in.ReadReal());
    v[Tip] = double(in.ReadReal());
    v[Total] = double(in.ReadReal());
    const bool isUplift = project.LoadType == uplift;
    if (project.CurrentLayout) {
        v[SkinFS] = double(in.ReadReal());
        v[TipFS] = double(in.ReadReal());
        v[TotalFS] = double(in.ReadReal());
        if (isUplift)
            v[TipFS] = v[Tip];
    } else {
        in.ReadReal(); // not used
        const auto divided = [](double value, long double factor) {
            return factor == 0 ? value : double(value / factor);
        };
        v[SkinFS] = divided(v[Skin], project.SafetySide);
        v[TipFS] = isUplift ? v[Tip] : divided(v[Tip], project.SafetyBase);
        v[TotalFS] = v[SkinFS] + v[TipFS];
    }
    return v;
}

// The values of one diameter as its block holds them.
struct CapacityRow {
    double depth = 0;
    std::array<double, CapacityCount> values{};
};
struct Block {
    int indicator = 0;
    std::vector<CapacityRow> rows;
    // Trend, upper bound and lower bound; the bounds only with an
    // indicator above 2.
    std::array<std::array<TFloatPoint, settlementSteps>, 3> settlement{};
};

// Rows k = 1 ... 15 of one settlement set: load as X, movement as Y.
void readSettlementSet(TWordReader& in, std::array<TFloatPoint, settlementSteps>& set) {
    for (TFloatPoint& point : set) {
        point.X = double(in.ReadReal());
        point.Y = double(in.ReadReal());
        in.ReadReal(); // the tip's load and movement are not drawn
        in.ReadReal();
    }
}

// The N blocks of the file, each read by its own header: its row count and
// its settlement-bounds indicator (a run may reach the indicator of the
// bounds only at a later diameter). The diameter count of the first header
// (already read) says how many blocks are read; the later ones are not used.
std::vector<Block> readBlocks(TWordReader& in, const TProgramData& project, int N) {
    const std::int64_t words = wordsOf(in);
    if (N < 1 || N > words)
        failIncomplete();
    std::vector<Block> blocks;
    for (int i = 0; i < N; ++i) {
        if (i > 0)
            in.ReadInteger(); // the diameter count: the first block's governs
        const int rows = in.ReadInteger();
        Block block;
        block.indicator = in.ReadInteger();
        // Counts are refused before anything is sized when there is nothing
        // to draw, or when they are out of all proportion to the file.
        if (i == 0)
            checkCounts(words, N, rows);
        else if (rows < 1 || rows > words)
            failIncomplete();
        for (int j = 0; j < rows; ++j) {
            CapacityRow row;
            row.values = readCapacityRow(in, project, row.depth);
            block.rows.push_back(row);
        }
        readSettlementSet(in, block.settlement[0]);
        if (block.indicator > 2) {
            readSettlementSet(in, block.settlement[1]);
            readSettlementSet(in, block.settlement[2]);
        }
        blocks.push_back(std::move(block));
    }
    return blocks;
}

} // namespace

void readPlotData(const QString& path, TProgramData& project, ProgramGraphs& graphs) {
    TWordReader reader(path);
    readPlotData(reader, project, graphs);
}

void readPlotData(TWordReader& in, TProgramData& project, ProgramGraphs& g) {
    const int N = in.ReadInteger();
    const std::vector<Block> blocks = readBlocks(in, project, N);
    // Every curve holds as many points as the longest block; a shorter
    // block repeats its last point.
    std::size_t P = 0;
    int S = 0;
    for (const Block& block : blocks) {
        P = std::max(P, block.rows.size());
        S = std::max(S, block.indicator);
    }
    // The settlement-bound graphs show when any block has the bounds.
    project.SettlementCurves = S;
    if (std::int64_t(N) * std::int64_t(P) > 2 * wordsOf(in) + (std::int64_t(1) << 20))
        failIncomplete();

    TGraphPlot* const capacity[CapacityCount] = {&g.pltSkin,   &g.pltTip,   &g.pltTotal,
                                                 &g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal};
    TGraphPlot* const settlement[] = {&g.pltAxial, &g.pltUpper, &g.pltLower};
    for (TGraphPlot* plot : capacity)
        plot->setCurveCount(N);
    for (TGraphPlot* plot : settlement)
        plot->setCurveCount(N);
    for (TGraphPlot* plot : {&g.pltCombine, &g.pltCombineD, &g.pltCombinedSettle})
        plot->setCurveCount(3);

    setCaptions(g, project);
    nameCombinedCurves(g, project);

    for (TGraphPlot* plot : capacity)
        plot->setPointCount(int(P));
    g.pltCombine.setPointCount(int(P));
    g.pltCombineD.setPointCount(int(P));
    for (TGraphPlot* plot : settlement)
        plot->setPointCount(settlementPoints);
    g.pltCombinedSettle.setPointCount(settlementPoints);
    for (TGraphPlot* plot : g.all())
        plot->setUnits(project.UnitSystem);

    for (int i = 0; i < N; ++i) {
        const QString name = diameterName(project, i);
        for (TGraphPlot* plot : capacity)
            plot->curve(i).name = name;
        for (TGraphPlot* plot : settlement)
            plot->curve(i).name = name;
    }

    for (int i = 0; i < N; ++i) {
        const Block& block = blocks[std::size_t(i)];
        for (std::size_t j = 0; j < P; ++j) {
            const CapacityRow& row = block.rows[std::min(j, block.rows.size() - 1)];
            for (int c = 0; c < CapacityCount; ++c)
                capacity[c]->point(i, int(j)) = {row.values[std::size_t(c)], row.depth};
        }
        // A tip curve ending at zero keeps a visible value.
        if (TFloatPoint& last = g.pltTip.point(i, int(P) - 1); last.X < 0.0001)
            last.X = 0.00001;
        // Every settlement curve starts at (0, 0).
        for (int set = 0; set < 3; ++set) {
            std::vector<TFloatPoint>& points = settlement[set]->curve(i).points;
            points.front() = {0, 0};
            if (set == 0 || block.indicator > 2)
                std::copy(block.settlement[std::size_t(set)].begin(),
                          block.settlement[std::size_t(set)].end(), points.begin() + 1);
            else if (S > 2) {
                // Bounds of other diameters, none of this one.
                points.clear();
                settlement[set]->curve(i).name += QStringLiteral(" (no bounds)");
            }
        }
    }

    // The combined graphs show the first diameter.
    for (int k = 0; k < 3; ++k) {
        g.pltCombine.curve(k).points = capacity[k]->curve(0).points;
        g.pltCombineD.curve(k).points = capacity[SkinFS + k]->curve(0).points;
        g.pltCombinedSettle.curve(k).points = settlement[k]->curve(0).points;
        if (g.pltCombinedSettle.curve(k).points.empty())
            g.pltCombinedSettle.curve(k).name += QStringLiteral(" (none)");
    }
    const tables::TGridTable& D = project.Tables().D();
    for (TGraphPlot* plot : {&g.FSpltSkin, &g.FSpltTip, &g.FSpltTotal, &g.pltSkin, &g.pltTip,
                             &g.pltTotal, &g.pltCombine, &g.pltCombineD})
        AddLayersGraphPlot(*plot, D);
    for (TGraphPlot* plot : g.all())
        plot->setUnits(project.UnitSystem);
    emit g.resultsLoaded();
}

} // namespace veska::graphs
