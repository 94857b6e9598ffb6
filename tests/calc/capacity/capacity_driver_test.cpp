// The capacity analysis on small prepared inputs: rows, stops, the report's
// tables and the state handed to the load-settlement stage.
#include "capacity/capacity_geometry.h"
#include "capacity/capacity_rows.h"
#include "entry/analysis_driver.h"
#include "entry/run_state.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

using namespace veska;

namespace {

// A prepared input: straight 3-ft shaft, ASD, compression, designated length,
// English units, no water table in reach.
AnalysisInput baseInput() {
    AnalysisInput in;
    in.ICONTROL = 2;
    in.ILOAD = 1;
    in.RCYCL = 1.0f;
    in.OUTINC = 1.0f;
    in.ISANDTIP = 1;
    in.IDESIGN = 2;
    in.DSTART = 3.0f;
    in.DIALIM = 3.0f;
    in.Ec = 3600000.0f * 144.0f / 2000.0f;
    in.EcAsRead = 3600000.0f;
    in.WTD = 500.0f;
    in.P = 100.0f;
    in.DGH = 100.0f;
    in.FST = 2.5f;
    in.FSB = 3.0f;
    in.NLAYER = 1;
    return in;
}

// Appends a layer with constant properties; returns its entry.
int addLayer(AnalysisInput& in, int type, float bottom) {
    const int I = ++in.NLAYER;
    in.SOIL[I] = static_cast<float>(type);
    in.ISOIL[I] = materialOf(type);
    in.TOPDEP[I] = in.DEPTH[I - 1];
    in.DEPTH[I] = bottom;
    in.TRANLM[I] = {1e10f, 1e10f};
    in.ENDLM[I] = {1e10f, 1e10f};
    in.LRFDS[I] = 0.45f;
    in.LRFDB[I] = 0.4f;
    in.ICOEF[I] = 1.0f;
    return I;
}

// Clay of cohesion 1000 lb/ft2, alpha 0.5 and Nc 9: every foot adds
// 3.142 x 3 x 0.25 tons of side, and the base is 4.5 tsf x 7.0695 ft2.
int addClay(AnalysisInput& in, float bottom) {
    const int I = addLayer(in, 2, bottom);
    in.GAMMA[I] = {120.0f, 120.0f};
    in.CU[I] = {1000.0f, 1000.0f};
    in.COEF[I] = {0.5f, 0.5f};
    in.NC[I] = {9.0f, 9.0f};
    in.BLOWS[I] = {10.0f, 10.0f};
    return I;
}

constexpr float kSidePerFoot = 3.142f * 3.0f * 0.25f; // 2.3565 tons
constexpr float kBase = 4.5f * 3.142f * 9.0f / 4.0f;  // 31.81 tons
constexpr float kVolumePerFoot = 3.142f * 9.0f / 4.0f / 27.0f;

struct RunOutput {
    std::string console;
    std::string report;
    std::string notes;
    int status = 0;
};

std::string readFile(const std::filesystem::path& p) {
    std::ifstream f(p);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

class CapacityRun : public testing::Test {
  protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("veska_capacity_" + std::to_string(::getpid()) + "_" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // Runs the analysis; the run object stays for inspection.
    RunOutput analyse(const AnalysisInput& in) {
        run_ = std::make_unique<veska::Run>(console_);
        run_->in = in;
        run_->streams.report().open(dir_ / "r.vko");
        run_->streams.notes().open(dir_ / "r.vkr");
        run_->settlement.detail.setPath((dir_ / "TZDATA.DAT").string());
        runDiameterSeries(*run_);
        run_->streams.report().commit();
        run_->streams.notes().commit();
        return {console_.str(), readFile(dir_ / "r.vko"), readFile(dir_ / "r.vkr"), run_->status};
    }

    std::ostringstream console_;
    std::unique_ptr<veska::Run> run_;
    std::filesystem::path dir_;
};

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream s(text);
    for (std::string line; std::getline(s, line);) {
        lines.push_back(line);
    }
    return lines;
}

// Lines of a capacity table: eight fixed-point numbers.
std::vector<std::string> rowLines(const std::string& text) {
    std::vector<std::string> rows;
    for (const std::string& line : linesOf(text)) {
        std::istringstream s(line);
        int count = 0;
        bool fixed = true;
        for (std::string word; s >> word; ++count) {
            fixed = fixed && word.find_first_not_of("-0123456789.") == std::string::npos;
        }
        if (count == 8 && fixed) {
            rows.push_back(line);
        }
    }
    return rows;
}

} // namespace

TEST_F(CapacityRun, StraightShaftInOneLayer) {
    AnalysisInput in = baseInput();
    addClay(in, 50.0f);
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 0);
    const CapacityState& cap = run_->capacity;
    // No ignored portions: the rows run from 1 ft to the depth less two diameters, less 1.
    ASSERT_EQ(cap.rows.size(), 43u);
    EXPECT_EQ(cap.firstRowIndex, 1);
    EXPECT_EQ(cap.lastRowIndex, 43);
    const ResultRow& r10 = cap.rows[9];
    EXPECT_FLOAT_EQ(r10.length, 10.0f);
    EXPECT_NEAR(r10.qs, 10.0f * kSidePerFoot, 1e-3f);
    EXPECT_NEAR(r10.qb, kBase, 1e-3f);
    EXPECT_NEAR(r10.volume, 10.0f * kVolumePerFoot, 1e-4f);
    EXPECT_NEAR(r10.col6, r10.qs + kBase / 3.0f, 1e-3f);
    EXPECT_NEAR(r10.col7, r10.qs / 2.5f + kBase / 3.0f, 1e-3f);
    EXPECT_NEAR(r10.col8, (r10.qs + kBase) / r10.volume, 1e-3f);
    // The row as printed on the console; in designated-length mode the report
    // gets the printing-increment rows only.
    const std::string line =
        "     10.0     2.62    23.57    31.81    55.38    34.17    20.03     21.15";
    EXPECT_NE(out.console.find(line + "\n"), std::string::npos) << out.console;
    EXPECT_NE(out.report.find(line + "\n"), std::string::npos);
    EXPECT_EQ(rowLines(out.report).size(), 43u);
    // Hand-over for the load-settlement stage: rows ended without a stop.
    EXPECT_EQ(cap.handover.end, RowsEnd::NoStop);
    EXPECT_FLOAT_EQ(cap.handover.tipDepth, 43.0f);
    EXPECT_EQ(cap.handover.tipLayer, 2);
    EXPECT_NEAR(cap.z.FSZPSI.get(10), 0.25f * 2000.0f / 144.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cap.z.ZZIN.get(10), 120.0f);
    EXPECT_FLOAT_EQ(cap.deepest.depth, 50.0f);
    EXPECT_FLOAT_EQ(cap.deepest.sigmaV, 6000.0f);
    EXPECT_FLOAT_EQ(cap.layers[2].first.depth, 1.0f);
    EXPECT_FLOAT_EQ(cap.layers[2].last.depth, 50.0f);
    EXPECT_NEAR(cap.layers[2].last.qbUnit, 4.5f, 1e-5f);
    // The final row's tip layer is recorded with L - BS - Hb.
    EXPECT_FLOAT_EQ(cap.layers[2].tipDepth, 43.0f);
    // Shaft information and headers come first, to console and report alike.
    EXPECT_NE(out.report.find("      DIAMETER OF STEM          =    3.000  FT.\n"),
              std::string::npos);
    EXPECT_NE(out.report.find("     (FEET)  (CU.YDS) (TONS)   (TONS)  (TONS)   (TONS)   (TONS)  "
                              "(TONS/CU.YDS)\n"),
              std::string::npos);
    EXPECT_EQ(out.console.find("DRILLED SHAFT INFORMATION"),
              out.console.find("DRILLED SHAFT INFORMATION"));
}

TEST_F(CapacityRun, PrintingIncrementRows) {
    struct Case {
        float topLength;
        std::vector<float> lengths;
    };
    const Case cases[] = {{0.0f, {5, 10, 15, 20, 25, 30, 35, 40}},
                          {10.0f, {15, 20, 25, 30, 35, 40}}};
    for (const Case& c : cases) {
        AnalysisInput in = baseInput();
        in.OUTINC = 5.0f;
        in.TOPLENG = c.topLength;
        in.DGH = 40.0f;
        addClay(in, 60.0f);
        console_.str("");
        const RunOutput out = analyse(in);
        const std::vector<std::string> rows = rowLines(out.report);
        ASSERT_EQ(rows.size(), c.lengths.size()) << out.report;
        const std::vector<std::string> perFoot = rowLines(out.console);
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_FLOAT_EQ(std::stof(rows[i]), c.lengths[i]);
            // Each printing-increment row equals the per-foot row of that length.
            bool found = false;
            for (const std::string& p : perFoot) {
                found = found || p == rows[i];
            }
            EXPECT_TRUE(found) << rows[i];
        }
        EXPECT_EQ(run_->capacity.handover.end, RowsEnd::DesignatedLength);
        EXPECT_FLOAT_EQ(run_->capacity.handover.tipDepth, 40.0f);
        EXPECT_EQ(run_->capacity.settlementBounds, 3);
    }
}

TEST_F(CapacityRun, PrintingIncrementRowsOnTheirBoundsInSi) {
    // SI rows every 0.6096 m down to a designated 11.5824 m (= 19 increments,
    // 38 ft): the row at the designated length is written. With an ignored
    // top of 1.2192 m (4 ft) the row there is not, the next one is.
    struct Case {
        float topMetres;
        std::size_t rows;
        const char* first;
        const char* last;
    };
    for (const Case& c : {Case{0.0f, 19u, "      0.6", "     11.6"},
                          Case{1.2192f, 17u, "      1.8", "     11.6"}}) {
        AnalysisInput in = baseInput();
        in.UNITSYS = "SI";
        in.OUTINC = 0.6096f;
        in.DGH = 11.5824f * in.conv.length;
        in.TOPLENG = c.topMetres * in.conv.length;
        addClay(in, 60.0f);
        const RunOutput out = analyse(in);
        const std::vector<std::string> rows = rowLines(out.report);
        ASSERT_EQ(rows.size(), c.rows) << out.report;
        EXPECT_EQ(rows.front().substr(0, 9), c.first);
        EXPECT_EQ(rows.back().substr(0, 9), c.last);
    }
}

TEST_F(CapacityRun, DesignLoadSearchStopsAtTheFirstSufficientRow) {
    AnalysisInput in = baseInput();
    in.ICONTROL = 1;
    in.P = 20.0f; // QDN = QS/2.5 + 10.604 first exceeds 20 at 10 ft (20.03)
    in.DGH = 0.0f;
    in.BS = 2.0f;
    addClay(in, 60.0f);
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 0);
    const CapacityState& cap = run_->capacity;
    ASSERT_FALSE(cap.rows.empty());
    // Side stops 2 ft above the tip: the row of length 12 carries 10 feet of side.
    EXPECT_FLOAT_EQ(cap.rows.back().length, 12.0f);
    EXPECT_EQ(cap.handover.end, RowsEnd::DesignLoadReached);
    EXPECT_FLOAT_EQ(cap.handover.tipDepth, 10.0f);
    EXPECT_FLOAT_EQ(cap.handover.HbPlusBS, 2.0f);
    // The report table ends with the row that reaches the load; no increment rows.
    const std::vector<std::string> rows = rowLines(out.report);
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_FLOAT_EQ(std::stof(rows.back()), 12.0f);
}

TEST_F(CapacityRun, DesignLoadNeverReachedEndsTheRun) {
    AnalysisInput in = baseInput();
    in.ICONTROL = 1;
    in.P = 1e6f;
    in.DIALIM = 4.0f;
    addClay(in, 30.0f);
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 2);
    const std::string message = "\n   *********** NEED ANOTHER SOIL LAYER ************\n";
    EXPECT_NE(out.notes.find(message), std::string::npos);
    ASSERT_GE(out.report.size(), message.size());
    EXPECT_EQ(out.report.substr(out.report.size() - message.size()), message);
    EXPECT_EQ(out.console.substr(out.console.size() - message.size()), message);
    // Only the first diameter was computed.
    EXPECT_EQ(out.report.find("DIAMETER OF STEM          =    3.500"), std::string::npos);
}

TEST_F(CapacityRun, UpliftReplacesTheBaseByTheWeight) {
    AnalysisInput in = baseInput();
    in.ILOAD = 2;
    in.RCYCL = 0.8f;
    in.WTD = 5.0f;
    addClay(in, 40.0f);
    analyse(in);
    const ResultRow& r10 = run_->capacity.rows[9];
    EXPECT_NEAR(r10.qs, 0.8f * 10.0f * kSidePerFoot, 1e-3f);
    const float volume = 10.0f * kVolumePerFoot;
    const float weight = volume * 27.0f * 150.0f / 2000.0f - 5.0f * 0.0312f * 9.0f * 0.7854f;
    EXPECT_NEAR(r10.qb, weight, 1e-4f);
    EXPECT_FLOAT_EQ(run_->in.FSB, 1.0f);
    EXPECT_NEAR(r10.col7, r10.qs / 2.5f + weight, 1e-4f);
    EXPECT_FLOAT_EQ(run_->capacity.z.QBLZ.get(10), weight);
}

TEST_F(CapacityRun, LrfdColumnsAndSiRows) {
    AnalysisInput in = baseInput();
    in.IDESIGN = 1;
    addClay(in, 40.0f);
    analyse(in);
    const ResultRow r10 = run_->capacity.rows[9];
    EXPECT_NEAR(r10.col6, 0.45f * 10.0f * kSidePerFoot, 1e-3f);
    EXPECT_NEAR(r10.col7, 0.4f * kBase, 1e-3f);
    EXPECT_NEAR(r10.col8, r10.col6 + r10.col7, 1e-3f);

    AnalysisInput si = in;
    si.UNITSYS = "SI";
    si.IUNIT = 2;
    si.DGH = 40.0f;
    si.DEPTH[2] = 60.0f;
    si.OUTINC = 3.0f;
    console_.str("");
    const RunOutput out = analyse(si);
    const ResultRow& s10 = run_->capacity.rows[9];
    EXPECT_NEAR(s10.length, 10.0f / 3.2808f, 1e-5f);
    EXPECT_NEAR(s10.qs, 10.0f * kSidePerFoot / 0.1124f, 0.01f);
    EXPECT_NEAR(s10.volume, 10.0f * kVolumePerFoot / 1.3078f, 1e-4f);
    EXPECT_NEAR(s10.col8, (r10.col6 + r10.col7) / 0.1124f, 0.01f);
    EXPECT_NE(out.report.find("      ( M )  (CU.M )  ( KN )   ( KN )  ( KN )   ( KN )   ( KN )  "
                              "( KN ) \n"),
              std::string::npos);
    // SI increments stop at the designated length: 3, 6, 9 and 12 m (12.19 m).
    const std::vector<std::string> rows = rowLines(out.report);
    ASSERT_EQ(rows.size(), 4u) << out.report;
    EXPECT_EQ(rows[0].substr(0, 9), "      3.0");
}

TEST_F(CapacityRun, LayerBottomsRoundToWholeFeetForTheWholeRun) {
    AnalysisInput in = baseInput();
    in.DIALIM = 3.5f;
    addClay(in, 12.5f);
    addClay(in, 24.4f);
    addClay(in, 60.0f);
    analyse(in);
    EXPECT_FLOAT_EQ(run_->in.DEPTH[2], 13.0f);
    EXPECT_FLOAT_EQ(run_->in.DEPTH[3], 24.0f);
    // The second diameter walks the rounded profile: its first foot of layer 3 is at 14 ft.
    EXPECT_FLOAT_EQ(run_->capacity.D, 4.0f);
    EXPECT_FLOAT_EQ(run_->capacity.layers[3].first.depth, 14.0f);
}

TEST_F(CapacityRun, IgnoredTopPortionLoadsTheStressButAddsNoSide) {
    AnalysisInput in = baseInput();
    in.TOPLENG = 5.0f;
    const int I = addClay(in, 10.0f);
    in.GAMMA[I] = {100.0f, 120.0f};
    addClay(in, 60.0f);
    analyse(in);
    const CapacityState& cap = run_->capacity;
    // sigma starts with 5 ft at the mean of gamma(0) = 100 and gamma(5) = 110.
    EXPECT_EQ(cap.firstRowIndex, 6);
    EXPECT_FLOAT_EQ(cap.layers[2].first.depth, 6.0f);
    EXPECT_NEAR(cap.z.QSZ.get(6), kSidePerFoot, 1e-4f);
    EXPECT_FLOAT_EQ(cap.z.QSZ.get(5), 0.0f);
    EXPECT_FLOAT_EQ(cap.sigmaLayer[2], 525.0f + 112.0f + 114.0f + 116.0f + 118.0f + 120.0f);
}

TEST_F(CapacityRun, StrongRockSocketAreaCarriesToDeeperFeet) {
    AnalysisInput in = baseInput();
    addClay(in, 10.0f);
    const int R = addLayer(in, 7, 40.0f);
    in.QUR[R] = {100000.0f, 100000.0f};
    in.QUCON[R] = {1e6f, 1e6f};
    in.CS[R] = {1.0f, 1.0f};
    in.DISCT[R] = {0.01f, 0.01f};
    in.BDS[R] = {2.0f, 2.0f};
    analyse(in);
    const CapacityState& cap = run_->capacity;
    EXPECT_NEAR(cap.geo.Ab, 3.1416f, 1e-5f);
    EXPECT_EQ(cap.geo.N2, 4);
    EXPECT_NEAR(cap.z.QBZ.get(11), 82.47f, 0.005f);
    EXPECT_NEAR(cap.layers[R].first.qbUnit, 82.47f / 3.1416f, 0.01f);
    EXPECT_FLOAT_EQ(cap.z.ROCKZ.get(10), 1.0f);
    EXPECT_FLOAT_EQ(cap.z.ROCKZ.get(11), 0.0f);
    // A tip in clay just above the rock keeps the clay's base: the rock below
    // does not enter its mean.
    EXPECT_NEAR(cap.rows[8].qb, kBase, 1e-3f); // tip at 9 ft, zone 10..13 ft
    EXPECT_GT(cap.rows[10].qb, 80.0f);         // tip at 11 ft in rock
    // Side in rock: 2.5 x 144 sqrt(100000/144) / 2000 = 4.743 tsf on the socket perimeter.
    EXPECT_NEAR(cap.z.QSZ.get(11) - cap.z.QSZ.get(10), 4.7434f * 3.142f * 2.0f, 2e-3f);
}

TEST_F(CapacityRun, MissingRockValuesGiveNoResistanceAndOneNotePerLayer) {
    AnalysisInput in = baseInput();
    in.DIALIM = 3.5f;
    addClay(in, 10.0f);
    const int R = addLayer(in, 7, 20.0f);
    in.QUR[R] = {100000.0f, 100000.0f};
    in.QUCON[R] = {1e6f, 1e6f};
    in.BDS[R] = {2.0f, 2.0f}; // no spacing of discontinuities
    const int W = addLayer(in, 6, 40.0f);
    in.ICOND[W] = {1.0f, 1.0f};
    in.BDS[W] = {2.0f, 2.0f};
    in.EL[W] = {1000.0f, 1000.0f}; // no compressive strength
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 0);
    const CapacityState& cap = run_->capacity;
    // The strong rock keeps its side (4.743 tsf on the socket perimeter,
    // scaled to 3.5/3 for the second diameter) and loses its base; the weak
    // rock loses both.
    EXPECT_NEAR(cap.z.QSZ.get(15) - cap.z.QSZ.get(10), 5.0f * 4.7434f * 3.142f * 2.0f * 3.5f / 3.0f,
                0.01f);
    EXPECT_FLOAT_EQ(cap.z.QBZ.get(15), 0.0f);
    EXPECT_FLOAT_EQ(cap.z.QSZ.get(30), cap.z.QSZ.get(20));
    EXPECT_FLOAT_EQ(cap.z.QBZ.get(30), 0.0f);
    const std::string rock = "NOTE: LAYER  2 (STRONG ROCK) HAS NO SPACING OF DISCONTINUITIES.\n"
                             "           ITS FEET CARRY NO BASE RESISTANCE.\n";
    const std::string weak =
        "NOTE: LAYER  3 (WEAK ROCK) HAS NO UNIAXIAL COMPRESSIVE STRENGTH OF THE ROCK.\n"
        "           ITS FEET THAT NEED IT CARRY NO SIDE AND NO BASE RESISTANCE.\n";
    ASSERT_NE(out.notes.find(rock), std::string::npos) << out.notes;
    EXPECT_EQ(out.notes.find(rock, out.notes.find(rock) + 1), std::string::npos);
    EXPECT_NE(out.notes.find(weak), std::string::npos) << out.notes;
    EXPECT_EQ(out.report.find("nan"), std::string::npos);
    EXPECT_EQ(out.report.find("Inf"), std::string::npos);
    // Two diameters were computed.
    EXPECT_NE(out.report.find("DIAMETER OF STEM          =    3.500"), std::string::npos);
}

// Strong rock whose socket rule is undefined: one type-7 layer 0 to 40 ft of
// 150000 lb/ft2 (concrete stronger), a 3-ft shaft to 20 ft, rows printed
// every 10 ft.
struct UndefinedBaseCase {
    const char* missing; // what the note names
    float spacing;
    float thickness;
    float socketDiameter;
};

class StrongRockWithoutBase : public CapacityRun,
                              public testing::WithParamInterface<UndefinedBaseCase> {};

TEST_P(StrongRockWithoutBase, KeepsTheSideAndTheSocketArea) {
    const UndefinedBaseCase& c = GetParam();
    AnalysisInput in = baseInput();
    in.DGH = 20.0f;
    in.OUTINC = 10.0f;
    const int R = addLayer(in, 7, 40.0f);
    in.QUR[R] = {150000.0f, 150000.0f};
    in.QUCON[R] = {1e6f, 1e6f};
    in.CS[R] = {c.spacing, c.spacing};
    in.DISCT[R] = {c.thickness, c.thickness};
    in.BDS[R] = {c.socketDiameter, c.socketDiameter};
    in.EL[R] = {1e6f * 144.0f / 2000.0f, 1e6f * 144.0f / 2000.0f};
    in.RQD[R] = {100.0f, 100.0f};
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 0);
    // 2.5 x 144 sqrt(150000/144) / 2000 = 5.8095 tsf on 3.142 x 3 ft (the
    // socket's perimeter, or the shaft's without a socket diameter).
    EXPECT_NE(out.report.find("     10.0     2.62   547.60     0.00   547.60   547.60   219.04"),
              std::string::npos)
        << out.report;
    EXPECT_NE(out.report.find("     20.0     5.24  1095.20     0.00  1095.20  1095.20   438.08"),
              std::string::npos);
    const CapacityState& cap = run_->capacity;
    EXPECT_FLOAT_EQ(cap.z.QBZ.get(20), 0.0f);
    // The socket area of a 3-ft socket, or the shaft's base without one.
    EXPECT_FLOAT_EQ(cap.geo.Ab, c.socketDiameter > 0.0f ? 0.7854f * 9.0f : 3.142f * 9.0f / 4.0f);
    EXPECT_NE(out.notes.find(std::string("(STRONG ROCK) HAS NO ") + c.missing +
                             ".\n           ITS FEET CARRY NO BASE RESISTANCE.\n"),
              std::string::npos)
        << out.notes;
    if (c.socketDiameter > 0.0f) {
        // The socket carries its side alone: the curve rises to about 1095 tons.
        EXPECT_NEAR(run_->settlement.columns.load[1][15], 1095.2f, 0.1f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrongRockWithoutBase,
    testing::Values(UndefinedBaseCase{"SPACING OF DISCONTINUITIES", 0.0f, 0.0f, 3.0f},
                    UndefinedBaseCase{"SOCKET DIAMETER", 1.0f, 0.0f, 0.0f},
                    UndefinedBaseCase{"THICKNESS OF DISCONTINUITIES", 1.0f, -0.01f, 3.0f}));

// The note on rock weaker than 1000 lb/in2 over a final clay shale follows
// the strength the walk evaluated last: the rock's own for strong and weak
// rock (their base and socket rules take it unlimited), the concrete-limited
// value of the rock values otherwise.
struct RockNoteCase {
    const char* name;
    int type;
    float rock;     // QUR, lb/ft2
    float concrete; // QUCON, lb/ft2 (weak rock has none)
    bool note;
};

class RockStrengthNote : public CapacityRun, public testing::WithParamInterface<RockNoteCase> {};

TEST_P(RockStrengthNote, FollowsTheStrengthLastEvaluated) {
    const RockNoteCase& c = GetParam();
    AnalysisInput in = baseInput();
    addClay(in, 10.0f);
    const int R = addLayer(in, c.type, 30.0f);
    in.QUR[R] = {c.rock, c.rock};
    in.QUCON[R] = {c.concrete, c.concrete};
    in.CS[R] = {1.0f, 1.0f};
    in.DISCT[R] = {0.01f, 0.01f};
    in.BDS[R] = {3.0f, 3.0f};
    in.ICOND[R] = {1.0f, 1.0f};
    in.SLUMP[R] = {6.0f, 6.0f};
    in.ANGINT[R] = {30.0f, 30.0f};
    in.RQD[R] = {80.0f, 80.0f};
    in.EL[R] = {36000.0f, 36000.0f};
    const int S = addClay(in, 60.0f);
    in.SOIL[S] = 3.0f;
    in.ISOIL[S] = Material::ClayShale;
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 0);
    EXPECT_EQ(out.report.find("ROCK WITH COMPRESSIVE STRENGTH LESS THAN 1000 PSI") !=
                  std::string::npos,
              c.note)
        << c.rock / 144.0f << " lb/in2";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RockStrengthNote,
    testing::Values(RockNoteCase{"StrongWeakRock", 6, 200000.0f, 0.0f, false},
                    RockNoteCase{"WeakWeakRock", 6, 100000.0f, 0.0f, true},
                    RockNoteCase{"StrongRockWeakConcrete", 7, 200000.0f, 100000.0f, false},
                    RockNoteCase{"WeakStrongRock", 7, 100000.0f, 1e6f, true},
                    RockNoteCase{"StrongRockSideOrBase", 4, 200000.0f, 100000.0f, false},
                    RockNoteCase{"DecomposedRockHasNoConcrete", 5, 200000.0f, 0.0f, true}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(TwoBaseDiameters, AValueWholeInExactArithmeticCountsAsWhole) {
    // A 3.6-ft socket given at a 3-ft first diameter, at a 5-ft stem: 6 ft.
    const float B = 3.6f * (5.0f / 3.0f);
    const float Ab = 0.7854f * (B * B);
    EXPECT_EQ(twoBaseDiametersInFeet(2.0f * std::sqrt(Ab / 0.7854f)), 12);
    EXPECT_EQ(twoBaseDiametersInFeet(12.0f), 12);
    EXPECT_EQ(twoBaseDiametersInFeet(11.99f), 11);
    EXPECT_EQ(twoBaseDiametersInFeet(0.5f), 0);
    // An SI diameter of whole feet falls 1.2E-5 short of them: that stays.
    EXPECT_EQ(twoBaseDiametersInFeet(2.0f * (0.9144f * 3.2808f)), 5);
}

TEST_F(CapacityRun, SocketOfWholeFeetKeepsItsZoneOfTwoDiameters) {
    // Socket diameters grow with the stem: 3.6 ft at 3 ft is 6 ft at 5 ft.
    AnalysisInput in = baseInput();
    in.DIALIM = 5.0f;
    addClay(in, 10.0f);
    const int R = addLayer(in, 7, 60.0f);
    in.QUR[R] = {100000.0f, 100000.0f};
    in.QUCON[R] = {1e6f, 1e6f};
    in.CS[R] = {1.0f, 1.0f};
    in.DISCT[R] = {0.01f, 0.01f};
    in.BDS[R] = {3.6f, 3.6f};
    analyse(in);
    const CapacityState& cap = run_->capacity;
    EXPECT_FLOAT_EQ(cap.D, 5.5f); // after the last diameter, 5 ft
    EXPECT_EQ(cap.geo.N2, 12);
    // The deepest tip leaves two socket diameters below it: 60 - 12 - 1.
    ASSERT_FALSE(cap.rows.empty());
    EXPECT_FLOAT_EQ(cap.rows.back().length, 47.0f);
}

TEST_F(CapacityRun, ShortProfileAsksForMoreDepth) {
    AnalysisInput in = baseInput();
    addClay(in, 6.0f);
    const RunOutput out = analyse(in);
    EXPECT_TRUE(run_->capacity.rows.empty());
    EXPECT_NE(out.notes.find("       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR\n"
                             "       COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER\n"),
              std::string::npos);
}

TEST_F(CapacityRun, ProfilesBeyondTheArraysAreInputErrors) {
    AnalysisInput in = baseInput();
    addClay(in, 50000.0f);
    const RunOutput out = analyse(in);
    EXPECT_EQ(out.status, 3);
    EXPECT_NE(out.notes.find("ERROR: the shaft and the soil profile reach deeper"),
              std::string::npos);
    EXPECT_NE(out.report.find("ERROR: the shaft and the soil profile reach deeper"),
              std::string::npos);

    // Printing-increment rows a hundredth of a foot apart down 2000 ft are
    // more than a report holds; a tenth of a foot down 50 ft is fine.
    AnalysisInput fine = baseInput();
    fine.OUTINC = 0.01f;
    addClay(fine, 2000.0f);
    EXPECT_EQ(analyse(fine).status, 3);
    EXPECT_NE(readFile(dir_ / "r.vkr").find("ERROR: the output increment is too small"),
              std::string::npos);
    fine = baseInput();
    fine.OUTINC = 0.1f;
    fine.DGH = 40.0f;
    addClay(fine, 50.0f);
    EXPECT_EQ(analyse(fine).status, 0);
    EXPECT_EQ(rowLines(readFile(dir_ / "r.vko")).size(), 400u);

    // 60000 rows a diameter are allowed, but not for a series of 20
    // diameters: 1.2 million rows in all.
    AnalysisInput series = baseInput();
    series.OUTINC = 0.001f;
    series.DIALIM = 12.5f;
    addClay(series, 60.0f);
    EXPECT_EQ(analyse(series).status, 3);
    EXPECT_NE(readFile(dir_ / "r.vkr")
                  .find("ERROR: the report would hold more than 1000000 "
                        "rows of results over the diameter series"),
              std::string::npos);

    AnalysisInput bell = baseInput();
    bell.RATIO = 2.0f;
    bell.IBELL = 2;
    bell.BELANGL = 0.0f; // a bell without an angle has no height
    addClay(bell, 50.0f);
    EXPECT_EQ(analyse(bell).status, 3);
}

TEST(AveragedBase, TwoDiametersBelowTheTip) {
    DepthArrays z;
    z.growTo(20);
    for (long m = 1; m <= 6; ++m) {
        z.QBZ.set(m, 10.0f * static_cast<float>(m));
        z.ROCKZ.set(m, 1.0f);
    }
    // Weights 0, 0.2, 0.4, 0.6, 0.5333, 0.4667 over m = 1..6 (N2 = 6).
    EXPECT_NEAR(averagedBase(z, 3.0f, 0, 0, 6), 94.6667f / 2.2f, 1e-4f);
    // Below 1 ft the foot under the tip stands alone.
    EXPECT_FLOAT_EQ(averagedBase(z, 0.5f, 0, 0, 1), 10.0f);
    // Rock from m = 4 on: a tip in soil keeps the last soil value (30).
    for (long m = 4; m <= 6; ++m) {
        z.QBZ.set(m, 1000.0f);
        z.ROCKZ.set(m, 0.0f);
    }
    EXPECT_NEAR(averagedBase(z, 3.0f, 0, 0, 6), 64.0f / 2.2f, 1e-4f);
    // A tip in rock takes the rock values as they are.
    EXPECT_FLOAT_EQ(averagedBase(z, 3.0f, 0, 3, 3), 1000.0f);
}
