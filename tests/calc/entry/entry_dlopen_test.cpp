// Loads the built library by path, as the windowed program does, and calls
// its entry point.
#include "input/input_error.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

namespace veska::testing {
namespace {

using EntryPoint = int (*)(int);

class LoadedLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        // RTLD_NOW resolves every symbol at load time, so a broken library fails here instead of
        // at its first call; RTLD_LOCAL keeps its symbols out of the global lookup.
        handle_ = dlopen(VESKA_CALC_LIBRARY, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle_, nullptr) << dlerror();
        // ASSERT in SetUp ends the test before the null entry_ could be called.
        entry_ = reinterpret_cast<EntryPoint>(dlsym(handle_, "_IVESKA"));
        ASSERT_NE(entry_, nullptr);
        // The entry point reads names.dat from the current directory, so each test runs inside its
        // own empty temporary folder.
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(folder_.path());
    }
    void TearDown() override {
        // The working directory is restored before the library is unloaded.
        std::filesystem::current_path(previous_);
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
    }

    // Counts what the entry point created, showing that codes other than 11 write no files.
    std::size_t filesInFolder() const {
        return static_cast<std::size_t>(
            std::distance(std::filesystem::directory_iterator(folder_.path()), {}));
    }

    TempFolder folder_{"dlopen"};
    std::filesystem::path previous_;
    void* handle_ = nullptr;
    EntryPoint entry_ = nullptr;
};

TEST_F(LoadedLibrary, OtherCodesReturnOneAndTouchNothing) {
    EXPECT_EQ(entry_(10), 1);
    EXPECT_EQ(entry_(12), 1);
    EXPECT_EQ(entry_(0), 1);
    EXPECT_EQ(filesInFolder(), 0u);
    const auto alias = reinterpret_cast<EntryPoint>(dlsym(handle_, "IVESKA"));
    ASSERT_NE(alias, nullptr);
    // The alias without the underscore behaves the same and also returns 1 for an unhandled code.
    EXPECT_EQ(alias(-11), 1);
    // Only the two entry names are exported.
    EXPECT_EQ(dlsym(handle_, "_ZN5veska11runAnalysisERNS_3RunE"), nullptr);
}

TEST_F(LoadedLibrary, ElevenRunsTheProjectNamedInNamesDat) {
    const std::filesystem::path folder = std::filesystem::current_path();
    writeFile(folder / "job.vkd",
              readFile(std::string(VESKA_SOURCE_DIR) + "/examples/clay_over_sand_en.vkd"));
    const std::string base = (folder / "job").string();
    // names.dat gives a first line and then the paths of the input file and the three output
    // files, in that order.
    writeFile(folder / "names.dat", "2012.7.11\n" + base + ".vkd\n" + base + ".vko\n" + base +
                                        ".vkp\n" + base + ".vkr\n");
    const int status = entry_(11);
    // A status of 1 would mean the code was not handled at all.
    EXPECT_NE(status, kInputErrorStatus);
    EXPECT_NE(status, 1);
    for (const char* extension : {".vko", ".vkp", ".vkr"}) {
        EXPECT_TRUE(std::filesystem::exists(base + extension)) << extension;
    }
    const std::string report = readFile(base + ".vko");
    // The report records the folder with a trailing slash, and the input file by its bare name
    // only.
    EXPECT_NE(report.find("     Path to file locations      : " + folder.string() + "/\n"),
              std::string::npos);
    EXPECT_NE(report.find("     Name of input data file     : job.vkd\n"), std::string::npos);
    EXPECT_NE(report.find("LAYER NO 3----SAND"), std::string::npos);
}

} // namespace
} // namespace veska::testing
