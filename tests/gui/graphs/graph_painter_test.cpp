#include "graphs/graph_layers.h"
#include "graphs/graph_painter.h"
#include "graphs/graph_style.h"
#include "graphs/layer_patterns.h"
#include "test_application.h"

#include <QPainter>
#include <gtest/gtest.h>
#include <set>

// The painter drawn into images: paper colours, curves in their colours
// and markers, the drawn legend and the soil layer strip.
namespace {

using veska::TFloatPoint;
using veska::TGraphPlot;
using namespace veska::graphs;

bool isWhite(QRgb pixel) {
    return (pixel & 0xFFFFFF) == 0xFFFFFF;
}

// Pixels of `image` inside `box` close to `color`.
int pixelsNear(const QImage& image, const QRect& box, const QColor& color) {
    int count = 0;
    const QRect inside = box.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - color.red()) + std::abs(c.green() - color.green()) +
                    std::abs(c.blue() - color.blue()) <
                60)
                ++count;
        }
    return count;
}

int darkPixels(const QImage& image, const QRect& box) {
    return pixelsNear(image, box, Qt::black);
}

class GraphPainterTest : public ::testing::Test {
  protected:
    GraphPainterTest() { veska::test::ensureApplication(); }

    // Draws `graph` into a new image of `size` at `dpi` as a saved bitmap,
    // over a black background that the paper must cover.
    QImage draw(QSize size, int dpi, OutputMode mode = OutputMode::Saving,
                std::optional<LegendPlace> legendPlace = {}) {
        QImage image = newGraphImage(size, dpi);
        image.fill(Qt::black);
        layout = bitmapLayout(graph, size, dpi, dpi);
        ranges = *graphRanges(graph);
        GraphPainter painter(graph, ranges, layout);
        painter.setLegend(legendEntries(graph), legendPlace);
        QPainter target(&image);
        painter.paint(target, mode);
        return image;
    }

    QPoint pixelOf(TFloatPoint point) const {
        return PlotTransform(ranges, layout.plot, graph.XOnTop).toPixel(point);
    }

    TGraphPlot graph;
    PlotLayout layout;
    PlotRanges ranges;
};

TEST_F(GraphPainterTest, PaperIsWhiteAndATargetBelowAnInchStaysBlank) {
    graph.setCurveCount(1);
    graph.curve(0).points = {{0, 0}, {100, 50}};
    QImage image = draw({600, 400}, 96);
    EXPECT_TRUE(isWhite(image.pixel(0, 0)));
    EXPECT_TRUE(isWhite(image.pixel(599, 399)));
    // A frame around the plot, the right and bottom edges one pixel outside.
    EXPECT_FALSE(
        isWhite(image.pixel(layout.plot.left, (layout.plot.top + layout.plot.bottom) / 2)));
    EXPECT_FALSE(isWhite(image.pixel(layout.plot.right + 1, layout.plot.bottom - 3)));
    EXPECT_FALSE(isWhite(image.pixel(layout.plot.right - 3, layout.plot.bottom + 1)));

    image = draw({90, 400}, 96);
    EXPECT_EQ(darkPixels(image, image.rect()), 0);
}

TEST_F(GraphPainterTest, ListedCurvesTakeTheColoursInTurnDrawnOrNot) {
    // Vertical curves side by side; curve 1 is hidden, curve 2 not listed.
    graph.setCurveCount(4);
    for (int i = 0; i < 4; ++i)
        graph.curve(i).points = {{10.0 + 20 * i, 0}, {10.0 + 20 * i, 100}};
    graph.WidthLine = 2;
    graph.Markers = 0;
    graph.ShowLegend = false;
    graph.curve(1).drawn = false;
    graph.curve(2).listed = false;
    const QImage image = draw({600, 400}, 96, OutputMode::Screen);
    const auto column = [&](int i) {
        const QPoint top = pixelOf({10.0 + 20 * i, 20});
        return QRect(top.x() - 1, top.y(), 3, 100);
    };
    EXPECT_GT(pixelsNear(image, column(0), curveColor(0)), 90);
    EXPECT_EQ(pixelsNear(image, column(1), curveColor(1)), 0); // hidden
    // Curve 3 is the third listed curve: colour 2, red; curve 2 is not drawn.
    EXPECT_EQ(pixelsNear(image, column(2), curveColor(2)), 0);
    EXPECT_GT(pixelsNear(image, column(3), curveColor(2)), 90);
    EXPECT_EQ(pixelsNear(image, column(3), curveColor(3)), 0);
}

// The settlement bounds of a diameter whose tip is not in soil have no
// points: the other curves are drawn all the same.
TEST_F(GraphPainterTest, CurvesWithoutPointsLeaveTheOthersDrawn) {
    graph.setCurveCount(3);
    graph.curve(2).points = {{50, 0}, {50, 100}};
    graph.WidthLine = 2;
    graph.Markers = 0;
    graph.ShowLegend = false;
    const QImage image = draw({600, 400}, 96, OutputMode::Screen);
    const QPoint top = pixelOf({50, 20});
    EXPECT_GT(pixelsNear(image, QRect(top.x() - 1, top.y(), 3, 100), curveColor(2)), 90);
}

TEST_F(GraphPainterTest, EachCurveGetsItsMarkerKind) {
    // Ten curves, each a horizontal stroke on a row of its own starting
    // away from the grid lines; markers at 384 pixels per inch have a radius
    // of 12 pixels.
    graph.setCurveCount(10);
    for (int i = 0; i < 10; ++i)
        graph.curve(i).points = {{13.3, 10.0 * (i + 1)}, {90, 10.0 * (i + 1)}};
    graph.Markers = 1;
    graph.ShowLegend = false;
    const QImage image = draw({2400, 4000}, 384, OutputMode::Screen);
    std::set<std::vector<bool>> shapes;
    for (int i = 0; i < 10; ++i) {
        const QPoint c = pixelOf({13.3, 10.0 * (i + 1)});
        const auto inked = [&](int dx, int dy) {
            return !isWhite(image.pixel(c + QPoint(dx, dy)));
        };
        const int kind = i + 1;
        if (kind == 1) {
            EXPECT_TRUE(inked(0, 12)) << "triangle pointing down";
            EXPECT_FALSE(inked(0, -12));
        } else if (kind == 2) {
            EXPECT_TRUE(inked(8, -8)) << "square";
            EXPECT_FALSE(inked(0, -12));
        } else {
            EXPECT_TRUE(inked(0, -12)) << "corner straight up, kind " << kind;
        }
        if (kind == 3) {
            EXPECT_FALSE(inked(0, 12)) << "triangle pointing up";
        }
        std::vector<bool> shape;
        for (int dy = -14; dy <= 14; ++dy)
            for (int dx = -14; dx <= 14; ++dx)
                if (std::abs(dy) > 1) // the stroke runs through the middle row
                    shape.push_back(inked(dx, dy));
        shapes.insert(shape);
    }
    EXPECT_EQ(shapes.size(), 10u);
}

// Markers below a horizontal curve of `points` points: the tips of the
// downward triangles, counted as separate runs of ink along a row just
// above their tips.
TEST_F(GraphPainterTest, DenseCurvesGetMarkersAtARegularSpacing) {
    struct Case {
        int points, markers, expected;
    };
    const Case cases[] = {{40, 1, 40},   {41, 1, 14}, {250, 1, 20}, {250, 2, 20},
                          {250, 25, 10}, {40, 5, 8},  {250, 0, 0}};
    for (const Case& c : cases) {
        graph.setCurveCount(2);
        graph.curve(0).points.clear();
        for (int p = 0; p < c.points; ++p)
            graph.curve(0).points.push_back({10 + 80.0 * p / (c.points - 1), 50});
        // A hidden curve sets the ranges to 0 ... 100 both ways.
        graph.curve(1).points = {{0, 0}, {100, 100}};
        graph.curve(1).drawn = false;
        graph.Markers = c.markers;
        graph.ShowLegend = false;
        const QImage image = draw({2400, 800}, 384, OutputMode::Screen);
        const int y = pixelOf({0, 50}).y() + 10;
        int runs = 0;
        bool inRun = false;
        for (int x = layout.plot.left + 2; x < layout.plot.right - 2; ++x) {
            const bool inked = !isWhite(image.pixel(x, y));
            runs += inked && !inRun ? 1 : 0;
            inRun = inked;
        }
        EXPECT_EQ(runs, c.expected) << c.points << " points, markers " << c.markers;
        EXPECT_EQ(markerStep(c.markers, c.points) == 0, c.expected == 0);
    }
}

TEST_F(GraphPainterTest, PrintedLegendShowsTheDrawnCurvesInTheirColours) {
    graph.setCurveCount(3);
    graph.curve(0).points = {{0, 0}, {100, 10}};
    graph.curve(1).points = {{0, 0}, {100, 20}};
    graph.curve(2).points = {{0, 0}, {20, 30}}; // clear of the plot's middle
    graph.curve(1).drawn = false;
    graph.curve(2).name = QStringLiteral("Total Capacity");
    graph.legendHeading = QStringLiteral("Dia=3 ft");
    const LegendPlace middle{0.5, 0.5};
    const QImage image = draw({600, 450}, 96, OutputMode::Saving, middle);
    GraphPainter painter(graph, ranges, layout);
    painter.setLegend(legendEntries(graph), middle);
    const QRect legend = painter.legendRect();
    const LegendLayout lines = painter.legendLayout();
    // The heading and two lines (curve 1 is hidden), one column, in the
    // middle of the plot.
    ASSERT_EQ(lines.count(), 2);
    EXPECT_EQ(lines.texts,
              (QStringList{QStringLiteral("Curve #1"), QStringLiteral("Total Capacity")}));
    EXPECT_EQ(lines.columns, 1);
    EXPECT_NEAR(legend.center().x(), (layout.plot.left + layout.plot.right) / 2, 2);
    EXPECT_NEAR(legend.center().y(), (layout.plot.top + layout.plot.bottom) / 2, 2);
    // Each line: its sample (a stroke in the curve's colour) and its text in
    // that colour; the box has a black outline.
    const QRect second = lines.lineRect(1).translated(legend.topLeft());
    EXPECT_GT(pixelsNear(image, QRect(second.topLeft(), QSize(lines.sampleWidth, second.height())),
                         curveColor(2)),
              lines.sampleWidth);
    EXPECT_GT(pixelsNear(image, lines.textRect(1).translated(legend.topLeft()), curveColor(2)), 30);
    EXPECT_EQ(pixelsNear(image, legend, curveColor(1)), 0);
    EXPECT_FALSE(isWhite(image.pixel(legend.topLeft() + QPoint(20, 0))));
    EXPECT_FALSE(isWhite(image.pixel(legend.topLeft() + QPoint(0, 20))));
    // The heading, in black, above the lines.
    EXPECT_GT(darkPixels(image, QRect(legend.left() + 2, legend.top() + 2, legend.width() - 4,
                                      lines.headingHeight)),
              20);

    // A window shows its own legend: the screen drawing has none.
    const QImage screen = draw({600, 450}, 96, OutputMode::Screen, middle);
    EXPECT_EQ(pixelsNear(screen, legend, curveColor(2)), 0);
    EXPECT_TRUE(isWhite(screen.pixel(legend.topLeft() + QPoint(20, 0))));
}

TEST_F(GraphPainterTest, LayerStripShowsEachLayerToItsDepthWithItsFill) {
    graph.setCurveCount(1);
    graph.curve(0).points = {{0, 0}, {100, 40}};
    graph.setLayerCount(3);
    graph.setLayerPointCount(1);
    graph.layer(0).points[0] = {double(layer_pattern::dots), 10};
    graph.layer(0).name = QStringLiteral(" SAND ");
    graph.layer(1).points[0] = {double(layer_pattern::none), 25};
    graph.layer(1).name = QStringLiteral(" X ");
    graph.layer(2).points[0] = {double(layer_pattern::bricks), 60}; // below the plot
    graph.ShowLegend = false;

    QImage image = draw({800, 600}, 96);
    EXPECT_FALSE(layout.hasStrip);
    const QRect besidePlot(layout.plot.right + 3, layout.plot.top + 5, 30, 300);
    EXPECT_EQ(darkPixels(image, besidePlot), 0);

    graph.ShowLayers = true;
    image = draw({800, 600}, 96);
    ASSERT_TRUE(layout.hasStrip);
    const PixelBox& strip = layout.strip;
    EXPECT_EQ(strip.right - strip.left, 48 - 19); // half an inch less a fifth
    const int y10 = pixelOf({0, 10}).y();
    const int y25 = pixelOf({0, 25}).y();
    // Outlines at the layer bottoms.
    EXPECT_FALSE(isWhite(image.pixel(strip.left + 3, y10)));
    EXPECT_FALSE(isWhite(image.pixel(strip.left + 3, y25)));
    // Sand is dotted; the layer without a fill is white but for its name.
    const QRect sandEdge(strip.left + 2, strip.top + 2, strip.right - strip.left - 4, 12);
    EXPECT_GT(darkPixels(image, sandEdge), 3);
    const QRect plainEdge(strip.left + 2, y10 + 2, strip.right - strip.left - 4, 8);
    EXPECT_EQ(darkPixels(image, plainEdge), 0);
    // The name stands in the middle of its layer.
    const QRect nameBand(strip.left + 1, (y10 + y25) / 2 - 5, strip.right - strip.left - 2, 10);
    EXPECT_GT(darkPixels(image, nameBand), 5);
    // The last layer reaches to the plot's bottom in bricks.
    const QRect bricks(strip.left + 2, y25 + 2, strip.right - strip.left - 4,
                       layout.plot.bottom - y25 - 4);
    EXPECT_GT(darkPixels(image, bricks), 50);
    EXPECT_TRUE(isWhite(image.pixel(strip.left + 5, layout.plot.bottom + 3)));
}

TEST_F(GraphPainterTest, PatternTilesScaleWithTheTarget) {
    const int codes[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    for (const int code : codes) {
        const QImage screen = layerPatternTile(code, 96);
        const QImage printed = layerPatternTile(code, 600);
        ASSERT_FALSE(screen.isNull()) << code;
        EXPECT_NEAR(printed.width(), screen.width() * 6.25, 1) << code;
        EXPECT_GT(darkPixels(screen, screen.rect()), 0) << code;
        EXPECT_GT(pixelsNear(screen, screen.rect(), Qt::white), 0) << code;
    }
    EXPECT_EQ(layerPatternTile(8, 96).size(), QSize(30, 42));
    EXPECT_EQ(layerPatternTile(12, 96).size(), QSize(80, 80));
    EXPECT_TRUE(layerPatternTile(0, 96).isNull());
    EXPECT_TRUE(layerPatternTile(13, 96).isNull());
}

TEST(GraphImageTest, ImagesRecordTheirPixelsPerInchAndRefuseHugeSizes) {
    const QImage image = newGraphImage({432, 288}, 72);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.logicalDpiX(), 72);
    EXPECT_EQ(image.logicalDpiY(), 72);
    EXPECT_TRUE(newGraphImage({200000, 100000}, 72).isNull());
    EXPECT_TRUE(newGraphImage({0, 100}, 72).isNull());
}

} // namespace
