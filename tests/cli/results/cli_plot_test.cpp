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
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

#ifdef VESKA_CLI

namespace {

using veska::test::copyExample;
using veska::test::fileBytes;
using veska::test::runVeska;

// Counts page objects by the bytes after "/Type /Page": a newline, a carriage return, a slash or
// '>' must follow, so the page tree's "/Type /Pages" entry is never counted; a single-page file
// gives 1.
int pdfPages(const QByteArray& pdf) {
    return int(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
               pdf.count("/Type /Page>"));
}

// Each test gets its own temporary folder, in which every command runs and which is removed with
// the fixture; the constructor makes sure the application the image, SVG and font classes use
// exists.
class PlotCommandTest : public ::testing::Test {
  protected:
    PlotCommandTest() { veska::test::ensureApplication(); }

    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }
    // Puts the "plot" command before the arguments and runs the program in the test's folder.
    veska::test::VeskaRun plot(const QStringList& arguments) {
        return runVeska(QStringList{QStringLiteral("plot")} + arguments, dir.path());
    }

    QTemporaryDir dir;
};

// Every graph of the twelve by its name, of an example whose results hold
// the settlement bounds; the project is run first for them.
TEST_F(PlotCommandTest, DrawsEachOfTheTwelveGraphsByItsName) {
    copyExample("clay_over_sand_en.vkd", dir.path(), QStringLiteral("pier.vkd"));
    // The help is read once for the list of graph names, each on a line indented by six blanks and
    // followed by a blank.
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
    // The elevation is listed in the help, but only the twelve result graphs are drawn below.
    for (const QString& name : names + QStringList{QStringLiteral("elevation")})
        EXPECT_TRUE(help.out.contains(("\n      " + name + " ").toUtf8())) << name.toStdString();
    for (const QString& name : names) {
        const QString out = name + QStringLiteral(".png");
        // Every picture gets its own name, so a graph that wrote nothing fails the size check
        // instead of finding the previous picture.
        const auto run = plot({QStringLiteral("pier.vkd"), QStringLiteral("--graph"), name,
                               QStringLiteral("--out"), out, QStringLiteral("--size"),
                               QStringLiteral("400x300")});
        EXPECT_EQ(run.exitCode, 0) << name.toStdString() << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QImage image(dir.filePath(out));
        // A picture that could not be read has a null size, so this catches a missing file as well
        // as a wrong size.
        EXPECT_EQ(image.size(), QSize(400, 300)) << name.toStdString();
    }
    // Drawing a result graph leaves the run's pier.vkp beside the project; the elevation does not,
    // as the belled test checks.
    EXPECT_TRUE(QFileInfo::exists(path("pier.vkp")));
}

// Diameters whose tips reach the design load in rock come before those that
// reach it in soil: only the later blocks of the plot data hold settlement
// bounds, and every graph is drawn, the bounds of the later diameters too;
// the export leaves out the bounds of the diameters without them.
TEST_F(PlotCommandTest, ResultsWhoseLaterDiametersHaveBoundsArePlottedAndExported) {
    copyExample("mixed_tips_design_load_en.vkd", dir.path(), QStringLiteral("mixed.vkd"));
    // The four graphs share one output name; each picture is checked right after its run, before
    // the next one overwrites it.
    for (const char* name : {"settlement", "settlement-upper", "settlement-combined", "total"}) {
        const auto run =
            plot({QStringLiteral("mixed.vkd"), QStringLiteral("--graph"), QLatin1String(name),
                  QStringLiteral("--out"), QStringLiteral("mixed.png"), QStringLiteral("--size"),
                  QStringLiteral("400x300")});
        EXPECT_EQ(run.exitCode, 0) << name << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        EXPECT_EQ(QImage(path("mixed.png")).size(), QSize(400, 300)) << name;
    }
    // Export runs on the same folder, after the plots.
    const auto exported =
        runVeska({QStringLiteral("export"), QStringLiteral("mixed.vkd"), QStringLiteral("--json")},
                 dir.path());
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    EXPECT_TRUE(exported.err.isEmpty()) << exported.err.toStdString();
    // Seven diameters, three of them with a rock tip and four with bounds.
    EXPECT_EQ(exported.out.count("\"curve\""), 7);
    // Four of the seven curves have bounds, so only those diameters get an "upperBound" key.
    EXPECT_EQ(exported.out.count("\"upperBound\""), 4);
}

// A PDF is one page; an SVG a picture of the size asked for; a larger
// resolution a picture of the same size with larger text.
TEST_F(PlotCommandTest, PdfIsOnePageAndSvgAndPngHaveTheirSizes) {
    copyExample("si_design_load.vkd", dir.path(), QStringLiteral("tower.vkd"));
    // The short options and an extension in capitals are taken as well as the long ones.
    ASSERT_EQ(
        plot({QStringLiteral("tower.vkd"), QStringLiteral("-g"), QStringLiteral("combined-design"),
              QStringLiteral("-o"), QStringLiteral("capacity.PDF")})
            .exitCode,
        0);
    const QByteArray pdf = fileBytes(path("capacity.PDF"));
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_EQ(pdfPages(pdf), 1);

    // The "--option=value" form is taken alongside the separate value.
    ASSERT_EQ(plot({QStringLiteral("tower.vkd"), QStringLiteral("--graph=settlement"),
                    QStringLiteral("--out=settlement.svg"), QStringLiteral("--size=640x480")})
                  .exitCode,
              0);
    QSvgRenderer svg(path("settlement.svg"));
    ASSERT_TRUE(svg.isValid());
    // The SVG's view box is the asked size in pixels, with its origin at the corner.
    EXPECT_EQ(svg.viewBox(), QRect(0, 0, 640, 480));

    // Without --size both pictures get the default size; only the resolution differs between the
    // two runs.
    for (const char* dpi : {"96", "192"}) {
        ASSERT_EQ(plot({QStringLiteral("tower.vkd"), QStringLiteral("-g"), QStringLiteral("tip"),
                        QStringLiteral("-o"), QStringLiteral("tip%1.png").arg(QLatin1String(dpi)),
                        QStringLiteral("--dpi"), QLatin1String(dpi), QStringLiteral("--layers")})
                      .exitCode,
                  0);
    }
    const QImage normal(path("tip96.png"));
    const QImage fine(path("tip192.png"));
    // 800x600 is the size given when --size is left out.
    EXPECT_EQ(normal.size(), QSize(800, 600));
    EXPECT_EQ(fine.size(), QSize(800, 600));
    // 192 dots per inch is 192 / 0.0254 ≈ 7559.06 dots per metre, stored as 7559.
    EXPECT_EQ(fine.dotsPerMeterX(), 7559);
    // The same size at a higher resolution draws larger text, so the pixels differ.
    EXPECT_NE(normal, fine);
}

// The elevation of a belled shaft needs no results: the window's drawing at
// the size asked for, and its printed page.
TEST_F(PlotCommandTest, ElevationOfABelledShaftIsTheWindowsDrawing) {
    // The copied project's path is kept to read it again in the test itself.
    const QString project =
        copyExample("belled_shaft_en.vkd", dir.path(), QStringLiteral("belled.vkd"));
    const auto png =
        plot({QStringLiteral("belled.vkd"), QStringLiteral("--graph"), QStringLiteral("elevation"),
              QStringLiteral("--out"), QStringLiteral("belled.png"), QStringLiteral("--size"),
              QStringLiteral("500x700")});
    ASSERT_EQ(png.exitCode, 0) << png.err.toStdString();
    // No belled.vkp: the elevation is drawn without running the project.
    EXPECT_FALSE(QFileInfo::exists(path("belled.vkp")));

    // The project is read here as the program reads it, to draw the window's view for comparison.
    veska::tables::TableRegistry registry;
    veska::tables::ProgramTables tables(registry);
    veska::project::TProgramData data(tables);
    // readProjectFile returns false when the reading succeeds.
    ASSERT_FALSE(veska::project::readProjectFile(data, project, true));
    // A bell angle above zero is what makes the shaft belled, so the drawing must have a bell.
    ASSERT_GT(data.BellAngle, 0);
    veska::views::SideViewModel model;
    model.Build(data, tables.D());
    // Resized to the same 500x700 given with --size, so both drawings have equal pixels.
    model.Resize(QSize(500, 700));
    ASSERT_EQ(model.Shapes().size(), 2u); // the stem and the bell
    // Both images are turned into one format, so only their pixels, not the format they were saved
    // in, decide the equality.
    const QImage expected = veska::views::sideViewImage(model, QGuiApplication::font())
                                .convertToFormat(QImage::Format_RGB32);
    EXPECT_TRUE(QImage(path("belled.png")).convertToFormat(QImage::Format_RGB32) == expected);

    // The PDF of the elevation is drawn without --size, and still makes one page.
    ASSERT_EQ(plot({QStringLiteral("belled.vkd"), QStringLiteral("-g"), QStringLiteral("elevation"),
                    QStringLiteral("-o"), QStringLiteral("belled.pdf")})
                  .exitCode,
              0);
    EXPECT_EQ(pdfPages(fileBytes(path("belled.pdf"))), 1);
}

// Each bad command line must end with its status and the start of its message, write no picture
// and leave the project unchanged.
TEST_F(PlotCommandTest, WrongCommandLinesAndResultsWithoutTheGraphAreTold) {
    copyExample("rock_socket_en.vkd", dir.path(), QStringLiteral("rock.vkd"));
    // The project's bytes before the runs, compared at the end to prove no case rewrote it.
    const QByteArray original = fileBytes(path("rock.vkd"));
    // The arguments of a well-formed line for `graph` and `out`, which each case spoils by what it
    // adds or chooses.
    const auto g = [](const char* graph, const char* out) {
        return QStringList{QStringLiteral("rock.vkd"), QStringLiteral("--graph"),
                           QLatin1String(graph), QStringLiteral("--out"), QLatin1String(out)};
    };
    const struct {
        QStringList arguments;
        // 64 for a wrong command line, 3 when the project or its results cannot give the picture.
        int status;
        // Compared as a prefix of the error output, so cases whose message goes on with a path or
        // detail give only its start.
        const char* message;
    } cases[] = {
        {g("bearing", "a.png"), 64,
         "veska: unknown graph 'bearing'; the graphs are skin, tip, total, skin-design, "
         "tip-design, total-design, combined, combined-design, settlement, settlement-upper, "
         "settlement-lower, settlement-combined, and elevation\n"},
        {g("tip", "a.png") + QStringList{QStringLiteral("-g"), QStringLiteral("total")}, 64,
         "veska: --graph is given more than once\n"},
        {g("tip", "a.png") + QStringList{QStringLiteral("--out=b.png")}, 64,
         "veska: --out is given more than once\n"},
        {g("tip", "a.gif"), 64, "veska: the picture file must end in .png, .svg or .pdf\n"},
        {g("tip", "rock.vkd"), 64, "veska: the picture file must end in .png, .svg or .pdf\n"},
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
    // Cases run in turn in the same folder; a picture left by one would show up in the checks
    // after the loop.
    for (const auto& c : cases) {
        const auto run = plot(c.arguments);
        // The command line joined by blanks names the failing case in the test output.
        const std::string line = c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_EQ(run.exitCode, c.status) << line;
        EXPECT_TRUE(run.err.startsWith(c.message)) << line << ": " << run.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("a.png")));
    EXPECT_FALSE(QFileInfo::exists(path("b.png")));
    EXPECT_EQ(fileBytes(path("rock.vkd")), original);
}

// A word of a PDF page's text and its box, in points.
struct PdfWord {
    // The word as pdftotext writes it between the tags, without decoding.
    QString text;
    // From (xMin, yMin) to (xMax, yMax), with y growing downward from the top of the page.
    QRectF box;
};

// The words of the first page of `pdf` and the page's size, as
// pdftotext reads them; nothing when it is not installed.
std::optional<std::pair<QSizeF, std::vector<PdfWord>>> pdfWords(const QString& pdf) {
    QProcess reader;
    // -bbox writes each word with its box as HTML; -f 1 -l 1 keeps only the first page; "-" sends
    // the output to standard output.
    reader.start(QStringLiteral("pdftotext"),
                 {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                  QStringLiteral("-l"), QStringLiteral("1"), pdf, QStringLiteral("-")});
    // When the program is missing it never starts, the wait returns false and the result is
    // nothing; a run that exits with an error gives nothing too, and one that takes over 60
    // seconds counts as failed.
    if (!reader.waitForFinished(60000) || reader.exitCode() != 0)
        return std::nullopt;
    const QString html = QString::fromUtf8(reader.readAllStandardOutput());
    // The page's size in points comes from the first page tag; without it the output is not taken
    // as pdftotext's.
    const QRegularExpressionMatch page =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\""))
            .match(html);
    if (!page.hasMatch())
        return std::nullopt;
    std::vector<PdfWord> words;
    const QRegularExpression word(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
                       "yMax=\"([0-9.]+)\">([^<]*)</word>"));
    // Words are kept in the order pdftotext writes them, which the legend check below relies on to
    // find neighbours.
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.push_back(
            {m.captured(5), QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                   QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return std::pair{QSizeF(page.captured(1).toDouble(), page.captured(2).toDouble()), words};
}

// One command line gives the same picture as PNG, SVG and PDF: the PDF page
// is the picture's size at 96 pixels per inch, and on it every legend line
// of the combined graph and of the graph of eleven diameters reads in full.
TEST_F(PlotCommandTest, SizeGivesTheSamePictureInEveryFormatWithTheLegendWhole) {
    copyExample("large_profile_en.vkd", dir.path(), QStringLiteral("deep.vkd"));
    // One command line, three extensions: only the format changes from run to run.
    for (const char* name : {"g.png", "g.svg", "g.pdf"}) {
        const auto run =
            plot({QStringLiteral("deep.vkd"), QStringLiteral("--graph"), QStringLiteral("combined"),
                  QStringLiteral("--out"), QLatin1String(name), QStringLiteral("--size"),
                  QStringLiteral("800x600")});
        ASSERT_EQ(run.exitCode, 0) << name << run.err.toStdString();
    }
    EXPECT_EQ(QImage(path("g.png")).size(), QSize(800, 600));
    EXPECT_EQ(QSvgRenderer(path("g.svg")).viewBox(), QRect(0, 0, 800, 600));
    const QByteArray pdf = fileBytes(path("g.pdf"));
    EXPECT_EQ(pdfPages(pdf), 1);
    // A second PDF of the total graph, with its legend of eleven diameters.
    ASSERT_EQ(plot({QStringLiteral("deep.vkd"), QStringLiteral("-g"), QStringLiteral("total"),
                    QStringLiteral("-o"), QStringLiteral("total.pdf"), QStringLiteral("--size"),
                    QStringLiteral("800x600")})
                  .exitCode,
              0);

    const auto combined = pdfWords(path("g.pdf"));
    // The picture checks above have already run; only the text checks are skipped.
    if (!combined)
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const auto& [page, words] = *combined;
    EXPECT_NEAR(page.width(), 600, 0.5); // 800 pixels at 96 per inch, in points
    // 600 pixels at 96 per inch are 6.25 inches, 450 points.
    EXPECT_NEAR(page.height(), 450, 0.5);
    // The words of a legend line stand on one row, inside the page.
    const auto line = [&](const std::vector<PdfWord>& all, const QStringList& texts) {
        // Slides over every run of consecutive words as long as the list of texts; the bound is
        // written as an addition so it cannot underflow when the list is longer than the words.
        for (std::size_t i = 0; i + texts.size() <= all.size(); ++i) {
            bool found = true;
            // A word must have the expected text and its centre within 2 points, up or down, of
            // the first word's, so a word of the next line does not count.
            for (qsizetype j = 0; j < texts.size() && found; ++j)
                found = all[i + std::size_t(j)].text == texts[j] &&
                        std::abs(all[i + std::size_t(j)].box.center().y() -
                                 all[i].box.center().y()) < 2;
            if (found) {
                // A word cut off at an edge has a box reaching past the page, so it is not
                // contained.
                const QRectF inside(QPointF(0, 0), page);
                for (qsizetype j = 0; j < texts.size(); ++j)
                    if (!inside.contains(all[i + std::size_t(j)].box))
                        return false;
                // The first run of matching words decides; a match outside the page fails without
                // looking further.
                return true;
            }
        }
        return false;
    };
    EXPECT_TRUE(line(words, {QStringLiteral("Dia=2"), QStringLiteral("ft")}));
    EXPECT_TRUE(line(words, {QStringLiteral("Skin"), QStringLiteral("Friction")}));
    EXPECT_TRUE(line(words, {QStringLiteral("Tip"), QStringLiteral("Resistance")}));
    EXPECT_TRUE(line(words, {QStringLiteral("Total"), QStringLiteral("Capacity")}));

    const auto total = pdfWords(path("total.pdf"));
    // pdftotext was found for the first PDF, so a failure here is a failure of this file.
    ASSERT_TRUE(total);
    for (int i = 0; i < 11; ++i) {
        // Diameters 2, 2.5, … up to 2 + 0.5 × 10 = 7 ft; the number is written shortest, so 2.0
        // reads "Dia=2" and 2.5 reads "Dia=2.5".
        const QString diameter = QStringLiteral("Dia=%1").arg(2 + 0.5 * i);
        EXPECT_TRUE(line(total->second, {diameter, QStringLiteral("ft")}))
            << diameter.toStdString();
    }
}

} // namespace

#endif
