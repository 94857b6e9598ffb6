#include "project_fixture_test.h"

#include "project/safe_file_write.h"

#include <QDir>
#include <QFileDevice>
#include <QFileInfo>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using namespace project_fixture;
using namespace veska::project;

class ProjectSaveTest : public ProjectTest {
  protected:
    ProjectSaveTest() {
        data.FileName = path("project.vkd");
        writeBytes(data.FileName, oldFile);
        fillEverySoilType();
        D().SetChanged(true);
    }

    // The folder holds the old file and nothing else.
    void expectOldFileKept() const {
        EXPECT_EQ(readBytes(data.FileName), oldFile);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"project.vkd"});
        EXPECT_TRUE(D().GetChanged()); // the project still counts as modified
    }

    const QByteArray oldFile = "Old project\n1 \n";
};

// Files may grow to `bytes` while it lives, as on a nearly full disk.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(ProjectSaveTest, CompleteWriteReplacesTheOldFile) {
    data.Save();
    EXPECT_EQ(readBytes(data.FileName).left(9), "New Pile\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"project.vkd"});
    EXPECT_FALSE(D().GetChanged());
}

// A project opened through a link of the user's own is saved into the file
// the link names, and the link stays; a write asked to replace a link at its
// name replaces the link and leaves that file alone.
TEST_F(ProjectSaveTest, LinkAtTheNameIsWrittenThroughUnlessAskedToBeReplaced) {
    ASSERT_TRUE(QFile::link(data.FileName, path("link.vkd")));
    data.FileName = path("link.vkd");
    data.Save();
    EXPECT_TRUE(QFileInfo(path("link.vkd")).isSymLink());
    EXPECT_EQ(readBytes(path("project.vkd")).left(9), "New Pile\n");

    writeFileSafely(path("link.vkd"), QByteArray("replaced\n"), LinkAtName::Replace);
    EXPECT_FALSE(QFileInfo(path("link.vkd")).isSymLink());
    EXPECT_EQ(readBytes(path("link.vkd")), "replaced\n");
    EXPECT_EQ(readBytes(path("project.vkd")).left(9), "New Pile\n");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"link.vkd", "project.vkd"}));
}

TEST_F(ProjectSaveTest, WriteFailureKeepsTheOldFileAndReportsThePlatformText) {
    QString message;
    {
        FileSizeLimit limit(100); // the project needs about 1200 bytes
        message = failure([&] { data.Save(); });
    }
    EXPECT_EQ(message, "File too large");
    expectOldFileKept();
}

TEST_F(ProjectSaveTest, FailureInTheMiddleOfTheWriteKeepsTheOldFile) {
    const QString message = failure([&] {
        writeFileSafely(data.FileName, [](QIODevice& file) {
            file.write("New Pile\n1 \n");
            return false;
        });
    });
    EXPECT_NE(message, "(no failure)");
    expectOldFileKept();
}

TEST_F(ProjectSaveTest, ReadOnlyFolderKeepsTheOldFile) {
    if (geteuid() == 0)
        GTEST_SKIP() << "folder permissions do not bind the superuser";
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString message = failure([&] { data.Save(); });
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_NE(message, "(no failure)");
    expectOldFileKept();
}

TEST_F(ProjectSaveTest, MissingFolderFailsWithoutCreatingAnything) {
    data.FileName = path("missing/project.vkd");
    EXPECT_NE(failure([&] { data.Save(); }), "(no failure)");
    EXPECT_FALSE(QDir(path("missing")).exists());
    EXPECT_TRUE(D().GetChanged());
}

} // namespace
