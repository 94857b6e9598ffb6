// What an interrupt removes of a run's unfinished outputs.
#include "run_temporaries.h"
#include "run_test_support.h"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace veska::testing {
namespace {

// A result written to the end and closed, the moment before it is renamed
// over its name: the interrupt no longer finds it among the open files, and
// still removes it while this run is the only one at work in the folder.
// Another output's temporary file stays, and so does every file while
// another run holds the folder (they may be its own).
TEST(RemovedOnInterrupt, ClosedTemporaryAwaitingItsRenameGoesWithTheSignal) {
    struct Case {
        const char* left;
        bool otherRunAtWork;
        bool removed;
    };
    for (const Case& c :
         {Case{".pier.vko.0123abcd.tmp", false, true}, Case{".pier.vkp.0123abcd.tmp", false, true},
          Case{".other.vko.0123abcd.tmp", false, false},
          Case{".pier.vko.0123abcd.tmp", true, false}}) {
        TempFolder folder("interrupt_closed");
        const std::filesystem::path left = folder.path() / c.left;
        const std::vector<std::string> outputs{(folder.path() / "pier.vko").string(),
                                               (folder.path() / "pier.vkp").string()};
        const int other = ::open(folder.path().c_str(), O_RDONLY | O_DIRECTORY);
        ASSERT_GE(other, 0);
        if (c.otherRunAtWork) {
            ASSERT_EQ(::flock(other, LOCK_SH), 0);
        }
        EXPECT_EXIT(
            {
                const cli::RunInFolder working(outputs);
                const cli::RemovedOnInterrupt interrupted(outputs);
                writeFile(left, "finished, not yet renamed\n");
                std::raise(SIGTERM);
            },
            ::testing::KilledBySignal(SIGTERM), "")
            << c.left;
        ::close(other);
        EXPECT_EQ(std::filesystem::exists(left), !c.removed) << c.left << c.otherRunAtWork;
    }
}

} // namespace
} // namespace veska::testing
