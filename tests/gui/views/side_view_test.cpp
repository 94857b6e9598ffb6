#include "project_fixture_test.h"
#include "test_application.h"
#include "units/expression.h"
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
using veska::views::LabelPlace;
using veska::views::Layer;
using veska::views::LayerLabel;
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

TEST_F(SideViewModelTest, DesignLoadModeDrawsToTheLastLayerWithoutChangingTheProject) {
    data.DesignControl = veska::project::design_control::designLoadGiven;
    data.ShaftLength = 0;
    data.DesignLoad = 500;
    const SideViewModel model = built();
    ASSERT_EQ(model.Shapes().size(), 1u);
    expectShape(model.Shapes()[0], {{-1.5, 0}, {1.5, 0}, {-1.5, 36}, {1.5, 36}});
    EXPECT_EQ(data.ShaftLength, 0);
    EXPECT_EQ(data.DesignControl, veska::project::design_control::designLoadGiven);
    EXPECT_EQ(data.DesignLoad, 500);
    EXPECT_FALSE(D().GetChanged());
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

TEST(SideViewLabelTest, EachSoilTypeHasItsScreenAndPrintLabel) {
    struct Case {
        int type;
        LayerLabel screen;
        QString print;
    };
    const QString range = QStringLiteral("depth= 12.5 - 30");
    const Case cases[] = {
        {1, {range + "; Sand", LabelPlace::BelowTop}, range + "; Sand"},
        {2, {range + "; Clay", LabelPlace::BelowTop}, range + "; Clay"},
        {3, {"Shale", LabelPlace::AtTop}, range + "; Shale"},
        {4, {"Strong Rock", LabelPlace::AtTop}, range + "; Strong Rock"},
        {5, {"Decomposed Rock", LabelPlace::AtTop}, range + "; Decomposed Rock"},
        {6, {"Weak Rock", LabelPlace::AtTop}, range + "; Soft Rock"},
        {7, {"Strong Rock", LabelPlace::AtTop}, range + "; Strong Rock"},
        {8, {range + "; Gravelly Sand", LabelPlace::BelowTop}, range + "; Gravelly Sand"},
        {9, {range + "; Gravel", LabelPlace::BelowTop}, range + "; Gravel"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const Layer layer{c.type, 12.5L, 30};
        EXPECT_EQ(veska::views::screenLabel(layer), c.screen);
        EXPECT_EQ(veska::views::printLabel(layer), c.print);
    }
    // Depths in the general format with 15 significant digits.
    EXPECT_EQ(veska::views::screenLabel({1, 0, 1.0L / 3})->text,
              QStringLiteral("depth= 0 - 0.333333333333333; Sand"));
    // A soil type outside the list has no label.
    for (const int type : {0, 10}) {
        EXPECT_FALSE(veska::views::screenLabel({type, 0, 5}).has_value());
        EXPECT_TRUE(veska::views::printLabel({type, 0, 5}).isEmpty());
    }
}

TEST(SideViewCaptionTest, MouseReadOutShowsTheDepthWithOneDecimal) {
    const std::pair<double, const char*> cases[] = {
        {12.34, "  Depth: 12.3"},         {6, "  Depth: 6.0"},
        {-0.04, "  Depth: 0.0"},          {-3.25, "  Depth: -3.3"},
        {123456.78, "  Depth: 123457.0"}, {2.5e7, "  Depth: 2.50000E+07"},
    };
    for (const auto& [y, text] : cases)
        EXPECT_EQ(veska::views::depthCaption(y), QString::fromLatin1(text)) << y;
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

    static QImage screenPicture(const SideViewModel& model) {
        QImage image(model.ClientSize().expandedTo({1, 1}), QImage::Format_RGB32);
        image.fill(Qt::blue);
        QPainter painter(&image);
        veska::views::paintSideView(painter, model, {background, foreground, fill}, QFont());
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

TEST_F(SideViewPainterTest, ScreenShowsTheGroundTheBoundariesAndTheShaft) {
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
    // Slanted strokes on the ground line: stroke 1 runs from x = 120.
    EXPECT_EQ(image.pixel(126, model.WindowY(6) + 2), foreground);
    // The whole client area is painted.
    EXPECT_EQ(run(image, model.WindowY(30), 0xff0000ffu), 0);

    // An unusable size draws nothing.
    SideViewModel unusable = model;
    unusable.Resize({400, 0});
    const QImage blank = screenPicture(unusable);
    EXPECT_EQ(blank.pixel(0, 0), 0xff0000ffu);
}

TEST_F(SideViewPainterTest, PageKeepsTheScaleInLightColours) {
    SideViewModel model = built({900, 200}); // a wide window: the page is not its copy
    QImage page(2200, 1700, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        veska::views::paintSideViewPage(painter, model, page.size(), QFont());
    }
    // World 0 ... 36 (last layer bottom + g) spans 10 % ... 90 % of the height.
    const double scale = 1700 * 0.8 / 36;
    const int mid = static_cast<int>(std::lround(10 / 36.0 * 1700 * 0.8)) + 170;
    const QRgb grey = SideViewColours::light().fill.rgb();
    // The stem, 3 wide, is as wide as it is at that scale down the page.
    EXPECT_NEAR(run(page, mid, grey), 3 * scale - 12, 3);
    EXPECT_EQ(page.pixel(1100, mid), grey);
    // Frame lines run from 10 % to 90 % of the width, 12 pixels thick.
    const int boundary = static_cast<int>(std::lround(36 / 36.0 * 1700 * 0.8)) + 170;
    EXPECT_EQ(page.pixel(230, boundary), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(230, boundary + 5), qRgb(0, 0, 0));
    EXPECT_EQ(page.pixel(200, boundary), qRgb(255, 255, 255));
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
