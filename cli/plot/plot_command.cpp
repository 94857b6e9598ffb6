/*
 * Parses the command line of veska plot into a PlotRequest and checks it before Qt starts. It then
 * starts an offscreen QGuiApplication, reads the project and draws either the shaft elevation or
 * one named result graph as PNG, SVG or PDF bytes, which writeOutput writes. readRequest returns
 * -1 to go on, so any status of 0 or more ends the command early. When the picture of a graph is
 * written, the exit status is the results' run status, so a failed run does not end as 0. The
 * elevation uses the project data and, if they are up to date, the length the results found.
 */
#include "plot/plot_command.h"

#include "graphs/graph_painter.h"
#include "platform/program_error.h"
#include "plot/graph_names.h"
#include "plot/plot_output.h"
#include "printable_text.h"
#include "results/output_file.h"
#include "results/project_results.h"
#include "run_command.h"
#include "usage.h"
#include "veskacalc/veska.h"
#include "views/run_length.h"
#include "views/side_view_model.h"

#include <QGuiApplication>
#include <cmath>
#include <iostream>
#include <set>

namespace veska::cli {

namespace {

constexpr QSize defaultSize(800, 600);
constexpr int defaultDpi = 96;
// Limits each side of --size; the pixel total is checked separately.
constexpr int sizeLimit = 20000;
// --dpi must lie from dpiLeast to dpiLimit, 10 to 2400.
constexpr long dpiLimit = 2400;
constexpr long dpiLeast = 10;

struct PlotRequest {
    std::string project;
    std::string graph;
    std::string out;
    PictureFormat format = PictureFormat::Png;
    QSize size = defaultSize;
    int dpi = defaultDpi;
    bool sizeGiven = false;
    bool dpiGiven = false;
    bool layers = false;
};

// "WxH" in pixels, each from 16 to the limit, the picture no larger than a
// graph is ever drawn.
std::optional<QSize> sizeOf(const std::string& text) {
    // The first 'x' or 'X' splits the text: "800x600" gives 800 by 600.
    const auto x = text.find_first_of("xX");
    if (x == std::string::npos)
        return std::nullopt;
    const long width = positiveNumber(text.substr(0, x), sizeLimit);
    const long height = positiveNumber(text.substr(x + 1), sizeLimit);
    // Sides below 16 are refused, and the area is multiplied in 64 bits before it is compared with
    // graphs::maximumImagePixels.
    if (width < 16 || height < 16 || qint64(width) * height > graphs::maximumImagePixels)
        return std::nullopt;
    return QSize(int(width), int(height));
}

// "skin, tip, ... and elevation": the names --graph knows.
std::string knownGraphNames() {
    // Builds "skin, tip, ..., settlement-combined, and elevation".
    std::string names;
    for (const GraphName& graph : graphNames())
        names += std::string(graph.name) + ", ";
    return names + "and " + elevationName;
}

// Reads the command line into `request`; a usage status when it is wrong,
// 0 when it asked for help (printed), -1 when the plot can go ahead.
int readRequest(int argc, char** argv, PlotRequest& request) {
    // Each option once: a second value would silently replace the first.
    std::set<std::string> given;
    // insert's second is false when the option was already in the set, which marks a repeat.
    const auto once = [&given](const char* option) { return given.insert(option).second; };
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        bool missing = false;
        if (isHelpOption(argument)) {
            printPlotHelp(std::cout);
            return 0;
        }
        const char* repeated = nullptr;
        if (auto graph = optionValue(argc, argv, i, "--graph", "-g", missing)) {
            request.graph = *graph;
            repeated = once("--graph") ? nullptr : "--graph";
        } else if (auto out = optionValue(argc, argv, i, "--out", "-o", missing)) {
            request.out = *out;
            repeated = once("--out") ? nullptr : "--out";
        } else if (auto size = optionValue(argc, argv, i, "--size", "", missing)) {
            // A repeat is recorded before its value is checked, so a bad second value reports its
            // own error first.
            repeated = once("--size") ? nullptr : "--size";
            const std::optional<QSize> pixels = sizeOf(*size);
            if (!pixels)
                return usageError("plot", "the size must be WIDTHxHEIGHT in pixels, each from 16 "
                                          "to 20000 and 100 million pixels at most, not '" +
                                              *size + "'");
            request.size = *pixels;
            request.sizeGiven = true;
        } else if (auto dpi = optionValue(argc, argv, i, "--dpi", "", missing)) {
            repeated = once("--dpi") ? nullptr : "--dpi";
            const long value = positiveNumber(*dpi, dpiLimit);
            if (value < dpiLeast)
                return usageError("plot", "the resolution must be a whole number of pixels per "
                                          "inch from 10 to 2400, not '" +
                                              *dpi + "'");
            request.dpi = int(value);
            request.dpiGiven = true;
        } else if (missing) {
            return usageError("plot", "'" + argument + "' needs a value");
        } else if (argument == "--layers") {
            request.layers = true;
        } else if (argument.size() > 1 && argument[0] == '-') {
            return usageError("plot", "unknown option '" + argument + "'");
        } else if (!request.project.empty()) {
            return usageError("plot", "'plot' takes one project file");
        } else if (argument.empty()) {
            return usageError("plot", "the project file name is empty");
        } else {
            request.project = argument;
        }
        // Repeats are refused after the option is handled, so the error names the first repeated
        // option.
        if (repeated)
            return usageError("plot", std::string(repeated) + " is given more than once");
    }
    if (request.project.empty())
        return usageError("plot", "'plot' needs the project file");
    if (request.graph.empty())
        return usageError("plot", "choose the graph with --graph NAME");
    // "elevation" is accepted beside the table's names.
    if (request.graph != elevationName && !graphNamed(request.graph))
        return usageError("plot", "unknown graph '" + request.graph + "'; the graphs are " +
                                      knownGraphNames());
    if (request.out.empty())
        return usageError("plot", "name the picture file with --out FILE");
    const std::optional<PictureFormat> format = pictureFormatOf(request.out);
    if (!format)
        return usageError("plot", "the picture file must end in .png, .svg or .pdf");
    request.format = *format;
    // Any non-empty text from outputClash ends with a usage error.
    if (const std::string clash = outputClash(request.out, request.project); !clash.empty())
        return usageError("plot", clash);
    return -1;
}

// Qt's notes on its environment (no runtime folder, no session) say
// nothing about the picture; its failures are told.
void toldMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Debug, info and warning messages are dropped.
    if (type == QtCriticalMsg || type == QtFatalMsg)
        std::cerr << "veska: " << message.toStdString() << "\n";
}

// The drawing needs fonts and a painter but never a display.
std::unique_ptr<QGuiApplication> offscreenApplication() {
    qInstallMessageHandler(toldMessages);
    // Set before the QGuiApplication is built, since Qt picks its platform plugin when it is
    // constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Static, because QGuiApplication keeps references to argc and argv for its whole life.
    static int argc = 1;
    static char name[] = "veska";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

// A PDF holds the picture when its size or resolution is asked for, else
// the page the program prints.
PdfContent pdfContentOf(const PlotRequest& request) {
    // For example, --dpi 300 alone gives a picture PDF, and neither option gives the printed page.
    return request.sizeGiven || request.dpiGiven ? PdfContent::Picture : PdfContent::PrintedPage;
}

int writePicture(const PlotRequest& request, const QByteArray& bytes) {
    // Empty bytes mean the painter produced nothing, which is reported as an output failure.
    if (bytes.isEmpty()) {
        std::cerr << "veska: the picture could not be made\n";
        return kStatusOutputFailed;
    }
    return writeOutput(request.out, bytes.toStdString()) ? kStatusOk : kStatusOutputFailed;
}

// The length the project's results found for the design load, when they
// are there and not older than the project (the elevation runs nothing).
std::optional<views::RunLength> foundLength(ProjectResults& results) {
    // A length is looked for only when the project gives a design load.
    if (results.data().DesignControl != project::design_control::designLoadGiven)
        return std::nullopt;
    const std::string plotData = resultFilesOf(results.path()).plot;
    std::string failure;
    // Plot data that are out of date or cannot be read give no length, and the elevation is drawn
    // without one.
    if (resultsOutOfDate(results.path(), {plotData}) || !results.readPlotData(failure))
        return std::nullopt;
    return views::runLengthFor(results.data(), results.graphs());
}

int plotElevation(const PlotRequest& request, ProjectResults& results) {
    views::SideViewModel model;
    try {
        // Any exception from Build becomes an input error, with its text on one line.
        model.Build(results.data(), results.tables().D(), foundLength(results));
    } catch (const std::exception& failure) {
        std::cerr << "veska: the shaft of \"" << printable(results.path().string())
                  << "\" cannot be drawn: " << oneLine(failureText(failure).toStdString()) << "\n";
        return kInputErrorStatus;
    }
    model.Resize(request.size);
    QFont font = QGuiApplication::font();
    // The font grows with the resolution: 10 pt at 300 dpi gives 10*300/72 = 41.67, rounded to 42
    // pixels. A font sized in pixels reports no positive point size and is kept as it is.
    if (request.dpiGiven && font.pointSizeF() > 0)
        font.setPixelSize(int(std::lround(font.pointSizeF() * request.dpi / 72)));
    return writePicture(
        request, elevationPicture(model, font, request.format, request.dpi, pdfContentOf(request)));
}

int plotGraph(const PlotRequest& request, ProjectResults& results) {
    // graphNamed cannot be null here, because readRequest refused unknown names and plotCommand
    // sends "elevation" elsewhere.
    const GraphName& name = *graphNamed(request.graph);
    const std::string plotData = resultFilesOf(results.path()).plot;
    const int status = resultsStatus(results.path(), {plotData});
    // When leavesNoResults holds for the status there is nothing to draw, and the command ends
    // with that status.
    if (leavesNoResults(status))
        return status;
    std::string failure;
    if (!results.readPlotData(failure)) {
        std::cerr << "veska: " << failure << "\n";
        // A read failure after a good run becomes an input error; otherwise the run's own status
        // is returned.
        return status != kStatusOk ? status : kInputErrorStatus;
    }
    // Two settlement curves or fewer mean the results have no bounds to draw.
    if (name.settlementBounds && results.data().SettlementCurves <= 2) {
        std::cerr << "veska: the results of \"" << printable(results.path().string())
                  << "\" have no settlement bounds (the shaft's tip is not in soil)\n";
        return kInputErrorStatus;
    }
    TGraphPlot& graph = results.graphs().*name.graph;
    // Layers are shown only when they are asked for and the graph has some.
    graph.ShowLayers = request.layers && graph.layerCount() > 0;
    const std::optional<graphs::WindowGraph> shown =
        graphs::windowGraphAtOpen(graph, request.size, request.dpi);
    if (!shown) {
        std::cerr << "veska: the graph '" << printable(request.graph) << "' of \""
                  << printable(results.path().string()) << "\" has nothing to draw\n";
        return kInputErrorStatus;
    }
    const int written =
        writePicture(request, graphPicture(graph, *shown, request.format, request.size, request.dpi,
                                           pdfContentOf(request)));
    // A write failure comes first; otherwise the run's status, so a picture from a failed run
    // still exits with 2, 4 or 5.
    return written != kStatusOk ? written : status;
}

} // namespace

void printPlotHelp(std::ostream& out) {
    out << commandUsage("plot")
        << "\n"
           "Draws a result graph of the project PROJECT.vkd, or its shaft in elevation,\n"
           "into FILE, with the painters of the program's windows and without a display.\n"
           "The file's extension chooses the kind: .png (a picture), .svg (a vector\n"
           "picture) or .pdf (a page). With --size or --dpi every kind holds the same\n"
           "picture: W x H pixels, in SVG and PDF a drawing of W/N x H/N inches at N\n"
           "pixels per inch (--dpi, 96 by default). Without them a PDF holds the page\n"
           "the windows print: the locale's usual paper (Letter or A4), turned to\n"
           "landscape for a graph wider than high, and the elevation on a landscape page.\n"
           "\n"
           "  --graph NAME, -g NAME  the graph:\n";
    for (const GraphName& graph : graphNames()) {
        const std::string name = graph.name;
        // Pads each name to 22 columns; the longest name, "settlement-combined", has 19
        // characters.
        out << "      " << name << std::string(22 - name.size(), ' ') << graph.description << "\n";
    }
    out << "      " << elevationName << std::string(22 - std::string(elevationName).size(), ' ')
        << "the shaft in elevation in its soil profile\n"
        << "  --out FILE, -o FILE    the picture file\n"
           "  --size WxH             the picture's size in pixels, as a window of that size\n"
           "                         shows it (default 800x600); for SVG and PDF the\n"
           "                         drawing size at the resolution of --dpi\n"
           "  --dpi N                pixels per inch of the picture (default 96); text and\n"
           "                         lines grow with it\n"
           "  --layers               the soil layers beside a graph against depth\n"
           "\n"
           "A graph is drawn as its window opens: the full ranges, at most the first\n"
           "twenty curves, the legend in the corner where it hides the fewest curves.\n"
           "The three settlement-bound graphs need results whose tip is in soil. When the\n"
           "plot data are missing or older than the project, the project is run first as\n"
           "`veska run` runs it; up-to-date plot data that veska did not write (no\n"
           "PROJECT.vks records their status) stay, and a copy of the project runs in a\n"
           "temporary folder to tell their status. The elevation needs only the project;\n"
           "with the design load given it draws the length its up-to-date results found,\n"
           "if any.\n"
           "\n"
           "Exit status: 0 when the picture was written; the run's status (2, 4, 5) when\n"
           "the run of the results ended with an error (the picture shows what it left);\n"
           "3 when the project or its results cannot be read or hold nothing to draw; 6\n"
           "when the picture or the run's results could not be written; 64 for a wrong\n"
           "command line.\n";
}

int plotCommand(int argc, char** argv) {
    PlotRequest request;
    // 0 after printing help, or a usage status, ends the command before Qt starts.
    if (const int status = readRequest(argc, argv, request); status >= 0)
        return status;
    // Kept until plotCommand returns, because drawing needs the application alive.
    const std::unique_ptr<QGuiApplication> application = offscreenApplication();
    std::string failure;
    // A project that cannot be read gives status 3 with the reason.
    const std::unique_ptr<ProjectResults> results = ProjectResults::read(request.project, failure);
    if (!results) {
        std::cerr << "veska: " << failure << "\n";
        return kInputErrorStatus;
    }
    if (request.graph == elevationName)
        return plotElevation(request, *results);
    return plotGraph(request, *results);
}

} // namespace veska::cli
