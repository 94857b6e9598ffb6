#include "graphs/program_graphs.h"
#include "project_fixture_test.h"
#include "test_application.h"
#include "units/expression.h"
#include "views/run_length.h"
#include "views/side_view_labels.h"
#include "views/side_view_model.h"
#include "views/side_view_output.h"
#include "views/side_view_painter.h"

#include <QFile>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <cmath>
#include <functional>

namespace side_view_test {

namespace {

using project_fixture::lc::depth;
using project_fixture::lc::soilType;
using veska::views::Layer;
using veska::views::Quad;
using veska::views::SideViewColours;
using veska::views::SideViewModel;
using veska::views::WorldBox;

void expectNear(const QPointF& actual, const QPointF& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.x(), expected.x(), tolerance);
    EXPECT_NEAR(actual.y(), expected.y(), tolerance);
}

void expectShape(const Quad& actual, const Quad& expected, double tolerance = 1e-9) {
    expectNear(actual.topLeft, expected.topLeft, tolerance);
    expectNear(actual.topRight, expected.topRight, tolerance);
    expectNear(actual.bottomLeft, expected.bottomLeft, tolerance);
    expectNear(actual.bottomRight, expected.bottomRight, tolerance);
}

void expectBox(const WorldBox& actual, const WorldBox& expected, double tolerance = 1e-9) {
    EXPECT_NEAR(actual.xmin, expected.xmin, tolerance);
    EXPECT_NEAR(actual.xmax, expected.xmax, tolerance);
    EXPECT_NEAR(actual.ymin, expected.ymin, tolerance);
    EXPECT_NEAR(actual.ymax, expected.ymax, tolerance);
}

// A 3 ft shaft (g = 6) in sand to 10 ft over clay to 30 ft.
class SideViewModelTest : public project_fixture::ProjectTest {
  protected:
    SideViewModelTest() {
        veska::test::ensureApplication();
        D().SetRowCount(2);
        D().Cell(soilType, 0).SetInt(1);
        D().Cell(depth, 0).SetFloat(10);
        D().Cell(soilType, 1).SetInt(2);
        D().Cell(depth, 1).SetFloat(30);
        D().ResetChanged();
        data.MinDiameter = 3;
        data.MaxDiameter = 4;
    }

    SideViewModel built(QSize size = {400, 600}) {
        SideViewModel model;
        model.Build(data, D());
        model.Resize(size);
        return model;
    }
};

TEST_F(SideViewModelTest, StemAndBellShapesAndTheBaseBox) {
    // h = (9 - 3) / 2 * cot(45 * 3.1416 / 180): a little below 3, as the
    // bell angle turns into radians with 3.1416.
    const double h = 2.999989;
    struct Case {
        const char* name;
        long double length, ratio, angle;
        std::vector<Quad> shapes;
        WorldBox box;
    };
    const Case cases[] = {
        {"straight", 20, 3, 0, {{{-1.5, 0}, {1.5, 0}, {-1.5, 26}, {1.5, 26}}}, {-1.5, 1.5, 0, 36}},
        {"belled",
         20,
         3,
         45,
         {{{-1.5, 0}, {1.5, 0}, {-1.5, 26}, {1.5, 26}},
          {{-1.5, 26 - h}, {1.5, 26 - h}, {-4.5, 26}, {4.5, 26}}},
         {-4.5, 4.5, 0, 36}},
        {"belled below the profile",
         40,
         3,
         45,
         {{{-1.5, 0}, {1.5, 0}, {-1.5, 46}, {1.5, 46}},
          {{-1.5, 46 - h}, {1.5, 46 - h}, {-4.5, 46}, {4.5, 46}}},
         {-4.5, 4.5, 0, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.ShaftLength = c.length;
        data.BaseRatio = c.ratio;
        data.BellAngle = c.angle;
        const SideViewModel model = built();
        EXPECT_EQ(model.GroundOffset(), 6);
        ASSERT_EQ(model.Shapes().size(), c.shapes.size());
        for (std::size_t i = 0; i < c.shapes.size(); ++i)
            expectShape(model.Shapes()[i], c.shapes[i], 2e-6);
        expectBox(model.BaseBox(), c.box);
    }
}

TEST_F(SideViewModelTest, DesignLoadLeavesTheTipOpenUntilARunFoundTheLength) {
    data.DesignControl = veska::project::design_control::designLoadGiven;
    data.ShaftLength = 0;
    data.DesignLoad = 500;
    data.BaseRatio = 3;
    data.BellAngle = 45;
    // Before a run: the head and the upper half of the profile, open below;
    // no bell, since the foot is not known.
    SideViewModel model = built();
    ASSERT_EQ(model.Shapes().size(), 1u);
    expectShape(model.Shapes()[0], {{-1.5, 0}, {1.5, 0}, {-1.5, 21}, {1.5, 21}});
    EXPECT_TRUE(model.Facts().tipOpen);
    EXPECT_TRUE(model.Facts().designLoadGiven);
    EXPECT_FALSE(model.Facts().found);
    expectBox(model.BaseBox(), {-1.5, 1.5, 0, 36});
    // The run found 24 ft for the 3 ft stem: the shaft to there, belled.
    model.Build(data, D(), veska::views::RunLength{24, 3});
    ASSERT_EQ(model.Shapes().size(), 2u);
    EXPECT_NEAR(model.Shapes()[0].bottomLeft.y(), 30, 1e-9);
    EXPECT_FALSE(model.Facts().tipOpen);
    EXPECT_EQ(model.Facts().length, 24);
    EXPECT_EQ(model.Facts().baseDiameter, 9);
    ASSERT_TRUE(model.Facts().found);
    EXPECT_EQ(model.Facts().found->diameter, 3);
    // The project is only read.
    EXPECT_EQ(data.ShaftLength, 0);
    EXPECT_EQ(data.DesignControl, veska::project::design_control::designLoadGiven);
    EXPECT_EQ(data.DesignLoad, 500);
    EXPECT_FALSE(D().GetChanged());

    // A length given draws that length, whatever a run found; none given
    // leaves the tip open too.
    data.DesignControl = veska::project::design_control::shaftLengthGiven;
    data.ShaftLength = 20;
    model.Build(data, D(), veska::views::RunLength{24, 3});
    EXPECT_EQ(model.Facts().length, 20);
    EXPECT_FALSE(model.Facts().found);
    data.ShaftLength = 0;
    model.Build(data, D());
    EXPECT_TRUE(model.Facts().tipOpen);
    EXPECT_FALSE(model.Facts().designLoadGiven);
}

// The length a run found: the last row of the smallest diameter's curves,
// where its allowable total carries the design load.
TEST_F(SideViewModelTest, RunLengthComesFromTheRowThatCarriesTheDesignLoad) {
    veska::graphs::ProgramGraphs graphs;
    const auto results = [&graphs](double lastAllowable, int units) {
        for (veska::TGraphPlot* plot : graphs.all())
            plot->setUnits(units);
        graphs.FSpltTotal.setCurveCount(2);
        graphs.FSpltTotal.curve(0).points = {{0, 0}, {0, 1}, {200, 15}, {lastAllowable, 16}};
        graphs.FSpltTotal.curve(1).points = {{0, 0}, {0, 1}, {600, 12}};
    };
    data.DesignControl = veska::project::design_control::designLoadGiven;
    data.DesignLoad = 500;
    struct Case {
        double lastAllowable;
        int units;
        int control;
        std::optional<double> length;
    };
    const Case cases[] = {
        {510, 1, 1, 16},           // carried at 16 ft
        {498, 1, 1, 16},           // 500 printed with three digits
        {450, 1, 1, std::nullopt}, // results of a smaller load
        {510, 2, 1, std::nullopt}, // results in other units
        {510, 1, 2, std::nullopt}, // the length is given
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lastAllowable);
        results(c.lastAllowable, c.units);
        data.DesignControl = c.control;
        const auto found = veska::views::runLengthFor(data, graphs);
        ASSERT_EQ(found.has_value(), c.length.has_value());
        if (found) {
            EXPECT_EQ(found->length, *c.length);
            EXPECT_EQ(found->diameter, 3);
        }
    }
    graphs.FSpltTotal.setCurveCount(0);
    data.DesignControl = veska::project::design_control::designLoadGiven;
    EXPECT_FALSE(veska::views::runLengthFor(data, graphs));
}

TEST_F(SideViewModelTest, EmptyProfilesKeepADefinedScale) {
    // No layers: nothing to draw, the box the view starts with.
    D().SetRowCount(0);
    SideViewModel model = built();
    EXPECT_TRUE(model.Shapes().empty());
    EXPECT_TRUE(model.Layers().empty());
    expectBox(model.BaseBox(), WorldBox{});
    EXPECT_FALSE(model.Unusable());

    // A new project: no diameter, no depth, no length. The empty axes take
    // the extent of that box.
    D().SetRowCount(1);
    data.MinDiameter = 0;
    data.ShaftLength = 0;
    model = built();
    ASSERT_EQ(model.Shapes().size(), 1u);
    expectBox(model.BaseBox(), WorldBox{});
    EXPECT_FALSE(model.Unusable());
    EXPECT_TRUE(std::isfinite(model.CurrentBox().width()));
}

TEST_F(SideViewModelTest, GeometryBeyondNumbersIsAnArithmeticFault) {
    // Values a project holds in extended precision that no drawing can.
    const std::function<void()> changes[] = {
        [this] { data.MinDiameter = 1e400L; },
        [this] { D().Cell(depth, 1).SetFloat(1e400L); },
        [this] { // no slope at all: the bell's height is not a number
            data.BaseRatio = 1;
            data.BellAngle = 1e-400L;
        },
    };
    for (std::size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        D().Cell(depth, 1).SetFloat(30);
        data.MinDiameter = 3;
        data.ShaftLength = 20;
        data.BellAngle = 0;
        SideViewModel model = built();
        changes[i]();
        try {
            model.Build(data, D());
            ADD_FAILURE() << "no failure";
        } catch (const veska::units::EMathError& fault) {
            EXPECT_EQ(fault.message(), QStringLiteral("Invalid floating point operation"));
        }
        // The drawing keeps its last good shaft.
        EXPECT_EQ(model.Shapes().size(), 1u);
        EXPECT_EQ(model.GroundOffset(), 6);
    }
}

TEST_F(SideViewModelTest, EqualScaleWidensOrDeepensTheBoxToTheWindow) {
    data.ShaftLength = 20;
    SideViewModel model;
    model.Build(data, D()); // X -1.5 ... 1.5, Y 0 ... 36
    const QMargins insets(8, 30, 8, 50);
    // A window wider than the box's proportions widens X about the axis: the
    // depth fills the room between the insets. A narrower one deepens Y: the
    // shaft's width fills it across.
    model.Resize({300, 600}, insets);
    EXPECT_FALSE(model.Unusable());
    EXPECT_EQ(model.WindowY(0), 30);
    EXPECT_EQ(model.WindowY(36), 550);
    EXPECT_EQ(model.WindowX(0), 150);
    EXPECT_GT(model.WindowX(-1.5), 8);
    model.Resize({40, 600}, insets);
    EXPECT_EQ(model.WindowX(-1.5), 8);
    EXPECT_EQ(model.WindowX(1.5), 32);
    EXPECT_EQ(model.WindowY(0), 30);
    EXPECT_LT(model.WindowY(36), 550);
    // Either way one world unit takes as many pixels across as down, and the
    // whole client area maps onto the current box.
    for (const QSize size : {QSize(300, 600), QSize(40, 600), QSize(900, 200)}) {
        model.Resize(size, insets);
        EXPECT_NEAR(size.width() / model.CurrentBox().width(),
                    size.height() / model.CurrentBox().height(), 1e-9);
        EXPECT_EQ(model.WindowX(model.CurrentBox().xmax), size.width());
        EXPECT_EQ(model.WindowY(model.CurrentBox().ymin), 0);
    }
    // Insets that leave no room are not kept; the default ones keep the head
    // of the shaft off the edge.
    model.Resize({40, 60}, insets);
    EXPECT_EQ(model.WindowY(0), 0);
    EXPECT_EQ(model.WindowY(36), 60);
    model.Resize({300, 600});
    EXPECT_EQ(model.WindowY(0), veska::views::defaultInsets.top());

    // A client area without width or height is unusable until a later
    // resize succeeds.
    for (const QSize size : {QSize(0, 300), QSize(300, 0)}) {
        model.Resize(size);
        EXPECT_TRUE(model.Unusable());
    }
    model.Resize({300, 600});
    EXPECT_FALSE(model.Unusable());
    EXPECT_NEAR(model.WorldY(model.WindowY(6)), 6, model.CurrentBox().height() / 600);
}

TEST(SideViewLabelTest, EachMaterialHasOneNameWithItsDepthsAsTheReportPrintsThem) {
    const char* names[] = {
        "Sand",      "Clay",        "Shale",         "Strong Rock", "Decomposed Rock",
        "Weak Rock", "Strong Rock", "Gravelly Sand", "Gravel"};
    for (int type = 1; type <= 9; ++type) {
        SCOPED_TRACE(type);
        EXPECT_EQ(veska::views::layerLabel({type, 45, 80}, 1),
                  QStringLiteral("depth= 45.0 - 80.0 ft; ") + QLatin1String(names[type - 1]));
    }
    // SI depths converted from feet print with one decimal, as the report's.
    EXPECT_EQ(veska::views::layerLabel({6, 0, 20 * 0.3048L}, 2),
              QStringLiteral("depth= 0.0 - 6.1 m; Weak Rock"));
    // A soil type outside the list has no label.
    for (const int type : {0, 10})
        EXPECT_TRUE(veska::views::layerLabel({type, 0, 5}, 1).isEmpty());
    EXPECT_EQ(veska::views::diameterText(0.9144, 2), QStringLiteral("0.914 m"));
    EXPECT_EQ(veska::views::lengthText(40, 1), QStringLiteral("40.0 ft"));
}

TEST(SideViewReadOutTest, DepthBelowTheGroundWithOneDecimal) {
    const std::pair<double, const char*> cases[] = {
        {12.34, "Depth: 12.3 ft"},         {6, "Depth: 6.0 ft"},
        {-0.04, "Depth: 0.0 ft"},          {-3.25, "Depth: -3.3 ft"},
        {123456.78, "Depth: 123457.0 ft"}, {2.5e7, "Depth: 2.50000E+07 ft"},
    };
    for (const auto& [depthFt, text] : cases)
        EXPECT_EQ(veska::views::depthReadOut(depthFt, 1), QString::fromLatin1(text)) << depthFt;
    EXPECT_EQ(veska::views::depthReadOut(0.04, 2), QStringLiteral("Depth: 0.0 m"));
}

// Pictures of a belled shaft in the sand-over-clay profile.
class SideViewPainterTest : public SideViewModelTest {
  protected:
    SideViewPainterTest() {
        data.ShaftLength = 20;
        data.BaseRatio = 3;
        data.BellAngle = 45;
    }

    static constexpr QRgb background = 0xffffffff;
    static constexpr QRgb foreground = 0xff000000;
    static constexpr QRgb fill = 0xffff0000;
    static constexpr QRgb water = 0xff00c000;

    static QImage screenPicture(const SideViewModel& model) {
        QImage image(model.ClientSize().expandedTo({1, 1}), QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        veska::views::paintSideView(painter, model, {background, foreground, fill, water}, QFont());
        return image;
    }
    // The number of pixels of `colour` in row y.
    static int run(const QImage& image, int y, QRgb colour) {
        int count = 0;
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
        return count;
    }
};

TEST_F(SideViewPainterTest, ScreenShowsTheGroundTheBoundariesTheWaterAndTheShaft) {
    data.WaterDepth = 12;
    const SideViewModel model = built({400, 600});
    const QImage image = screenPicture(model);
    const int x0 = model.WindowX(0);
    // The ground line, the two boundaries and the shaft's head cross the
    // whole width (the shaft is filled between its outlines).
    for (const double y : {6.0, 16.0, 36.0})
        EXPECT_EQ(image.pixel(1, model.WindowY(y)), foreground) << y;
    EXPECT_EQ(image.pixel(x0, model.WindowY(10)), fill);
    EXPECT_EQ(image.pixel(model.WindowX(-1.2), model.WindowY(10)), fill);
    EXPECT_EQ(image.pixel(model.WindowX(-2.0), model.WindowY(10)), background);
    // The bell reaches 4.5 out at the tip, not higher up the stem.
    EXPECT_EQ(image.pixel(model.WindowX(-3.5), model.WindowY(25.5)), fill);
    EXPECT_EQ(image.pixel(model.WindowX(-2.0), model.WindowY(22)), background);
    // Slanted strokes on the ground line: the first from an inch in.
    EXPECT_EQ(image.pixel(102, model.WindowY(6) + 2), foreground);
    // The water table 12 ft down, right of the shaft and its length.
    const int yw = model.WindowY(12 + 6);
    int wet = 0;
    for (int x = model.WindowX(4.5); x < 400; ++x)
        wet += image.pixel(x, yw) == water ? 1 : 0;
    EXPECT_GE(wet, 50);
    // The length's dimension line right of the bell, from ground to tip.
    int dimension = 0;
    for (int x = model.WindowX(4.5) + 5; x < model.WindowX(4.5) + 40; ++x)
        dimension = std::max(dimension, int(image.pixel(x, model.WindowY(16)) == foreground));
    EXPECT_EQ(dimension, 1);
    // Above the head, the diameter's dimension.
    int above = 0;
    for (int y = model.WindowY(0) - 30; y < model.WindowY(0) - 2; ++y)
        above += image.pixel(x0, y) == foreground ? 1 : 0;
    EXPECT_GT(above, 0);
    // The whole client area is painted.
    EXPECT_EQ(run(image, model.WindowY(30), 0xff0000ffu), 0);

    // An unusable size draws nothing.
    SideViewModel unusable = model;
    unusable.Resize({400, 0});
    const QImage blank = screenPicture(unusable);
    EXPECT_EQ(blank.pixel(0, 0), 0xff0000ffu);
}

TEST_F(SideViewPainterTest, AnOpenTipEndsInABreakAboveTheProfilesBottom) {
    data.DesignControl = veska::project::design_control::designLoadGiven;
    data.ShaftLength = 0;
    data.DesignLoad = 500;
    const SideViewModel model = built({400, 600});
    const QImage image = screenPicture(model);
    // The stem down to half the profile (15 ft, world 21), nothing below.
    EXPECT_EQ(image.pixel(model.WindowX(0), model.WindowY(18)), fill);
    EXPECT_EQ(image.pixel(model.WindowX(0), model.WindowY(24)), background);
    EXPECT_EQ(image.pixel(model.WindowX(0), model.WindowY(34)), background);
}

TEST_F(SideViewPainterTest, PageHasTheProfileAtOneScaleAndATitleBlock) {
    data.Title = QStringLiteral("Pier 7");
    SideViewModel model = built({900, 200});      // a wide window: the page is not its copy
    QImage page(1056, 816, QImage::Format_RGB32); // Letter, landscape, at 96 per inch
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        veska::views::paintSideViewPage(painter, model, page.size(), QFont(), QDate(2024, 5, 1));
    }
    // Half-inch margins framed.
    EXPECT_EQ(page.pixel(48, 300), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(40, 300), qRgb(255, 255, 255));
    // The ground line and the last boundary across the drawing: one scale
    // down the page and across the shaft.
    const int column = 48 + 24 + 2; // left of the labels
    std::vector<int> lines;
    for (int y = 60; y < 816 - 48; ++y)
        if (page.pixel(column, y) == qRgb(0, 0, 0) && (lines.empty() || y > lines.back() + 3))
            lines.push_back(y);
    ASSERT_GE(lines.size(), 3u); // the ground, 10 ft and 30 ft
    const double scale = (lines[2] - lines[0]) / 30.0;
    const QRgb grey = SideViewColours::light().fill.rgb();
    const int mid = lines[0] + int(5 * scale);
    EXPECT_NEAR(run(page, mid, grey), 3 * scale, 4);
    // The title block at the bottom right holds text.
    int ink = 0;
    for (int y = 816 - 48 - 100; y < 816 - 48; ++y)
        for (int x = 1056 - 48 - 300; x < 1056 - 48; ++x)
            ink += page.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
    EXPECT_GT(ink, 300);
}

TEST_F(SideViewPainterTest, PdfIsOneLandscapePageAndFailuresKeepTheFolder) {
    const SideViewModel model = built();
    const QByteArray pdf = veska::views::sideViewPdf(model, QFont());
    ASSERT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression("/Type\\s*/Page[^s]")), 1);
    const QRegularExpressionMatch box =
        QRegularExpression("/MediaBox\\s*\\[\\s*0\\s+0\\s+([0-9.]+)\\s+([0-9.]+)")
            .match(QString::fromLatin1(pdf));
    ASSERT_TRUE(box.hasMatch());
    EXPECT_GT(box.captured(1).toDouble(), box.captured(2).toDouble());
    // The job title, as the document's title in UTF-16.
    QByteArray title("\xfe\xff", 2);
    for (const QChar c : QStringLiteral("Soil-Pile Profile"))
        title.append('\0').append(char(c.unicode()));
    EXPECT_TRUE(pdf.contains(title));

    const QString file = path("profile.pdf");
    veska::views::writeSideViewPdf(model, QFont(), file);
    EXPECT_EQ(project_fixture::readBytes(file).left(4), QByteArray("%PDF"));
    const QString png = path("profile.png");
    veska::views::writeSideViewPng(model, QFont(), png);
    EXPECT_EQ(QImage(png).size(), QSize(400, 600));

    // A folder that does not exist: the platform's text, no file.
    const QString missing = path("no such folder/profile.pdf");
    EXPECT_NE(
        project_fixture::failure([&] { veska::views::writeSideViewPdf(model, QFont(), missing); }),
        QStringLiteral("(no failure)"));
    EXPECT_FALSE(QFile::exists(missing));
}

} // namespace

} // namespace side_view_test
