#include "graphs/graph_page.h"
#include "graphs/graph_painter.h"
#include "graphs/graph_style.h"
#include "test_application.h"

#include <QFontMetricsF>
#include <QPainter>
#include <functional>
#include <gtest/gtest.h>

// The legend of a printed page or a saved picture always fits: every line
// lies inside the plot (so on the page) and clear of the soil-layer strip,
// its text whole and of a readable size, on A4 and Letter either way up
// and in pictures from 3 x 2 to 12 x 8 inches at 72 to 300 pixels per inch.
// Only a plot too small for whole lines at 7 points (a 3 x 2 inch picture)
// shortens them.
namespace {

using veska::TGraphPlot;
using veska::TLine;
using namespace veska::graphs;

// A capacity graph of a long profile, foot by foot: `count` diameters from
// 3 ft by half feet, the fourth renamed at length, four soil layers shown
// beside it.
void defineDiameters(TGraphPlot& graph, int count) {
    graph.Caption = QStringLiteral("Ultimate Total Capacity vs Depth");
    graph.XCaption = QStringLiteral("Ultimate Total Capacity ");
    graph.XUnits = QStringLiteral("F2");
    graph.YCaption = QStringLiteral("Depth ");
    graph.YUnits = QStringLiteral("L2");
    graph.setCurveCount(count);
    for (int i = 0; i < count; ++i) {
        TLine& curve = graph.curve(i);
        curve.name = QStringLiteral("Dia=%1 ft").arg(3 + 0.5 * i);
        for (int depth = 0; depth < 250; ++depth)
            curve.points.push_back({depth * (10.0 + 2 * i), double(depth)});
    }
    if (count > 3)
        graph.curve(3).name = QStringLiteral("Total capacity at boring B-2, 4.5 ft shaft");
    graph.setLayerCount(4);
    graph.setLayerPointCount(1);
    const char* names[] = {" SAND ", " CLAY ", " WEAK ROCK ", " GRAVEL "};
    const double bottoms[] = {40, 110, 180, 260};
    const int patterns[] = {7, 1, 10, 12};
    for (int k = 0; k < 4; ++k) {
        graph.layer(k).name = QLatin1String(names[k]);
        graph.layer(k).points[0] = {double(patterns[k]), bottoms[k]};
    }
    graph.ShowLayers = true;
}

// The combined graph: three curves of one diameter, named in the heading.
void defineCombined(TGraphPlot& graph) {
    defineDiameters(graph, 3);
    graph.curve(0).name = QStringLiteral("  Skin Friction");
    graph.curve(1).name = QStringLiteral("  Tip Resistance");
    graph.curve(2).name = QStringLiteral("  Total Capacity");
    graph.legendHeading = QStringLiteral("Dia=0.914 m");
}

struct GraphCase {
    const char* name;
    std::function<void(TGraphPlot&)> define;
};

const GraphCase graphCases[] = {
    {"seven diameters", [](TGraphPlot& g) { defineDiameters(g, 7); }},
    {"twenty diameters", [](TGraphPlot& g) { defineDiameters(g, 20); }},
    {"combined", defineCombined},
};

bool near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
               std::abs(a.blue() - b.blue()) <
           60;
}

// A drawn page or picture and the painter that drew it.
struct Drawn {
    QImage image;
    std::optional<GraphPainter> painter;
    int dpi = 96;
};

// Checks the legend of `drawn` against its layout and its pixels; with
// `whole`, every text stands in full.
void expectLegendFits(const Drawn& drawn, const TGraphPlot& graph,
                      const std::vector<LegendEntry>& legend, const std::string& what,
                      bool whole = true) {
    const GraphPainter& painter = *drawn.painter;
    const PlotLayout& layout = painter.layout();
    const QRect box = painter.legendRect();
    const LegendLayout lines = painter.legendLayout();
    const QRect room = legendRoom(layout.plot);
    // Curves reach the plot's edges; nothing coloured lies beyond them.
    const QRect plot(QPoint(layout.plot.left, layout.plot.top),
                     QPoint(layout.plot.right, layout.plot.bottom));
    const QRect strip(QPoint(layout.strip.left, layout.strip.top),
                      QPoint(layout.strip.right, layout.strip.bottom));
    ASSERT_TRUE(layout.hasStrip) << what;
    ASSERT_EQ(lines.count(), int(legend.size())) << what;
    EXPECT_TRUE(drawn.image.rect().contains(box)) << what;
    EXPECT_TRUE(room.contains(box)) << what;
    EXPECT_FALSE(box.intersects(strip)) << what;
    if (whole) {
        EXPECT_EQ(lines.heading, graph.legendHeading) << what;
    }
    // Never below 7 points, and every text whole in its place.
    EXPECT_GE(lines.textPixels, (7 * drawn.dpi + 36) / 72) << what;
    const QFontMetricsF metrics(graphFont(lines.textPixels));
    for (int i = 0; i < lines.count(); ++i) {
        const QRect text = lines.textRect(i).translated(box.topLeft());
        const QString& full = legend[std::size_t(i)].text;
        if (whole || !lines.texts[i].endsWith(QChar(0x2026))) {
            EXPECT_EQ(lines.texts[i], full) << what << " line " << i;
        } else {
            EXPECT_TRUE(full.startsWith(lines.texts[i].chopped(1))) << what << " line " << i;
        }
        EXPECT_TRUE(box.contains(text)) << what << " line " << i;
        EXPECT_LE(metrics.horizontalAdvance(lines.texts[i]), text.width()) << what << " line " << i;
    }
    // The pixels: no line's colour outside the plot (the strip among
    // others), and each coloured text drawn where the layout puts it.
    // Black and the greys stand for axes, grid and fills.
    const auto coloured = [](int k) {
        const QColor c = curveColor(k);
        return c.red() != c.green() || c.green() != c.blue();
    };
    int outside = 0;
    for (int y = 0; y < drawn.image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(drawn.image.constScanLine(y));
        for (int x = 0; x < drawn.image.width(); ++x) {
            if (plot.contains(x, y) || (row[x] & 0xFFFFFF) == 0xFFFFFF)
                continue;
            for (int k = 0; k < lines.count(); ++k)
                if (coloured(k) && near(QColor::fromRgb(row[x]), curveColor(k)))
                    ++outside;
        }
    }
    EXPECT_EQ(outside, 0) << what;
    // Every line that kept some of its text shows it where the layout says.
    for (int i = 0; i < lines.count(); ++i) {
        if (lines.texts[i].size() < 3)
            continue;
        const QRect text = lines.textRect(i).translated(box.topLeft());
        int inked = 0;
        for (int y = text.top(); y <= text.bottom(); ++y)
            for (int x = text.left(); x <= text.right(); ++x)
                inked += (drawn.image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF ? 1 : 0;
        EXPECT_GT(inked, 3) << what << " line " << i;
    }
}

class LegendFitTest : public ::testing::Test {
  protected:
    LegendFitTest() { veska::test::ensureApplication(); }
};

TEST_F(LegendFitTest, PrintedPagesOfEitherPaperAndOrientation) {
    struct Page {
        QPageSize::PageSizeId paper;
        QPageLayout::Orientation orientation;
        std::optional<LegendPlace> place; // as the window shows it
    };
    const Page pages[] = {
        {QPageSize::A4, QPageLayout::Portrait, LegendPlace{1, 1}},
        {QPageSize::A4, QPageLayout::Landscape, std::nullopt},
        {QPageSize::Letter, QPageLayout::Portrait, LegendPlace{0.3, 0.6}},
        {QPageSize::Letter, QPageLayout::Landscape, LegendPlace{1, 1}},
    };
    constexpr int dpi = 120; // the printer's pixels, few enough to look at each one
    for (const GraphCase& graphCase : graphCases) {
        for (const Page& page : pages) {
            TGraphPlot graph;
            graphCase.define(graph);
            listFirstCurves(graph);
            GraphPage sheet;
            sheet.graph = &graph;
            sheet.ranges = *graphRanges(graph);
            sheet.legend = legendEntries(graph);
            sheet.legendPlace = page.place;
            const QSize paper = QPageLayout(QPageSize(page.paper), page.orientation, QMarginsF())
                                    .fullRectPixels(dpi)
                                    .size();
            Drawn drawn;
            drawn.dpi = dpi;
            drawn.image = newGraphImage(paper, dpi);
            drawn.painter.emplace(graphPagePainter(sheet, paper, dpi, QMargins()));
            {
                QPainter target(&drawn.image);
                paintGraphPage(target, sheet, paper, dpi, QMargins());
            }
            const std::string what =
                std::string(graphCase.name) + " on " + QPageSize(page.paper).name().toStdString() +
                (page.orientation == QPageLayout::Landscape ? " landscape" : " portrait");
            expectLegendFits(drawn, graph, sheet.legend, what);
            if (page.place == LegendPlace{1, 1}) {
                // Where the window shows it: at the plot's bottom-right corner.
                const QRect box = drawn.painter->legendRect();
                const QRect room = legendRoom(drawn.painter->layout().plot);
                EXPECT_EQ(box.bottomRight(), room.bottomRight()) << what;
            }
        }
    }
}

TEST_F(LegendFitTest, SavedPicturesFromThreeByTwoToTwelveByEightInches) {
    struct Picture {
        double width, height; // inches
        int dpi;
        std::optional<LegendPlace> place;
        bool whole; // room for whole lines at 7 points
    };
    const Picture pictures[] = {
        {3, 2, 72, std::nullopt, false},      {3, 2, 150, LegendPlace{1, 1}, false},
        {3, 2, 300, std::nullopt, false},     {4, 6, 72, LegendPlace{1, 1}, true},
        {4, 6, 150, std::nullopt, true},      {6, 4, 72, std::nullopt, true},
        {6, 4, 300, LegendPlace{0, 0}, true}, {12, 8, 72, LegendPlace{1, 1}, true},
        {12, 8, 150, std::nullopt, true},     {12, 8, 300, LegendPlace{0.5, 0.5}, true},
    };
    for (const GraphCase& graphCase : graphCases) {
        for (const Picture& picture : pictures) {
            TGraphPlot graph;
            graphCase.define(graph);
            listFirstCurves(graph);
            const PlotRanges ranges = *graphRanges(graph);
            const std::vector<LegendEntry> legend = legendEntries(graph);
            const QSize size(int(picture.width * picture.dpi), int(picture.height * picture.dpi));
            Drawn drawn;
            drawn.dpi = picture.dpi;
            drawn.image = newGraphImage(size, picture.dpi);
            paintGraphImage(drawn.image, graph, ranges, legend, picture.place);
            drawn.painter.emplace(graph, ranges,
                                  bitmapLayout(graph, size, picture.dpi, picture.dpi));
            drawn.painter->setLegend(legend, picture.place);
            expectLegendFits(
                drawn, graph, legend,
                std::string(graphCase.name) + " in " + std::to_string(int(picture.width)) + " x " +
                    std::to_string(int(picture.height)) + " in at " + std::to_string(picture.dpi),
                picture.whole);
        }
    }
}

// A plot far too small for its legend still keeps it inside: in smaller
// type, and with shortened texts only as the last resort.
TEST_F(LegendFitTest, TooLittleRoomShrinksTheTextThenShortensIt) {
    LegendStyle style;
    style.textPixels = 20;
    style.leastTextPixels = 10;
    const QStringList texts{QStringLiteral("Dia=3 ft"), QStringLiteral("Dia=3.5 ft"),
                            QStringLiteral("Dia=4 ft")};
    const LegendLayout roomy = layoutLegend(texts, QString(), {400, 400}, style);
    EXPECT_EQ(roomy.textPixels, 20);
    EXPECT_EQ(roomy.columns, 1);
    const LegendLayout wide = layoutLegend(texts, QString(), {400, roomy.size.height() - 1}, style);
    EXPECT_EQ(wide.textPixels, 20);
    EXPECT_GE(wide.columns, 2);
    EXPECT_LE(wide.size.height(), roomy.size.height() - 1);
    const QSize cramped(roomy.size.width() - 1, roomy.size.height() - 1);
    const LegendLayout smaller = layoutLegend(texts, QString(), cramped, style);
    EXPECT_LT(smaller.textPixels, 20);
    EXPECT_GE(smaller.textPixels, 10);
    EXPECT_EQ(smaller.texts, texts);
    EXPECT_TRUE(QRect(QPoint(0, 0), cramped).contains(QRect(QPoint(0, 0), smaller.size)));
    const LegendLayout shortened = layoutLegend(texts, QString(), {60, 200}, style);
    EXPECT_EQ(shortened.textPixels, 10);
    EXPECT_LE(shortened.size.width(), 60);
    EXPECT_NE(shortened.texts, texts);
}

} // namespace
