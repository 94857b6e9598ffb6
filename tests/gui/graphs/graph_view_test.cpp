#include "graphs/graph_legend.h"
#include "graphs/graph_style.h"
#include "graphs/plot_layout.h"
#include "graphs/plot_view.h"
#include "graphs/widgets/page_setup_dialog.h"

#include <gtest/gtest.h>
#include <limits>

// What a graph window shows of its definition: axis ranges, ticks, zoom,
// the pixel mapping, the layout on each target and the page setup's rules.
namespace {

using veska::TFloatPoint;
using veska::TGraphPlot;
using namespace veska::graphs;

TEST(GraphRangesTest, RoundsOutwardToStepsOfTheRange) {
    struct Case {
        double low, high, min, max;
    };
    const Case cases[] = {
        {0, 1234, 0, 1300},   // step 100
        {-40, 250, -40, 250}, // a range below 300 steps by 10
        {0, 0, -0.01, 0.01},  // all zero
        {0, 1.1, 0, 1.1},     // a quotient of 11.000000000000002 stays 11
        {-7.2, 0, -8, 0},     // step 1 from three ones up
        {0, 29, 0, 29},       // below three tens: steps of 1
        {-0.004, 0.0312, -0.01, 0.04},
    };
    for (const Case& c : cases) {
        const std::optional<AxisRange> range = roundedRange(c.low, c.high);
        ASSERT_TRUE(range) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(range->min, c.min) << c.low << " " << c.high;
        EXPECT_DOUBLE_EQ(range->max, c.max) << c.low << " " << c.high;
    }
    // A range that overflows gives no usable step.
    EXPECT_FALSE(roundedRange(-1e308, 1e308));
    EXPECT_FALSE(roundedRange(0, std::numeric_limits<double>::infinity()));
}

TEST(GraphRangesTest, CoverEveryPointOfEveryCurveAndZero) {
    TGraphPlot graph;
    graph.setCurveCount(3);
    graph.curve(0).points = {{10, 5}, {20, 35}};
    graph.curve(1).points = {{1234, 12}};
    graph.curve(1).drawn = false;
    graph.curve(2).points = {{-40, 250}};
    graph.curve(2).listed = false;
    const std::optional<PlotRanges> ranges = graphRanges(graph);
    ASSERT_TRUE(ranges);
    EXPECT_EQ(ranges->x, (AxisRange{-100, 1300}));
    EXPECT_EQ(ranges->y, (AxisRange{0, 250}));

    TGraphPlot empty;
    ASSERT_TRUE(graphRanges(empty));
    EXPECT_EQ(graphRanges(empty)->x, (AxisRange{-0.01, 0.01}));
    EXPECT_EQ(graphRanges(empty)->y, (AxisRange{-0.01, 0.01}));
}

TEST(AxisTicksTest, MajorStepsOfOneTwoOrFiveAboutSixTextHeightsApart) {
    // 600 pixels at h = 14 hold 7 majors: 1300 / 7 = 186 -> step 100.
    std::optional<AxisTicks> ticks = axisTicks({0, 1300}, 600, 14);
    ASSERT_TRUE(ticks);
    EXPECT_DOUBLE_EQ(ticks->minor, 20);
    EXPECT_EQ(ticks->kmin, 0);
    EXPECT_EQ(ticks->kmax, 65);
    // 4 majors over -40 .. 250: 72.5 -> step 50, minor 10.
    ticks = axisTicks({-40, 250}, -400, 14);
    ASSERT_TRUE(ticks);
    EXPECT_DOUBLE_EQ(ticks->minor, 10);
    EXPECT_EQ(ticks->kmin, -4);
    EXPECT_EQ(ticks->kmax, 25);
    // 0.9 per major -> step 1 (m = 9 gives ten times the power below).
    ticks = axisTicks({0, 9}, 840, 14);
    ASSERT_TRUE(ticks);
    EXPECT_DOUBLE_EQ(ticks->minor, 0.2);
    EXPECT_EQ(ticks->kmax, 45);
    // 0.2 per major: the sum of five minor steps of 0.04 stays inside 1.
    ticks = axisTicks({0, 1}, 420, 14);
    ASSERT_TRUE(ticks);
    EXPECT_EQ(ticks->kmax, 25);
    // Too short for one major tick, or no text size.
    EXPECT_FALSE(axisTicks({0, 1300}, 83, 14));
    EXPECT_FALSE(axisTicks({0, 1300}, 600, 0));
}

TEST(PlotViewTest, ZoomNeverNarrowsBelowATwentiethOfTheFullRange) {
    PlotView view({{0, 1000}, {0, 200}});
    // A wide selection is taken as it is, corners in any order.
    view.zoomTo({600, 150}, {100, 50});
    EXPECT_EQ(view.current(), (PlotRanges{{100, 600}, {50, 150}}));
    // A narrow one gets the limit's width around its centre.
    view.zoomTo({500, 100}, {510, 101});
    EXPECT_EQ(view.current().x, (AxisRange{480, 530}));
    EXPECT_EQ(view.current().y, (AxisRange{95.5, 105.5}));
    // At the edges the limit's width is shifted inside the full range.
    view.zoomTo({1, 199}, {2, 200});
    EXPECT_EQ(view.current(), (PlotRanges{{0, 50}, {190, 200}}));
    view.zoomTo({999, 0}, {1000, 1});
    EXPECT_EQ(view.current(), (PlotRanges{{950, 1000}, {0, 10}}));
}

TEST(PlotViewTest, ZoomOutStepsBackThroughTheZoomsToTheFullRanges) {
    PlotView view({{0, 1000}, {0, 200}});
    view.zoomTo({100, 20}, {900, 180});
    view.zoomTo({400, 40}, {500, 60});
    view.zoomTo({400, 40}, {500, 60}); // the same ranges again: no step
    view.zoomTo({420, 45}, {450, 50});
    EXPECT_EQ(view.zoomDepth(), 3);
    view.zoomOut();
    EXPECT_EQ(view.current(), (PlotRanges{{400, 500}, {40, 60}}));
    view.zoomOut();
    EXPECT_EQ(view.current(), (PlotRanges{{100, 900}, {20, 180}}));
    view.zoomOut();
    EXPECT_EQ(view.current(), view.full());
    view.zoomOut();
    EXPECT_EQ(view.current(), view.full());
    EXPECT_EQ(view.zoomDepth(), 0);

    // Zooming after a step back starts a new trail from there.
    view.zoomTo({0, 0}, {500, 100});
    view.zoomTo({0, 0}, {250, 50});
    view.zoomOut();
    view.zoomTo({250, 50}, {500, 100});
    view.zoomOut();
    EXPECT_EQ(view.current(), (PlotRanges{{0, 500}, {0, 100}}));
    view.reset();
    EXPECT_EQ(view.current(), view.full());
    EXPECT_EQ(view.zoomDepth(), 0);
}

TEST(PlotTransformTest, MapsWorldToPixelsAndBack) {
    const PlotRanges ranges{{0, 1300}, {0, 250}};
    const PixelBox plot{50, 40, 650, 540};
    // Depth graphs: Y grows downward from the top.
    const PlotTransform down(ranges, plot, true);
    EXPECT_EQ(down.toPixel({0, 0}), QPoint(50, 40));
    EXPECT_EQ(down.toPixel({1300, 250}), QPoint(650, 540));
    EXPECT_EQ(down.toPixel({650, 125}), QPoint(350, 290));
    const TFloatPoint back = down.toWorld({350, 290});
    EXPECT_DOUBLE_EQ(back.X, 650);
    EXPECT_DOUBLE_EQ(back.Y, 125);
    // Otherwise Y grows upward from the bottom.
    const PlotTransform up(ranges, plot, false);
    EXPECT_EQ(up.toPixel({0, 0}), QPoint(50, 540));
    EXPECT_EQ(up.toPixel({1300, 250}), QPoint(650, 40));
    EXPECT_DOUBLE_EQ(up.toWorld({50, 40}).Y, 250);
    // Far outside values stay representable.
    EXPECT_GT(down.pixelX(1e300), 650);
}

TEST(PlotLayoutTest, ScreenLayoutLeavesRoomForCaptionsTitleAndLayerStrip) {
    TGraphPlot graph; // XOnTop, SizeFont 10: h = 14 at 96 pixels per inch
    PlotLayout layout = screenLayout(graph, {800, 600}, 96, 96);
    EXPECT_EQ(layout.h, 14);
    EXPECT_EQ(layout.plot, (PixelBox{41, 41, 800 - 24 - 7, 600 - 24 - 7}));
    EXPECT_FALSE(layout.hasStrip);

    graph.graphTitle = QStringLiteral("Pier A");
    graph.titleOnTop = true;
    EXPECT_EQ(screenLayout(graph, {800, 600}, 96, 96).plot.top, 41 + 1 + 14);
    graph.titleOnTop = false;
    EXPECT_EQ(screenLayout(graph, {800, 600}, 96, 96).plot.bottom, 569 - 14);

    // The layer strip takes an inch from the plot; a bitmap's half an inch.
    graph.graphTitle.clear();
    graph.ShowLayers = true;
    layout = screenLayout(graph, {800, 600}, 96, 96);
    EXPECT_EQ(layout.plot.right, 769 - 96);
    EXPECT_TRUE(layout.hasStrip);
    EXPECT_EQ(layout.strip, (PixelBox{673 + 19, 41, 769, 569}));
    layout = bitmapLayout(graph, {800, 600}, 96, 96);
    EXPECT_EQ(layout.plot.right, 769 - 48);
    EXPECT_EQ(layout.strip.left, 721 + 19);

    // X axis at the bottom, and twice the text size.
    graph.ShowLayers = false;
    graph.XOnTop = false;
    graph.SizeFont = 20;
    layout = screenLayout(graph, {800, 600}, 96, 96);
    EXPECT_EQ(layout.h, 28);
    EXPECT_EQ(layout.plot, (PixelBox{56 + 12 + 3, 14 + 24, 800 - 24 - 14, 600 - 56 - 12 - 3}));
    // Everything scales with the target's pixels per inch.
    EXPECT_EQ(screenLayout(graph, {1600, 1200}, 192, 192).h, 56);
}

TEST(PlotLayoutTest, PrintedPageKeepsTheMarginsOrWhatThePrinterCannotReach) {
    // Letter at 600 pixels per inch, one-inch margins; the printer cannot
    // reach the outer quarter inch on the left.
    const QSize paper(5100, 6600);
    PixelBox area = printArea({1000, 1000, 1000, 1000}, paper, 600, 600, {150, 0, 0, 0});
    EXPECT_EQ(area, (PixelBox{600, 600, 4500, 6000}));
    area = printArea({100, 500, 250, 0}, paper, 600, 600, {150, 40, 30, 60});
    EXPECT_EQ(area, (PixelBox{150, 300, 5100 - 150, 6600 - 60}));

    TGraphPlot graph;
    const PlotLayout layout = printLayout(graph, {600, 600, 4500, 6000}, 600, 600);
    const int band = 2 * 88 + 75 + 11; // h = 88 at 600 pixels per inch
    EXPECT_EQ(layout.plot, (PixelBox{600 + band, 600 + band, 4500, 6000}));
    graph.graphTitle = QStringLiteral("Pier A");
    graph.titleOnTop = false;
    EXPECT_EQ(printLayout(graph, {600, 600, 4500, 6000}, 600, 600).plot.bottom, 6000 - 300);
}

TEST(PlotLayoutTest, LegendSitsAtThePlotCornerInsideTheWindow) {
    const PixelBox plot{41, 41, 769, 569};
    EXPECT_EQ(legendAtPlotCorner(plot, {100, 51}), QPoint(669, 518));
    EXPECT_EQ(legendKeptInside({750, 580}, {100, 51}, {800, 600}), QPoint(700, 549));
    EXPECT_EQ(legendKeptInside({-5, -9}, {100, 51}, {800, 600}), QPoint(0, 0));
    EXPECT_EQ(legendKeptInside({10, 10}, {900, 51}, {800, 600}), QPoint(0, 10));

    // A place in the plot: the share of the free room left of and above the
    // box, so that a box at a corner stays at that corner on any target.
    const QRect room = legendRoom(plot);
    EXPECT_EQ(room, QRect(QPoint(42, 42), QPoint(768, 568)));
    EXPECT_EQ(legendPlaceOf({669, 518}, {100, 51}, room), (LegendPlace{1, 1}));
    EXPECT_EQ(legendPlaceOf({42, 42}, {100, 51}, room), (LegendPlace{0, 0}));
    const LegendPlace middle = legendPlaceOf({355, 280}, {100, 51}, room);
    EXPECT_NEAR(middle.x, 0.5, 0.01);
    EXPECT_NEAR(middle.y, 0.5, 0.01);
    const QRect page(QPoint(853, 853), QPoint(4499, 5999));
    EXPECT_EQ(legendAt({1, 1}, {600, 300}, page), QPoint(4500 - 600, 6000 - 300));
    EXPECT_EQ(legendAt({0, 1}, {600, 300}, page), QPoint(853, 6000 - 300));
    // Outside the room (a legend dragged over the axes) it is brought in
    // on paper.
    const LegendPlace outside = legendPlaceOf({0, 0}, {100, 51}, room);
    EXPECT_LT(outside.x, 0);
    EXPECT_EQ(outside.clamped(), (LegendPlace{0, 0}));
    EXPECT_EQ(legendAt({0.5, 0.5}, {900, 51}, room), QPoint(42, 280));
}

TEST(GraphStyleTest, ColoursRepeatAfterSeventeenAndMarkersAfterTen) {
    EXPECT_EQ(curveColor(0), QColor(0, 0, 0));
    EXPECT_EQ(curveColor(1), QColor(0, 0, 255));
    EXPECT_EQ(curveColor(16), QColor(0, 255, 255));
    EXPECT_EQ(curveColor(17), curveColor(0));
    EXPECT_EQ(markerKind(10), 1); // curve 11: the triangle
    EXPECT_EQ(markerKind(15), 6); // curve 16: the hexagon
}

TEST(GraphStyleTest, MarkerShapes) {
    const QPoint c(100, 100); // radius 3 pixels at 96 per inch
    // Triangle pointing down: one corner below the centre, two above.
    EXPECT_EQ(markerPolygon(1, c, 96, 96), QPolygon({{100, 103}, {97, 98}, {103, 98}, {100, 103}}));
    // Square with its corners on the diagonals.
    EXPECT_EQ(markerPolygon(2, c, 96, 96),
              QPolygon({{102, 98}, {102, 102}, {98, 102}, {98, 98}, {102, 98}}));
    for (int kind = 3; kind <= 10; ++kind) {
        const QPolygon polygon = markerPolygon(kind, c, 96, 96);
        EXPECT_EQ(polygon.size(), kind + 1) << kind;
        EXPECT_EQ(polygon.first(), QPoint(100, 97)) << kind; // straight up
        EXPECT_EQ(polygon.last(), polygon.first()) << kind;
    }
    // 1/32 inch on a 600-dpi page.
    EXPECT_EQ(markerPolygon(4, c, 600, 600).at(2), QPoint(100, 118));
}

TEST(GraphStyleTest, NumbersHaveTwoExponentDigits) {
    EXPECT_EQ(graphNumber(1300, 4), QStringLiteral("1300"));
    EXPECT_EQ(graphNumber(0.30000000000000004, 4), QStringLiteral("0.3"));
    EXPECT_EQ(graphNumber(-40, 4), QStringLiteral("-40"));
    EXPECT_EQ(graphNumber(123456, 4), QStringLiteral("1.235E05"));
    EXPECT_EQ(graphNumber(0.0000015, 5), QStringLiteral("1.5E-06"));
    EXPECT_EQ(graphNumber(1e120, 5), QStringLiteral("1E120"));
    EXPECT_EQ(graphNumber(0, 5), QStringLiteral("0"));
}

TEST(GraphLegendTest, ListsAtMostTwentyCurvesWhenTheLimitIsSet) {
    TGraphPlot graph;
    graph.setCurveCount(25);
    graph.curve(3).listed = false;
    graph.curve(4).name = QStringLiteral("Dia=5 ft");
    listFirstCurves(graph);
    std::vector<LegendEntry> entries = legendEntries(graph);
    ASSERT_EQ(entries.size(), 20u);
    EXPECT_EQ(entries[3].text, QStringLiteral("Curve #4"));
    EXPECT_EQ(entries[4].text, QStringLiteral("Dia=5 ft"));
    EXPECT_EQ(entries[19].curve, 19);
    EXPECT_FALSE(graph.curve(20).listed);

    graph.listLimit = false;
    graph.onGetCaption = [](int index, QString& text) { text += QString::number(index); };
    listFirstCurves(graph);
    entries = legendEntries(graph);
    ASSERT_EQ(entries.size(), 25u);
    EXPECT_EQ(entries[24].text, QStringLiteral("Curve #2524"));
}

TEST(PageSetupTest, AddingAnOptionDropsItsOpposite) {
    using enum TPageOption;
    TPageSetupDialog setup;
    EXPECT_EQ(setup.Options(), TPageOptions(poDefaultMinMargins | poHundredthsOfMillimeters));
    setup.setOptions(setup.Options() | poThousandthsOfInches | poMinMargins | poDisablePaper);
    EXPECT_EQ(setup.Options(), TPageOptions(poMinMargins | poThousandthsOfInches | poDisablePaper));
    setup.setOptions(setup.Options() | poDefaultMinMargins | poHundredthsOfMillimeters);
    EXPECT_EQ(setup.Options(),
              TPageOptions(poDefaultMinMargins | poHundredthsOfMillimeters | poDisablePaper));
    // Both of a pair added at once: the first keeps its place.
    setup.setOptions(TPageOptions());
    setup.setOptions(poDefaultMinMargins | poMinMargins);
    EXPECT_EQ(setup.Options(), TPageOptions(poDefaultMinMargins));
}

TEST(PageSetupTest, MarginsNeverGoBelowTheirMinimums) {
    TPageSetupDialog setup;
    setup.setMarginLeft(800);
    setup.setMinMarginLeft(500);
    EXPECT_EQ(setup.MinMarginLeft(), 500);
    setup.setMarginLeft(200);
    EXPECT_EQ(setup.MarginLeft(), 500);
    // A minimum above its margin is lowered to it.
    setup.setMarginTop(300);
    setup.setMinMarginTop(1000);
    EXPECT_EQ(setup.MinMarginTop(), 300);
    setup.setMarginRight(-5);
    EXPECT_EQ(setup.MarginRight(), 0);
    setup.setMarginBottom(1000);
    EXPECT_EQ(setup.MarginBottom(), 1000);
}

} // namespace
