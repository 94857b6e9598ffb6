/*
 * A randomised stress test of the whole program. The test copies every example and a damaged
 * version of it into a temporary folder and snapshots their bytes and timestamps. It then runs one
 * ProgramMonkey session per copy, splitting the event count evenly. ProgramMonkey installs
 * scripted file dialogs, message boxes, launcher and plot dialogs for its lifetime and replays
 * random input chosen from one seeded generator. A watchdog thread aborts with the last recorded
 * events when an event stalls. Every file saved through a dialog or a save command goes into one
 * set, and any project that changed must be in that set.
 */
#include "document/project_document.h"
#include "graphs/widgets/plot_dialogs.h"
#include "main/widgets/main_form.h"
#include "platform/file_dialogs.h"
#include "platform/launcher.h"
#include "platform/widgets/answering_message_boxes.h"
#include "project_fixture_test.h"
#include "tables/widgets/table_grid.h"
#include "test_application.h"

#include <QAbstractButton>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

// A randomised user of the program: for a fixed seed it opens every example
// and a damaged copy of each, and sends its windows random keys, text,
// clicks, menu commands, pastes and undos, with message boxes that are real
// modal windows and file dialogs answered at random. The program must not
// crash, hang, or write to a project file the user did not save.
//
// The test suite runs a short form; scripts/monkey-test.sh runs a longer
// one with VESKA_MONKEY_SEED and VESKA_MONKEY_EVENTS (VESKA_MONKEY_TRACE=1
// prints every event as it is sent).
namespace {

using veska::TMainForm;
using veska::platform::MessageBoxes;
using Answer = MessageBoxes::Answer;

// Events of the short form, spread over all sessions.
constexpr int shortFormEvents = 1500;
// No event may take longer than this.
constexpr auto hangLimit = std::chrono::seconds(60);
// Turns of the event loop a popup or a modal window (other than a message
// box, which answers itself) stays open before it is closed.
constexpr int openTurns = 6;

// Returns the fallback when the variable is unset or is not an unsigned number.
unsigned environmentNumber(const char* name, unsigned fallback) {
    bool ok = false;
    const unsigned value = qEnvironmentVariable(name).toUInt(&ok);
    return ok ? value : fallback;
}

// A copy of a project that fails to read: a letter where line 4 has a
// number, or the first half of the file.
QByteArray damaged(const QByteArray& bytes, bool truncate) {
    // Worked example: a 1000-byte project keeps its first 500 bytes.
    if (truncate)
        return bytes.left(bytes.size() / 2);
    // Index 3 is the fourth line. simplified() collapses its whitespace so that single spaces
    // split it, and the second item becomes "x". Files with three lines or fewer come back
    // unchanged.
    QList<QByteArray> lines = bytes.split('\n');
    if (lines.size() > 3) {
        QList<QByteArray> items = lines[3].simplified().split(' ');
        if (items.size() > 1)
            items[1] = "x";
        lines[3] = items.join(' ');
    }
    return lines.join('\n');
}

// Open and save dialogs that answer at random within the test's folder;
// every file chosen to be saved to is the user's.
class MonkeyFileDialogs : public veska::platform::FileDialogs {
  public:
    // Keeps pointers to the generator and the saved set, which must outlive the dialogs.
    // ProgramMonkey declares random_ and saved_ before files_, so both exist before these dialogs
    // are built.
    MonkeyFileDialogs(std::mt19937& random, QDir folder, QSet<QString>& saved)
        : random_(&random), folder_(std::move(folder)), saved_(&saved) {}

    std::optional<veska::platform::OpenFileChoice>
    openFileName(const veska::platform::OpenFileRequest& request) override {
        const QStringList projects = folder_.entryList({QStringLiteral("*.vkd")}, QDir::Files);
        // The dialog cancels one time in four, and always when the folder has no project.
        if (projects.isEmpty() || pick(4) == 0)
            return std::nullopt;
        // Filter 1 is chosen one time in six, filter 0 otherwise.
        const int filter = pick(6) == 0 ? 1 : 0; // now and then the older layout
        Q_UNUSED(request);
        return veska::platform::OpenFileChoice{
            folder_.filePath(projects[pick(static_cast<int>(projects.size()))]), filter};
    }

    std::optional<QString> saveFileName(const veska::platform::SaveFileRequest& request) override {
        // The save dialog cancels one time in three.
        if (pick(3) == 0)
            return std::nullopt;
        const QString suffix =
            request.defaultSuffix.isEmpty() ? QStringLiteral("out") : request.defaultSuffix;
        // There are only four names, saved_0 to saved_3, so later saves overwrite earlier ones. A
        // request without a default suffix saves with "out".
        QString path = folder_.filePath(QStringLiteral("saved_%1.%2").arg(pick(4)).arg(suffix));
        // Now and then over a project that exists: the user chose to.
        const QStringList projects = folder_.entryList({QStringLiteral("*.vkd")}, QDir::Files);
        // Only a save with the "vkd" suffix may land on an existing project, one time in four.
        if (suffix == QLatin1String("vkd") && !projects.isEmpty() && pick(4) == 0)
            path = folder_.filePath(projects[pick(static_cast<int>(projects.size()))]);
        // The chosen path goes into the saved set as an absolute path before it is returned, so it
        // matches the keys from projectFiles and the final check allows the write.
        saved_->insert(QFileInfo(path).absoluteFilePath());
        return path;
    }

  private:
    // Uniform in 0 to n-1; n must be at least 1.
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(*random_); }

    std::mt19937* random_;
    QDir folder_;
    QSet<QString>* saved_;
};

// Graph windows print to PDF files (through the file dialogs) and their own
// dialogs are cancelled.
class NoPrinterDialogs : public veska::graphs::PlotDialogs {
  public:
    // Reports no printer and rejects every graph dialog without showing it.
    bool printerInstalled() override { return false; }
    int exec(QDialog&) override { return QDialog::Rejected; }
};

class ProgramMonkey {
  public:
    ProgramMonkey(unsigned seed, const QString& folder)
        : random_(seed), folder_(folder), files_(random_, QDir(folder), saved_) {
        boxes_.decide = [this](const QString& text) {
            const Answer answer = pick(10) < 3 ? Answer::Yes
                                  : pick(2)    ? Answer::No
                                               : Answer::Cancel;
            // Yes to saving writes the project under its name.
            if (answer == Answer::Yes && form_ && text.contains(QLatin1String("save")))
                userSaves();
            return answer;
        };
        // Started last, once every member it reads exists.
        watchdog_ = std::thread([this] { watch(); });
    }

    ~ProgramMonkey() {
        // watch() checks stop_ every 200 ms, so join returns within about one interval. The form
        // is destroyed after the join and before the members are destroyed, which uninstalls the
        // scoped dialogs and boxes.
        stop_ = true;
        watchdog_.join();
        form_.reset();
    }

    // Opens `project` and sends `events` random events to the program.
    void session(const QString& project, int events) {
        start(project);
        // A fatal failure, such as the window not becoming active in start(), ends the session.
        // Restarting after an accepted exit continues the same event count.
        for (int i = 0; i < events && !::testing::Test::HasFatalFailure(); ++i) {
            step();
            if (!form_->isVisible()) // Exit accepted: the user starts again
                start(project);
        }
        // Destroys the form, lets pending events run, and then flushes deferred deletes so that no
        // window from this session lingers into the next.
        form_.reset();
        settle();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Every project file changed since `before` was saved by the user.
    void expectOnlySavedProjectsChanged(const QMap<QString, QPair<QByteArray, QDateTime>>& before) {
        // A file counts as unchanged only if it still exists with the same bytes and the same
        // modification time. Any other file, including a deleted one, must be in the saved set.
        for (auto it = before.begin(); it != before.end(); ++it) {
            const QFileInfo info(it.key());
            const bool same = info.exists() &&
                              project_fixture::readBytes(it.key()) == it.value().first &&
                              info.lastModified() == it.value().second;
            EXPECT_TRUE(same || saved_.contains(it.key()))
                << it.key().toStdString() << " was written without being saved; last events:\n"
                << lastEvents();
        }
    }

    // The keys are absolute paths, in the form userSaves and the file dialogs store.
    static QMap<QString, QPair<QByteArray, QDateTime>> projectFiles(const QString& folder) {
        QMap<QString, QPair<QByteArray, QDateTime>> files;
        for (const QFileInfo& info :
             QDir(folder).entryInfoList({QStringLiteral("*.vkd")}, QDir::Files))
            files.insert(
                info.absoluteFilePath(),
                {project_fixture::readBytes(info.absoluteFilePath()), info.lastModified()});
        return files;
    }

    int messages() const { return static_cast<int>(boxes_.shown.size()); }
    QStringList messageTexts() const { return boxes_.texts(); }
    int deepestBoxes() const { return boxes_.deepest; }

  private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
    // The list must not be empty.
    template <class T> const T& any(const QList<T>& list) {
        return list[pick(static_cast<int>(list.size()))];
    }

    void start(const QString& project) {
        // The previous form and its deferred deletes go first, so two main forms never exist at
        // once.
        form_.reset();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        form_ = std::make_unique<TMainForm>(QStringList{project});
        form_->Document().SetAnalysisLibraryPath(QStringLiteral(VESKA_CALC_LIBRARY));
        form_->show();
        QApplication::setActiveWindow(form_.get());
        // An ASSERT here returns only from start(); session() then sees the fatal failure and
        // stops its loop.
        ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
        // Whatever saves the project writes it under its name then.
        const TMainForm::Actions& a = form_->actions();
        // These connections are made anew on each start because every session builds a new form.
        for (QAction* action : {a.save, a.saveAs, a.runAnalysis, a.buttons[2], a.buttons[3]})
            QObject::connect(action, &QAction::triggered, form_.get(), [this] { userSaves(); });
        record(QStringLiteral("start ") + QFileInfo(project).fileName());
        settle();
        // The windows a user opens first: the layers, a layer's data, a dialog.
        for (QAction* action : {a.soilLayerData, a.shaftProperties, a.waterTable})
            if (pick(3) != 0) {
                record(QStringLiteral("command \"%1\"").arg(action->text()));
                action->trigger();
                settle();
            }
        const QList<QPushButton*> layerButtons = form_->MdiArea().findChildren<QPushButton*>();
        // At most one visible "Layer Data" button is clicked: each has chance 1 in 3, and the loop
        // stops after the first click.
        for (QPushButton* button : layerButtons)
            if (button->text().contains(QLatin1String("Layer Data")) && button->isVisible() &&
                pick(3) == 0) {
                record(QStringLiteral("click %1").arg(describe(button)));
                QTest::mouseClick(button, Qt::LeftButton);
                settle();
                break;
            }
    }

    void userSaves() {
        // Marks the project's current file name, as an absolute path, as written by the user.
        saved_.insert(QFileInfo(form_->Document().Project().FileName).absoluteFilePath());
    }

    // Lets what the event left to the event loop happen; popups and modal
    // windows other than message boxes are closed after a few turns.
    void settle() {
        // Three turns of the event loop, each followed by a check for windows left open.
        for (int turn = 0; turn < 3; ++turn) {
            QApplication::processEvents();
            closeLingeringWindows();
        }
    }

    // Follows one window at a time: a popup first, else a modal window that is not a message box.
    // A different window, or none, resets the count. The same window seen on consecutive checks
    // closes on the seventh sighting: the first sets it, the next five raise the count from 1 to
    // 5, and the seventh reaches openTurns. A dialog is rejected and any other widget is closed.
    void closeLingeringWindows() {
        QWidget* open = QApplication::activePopupWidget();
        if (open == nullptr) {
            open = QApplication::activeModalWidget();
            if (qobject_cast<QMessageBox*>(open) != nullptr)
                open = nullptr;
        }
        if (open != lingering_) {
            lingering_ = open;
            lingeringTurns_ = 0;
            return;
        }
        if (open == nullptr || ++lingeringTurns_ < openTurns)
            return;
        if (auto* dialog = qobject_cast<QDialog*>(open))
            dialog->reject();
        else
            open->close();
        lingering_ = nullptr;
    }

    // The widget that takes keys: an open popup, else the focus, else the
    // active window.
    static QWidget* keyTarget() {
        if (QWidget* popup = QApplication::activePopupWidget())
            return popup;
        if (QWidget* focus = QApplication::focusWidget())
            return focus;
        return QApplication::activeWindow();
    }

    void step() {
        ++progress_;
        // A modal window opened by this event (the about box, a context
        // menu) closes from within its own event loop.
        QTimer guard;
        guard.setInterval(0);
        QObject::connect(&guard, &QTimer::timeout, [this] { closeLingeringWindows(); });
        guard.start();
        // Shares out of 100: keys 26, text 14, clicks 26, commands 12, paste 6, undo or redo 6,
        // child windows 6, menus 4.
        const int kind = pick(100);
        if (kind < 26)
            pressKey();
        else if (kind < 40)
            typeText();
        else if (kind < 66)
            clickSomewhere();
        else if (kind < 78)
            runCommand();
        else if (kind < 84)
            paste();
        else if (kind < 90)
            undoOrRedo();
        else if (kind < 96)
            otherChildWindow();
        else
            dropDownMenu();
        guard.stop();
        settle();
    }

    void send(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& name) {
        if (target == nullptr)
            return;
        record(QStringLiteral("key %1 to %2").arg(name, describe(target)));
        QTest::keyClick(target, key, modifiers);
    }

    void pressKey() {
        struct Key {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* name;
        };
        static const Key keys[] = {
            {Qt::Key_Tab, Qt::NoModifier, "Tab"},
            {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
            {Qt::Key_Return, Qt::NoModifier, "Enter"},
            {Qt::Key_Escape, Qt::NoModifier, "Escape"},
            {Qt::Key_Left, Qt::NoModifier, "Left"},
            {Qt::Key_Right, Qt::NoModifier, "Right"},
            {Qt::Key_Up, Qt::NoModifier, "Up"},
            {Qt::Key_Down, Qt::NoModifier, "Down"},
            {Qt::Key_Home, Qt::NoModifier, "Home"},
            {Qt::Key_End, Qt::NoModifier, "End"},
            {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
            {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
            {Qt::Key_Delete, Qt::NoModifier, "Delete"},
            {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
            {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
            {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
            {Qt::Key_S, Qt::ControlModifier, "Ctrl+S"},
            {Qt::Key_N, Qt::ControlModifier, "Ctrl+N"},
            {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
            {Qt::Key_F4, Qt::ControlModifier, "Ctrl+F4"},
            {Qt::Key_Minus, Qt::NoModifier, "-"},
            {Qt::Key_5, Qt::NoModifier, "5"},
        };
        const Key& key = keys[pick(static_cast<int>(std::size(keys)))];
        send(keyTarget(), key.key, key.modifiers, QLatin1String(key.name));
    }

    void typeText() {
        static const char* const texts[] = {"12",   "-4",  "0", "2*3",     "abc",
                                            "3,5",  "1e9", "-", "(",       "1/0",
                                            "0.25", "150", "x", "sqrt(2)", "99999999999999999999",
                                            "7",    "12.5"};
        QWidget* target = keyTarget();
        if (target == nullptr)
            return;
        const QString text = QLatin1String(texts[pick(static_cast<int>(std::size(texts)))]);
        record(QStringLiteral("type \"%1\" to %2").arg(text, describe(target)));
        QTest::keyClicks(target, text);
    }

    // A visible, enabled widget of the program that a user could click;
    // the cells of tables and the entry fields, where entries are made and
    // refused, come more often.
    QList<QWidget*> clickable() const {
        QList<QWidget*> widgets;
        QWidget* top = QApplication::activePopupWidget();
        if (top == nullptr)
            top = QApplication::activeModalWidget();
        if (top == nullptr)
            top = form_.get();
        const QList<QWidget*> all = top->findChildren<QWidget*>();
        for (QWidget* widget : all)
            if (widget->isVisible() && widget->isEnabled() && widget->width() > 2 &&
                widget->height() > 2 &&
                (qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
                 qobject_cast<QComboBox*>(widget) || qobject_cast<QMdiSubWindow*>(widget) ||
                 qobject_cast<QMenu*>(widget) ||
                 qobject_cast<veska::TableGrid*>(widget->parentWidget()) ||
                 widget->inherits("QTextEdit"))) {
                const bool entry = qobject_cast<veska::TableGrid*>(widget->parentWidget()) ||
                                   qobject_cast<QLineEdit*>(widget);
                for (int copies = entry ? 4 : 1; copies > 0; --copies)
                    widgets.append(widget);
            }
        if (widgets.isEmpty())
            widgets.append(top);
        return widgets;
    }

    void clickSomewhere() {
        QWidget* target = any(clickable());
        // Worked example: a width of 100 gives pick(98), so x runs from 1 to 98 and stays off the
        // border. At a width of 3 or less, max keeps pick at 1, so x is 1.
        QPoint at(1 + pick(std::max(1, target->width() - 2)),
                  1 + pick(std::max(1, target->height() - 2)));
        if (qobject_cast<QMdiSubWindow*>(target)) // its title bar
            at.setY(std::min(8, target->height() - 1));
        // A double click comes one time in eight.
        const bool twice = pick(8) == 0;
        record(QStringLiteral("%1click %2 at %3,%4")
                   .arg(twice ? QStringLiteral("double ") : QString(), describe(target))
                   .arg(at.x())
                   .arg(at.y()));
        if (twice)
            QTest::mouseDClick(target, Qt::LeftButton, {}, at);
        else
            QTest::mouseClick(target, Qt::LeftButton, {}, at);
    }

    // A menu command or a tool-bar button, after its menu dropped down.
    void runCommand() {
        // Collects each top-level menu's items and one level of submenu items, skipping
        // separators. Tool-bar buttons come with a null menu.
        QList<QPair<QMenu*, QAction*>> commands;
        for (QAction* top : form_->menuBar()->actions())
            if (QMenu* menu = top->menu())
                for (QAction* action : menu->actions()) {
                    if (QMenu* sub = action->menu()) {
                        for (QAction* item : sub->actions())
                            if (!item->isSeparator())
                                commands.append({sub, item});
                    } else if (!action->isSeparator()) {
                        commands.append({menu, action});
                    }
                }
        for (QAction* button : form_->actions().buttons)
            commands.append({nullptr, button});
        const auto [menu, action] = any(commands);
        record(QStringLiteral("command \"%1\"").arg(action->text()));
        // Emitting aboutToShow on the menu, and on its parent menu, runs whatever is connected to
        // a drop-down without showing a popup. The check below then skips actions that are
        // disabled or hidden at that moment.
        if (menu != nullptr) {
            emit menu->aboutToShow();
            if (QMenu* parent = qobject_cast<QMenu*>(menu->parentWidget()))
                emit parent->aboutToShow();
        }
        if (action->isEnabled() && action->isVisible())
            action->trigger();
    }

    void paste() {
        static const char* const blocks[] = {"10\t20\n30\t40\n",
                                             "abc",
                                             "1\t2\t3\t4\t5\t6\t7\t8",
                                             "5",
                                             "-1\n-2\n-3\n",
                                             "1e400",
                                             "\t\t\n"};
        const QString block = QLatin1String(blocks[pick(static_cast<int>(std::size(blocks)))]);
        // The block replaces the clipboard text, then Ctrl+V goes to the key target; the record
        // shows tabs as spaces.
        QApplication::clipboard()->setText(block);
        send(keyTarget(), Qt::Key_V, Qt::ControlModifier,
             QStringLiteral("Ctrl+V of \"%1\"").arg(QString(block).replace(u'\t', u' ')));
    }

    void undoOrRedo() {
        // Ctrl+Y one time in three, Ctrl+Z otherwise.
        if (pick(3) == 0)
            send(keyTarget(), Qt::Key_Y, Qt::ControlModifier, QStringLiteral("Ctrl+Y"));
        else
            send(keyTarget(), Qt::Key_Z, Qt::ControlModifier, QStringLiteral("Ctrl+Z"));
    }

    void otherChildWindow() {
        const QList<QMdiSubWindow*> windows = form_->MdiArea().subWindowList();
        if (windows.isEmpty())
            return;
        QMdiSubWindow* window = any(windows);
        // A child window closes one time in three; otherwise it becomes the active window.
        if (pick(3) == 0) {
            record(QStringLiteral("close %1").arg(describe(window)));
            window->close();
        } else {
            record(QStringLiteral("activate %1").arg(describe(window)));
            form_->MdiArea().setActiveSubWindow(window);
        }
    }

    void dropDownMenu() {
        const QList<QAction*> menus = form_->menuBar()->actions();
        QAction* top = any(menus);
        if (QMenu* menu = top->menu()) {
            record(QStringLiteral("drop down %1").arg(top->text()));
            // The popup is left open; closeLingeringWindows closes it after a few turns.
            menu->popup(form_->mapToGlobal(QPoint(10, 10)));
        }
    }

    // Builds a line for the event record: class name, object name, the window title, and the title
    // of the enclosing sub-window.
    static QString describe(const QWidget* widget) {
        if (widget == nullptr)
            return QStringLiteral("(none)");
        QString name = QString::fromLatin1(widget->metaObject()->className());
        if (!widget->objectName().isEmpty())
            name += QStringLiteral(" ") + widget->objectName();
        if (const QWidget* window = widget->window(); window && !window->windowTitle().isEmpty())
            name += QStringLiteral(" in \"%1\"").arg(window->windowTitle());
        for (const QWidget* w = widget; w != nullptr; w = w->parentWidget())
            if (auto* frame = qobject_cast<const QMdiSubWindow*>(w)) {
                name += QStringLiteral(" of \"%1\"").arg(frame->windowTitle());
                break;
            }
        return name;
    }

    // Each line is prefixed with the event number. The mutex is needed because the watchdog thread
    // reads events_; only the last 40 lines are kept.
    void record(const QString& event) {
        const std::string text = std::to_string(progress_) + ": " + event.toStdString();
        if (qEnvironmentVariableIsSet("VESKA_MONKEY_TRACE"))
            std::fprintf(stderr, "%s\n", text.c_str());
        const std::lock_guard lock(eventsLock_);
        events_.push_back(text);
        if (events_.size() > 40)
            events_.pop_front();
    }

    std::string lastEvents() {
        const std::lock_guard lock(eventsLock_);
        std::string all;
        for (const std::string& event : events_)
            all += event + "\n";
        return all;
    }

    // Ends the program with the last events when one event takes too long.
    void watch() {
        // Polls every 200 ms. Any change of progress_ restarts the clock, so an abort means
        // progress_ stood still for longer than hangLimit.
        int seen = progress_;
        auto since = std::chrono::steady_clock::now();
        while (!stop_) {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            if (progress_ != seen) {
                seen = progress_;
                since = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - since > hangLimit) {
                std::fprintf(stderr, "The program hangs; last events:\n%s", lastEvents().c_str());
                std::abort();
            }
        }
    }

    // Declaration order matters: random_, folder_ and saved_ are built before files_, and each
    // Scoped member installs the object declared just before it and uninstalls it before that
    // object is destroyed.
    std::mt19937 random_;
    QString folder_;
    QSet<QString> saved_;
    MonkeyFileDialogs files_;
    veska::platform::ScopedFileDialogs installedFiles_{files_};
    veska::platform::AnsweringMessageBoxes boxes_;
    veska::platform::ScopedMessageBoxes installedBoxes_{boxes_};
    veska::platform::RecordingLauncher launcher_;
    veska::platform::ScopedLauncher installedLauncher_{launcher_};
    NoPrinterDialogs plotDialogs_;
    veska::graphs::ScopedPlotDialogs installedPlotDialogs_{plotDialogs_};
    std::unique_ptr<TMainForm> form_;
    // Compared only by address, never dereferenced.
    QWidget* lingering_ = nullptr;
    int lingeringTurns_ = 0;

    // Atomic because the watchdog thread reads these fields while the test thread writes them.
    std::atomic<int> progress_{0};
    std::atomic<bool> stop_{false};
    std::mutex eventsLock_;
    std::deque<std::string> events_;
    std::thread watchdog_;
};

TEST(ProgramMonkeyTest, RandomUserEventsNeitherCrashNorHangNorWriteProjectsNotSaved) {
    veska::test::ensureApplication();
    // The seed and event count come from the environment when they are set there.
    const unsigned seed = environmentNumber("VESKA_MONKEY_SEED", 20240521);
    const int events = static_cast<int>(environmentNumber("VESKA_MONKEY_EVENTS", shortFormEvents));
    SCOPED_TRACE("seed " + std::to_string(seed));
    const QString startFolder = QDir::currentPath();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());

    QStringList projects;
    const QDir examples(QStringLiteral(VESKA_SOURCE_DIR "/examples"));
    const QStringList names = examples.entryList({QStringLiteral("*.vkd")}, QDir::Files);
    for (qsizetype i = 0; i < names.size(); ++i) {
        const QByteArray bytes = project_fixture::readBytes(examples.filePath(names[i]));
        const QString copy = dir.filePath(names[i]);
        project_fixture::writeBytes(copy, bytes);
        const QString broken = dir.filePath(QStringLiteral("damaged_") + names[i]);
        // Even-indexed examples get the letter in the fourth line; odd-indexed ones keep their
        // first half.
        project_fixture::writeBytes(broken, damaged(bytes, i % 2 == 1));
        projects << copy << broken;
    }
    // Snapshot taken after every copy is written and before any session starts.
    const auto before = ProgramMonkey::projectFiles(dir.path());

    ProgramMonkey monkey(seed, dir.path());
    // Worked example: 1500 events over three examples, which give six projects, is 250 events per
    // session; the count is never below 1.
    const int perSession = std::max(1, events / static_cast<int>(projects.size()));
    for (const QString& project : projects) {
        monkey.session(project, perSession);
        if (::testing::Test::HasFatalFailure())
            break;
    }
    monkey.expectOnlySavedProjectsChanged(before);
    // At least one message box must have been shown, as evidence that the events reached the
    // windows.
    EXPECT_GT(monkey.messages(), 0) << "the events reached the windows";
    if (qEnvironmentVariableIsSet("VESKA_MONKEY_TRACE"))
        for (const QString& text : monkey.messageTexts())
            std::fprintf(stderr, "message: %s\n", qPrintable(QString(text).replace(u'\r', u'|')));
    // Later tests start from the current folder the test found.
    QDir::setCurrent(startFolder);
}

} // namespace
