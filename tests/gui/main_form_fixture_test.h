#pragma once

#include "document/project_document.h"
#include "main/widgets/main_form.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "project_fixture_test.h"
#include "test_application.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <iostream>
#include <memory>
#include <unistd.h>

// The main window as a user meets it: shown, with recording message boxes,
// file dialogs and launcher, an empty settings store and a folder for files.
namespace main_form_fixture {

using veska::TMainForm;
using veska::document::ProjectDocument;
using veska::platform::MessageBoxes;
using veska::platform::OpenFileChoice;
using veska::platform::RecordingFileDialogs;
using veska::platform::RecordingLauncher;
using veska::platform::RecordingMessageBoxes;
using Answer = veska::platform::MessageBoxes::Answer;

inline const QString saveQuestion = QStringLiteral("Do you want to save any changes?");

using project_fixture::readBytes;
using project_fixture::writeBytes;

// A project of examples/, as its file holds it.
inline QByteArray example(const char* name) {
    return readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/") + QLatin1String(name));
}

// `bytes` with its line `line` (1-based) replaced by `text`.
inline QByteArray withLine(QByteArray bytes, int line, const QByteArray& text) {
    QList<QByteArray> lines = bytes.split('\n');
    lines[line - 1] = text;
    return lines.join('\n');
}

// While it lives, the library's console stream (this process's standard
// output) stays out of the test log.
class SilencedStdout {
  public:
    SilencedStdout() {
        std::cout.flush();
        std::fflush(stdout);
        saved_ = ::dup(STDOUT_FILENO);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, STDOUT_FILENO);
        ::close(null);
    }
    ~SilencedStdout() {
        std::cout.flush();
        std::fflush(stdout);
        ::dup2(saved_, STDOUT_FILENO);
        ::close(saved_);
    }
    SilencedStdout(const SilencedStdout&) = delete;
    SilencedStdout& operator=(const SilencedStdout&) = delete;

  private:
    int saved_ = -1;
};

// A small project of the current layout: one clay layer, LRFD when asked.
inline QByteArray smallProject(const char* title, bool lrfd = false) {
    return QByteArray(title) + "\n1 \n2 1 1 1 1 " + (lrfd ? "1" : "2") +
           " \n3 3 0 0 0 0 0 \n1 5 30 2.5 3 \n2 20 \n"
           "9 120 0.0 1000 0 0 0 0.8 0.7 \n9 120 0.0 1500 0 0 0 0.8 0.7 \n0.55 0.55 \n";
}

// The same project in the older layout: four values on line 3 and rows
// without the LRFD factors.
inline QByteArray olderLayoutProject(const char* title) {
    return QByteArray(title) + "\n1 \n2 1 1 1 \n3 3 0 0 0 0 0 \n1 5 30 2.5 3 \n2 20 \n"
                               "9 120 0.0 1000 0 0 0 \n9 120 0.0 1500 0 0 0 \n0.55 0.55 \n";
}

class MainFormTest : public ::testing::Test {
  protected:
    MainFormTest() {
        veska::test::ensureApplication();
        clearSettings();
    }

    ~MainFormTest() override {
        form.reset();
        QDir::setCurrent(startFolder);
    }

    // Makes and shows the main window, started with `arguments`.
    void start(const QStringList& arguments = {}) {
        form = std::make_unique<TMainForm>(arguments);
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    static void clearSettings() {
        veska::platform::SettingsStore store;
        QFile::remove(store.fileName());
    }

    ProjectDocument& document() { return form->Document(); }
    const TMainForm::Actions& actions() const { return form->actions(); }
    QString path(const QString& name) const { return dir.filePath(name); }
    QString caption() const { return form->windowTitle(); }
    // A key as the user presses it on the main window.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        QTest::keyClick(form.get(), Qt::Key(key), modifiers);
    }
    // A menu dropping down.
    static void dropDown(QMenu* menu) { emit menu->aboutToShow(); }
    // A file of `bytes` in the test folder.
    QString project(const QString& name, const QByteArray& bytes) {
        writeBytes(path(name), bytes);
        return path(name);
    }
    // Opens `file` through the open dialog with filter `filter`.
    void openThroughDialog(const QString& file, int filter = 0) {
        dialogs.openAnswers.append(OpenFileChoice{file, filter});
        actions().open->trigger();
    }
    void dropFile(const QString& file);

    QTemporaryDir dir;
    const QString startFolder = QDir::currentPath();
    RecordingMessageBoxes boxes;
    veska::platform::ScopedMessageBoxes installedBoxes{boxes};
    RecordingFileDialogs dialogs;
    veska::platform::ScopedFileDialogs installedDialogs{dialogs};
    RecordingLauncher launcher;
    veska::platform::ScopedLauncher installedLauncher{launcher};
    std::unique_ptr<TMainForm> form;
};

} // namespace main_form_fixture
