#include "platform/run_folder_lock.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using veska::platform::RunFolderLock;

// While the program runs an analysis in a folder, a `veska run` there takes
// it for a run at work and leaves the temporary files of the project's
// outputs, which could be the program's; once the program's run has ended,
// the next `veska run` removes them as leftovers of a killed run.
TEST(RunFolderLockTest, VeskaLeavesTheTemporaryFilesOfTheProgramsRun) {
#ifndef VESKA_CLI
    GTEST_SKIP() << "the command-line runner is not built";
#else
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString project = dir.filePath(QStringLiteral("pier.vkd"));
    ASSERT_TRUE(
        QFile::copy(QStringLiteral(VESKA_SOURCE_DIR "/examples/clay_over_sand_en.vkd"), project));
    const QString writing = dir.filePath(QStringLiteral(".pier.vko.0123abcd.tmp"));
    QFile unfinished(writing);
    ASSERT_TRUE(unfinished.open(QIODevice::WriteOnly));
    unfinished.close();
    const auto runVeska = [&] {
        QProcess veska;
        veska.setWorkingDirectory(dir.path());
        veska.setStandardOutputFile(QProcess::nullDevice());
        veska.start(QStringLiteral(VESKA_CLI), {QStringLiteral("run"), project});
        ASSERT_TRUE(veska.waitForFinished(60000));
        ASSERT_EQ(veska.exitCode(), 0);
    };
    {
        const RunFolderLock working(dir.path());
        runVeska();
        EXPECT_TRUE(QFile::exists(writing));
    }
    runVeska();
    EXPECT_FALSE(QFile::exists(writing));
#endif
}

} // namespace
