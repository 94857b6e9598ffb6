// `veska plot`: the result graphs and the shaft elevation as PNG, SVG and
// PDF files, drawn without a display. (That its picture of a graph equals
// the graph window's is tested with the windows.)
#include "cli_process_test.h"
#include "project/program_data.h"
#include "project/project_file_reader.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"
#include "test_application.h"
#include "views/side_view_model.h"
#include "views/side_view_output.h"

#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#ifdef VESKA_CLI

namespace {

using veska::test::copyExample;
using veska::test::fileBytes;
using veska::test::runVeska;

int pdfPages(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

class PlotCommandTest : public ::testing::Test {
  protected:
    PlotCommandTest() { veska::test::ensureApplication(); }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    veska::test::VeskaRun plot(const QStringList& arguments) {
        return runVeska(QStringList{QStringLiteral("plot")} + arguments, dir.path());
    }

    QTemporaryDir dir;
};

// Every graph of the twelve by its name, of an example whose results hold
// the settlement bounds; the project is run first for them.
TEST_F(PlotCommandTest, DrawsEachOfTheTwelveGraphsByItsName) {
    copyExample("clay_over_sand_en.vkd", dir.path(), QStringLiteral("pier.vkd"));
    const auto help = plot({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    const QStringList names{QStringLiteral("skin"),
                            QStringLiteral("tip"),
                            QStringLiteral("total"),
                            QStringLiteral("skin-design"),
                            QStringLiteral("tip-design"),
                            QStringLiteral("total-design"),
                            QStringLiteral("combined"),
                            QStringLiteral("combined-design"),
                            QStringLiteral("settlement"),
                            QStringLiteral("settlement-upper"),
                            QStringLiteral("settlement-lower"),
                            QStringLiteral("settlement-combined")};
    for (const QString& name : names + QStringList{QStringLiteral("elevation")})
        EXPECT_TRUE(help.out.contains(("\n      " + name + " ").toUtf8())) << name.toStdString();
    for (const QString& name : names) {
        const QString out = name + QStringLiteral(".png");
        const auto run = plot({QStringLiteral("pier.vkd"), QStringLiteral("--graph"), name,
                               QStringLiteral("--out"), out, QStringLiteral("--size"),
                               QStringLiteral("400x300")});
        EXPECT_EQ(run.exitCode, 0) << name.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QImage image(dir.filePath(out));
        EXPECT_EQ(image.size(), QSize(400, 300)) << name.toStdString();
    }
    EXPECT_TRUE(QFileInfo::exists(path("pier.vkp")));
}

// Diameters whose tips reach the design load in rock come before those that
// reach it in soil: only the later blocks of the plot data hold settlement
// bounds, and every graph is drawn, the bounds of the later diameters too;
// the export leaves out the bounds of the diameters without them.
TEST_F(PlotCommandTest, ResultsWhoseLaterDiametersHaveBoundsArePlottedAndExported) {
    copyExample("mixed_tips_design_load_en.vkd", dir.path(), QStringLiteral("mixed.vkd"));
    for (const char* name : {"settlement", "settlement-upper", "settlement-combined", "total"}) {
        const auto run =
            plot({QStringLiteral("mixed.vkd"), QStringLiteral("--graph"), QLatin1String(name),
                  QStringLiteral("--out"), QStringLiteral("mixed.png"), QStringLiteral("--size"),
                  QStringLiteral("400x300")});
        EXPECT_EQ(run.exitCode, 0) << name << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(QImage(path("mixed.png")).size(), QSize(400, 300)) << name;
    }
    const auto exported =
        runVeska({QStringLiteral("export"), QStringLiteral("mixed.vkd"), QStringLiteral("--json")},
                 dir.path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.err.isEmpty()) << exported.err.toStdString();
    // Seven diameters, three of them with a rock tip and four with bounds.
    EXPECT_EQ(exported.out.count("\"curve\""), 7);
    EXPECT_EQ(exported.out.count("\"upperBound\""), 4);
}

// A PDF is one page; an SVG a picture of the size asked for; a larger
// resolution a picture of the same size with larger text.
TEST_F(PlotCommandTest, PdfIsOnePageAndSvgAndPngHaveTheirSizes) {
    copyExample("si_design_load.vkd", dir.path(), QStringLiteral("tower.vkd"));
    ASSERT_EQ(
        plot({QStringLiteral("tower.vkd"), QStringLiteral("-g"), QStringLiteral("combined-design"),
              QStringLiteral("-o"), QStringLiteral("capacity.PDF")})
            .exitCode,
        0);
    const QByteArray pdf = fileBytes(path("capacity.PDF"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(pdf), 1);

    ASSERT_EQ(plot({QStringLiteral("tower.vkd"), QStringLiteral("--graph=settlement"),
                    QStringLiteral("--out=settlement.svg"), QStringLiteral("--size=640x480")})
                  .exitCode,
              0);
    QSvgRenderer svg(path("settlement.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 640, 480));

    for (const char* dpi : {"96", "192"}) {
        ASSERT_EQ(plot({QStringLiteral("tower.vkd"), QStringLiteral("-g"), QStringLiteral("tip"),
                        QStringLiteral("-o"), QStringLiteral("tip%1.png").arg(QLatin1String(dpi)),
                        QStringLiteral("--dpi"), QLatin1String(dpi), QStringLiteral("--layers")})
                      .exitCode,
                  0);
    }
    const QImage normal(path("tip96.png"));
    const QImage fine(path("tip192.png"));
    EXPECT_EQ(normal.size(), QSize(800, 600));
    EXPECT_EQ(fine.size(), QSize(800, 600));
    EXPECT_EQ(fine.dotsPerMeterX(), 7559);
    EXPECT_NE(normal, fine);
}

// The elevation of a belled shaft needs no results: the window's drawing at
// the size asked for, and its printed page.
TEST_F(PlotCommandTest, ElevationOfABelledShaftIsTheWindowsDrawing) {
    const QString project =
        copyExample("belled_shaft_en.vkd", dir.path(), QStringLiteral("belled.vkd"));
    const auto png =
        plot({QStringLiteral("belled.vkd"), QStringLiteral("--graph"), QStringLiteral("elevation"),
              QStringLiteral("--out"), QStringLiteral("belled.png"), QStringLiteral("--size"),
              QStringLiteral("500x700")});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("belled.vkp")));

    veska::tables::TableRegistry registry;
    veska::tables::ProgramTables tables(registry);
    veska::project::TProgramData data(tables);
    ASSERT_FALSE(veska::project::readProjectFile(data, project, true));
    ASSERT_GT(data.BellAngle, 0);
    veska::views::SideViewModel model;
    model.Build(data, tables.D());
    model.Resize(QSize(500, 700));
    ASSERT_EQ(model.Shapes().size(), 2u); // the stem and the bell
    const QImage expected = veska::views::sideViewImage(model, QGuiApplication::font())
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(QImage(path("belled.png")).convertToFormat(QImage::Format_RGB32) == expected);

    ASSERT_EQ(plot({QStringLiteral("belled.vkd"), QStringLiteral("-g"), QStringLiteral("elevation"),
                    QStringLiteral("-o"), QStringLiteral("belled.pdf")})
                  .exitCode,
              0);
    EXPECT_EQ(pdfPages(fileBytes(path("belled.pdf"))), 1);
}

TEST_F(PlotCommandTest, WrongCommandLinesAndResultsWithoutTheGraphAreTold) {
    copyExample("rock_socket_en.vkd", dir.path(), QStringLiteral("rock.vkd"));
    const QByteArray original = fileBytes(path("rock.vkd"));
    const auto g = [](const char* graph, const char* out) {
        return QStringList{QStringLiteral("rock.vkd"), QStringLiteral("--graph"),
                           QLatin1String(graph), QStringLiteral("--out"), QLatin1String(out)};
    };
    const struct {
        QStringList arguments;
        int status;
        const char* message;
    } cases[] = {
        {g("bearing", "a.png"), 64, "veska: unknown graph 'bearing'\n"},
        {g("tip", "a.gif"), 64, "veska: the picture file must end in .png, .svg or .pdf\n"},
        {g("tip", "rock.vkd"), 64, "veska: the picture file must end in .png, .svg or .pdf\n"},
        {g("tip", "a.pdf") + QStringList{QStringLiteral("--size"), QStringLiteral("100x100")}, 64,
         "veska: --size and --dpi do not apply to a PDF page\n"},
        {g("tip", "a.png") + QStringList{QStringLiteral("--size"), QStringLiteral("10x10")}, 64,
         "veska: the size must be WIDTHxHEIGHT in pixels"},
        {g("tip", "a.png") + QStringList{QStringLiteral("--dpi"), QStringLiteral("0")}, 64,
         "veska: the resolution must be a whole number"},
        {{QStringLiteral("rock.vkd"), QStringLiteral("--out"), QStringLiteral("a.png")},
         64,
         "veska: choose the graph with --graph NAME\n"},
        {{QStringLiteral("rock.vkd"), QStringLiteral("--graph"), QStringLiteral("tip")},
         64,
         "veska: name the picture file with --out FILE\n"},
        {g("settlement-upper", "a.png"), 3, "veska: the results of \""},
        {{QStringLiteral("absent.vkd"), QStringLiteral("--graph"), QStringLiteral("tip"),
          QStringLiteral("--out"), QStringLiteral("a.png")},
         3,
         "veska: cannot read the project file \""},
    };
    for (const auto& c : cases) {
        const auto run = plot(c.arguments);
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.status) << line;
        EXPECT_TRUE(run.err.startsWith(c.message)) << line << ": " << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("a.png")));
    EXPECT_EQ(fileBytes(path("rock.vkd")), original);
}

} // namespace

#endif
