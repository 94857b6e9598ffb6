#include "document/file_title.h"
#include "main_form_fixture_test.h"

#include <QDir>
#include <cstdio>
#include <fcntl.h>
#include <iostream>
#include <unistd.h>

// Run Analysis keeps the results of an earlier run until the new ones are
// complete, and loads as a run's results only plot data that it wrote.
namespace main_form_fixture {

namespace {

class RunResultsTest : public MainFormTest {
  protected:
    // Run Analysis; the library's console stream stays out of the test log.
    void run() {
        const SilencedStdout silenced;
        actions().runAnalysis->trigger();
    }
    static QString sibling(const QString& file, const char* extension) {
        return veska::document::withExtension(file, QLatin1String(extension));
    }
};

TEST_F(RunResultsTest, ARunThatWritesNoResultsKeepsTheEarlierOnesAndLoadsNone) {
    const QString file =
        project(QStringLiteral("pier.vkd"),
                readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/clay_over_sand_en.vkd")));
    start({file});
    document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
    run();
    ASSERT_TRUE(document().ResultsLoaded());
    const QByteArray earlier = readBytes(sibling(file, ".vkp"));

    // A folder where the report goes: the run writes nothing (status 6).
    ASSERT_TRUE(QFile::remove(sibling(file, ".vko")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("pier.vko")));
    boxes.shown.clear();
    run();
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].startsWith(
        QStringLiteral("Computations are completed, but there may be errors.")));
    EXPECT_EQ(readBytes(sibling(file, ".vkp")), earlier);
    // The earlier results are not this run's: none are shown.
    EXPECT_FALSE(document().ResultsLoaded());
    EXPECT_FALSE(actions().buttons[9]->isEnabled());

    // The next run that writes its results shows them.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("pier.vko")));
    boxes.shown.clear();
    run();
    EXPECT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(document().ResultsLoaded());
    EXPECT_EQ(readBytes(sibling(file, ".vkp")), earlier);
}

} // namespace

} // namespace main_form_fixture
