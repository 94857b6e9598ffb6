#include "main_form_fixture_test.h"

#include "platform/desktop_entry.h"

#include <QFileInfo>

namespace main_form_fixture {

namespace {

using veska::platform::desktopCommand;

TEST(DesktopEntryTest, ExecLineBecomesAProgramAndItsArgumentsWithoutAShell) {
    const QString file = QStringLiteral("/jobs/pier 4; rm -rf ~.vkd");
    const struct {
        const char* exec;
        QStringList expected;
    } cases[] = {
        {"gedit %U", {"gedit", file}},
        {"kate -b %f", {"kate", "-b", file}},
        {"\"/opt/my editor/edit\" --new-window %F", {"/opt/my editor/edit", "--new-window", file}},
        {"editor", {"editor", file}},
        {"editor --file=%f %i %c %k", {"editor", "--file=" + file}},
        {"sh -c \"echo \\\"a\\\\\\\\b\\\" 100%%\" %u", {"sh", "-c", "echo \"a\\b\" 100%%", file}},
        {"tool 50%% %f", {"tool", "50%", file}},
        {"my\\sedit %f", {"my", "edit", file}}, // a blank escaped as \s still separates
    };
    for (const auto& c : cases) {
        const QString entry = QStringLiteral("[Desktop Entry]\nName=Editor\nExec=") +
                              QString::fromLatin1(c.exec) +
                              QStringLiteral("\n[Desktop Action new]\nExec=other %f\n");
        const auto command = desktopCommand(entry, file);
        ASSERT_TRUE(command.has_value()) << c.exec;
        EXPECT_EQ(QStringList{command->program} + command->arguments, c.expected) << c.exec;
        EXPECT_FALSE(command->terminal);
    }
    EXPECT_FALSE(desktopCommand(QStringLiteral("[Desktop Entry]\nName=x\n"), file).has_value());
    EXPECT_FALSE(desktopCommand(QStringLiteral("[Desktop Entry]\nExec=\"open\n"), file));
    EXPECT_TRUE(
        desktopCommand(QStringLiteral("[Desktop Entry]\nExec=vim %F\nTerminal=true\n"), file)
            ->terminal);
}

TEST_F(MainFormTest, TextEditorIsStartedWithTheFileAsOneArgument) {
    start();
    const QString file = project(QStringLiteral("pier 4;x.vkd"), smallProject("P"));
    openThroughDialog(file);
    const QString report = path(QStringLiteral("pier 4;x.vko"));

    // An editor of the user's choice.
    document().SetWordProcessorPath(QStringLiteral("/opt/editor with blanks/ed"));
    actions().editInput->trigger();
    actions().editOutput->trigger();
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("/opt/editor with blanks/ed"));
    EXPECT_EQ(launcher.started[0].arguments, QStringList{file});
    EXPECT_EQ(launcher.started[1].arguments, QStringList{report});
    EXPECT_TRUE(boxes.shown.isEmpty());

    // Without one: the desktop's application for plain text.
    QTemporaryDir data;
    QDir().mkpath(data.filePath(QStringLiteral("applications")));
    writeBytes(data.filePath(QStringLiteral("applications/test-editor.desktop")),
               "[Desktop Entry]\nType=Application\nExec=testedit --new %F\n");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    document().SetWordProcessorPath(QString());
    launcher.started.clear();
    launcher.outputs[QStringLiteral("xdg-mime")] = QStringLiteral("test-editor.desktop\n");
    actions().editRunNotes->trigger();
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].program, QStringLiteral("testedit"));
    EXPECT_EQ(launcher.started[0].arguments,
              (QStringList{"--new", path(QStringLiteral("pier 4;x.vkr"))}));

    // No such entry, or it fails: the desktop's opener.
    launcher.started.clear();
    launcher.failing = QStringList{QStringLiteral("testedit")};
    actions().editInput->trigger();
    ASSERT_EQ(launcher.started.size(), 2);
    EXPECT_EQ(launcher.started[1].program, QStringLiteral("xdg-open"));
    EXPECT_EQ(launcher.started[1].arguments, QStringList{file});
    qunsetenv("XDG_DATA_HOME");

    // Nothing starts: the message, and nothing else changes.
    launcher.failing << QStringLiteral("xdg-open");
    actions().editInput->trigger();
    EXPECT_EQ(boxes.texts(), QStringList{"An error occurred in running the Word Processor"});
    EXPECT_EQ(document().Project().FileName, file);
}

TEST_F(MainFormTest, ARelativeProjectPathReachesTheEditorAbsolute) {
    start();
    QDir::setCurrent(dir.path());
    writeBytes(path(QStringLiteral("NewShaft.vkd")), "x");
    document().SetWordProcessorPath(QStringLiteral("ed"));
    dropDown(actions().computation);
    EXPECT_TRUE(actions().editInput->isEnabled());
    actions().editInput->trigger();
    ASSERT_EQ(launcher.started.size(), 1);
    EXPECT_EQ(launcher.started[0].arguments,
              QStringList{QFileInfo(path(QStringLiteral("NewShaft.vkd"))).absoluteFilePath()});
}

} // namespace

} // namespace main_form_fixture
