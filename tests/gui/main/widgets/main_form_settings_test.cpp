/*
 * Tests the recent-files list alone, then how the main form reads settings when it first shows and
 * writes them back. The RecentFiles cases check ordering, duplicates, the capacity limit, and menu
 * text built relative to a folder. The form cases use the fixture: each fills a SettingsStore
 * before start(), drives the form, and compares the document, the File menu's recent actions and a
 * fresh store. An unreadable settings location must leave the editor path and the list empty, and
 * must let the form close without showing a message box.
 */
#include "main_form_fixture_test.h"

#include "document/recent_files.h"

namespace main_form_fixture {

namespace {

using veska::document::RecentFiles;
using veska::platform::SettingsStore;

// Returns one string per slot from 1 to capacity, so a single comparison checks the whole list in
// order.
QStringList entries(const RecentFiles& recent) {
    QStringList list;
    for (int k = 1; k <= RecentFiles::capacity; ++k)
        list << recent.entry(k);
    return list;
}

TEST(RecentFilesTest, NewestFirstWithoutRepeatsAndTenAtMost) {
    RecentFiles recent;
    for (int i = 1; i <= 10; ++i)
        EXPECT_TRUE(recent.moveToTop(QStringLiteral("/p/%1.vkd").arg(i)));
    recent.recount();
    EXPECT_EQ(recent.count(), 10);
    EXPECT_EQ(recent.entry(1), QStringLiteral("/p/10.vkd"));
    // Entry 1 again: nothing changes.
    EXPECT_FALSE(recent.moveToTop(QStringLiteral("/p/10.vkd")));
    // Entry 5 moves to the top, entries 1-4 move down.
    EXPECT_TRUE(recent.moveToTop(QStringLiteral("/p/6.vkd")));
    // Worked case: before the move the list was 10,9,8,7,6,5,...,1, with /p/6.vkd in slot 5.
    // Moving it up shifts 10 to 7 down by one slot and leaves 5 to 1 where they were.
    EXPECT_EQ(entries(recent),
              (QStringList{"/p/6.vkd", "/p/10.vkd", "/p/9.vkd", "/p/8.vkd", "/p/7.vkd", "/p/5.vkd",
                           "/p/4.vkd", "/p/3.vkd", "/p/2.vkd", "/p/1.vkd"}));
    // An eleventh file drops entry 10; comparison is case-sensitive.
    EXPECT_TRUE(recent.moveToTop(QStringLiteral("/p/6.VKD")));
    EXPECT_EQ(recent.entry(1), QStringLiteral("/p/6.VKD"));
    EXPECT_EQ(recent.entry(10), QStringLiteral("/p/2.vkd"));
}

TEST(RecentFilesTest, FilesInTheCurrentFolderShowTheirBareName) {
    EXPECT_EQ(RecentFiles::menuText(1, QStringLiteral("/jobs/pier.vkd"), QStringLiteral("/jobs")),
              QStringLiteral("1 pier.vkd"));
    // A file in a subfolder of the current folder shows the path relative to that folder.
    EXPECT_EQ(
        RecentFiles::menuText(2, QStringLiteral("/jobs/old/pier.vkd"), QStringLiteral("/jobs")),
        QStringLiteral("2 old/pier.vkd"));
    EXPECT_EQ(RecentFiles::menuText(3, QStringLiteral("/other/pier.vkd"), QStringLiteral("/jobs")),
              QStringLiteral("3 /other/pier.vkd"));
    // "/jobsite" starts with the text "/jobs" but is a different folder, so the full path is kept;
    // the folder has to match whole path parts.
    EXPECT_EQ(
        RecentFiles::menuText(4, QStringLiteral("/jobsite/pier.vkd"), QStringLiteral("/jobs")),
        QStringLiteral("4 /jobsite/pier.vkd"));
    // With the root as the current folder the leading slash is removed as well.
    EXPECT_EQ(RecentFiles::menuText(5, QStringLiteral("/pier.vkd"), QStringLiteral("/")),
              QStringLiteral("5 pier.vkd"));
}

TEST_F(MainFormTest, SettingsAreReadAtFirstShowAndWrittenOnClose) {
    {
        // The store goes out of scope after sync, so the form reads these values through its own
        // store at start().
        SettingsStore store;
        store.writeString(QStringLiteral("Word Processor"), QStringLiteral("/usr/bin/editor"));
        store.writeString(QStringLiteral("File1"), path(QStringLiteral("a.vkd")));
        store.writeString(QStringLiteral("File2"), QStringLiteral("/elsewhere/b&c.vkd"));
        for (int k = 3; k <= 10; ++k)
            store.writeString(QStringLiteral("File%1").arg(k), QStringLiteral("/f/%1.vkd").arg(k));
        ASSERT_TRUE(store.sync());
    }
    // With the current folder at the test folder, File1 lies inside it and shows as the bare
    // "a.vkd".
    QDir::setCurrent(dir.path());
    start();
    EXPECT_EQ(document().WordProcessorPath(), QStringLiteral("/usr/bin/editor"));
    EXPECT_EQ(document().Recent().count(), 10);
    dropDown(actions().file);
    // The number is the item's access key; an "&" of the path is shown.
    EXPECT_EQ(actions().recent[0]->text(), QStringLiteral("&1 a.vkd"));
    // "&&" is the menu escape for a literal ampersand, so the path's "&" shows as written and does
    // not become an access key.
    EXPECT_EQ(actions().recent[1]->text(), QStringLiteral("&2 /elsewhere/b&&c.vkd"));
    // For entry 10 the "&" comes before the "0", which makes 0 that item's access key.
    EXPECT_EQ(actions().recent[9]->text(), QStringLiteral("1&0 /f/10.vkd"));
    EXPECT_TRUE(actions().recentSeparator->isVisible());

    form->resize(900, 650);
    // Closing the form writes the list and the window geometry; the reads below use a new store.
    form->close();
    SettingsStore store;
    EXPECT_EQ(store.readString(QStringLiteral("File1")), path(QStringLiteral("a.vkd")));
    EXPECT_EQ(store.readString(QStringLiteral("File3")), QStringLiteral("/f/3.vkd"));
    EXPECT_FALSE(store.readString(QStringLiteral("Main Window Geometry")).isEmpty());

    // The next start comes back at the same size.
    start();
    EXPECT_EQ(form->size(), QSize(900, 650));
}

TEST_F(MainFormTest, OpeningWritesTheRecentListAtOnceAndReopeningTheFirstChangesNothing) {
    start();
    dropDown(actions().file);
    EXPECT_FALSE(actions().recentSeparator->isVisible());
    const QString a = project(QStringLiteral("a.vkd"), smallProject("A"));
    const QString b = project(QStringLiteral("b.vkd"), smallProject("B"));
    openThroughDialog(a);
    openThroughDialog(b);
    // Checked right after opening, before any close, so the list has already been written by the
    // open itself.
    EXPECT_EQ(SettingsStore().readString(QStringLiteral("File1")), b);
    EXPECT_EQ(SettingsStore().readString(QStringLiteral("File2")), a);
    dropDown(actions().file);
    EXPECT_EQ(actions().recent[0]->text(), QStringLiteral("&1 b.vkd"));

    // Entry 1 opened again: the stored list stays as it is.
    SettingsStore().writeString(QStringLiteral("File2"), QStringLiteral("marker"));
    actions().recent[0]->trigger();
    EXPECT_EQ(SettingsStore().readString(QStringLiteral("File2")), QStringLiteral("marker"));
    // Entry 2 from the menu moves to the top.
    actions().recent[1]->trigger();
    EXPECT_EQ(document().Project().Title, QStringLiteral("A"));
    EXPECT_EQ(document().Recent().entry(1), a);
    // After entry 2 moves to the top, b is second, so File2 now holds b.
    EXPECT_EQ(SettingsStore().readString(QStringLiteral("File2")), b);
}

TEST_F(MainFormTest, UnreadableSettingsClearTheEditorAndTheRecentList) {
    // A folder where the settings file should be cannot be read by anyone.
    const QString file = SettingsStore().fileName();
    // A folder at the settings file's path makes the file unreadable and unwritable.
    ASSERT_TRUE(QDir().mkpath(file));
    start();
    EXPECT_FALSE(SettingsStore().readable());
    EXPECT_EQ(document().Recent().count(), 0);
    EXPECT_EQ(document().WordProcessorPath(), QString());
    // Writing fails too, without a word.
    openThroughDialog(project(QStringLiteral("a.vkd"), smallProject("A")));
    form->close();
    EXPECT_FALSE(form->isVisible());
    // No message box was shown, neither for the failed read nor for the failed write on close.
    EXPECT_TRUE(boxes.shown.isEmpty());
    // Removes the folder so that later tests can use the settings file again.
    QDir(file).removeRecursively();
}

} // namespace

} // namespace main_form_fixture
