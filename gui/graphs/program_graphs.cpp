/*
 * Builds the twelve graph definitions with shared display settings and their own captions, and
 * keeps the three combined graphs showing one diameter. Each combined graph takes curve k from the
 * k-th of its three source graphs, at the chosen diameter's curve index. setCombinedDiameter
 * copies those point lists, heads the legends with the diameter's name, then signals. A load
 * resets only the index and the heading.
 */
#include "graphs/program_graphs.h"

namespace veska::graphs {

namespace {

struct GraphTexts {
    const char* caption;
    const char* xCaption;
    const char* xUnits;
    const char* yCaption;
    const char* yUnits;
};

// Every graph starts with the same settings; only the five texts differ.
void define(TGraphPlot& plot, const GraphTexts& texts) {
    plot.CurveName = QStringLiteral("Curve #");
    plot.ShowLegend = true;
    plot.ShowLayers = false;
    plot.ShowWall = false;
    plot.ShowThree = false;
    plot.ShowFontWidth = true;
    plot.WallLineCount = 0;
    plot.Markers = 1;
    plot.SizeFont = 10;
    plot.LegendFont = 11;
    plot.WidthLine = 1;
    plot.setUnits(1);
    plot.XOnTop = true;
    plot.Caption = QString::fromLatin1(texts.caption);
    plot.XCaption = QString::fromLatin1(texts.xCaption);
    plot.XUnits = QString::fromLatin1(texts.xUnits);
    plot.YCaption = QString::fromLatin1(texts.yCaption);
    plot.YUnits = QString::fromLatin1(texts.yUnits);
}

} // namespace

ProgramGraphs::ProgramGraphs(QObject* parent) : QObject(parent) {
    define(pltSkin,
           {"Skin Ultimate Friction vs Depth", "Ultimate Skin Friction ", "F2", "Depth ", "L2"});
    define(pltTip,
           {"Ultimate Tip Resistance vs Depth", "Ultimate Tip Resistance ", "F2", "Depth ", "L2"});
    define(pltTotal,
           {"Ultimate Total Capacity vs Depth", "Ultimate Total Capacity ", "F2", "Depth ", "L2"});
    define(FSpltSkin,
           {"Skin Friction vs Depth (w/F.S.)", "Skin Friction w/F.S.", "F2", "Depth", "L2"});
    define(FSpltTip,
           {"Tip Resistance vs Depth (w/F.S.)", "Tip Resistance w/F.S.", "F2", "Depth", "L2"});
    define(FSpltTotal,
           {"Total Capacity vs Depth (w/F.S.)", "Total Capacity w/F.S.", "F2", "Depth", "L2"});
    define(pltCombine,
           {"Axial Capacity vs Depth (Ultimate)", "Ultimate Axial Capacity", "F2", "Depth", "L2"});
    define(pltCombineD, {"Axial Capacity vs Depth (w/Factor of Safety)", "Axial Capacity w/F. S.",
                         "F2", "Depth", "L2"});
    define(pltAxial, {"Axial Load vs Settlement", "Axial Load ", "F2", "Settlement ", "L"});
    // The three graphs of the settlement bounds are named as the Graphics
    // menu names them, so that their windows have names too.
    define(pltUpper, {"Axial Load vs Settlement (upper bound)", "Axial Load (upper bound)", "F2",
                      "Settlement", "L"});
    define(pltLower, {"Axial Load vs Settlement (lower bound)", "Axial Load (lower bound)", "F2",
                      "Settlement", "L"});
    define(pltCombinedSettle,
           {"Combined Plots of Load vs Settlement", "Axial Load", "F2", "Settlement", "L"});

    // The combined graphs show the curves of the first (smallest) diameter;
    // their legends name it. Connected before any window listens, so a
    // window rebuilt on new results finds the heading set.
    connect(this, &ProgramGraphs::resultsLoaded, this, [this] {
        // Only the index and the legend heading are reset here; no points are copied into the
        // combined graphs.
        combinedDiameter_ = 0;
        headCombinedLegends();
    });
}

void ProgramGraphs::headCombinedLegends() {
    // The heading is pltSkin's name for that curve. When pltSkin has no such curve, for example
    // after a load without curves, the heading is empty.
    const QString diameter = combinedDiameter_ < pltSkin.curveCount()
                                 ? pltSkin.displayName(combinedDiameter_)
                                 : QString();
    for (TGraphPlot* plot : {&pltCombine, &pltCombineD, &pltCombinedSettle})
        plot->legendHeading = diameter;
}

bool ProgramGraphs::isCombined(const TGraphPlot& plot) const {
    // Compares addresses, so only these three members count, not copies of them.
    return &plot == &pltCombine || &plot == &pltCombineD || &plot == &pltCombinedSettle;
}

void ProgramGraphs::setCombinedDiameter(int index) {
    // Row g holds the sources of combined[g], and column k feeds its curve k.
    const TGraphPlot* const sources[3][3] = {{&pltSkin, &pltTip, &pltTotal},
                                             {&FSpltSkin, &FSpltTip, &FSpltTotal},
                                             {&pltAxial, &pltUpper, &pltLower}};
    TGraphPlot* const combined[3] = {&pltCombine, &pltCombineD, &pltCombinedSettle};
    // Every one of the nine sources must have curve `index`, or nothing changes and no signal goes
    // out. For example, index 2 returns at once if pltTip has only two curves.
    for (int g = 0; g < 3; ++g)
        for (const TGraphPlot* source : sources[g])
            if (index < 0 || index >= source->curveCount())
                return;
    // A combined graph with fewer than three curves gets only as many as it has.
    for (int g = 0; g < 3; ++g)
        for (int k = 0; k < 3 && k < combined[g]->curveCount(); ++k)
            combined[g]->curve(k).points = sources[g][k]->curve(index).points;
    combinedDiameter_ = index;
    headCombinedLegends();
    // Sent after the curves and headings are set, so listeners read the final state.
    emit combinedDiameterChanged();
}

std::array<TGraphPlot*, 12> ProgramGraphs::all() {
    return {&pltSkin,    &pltTip,      &pltTotal, &FSpltSkin, &FSpltTip, &FSpltTotal,
            &pltCombine, &pltCombineD, &pltAxial, &pltUpper,  &pltLower, &pltCombinedSettle};
}

} // namespace veska::graphs
