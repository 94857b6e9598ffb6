// Whole runs of the library through the load-settlement stage: the report,
// the plot-data blocks, the run notes, the detail file and the status.
#include "veskacalc/veska.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct RunResult {
    int status = -1;
    std::string report, plot, notes, console, detail;
};

// Runs a project text in a fresh folder that is the current folder meanwhile,
// as the program runs the library.
RunResult runText(const std::string& project) {
    static int counter = 0;
    const fs::path dir =
        fs::temp_directory_path() /
        ("veska_settlement_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    fs::create_directories(dir);
    std::ofstream(dir / "p.vkd") << project;
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    veska::RunFiles files;
    files.project = (dir / "p.vkd").string();
    files.report = (dir / "p.vko").string();
    files.plot = (dir / "p.vkp").string();
    files.notes = (dir / "p.vkr").string();
    std::ostringstream console;
    RunResult r;
    r.status = veska::runProject(files, console);
    fs::current_path(previous);
    r.report = readFile(dir / "p.vko");
    r.plot = readFile(dir / "p.vkp");
    r.notes = readFile(dir / "p.vkr");
    r.detail = readFile(dir / "TZDATA.DAT");
    r.console = console.str();
    fs::remove_all(dir);
    return r;
}

std::string example(const std::string& name) {
    return readFile(fs::path(VESKA_SOURCE_DIR) / "examples" / name);
}

std::string replaceLine(std::string text, int lineIndex, const std::string& line) {
    std::istringstream in(text);
    std::string out, l;
    for (int i = 0; std::getline(in, l); ++i) {
        out += (i == lineIndex ? line : l) + "\n";
    }
    return out;
}

// The blocks of a plot-data file as the program reads them, block by block.
struct Block {
    int count = 0, rows = 0, indicator = 0, settlementRows = 0;
};

std::vector<Block> blocks(const std::string& plot) {
    std::istringstream in(plot);
    std::vector<Block> out;
    Block b;
    while (in >> b.count >> b.rows >> b.indicator) {
        double v;
        for (int i = 0; i < 7 * b.rows; ++i) {
            in >> v;
        }
        b.settlementRows = b.indicator > 1 ? 45 : 15;
        for (int i = 0; i < 4 * b.settlementRows; ++i) {
            in >> v;
        }
        EXPECT_TRUE(in) << "block " << out.size() << " ends early";
        out.push_back(b);
    }
    EXPECT_TRUE(in.eof());
    return out;
}

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) {
        ++n;
    }
    return n;
}

const char* kClayBeyond = R"(Deepest layer without thickness has no strength curve
1 
2 1 1 1 1 2 
3 3 0 0 0 0 3600000 
2 100 30 2.5 3 
1 60 
0.0 120 34 0.0 25 0 0 0.55 0.5 
0.0 128 37 0.0 38 0 0 0.55 0.5 
1 
0 0 
2 60 
0 118 0 1500 8 0 0 0.45 0.4 
0 120 0 2000 10 0 0 0.45 0.4 
0 0 
)";

// Strong rock between two sand layers: the socket diameter grows with the
// stem, two base diameters no longer fit below 42 ft and the 4 ft shaft ends
// in the rock.
const char* kSoilThenRock = R"(Sand over strong rock over sand
1 
2 1 1 1 1 2 
3 4 0 0 0 0 3600000 
3 100 42 2.5 3 
1 20 
0.0 120 34 0.0 25 0 0 0.55 0.5 
0.0 125 36 0.0 30 0 0 0.55 0.5 
1 
0 0 
7 41 
100000 576000 2 0.02 2.4 0 2000000 80 0 0.55 0.5 
100000 576000 2 0.02 2.4 0 2000000 85 0 0.55 0.5 
1 47 
0.0 128 37 0.0 38 0 0 0.55 0.5 
0.0 130 38 0.0 40 0 0 0.55 0.5 
1 
0 0 
)";

} // namespace

TEST(SettlementRun, EveryExampleWritesCompleteFiles) {
    for (const char* name : {"clay_over_sand_en.vkd", "rock_socket_en.vkd", "si_design_load.vkd"}) {
        SCOPED_TRACE(name);
        const RunResult r = runText(example(name));
        EXPECT_EQ(r.status, 0);
        const auto b = blocks(r.plot);
        ASSERT_FALSE(b.empty());
        EXPECT_EQ(b.size(), static_cast<std::size_t>(b.front().count));
        EXPECT_EQ(r.report.find("NaN"), std::string::npos);
        EXPECT_EQ(r.plot.find("NaN"), std::string::npos);
        EXPECT_EQ(r.report.find("Inf"), std::string::npos);
    }
}

TEST(SettlementRun, SoilTipsGiveThreeBoundsAndFortyFiveRowsPerBlock) {
    const RunResult r = runText(example("clay_over_sand_en.vkd"));
    ASSERT_EQ(r.status, 0);
    const auto b = blocks(r.plot);
    ASSERT_EQ(b.size(), 3u); // 3, 3.5 and 4 ft
    for (const Block& block : b) {
        EXPECT_EQ(block.count, 3);
        EXPECT_EQ(block.indicator, 3);
    }
    EXPECT_EQ(count(r.report, "RESULT FROM TREND (AVERAGED) LINE"), 3);
    EXPECT_EQ(count(r.report, "RESULT FROM LOWER-BOUND LINE"), 3);
    EXPECT_EQ(count(r.report, "TOP  LOAD     TOP MOVEMENT     \n"), 0); // no single-curve table
    // First row of each bound: the tip moves exactly 0.00001 in.
    EXPECT_EQ(count(r.report, "0.1000E-04\n"), 9);
    // The detail file holds the lower-bound evaluation of the last diameter.
    EXPECT_EQ(r.detail.rfind("     NOTE: TZ CURVE DATA", 0), 0u);
    EXPECT_NE(r.detail.find("TIP   LOAD"), std::string::npos);
    // One notes line per evaluation: 15 steps and the rows as segments.
    EXPECT_EQ(count(r.notes, "          15"), 9);
}

TEST(SettlementRun, StrongRockTipWritesOneCurve) {
    const RunResult r = runText(example("rock_socket_en.vkd"));
    ASSERT_EQ(r.status, 0);
    const auto b = blocks(r.plot);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0].indicator, 0);
    EXPECT_EQ(count(r.report, "LOAD SETTLEMENT RELATIONSHIP"), 1);
    EXPECT_EQ(count(r.report, "   TONS             IN.       \n"), 1);
    EXPECT_EQ(r.detail, "");
}

TEST(SettlementRun, ClayTipBeyondTheStrengthCurveEndsTheRunWithStatus4) {
    const RunResult r = runText(kClayBeyond);
    EXPECT_EQ(r.status, 4);
    const std::string warning =
        "     THE VALUE OF X = 0.36E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n";
    EXPECT_GE(r.report.size(), warning.size());
    EXPECT_EQ(r.report.substr(r.report.size() - warning.size()), warning);
    EXPECT_NE(r.notes.find(warning), std::string::npos);
    EXPECT_EQ(r.plot, ""); // no block for the diameter and none after it
}

TEST(SettlementRun, IndicatorStaysThreeForALaterRockTip) {
    const RunResult r = runText(kSoilThenRock);
    ASSERT_EQ(r.status, 0);
    const auto b = blocks(r.plot);
    ASSERT_EQ(b.size(), 3u);
    for (const Block& block : b) {
        EXPECT_EQ(block.indicator, 3);
        EXPECT_EQ(block.settlementRows, 45);
    }
    EXPECT_EQ(count(r.report, "RESULT FROM TREND (AVERAGED) LINE"), 2);
    EXPECT_EQ(count(r.report, "LOAD SETTLEMENT RELATIONSHIP"), 1);
}

TEST(SettlementRun, EveryHeaderAnnouncesTheBlocksOfTheFile) {
    struct Case {
        const char* example;
        const char* shaftLine; // line 4: the diameters and the rest of the shaft data
        std::size_t blocks;
    };
    const Case cases[] = {
        {"clay_over_sand_en.vkd", "3 3 0 0 5 3 3600000 ", 1},
        {"clay_over_sand_en.vkd", "3 4.4 0 0 5 3 3600000 ", 3},
        // (3.99 - 3)/0.5 = 1.98: the series reaches 4 ft, below 3.99 + 0.02.
        {"clay_over_sand_en.vkd", "3 3.99 0 0 5 3 3600000 ", 3},
        // SI steps of 0.1524 m: 0.9144, 1.0668 and 1.2192 m.
        {"si_design_load.vkd", "0.9144 1.2192 0 0 1.5 1 25000000 ", 3},
        // (1.2 - 0.9) m is 1.968 half feet: 0.9, 1.0524 and 1.2048 m.
        {"si_design_load.vkd", "0.9 1.2 0 0 1.5 1 25000000 ", 3},
    };
    for (const Case& c : cases) {
        const auto b = blocks(runText(replaceLine(example(c.example), 3, c.shaftLine)).plot);
        ASSERT_EQ(b.size(), c.blocks) << c.shaftLine;
        for (const Block& block : b) {
            EXPECT_EQ(block.count, static_cast<int>(c.blocks)) << c.shaftLine;
        }
    }
}

TEST(SettlementRun, ShortProfileNoteGoesToTheConsoleOnly) {
    // Shaft length 80 ft in a 60 ft profile.
    std::string deep = replaceLine(example("clay_over_sand_en.vkd"), 4, "3 12 80 2.5 3 ");
    const RunResult r = runText(deep);
    const std::string note = " NOTE: Please add at least 2-diameter depth to the \n"
                             "       soil profile for program to compute the tip\n"
                             "       resistance at the proposed shaft length.\n";
    EXPECT_EQ(count(r.console, note), 3);
    EXPECT_EQ(count(r.report, "NOTE: Please add"), 0);
}

TEST(SettlementRun, FuzzSeedsAndRegressionsRunCleanly) {
    // Inputs kept from fuzzing and hand-made odd projects: every run ends with
    // a status and no undefined number in its report or plot data.
    const fs::path root = fs::path(VESKA_SOURCE_DIR) / "fuzz";
    int runs = 0;
    for (const char* folder : {"corpus", "regressions"}) {
        for (const auto& entry : fs::directory_iterator(root / folder)) {
            SCOPED_TRACE(entry.path().string());
            const RunResult r = runText(readFile(entry.path()));
            EXPECT_GE(r.status, 0);
            // The words the layout writer and the C++ library write for them.
            static const std::regex kNonFinite(
                "(^|[^A-Za-z])(NaN|nan|Inf|inf|Infinity)([^A-Za-z]|$)");
            for (const std::string* output :
                 {&r.report, &r.plot, &r.notes, &r.console, &r.detail}) {
                EXPECT_FALSE(std::regex_search(*output, kNonFinite)) << *output;
            }
            ++runs;
        }
    }
    EXPECT_GE(runs, 7);
}
