#include "platform/decimal_separator.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "platform/shared_library.h"

#include <QFile>
#include <QTemporaryDir>
#include <clocale>
#include <cstdio>
#include <gtest/gtest.h>

namespace {

using namespace veska::platform;

TEST(MessageBoxesTest, RecordingBoxesCatchTextsAndAnswerWhileInstalled) {
    RecordingMessageBoxes recorder;
    recorder.answers = {MessageBoxes::Answer::No};
    {
        ScopedMessageBoxes installed(recorder);
        messageBoxes().information(QStringLiteral("Value out of range"));
        messageBoxes().error(QStringLiteral("Floating point overflow"));
        EXPECT_EQ(messageBoxes().confirm(QStringLiteral("Save?")), MessageBoxes::Answer::No);
        EXPECT_EQ(messageBoxes().confirm(QStringLiteral("Again?")), MessageBoxes::Answer::Cancel);
    }
    EXPECT_EQ(recorder.texts(),
              (QStringList{"Value out of range", "Floating point overflow", "Save?", "Again?"}));
    EXPECT_EQ(recorder.shown[1].kind, RecordingMessageBoxes::Kind::Error);
    EXPECT_NE(&messageBoxes(), &recorder);
}

TEST(SettingsStoreTest, ValuesLiveUnderTheProgramsKeyAndSurviveReopening) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath(QStringLiteral("settings.ini"));
    {
        SettingsStore store(file);
        EXPECT_FALSE(store.keyExists());
        EXPECT_EQ(store.readString(QStringLiteral("Word Processor")), QString());
        store.writeString(QStringLiteral("Word Processor"), QStringLiteral("/usr/bin/editor"));
        store.writeString(QStringLiteral("File1"), QStringLiteral("C:\\jobs\\pier 4.vkd"));
        EXPECT_TRUE(store.sync());
    }
    SettingsStore reopened(file);
    EXPECT_TRUE(reopened.keyExists());
    EXPECT_EQ(reopened.readString(QStringLiteral("Word Processor")),
              QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(reopened.readString(QStringLiteral("File1")), QStringLiteral("C:\\jobs\\pier 4.vkd"));
    QSettings raw(file, QSettings::IniFormat);
    EXPECT_EQ(raw.value(QStringLiteral("SOFTWARE/Morvane/VESKA/2012.7.11/File1")).toString(),
              QStringLiteral("C:\\jobs\\pier 4.vkd"));
}

// The text of the loading failure `action` raises, or "(loaded)".
template <class Action> QString loadFailure(Action action) {
    try {
        action();
    } catch (const EDLLError& error) {
        return error.message();
    }
    return QStringLiteral("(loaded)");
}

TEST(SharedLibraryTest, LoadsByPathFindsEntriesAndUnloads) {
    const QString notLocated = QStringLiteral("Library could not be located");
    const QString notStarted = QStringLiteral("Library failed to properly initialize");
    SharedLibrary missing;
    missing.setPath(QStringLiteral("/nonexistent/libveskacalc.so"));
    EXPECT_EQ(loadFailure([&] { missing.load(); }), notLocated);
    EXPECT_FALSE(missing.isLoaded());
    EXPECT_EQ(loadFailure([&] { missing.entry("IVESKA"); }), QStringLiteral("Library is not open"));

    // A file that is there but no library fails to start, whatever the
    // loader's words: "not found" means no file.
    QTemporaryDir folder;
    const QString junk = folder.filePath(QStringLiteral("libjunk.so"));
    QFile file(junk);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a library");
    file.close();
    SharedLibrary broken;
    broken.setPath(junk);
    EXPECT_EQ(loadFailure([&] { broken.load(); }), notStarted);
    EXPECT_FALSE(broken.errorText().isEmpty());
    broken.setPath(folder.filePath(QStringLiteral("No such file here.so")));
    EXPECT_EQ(loadFailure([&] { broken.load(); }), notLocated);

    SharedLibrary math;
    math.setPath(QStringLiteral("libm.so.6"));
    math.load();
    ASSERT_TRUE(math.isLoaded());
    math.load(); // loaded already: nothing happens
    EXPECT_NE(math.entry("cos"), nullptr);
    EXPECT_EQ(math.entry("no_such_symbol_here"), nullptr);
    math.setPath(QStringLiteral("libm.so.6")); // a new path unloads
    EXPECT_FALSE(math.isLoaded());
    math.load();
    math.unload();
    EXPECT_FALSE(math.isLoaded());
}

TEST(DecimalSeparatorTest, FullStopHoldsOnlyWhileTheGuardLives) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    EXPECT_EQ(userDecimalSeparator(), QChar(u','));
    {
        FullStopDecimalSeparator fullStop;
        EXPECT_EQ(userDecimalSeparator(), QChar(u'.'));
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C");
        char text[16];
        std::snprintf(text, sizeof text, "%.1f", 2.5);
        EXPECT_STREQ(text, "2.5");
    }
    EXPECT_EQ(userDecimalSeparator(), QChar(u','));
    EXPECT_EQ(std::setlocale(LC_NUMERIC, nullptr), numeric);
    QLocale::setDefault(before);
}

TEST(LauncherTest, StartsProgramsWithoutWaitingReadsOutputAndReportsFailure) {
    SystemLauncher system;
    EXPECT_TRUE(system.startDetached(QStringLiteral("/bin/true"), {QStringLiteral("report.vko")}));
    EXPECT_FALSE(system.startDetached(QStringLiteral("/nonexistent/editor"), {}));
    EXPECT_EQ(system.output(QStringLiteral("/bin/echo"), {QStringLiteral("a;b $(c)")}),
              QStringLiteral("a;b $(c)\n"));
    EXPECT_EQ(system.output(QStringLiteral("/bin/false"), {}), std::nullopt);
    EXPECT_EQ(system.output(QStringLiteral("/nonexistent/tool"), {}), std::nullopt);
}

} // namespace
