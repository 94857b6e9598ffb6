/*
 * Checks that a file name reaches the program byte for byte, even when it is not valid UTF-8, and
 * what the main form does with names given on its command line. fileNameText and fileNameBytes
 * must turn any byte sequence into text and back unchanged, and command_line::arguments must keep
 * raw argv bytes. Starting the form with a folder, a named pipe, a device, a looping link or a
 * dangling link must show one box that names the file and gives the reason, and must leave the new
 * project in place. A real file whose name is not UTF-8 is read, but it keeps the new project's
 * name, so Save asks for another name.
 */
#include "main/command_line.h"
#include "main_form_fixture_test.h"
#include "project/file_name_text.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// `veskagui FILE`: a name that cannot be opened as a project file is told,
// naming the file and why; a name that exists is opened whatever its bytes.
namespace main_form_fixture {

namespace {

using veska::project::fileNameBytes;
using veska::project::fileNameText;
using veska::project::newProjectFileName;

// Each name must survive fileNameText then fileNameBytes unchanged, and holdsForeignBytes must be
// true exactly when a UTF-8 decode and re-encode alters the bytes, so "pier.vkd" and the valid
// UTF-8 names give false.
TEST(FileNameTextTest, EveryNameKeepsItsBytes) {
    const QByteArray names[] = {
        "pier.vkd",
        "Pf\xc3\xa4hle.vkd",   // UTF-8
        "Pf\xe4hle.vkd",       // Latin-1
        "a\xc0\xaf.vkd",       // an overlong slash
        "a\xed\xa0\x80.vkd",   // an encoded surrogate
        "a\xe2\x82.vkd",       // a sequence cut short
        "\xf0\x9f\x8f\x97.vkd" // four bytes
    };
    for (const QByteArray& name : names) {
        const QString text = fileNameText(name);
        EXPECT_EQ(fileNameBytes(text), name) << name.toStdString();
        EXPECT_EQ(veska::project::holdsForeignBytes(text), QString::fromUtf8(name).toUtf8() != name)
            << name.toStdString();
    }
    // A valid UTF-8 name becomes its ordinary decoded text, with nothing escaped.
    EXPECT_EQ(fileNameText("Pf\xc3\xa4hle"), QStringLiteral("Pf\u00e4hle"));
    // shownFileName writes a byte that is not UTF-8 as a backslash, "x" and two hex digits, the
    // form the open message in the last test is expected to contain.
    EXPECT_EQ(veska::project::shownFileName(fileNameText("Pf\xe4hle")),
              QStringLiteral("Pf\\xe4hle"));

    // Mutable char arrays as main receives them; value(0) is the first argument after the program
    // name and must still hold the raw byte.
    char program[] = "veskagui";
    char argument[] = "Pf\xe4hle.vkd";
    char* argv[] = {program, argument, nullptr};
    EXPECT_EQ(fileNameBytes(veska::command_line::arguments(2, argv).value(0)),
              QByteArray(argument));
}

class CommandLineNamesTest : public MainFormTest {
  protected:
    QString notOpened(const QString& file, const char* reason) const {
        // The expected box text: the quoted file, a carriage return, then the reason.
        return QStringLiteral("The project file \"%1\" was not opened:\r%2")
            .arg(file, QLatin1String(reason));
    }
};

TEST_F(CommandLineNamesTest, ANameThatIsNoProjectFileIsToldWithTheReason) {
    const QString folder = path(QStringLiteral("folder.vkd"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString pipe = path(QStringLiteral("pipe.vkd"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString device = path(QStringLiteral("device.vkd"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    const QString loop = path(QStringLiteral("loop.vkd"));
    // loop.vkd points at round.vkd, which is then made to point back at loop.vkd, so following
    // either never reaches a file.
    ASSERT_TRUE(QFile::link(path(QStringLiteral("round.vkd")), loop));
    ASSERT_TRUE(QFile::link(loop, path(QStringLiteral("round.vkd"))));
    const QString dangling = path(QStringLiteral("dangling.vkd"));
    ASSERT_TRUE(QFile::link(path(QStringLiteral("gone.vkd")), dangling));
    const struct {
        QString file;
        const char* reason;
    } cases[] = {
        {folder, "It is a folder, not a file."},
        {pipe, "It is a named pipe, not a file."},
        {device, "It is a device, not a file."},
        {loop, "It is a link that leads round in a loop."},
        {dangling, "It is a link to a file that does not exist."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case clears the boxes before it starts and resets the form after it, so each start
        // sees only its own message on a fresh form.
        boxes.shown.clear();
        start({c.file});
        EXPECT_EQ(boxes.texts(), QStringList{notOpened(c.file, c.reason)});
        // After the refusal the document is still the new project, under its name and caption.
        EXPECT_EQ(document().Project().FileName, newProjectFileName);
        EXPECT_EQ(caption(), QStringLiteral("VESKA 2012.7.11 - NewShaft[*]"));
        form.reset();
    }
}

TEST_F(CommandLineNamesTest, ANameThatIsNoUtf8TextIsOpenedAndSavedUnderAnotherName) {
    // The name is built and created as bytes through open() rather than through QString, so the
    // non-UTF-8 byte reaches the file system as it stands; O_EXCL makes creation fail if the file
    // already exists.
    const QByteArray name = QFile::encodeName(dir.path()) + "/Pf\xe4hle.vkd";
    const QByteArray bytes = smallProject("Pier 7");
    const int file = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(file, 0);
    ASSERT_EQ(::write(file, bytes.constData(), std::size_t(bytes.size())), bytes.size());
    ::close(file);

    start({fileNameText(name)});
    EXPECT_EQ(document().Project().Title, QStringLiteral("Pier 7"));
    EXPECT_EQ(document().Tables().D().Cell(1, 0).GetFloat(), 20);
    // The contents are read, but the file name stays newProjectFileName, and one box shows the
    // escaped name.
    EXPECT_EQ(document().Project().FileName, newProjectFileName);
    ASSERT_EQ(boxes.texts().size(), 1);
    EXPECT_TRUE(boxes.texts()[0].contains(QStringLiteral("Pf\\xe4hle.vkd")));
    EXPECT_FALSE(form->isWindowModified());

    // Save asks for a name; the file that was opened stays as it was.
    dialogs.saveAnswers.append(path(QStringLiteral("saved.vkd")));
    // Because the name was not kept, Ctrl+S asks for a file name once and writes the project
    // there.
    press(Qt::Key_S);
    EXPECT_EQ(dialogs.saveRequests.size(), 1);
    EXPECT_EQ(readBytes(path(QStringLiteral("saved.vkd"))).left(6), QByteArray("Pier 7"));
    struct stat info {};
    // The opened file still has its original size after the save went elsewhere.
    ASSERT_EQ(::stat(name.constData(), &info), 0);
    EXPECT_EQ(qint64(info.st_size), bytes.size());
}

} // namespace

} // namespace main_form_fixture
