// Time of one complete analysis run (input, capacity, load-settlement, all
// output files) of each bundled example. bench/callgrind-count.sh gives the
// instruction count of the large one, a figure that does not depend on the
// machine's load.
#include "veskacalc/veska.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class NullBuffer : public std::streambuf {
  protected:
    int_type overflow(int_type c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

void runExample(benchmark::State& state, const char* name) {
    const fs::path dir = fs::temp_directory_path() / ("veska_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::copy_file(fs::path(VESKA_SOURCE_DIR) / "examples" / name, dir / "p.vkd",
                  fs::copy_options::overwrite_existing);
    veska::RunFiles files;
    files.project = (dir / "p.vkd").string();
    files.report = (dir / "p.vko").string();
    files.plot = (dir / "p.vkp").string();
    files.notes = (dir / "p.vkr").string();
    NullBuffer nothing;
    std::ostream console(&nothing);
    // The detail file of the soil method goes to the current folder.
    const fs::path previous = fs::current_path();
    fs::current_path(dir);
    int status = 0;
    for (auto _ : state) {
        status = veska::runProject(files, console);
        benchmark::DoNotOptimize(status);
    }
    fs::current_path(previous);
    fs::remove_all(dir);
    if (status != 0) {
        state.SkipWithError("the run reported an error");
    }
}

// 20 layers over 300 ft, 11 diameters, soil tip: three T-Z bounds each.
void LargeProfile(benchmark::State& state) {
    runExample(state, "large_profile_en.vkd");
}
// 3 layers over 60 ft, 3 diameters.
void ClayOverSand(benchmark::State& state) {
    runExample(state, "clay_over_sand_en.vkd");
}
// Clay over weak rock over strong rock: the socket method.
void RockSocket(benchmark::State& state) {
    runExample(state, "rock_socket_en.vkd");
}
// SI units, the length for a design load sought, LRFD.
void SIDesignLoad(benchmark::State& state) {
    runExample(state, "si_design_load.vkd");
}

} // namespace

BENCHMARK(LargeProfile)->Unit(benchmark::kMillisecond);
BENCHMARK(ClayOverSand)->Unit(benchmark::kMillisecond);
BENCHMARK(RockSocket)->Unit(benchmark::kMillisecond);
BENCHMARK(SIDesignLoad)->Unit(benchmark::kMillisecond);
