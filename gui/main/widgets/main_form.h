#pragma once

#include "document/project_document.h"
#include "main/widgets/child_windows.h"
#include "main/widgets/edit_target.h"
#include "main/widgets/help_window.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>
#include <array>

class QActionGroup;
class QMdiArea;
class QMenu;
class QToolBar;

namespace veska {

class ResultWindows;

// The program's main window: the document area with the child windows,
// the menus, the tool bar, the caption, dropped files, and the start and
// end of the program. The project and every command on it live in the
// document; the window adds what needs widgets.
class TMainForm : public QMainWindow {
    Q_OBJECT

  public:
    // The menu items and tool-bar buttons, for the windows that plug in and
    // for tests.
    struct Actions {
        QMenu* file = nullptr;
        QAction* newFile = nullptr;
        QAction* open = nullptr;
        QAction* save = nullptr;
        QAction* saveAs = nullptr;
        std::array<QAction*, 10> recent{};
        QAction* recentSeparator = nullptr; // above "E&xit"
        QAction* exit = nullptr;

        QMenu* edit = nullptr;
        QAction* undo = nullptr;
        QAction* redo = nullptr;
        QAction* cut = nullptr;
        QAction* copy = nullptr;
        QAction* paste = nullptr;
        QAction* selectAll = nullptr;

        QMenu* data = nullptr;
        QAction* title = nullptr;
        QMenu* units = nullptr;
        QAction* english = nullptr;
        QAction* si = nullptr;
        QMenu* designMethod = nullptr;
        QAction* asd = nullptr;
        QAction* lrfd = nullptr;
        QAction* shaftProperties = nullptr;
        QAction* soilLayerData = nullptr;
        QAction* safetyFactor = nullptr;
        QMenu* computationMethods = nullptr;
        QAction* specifyShaftLength = nullptr;
        QAction* specifyDesignLoad = nullptr;
        QAction* waterTable = nullptr;
        QAction* controlOptions = nullptr;

        QMenu* computation = nullptr;
        QAction* runAnalysis = nullptr;
        QAction* showResults = nullptr;
        QAction* editInput = nullptr;
        QAction* editRunNotes = nullptr;
        QAction* editOutput = nullptr;
        QAction* viewElevation = nullptr;

        QMenu* graphics = nullptr;
        std::array<QAction*, 12> graphs{}; // in the order of ResultGraphs::all()
        QList<QAction*> graphicsSeparators;

        QMenu* window = nullptr;
        QAction* cascade = nullptr;
        QAction* tile = nullptr;
        QAction* arrangeIcons = nullptr;
        QAction* windowSeparator = nullptr;
        std::array<QAction*, 50> windowSlots{};

        QMenu* help = nullptr;
        QAction* contents = nullptr;
        QAction* usersManual = nullptr;
        QAction* technicalManual = nullptr;
        QAction* about = nullptr;
        QAction* checkForUpdates = nullptr;

        QToolBar* toolBar = nullptr;
        // The ten buttons in order; the last three show results.
        std::array<QAction*, 10> buttons{};
    };

    // `arguments`: the program's command line after its name; the first
    // names the project to start with.
    explicit TMainForm(const QStringList& arguments = {}, QWidget* parent = nullptr);
    ~TMainForm() override;

    document::ProjectDocument& Document() { return document_; }
    ChildWindows& Children() { return *children_; }
    // The Results window and the report viewers.
    ResultWindows& Results() { return *resultWindows_; }
    QMdiArea& MdiArea() { return *area_; }
    const Actions& actions() const { return actions_; }
    // Shows the user's manual in the help window at a page, and at its
    // heading with `anchor` when one is given.
    void showHelp(const QString& file, const QString& anchor = {});
    // The help window once it was opened.
    HelpWindow* helpWindow() const { return help_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Connects `action` to `command`, which runs after the active child
    // window stored its pending edits (menus, shortcuts and buttons alike).
    void onCommand(QAction* action, std::function<void()> command);
    QMenu* addCommittingMenu(const QString& title);

    void createFileMenu();
    void createEditMenu();
    void createDataMenu();
    void createComputationMenu();
    void createGraphicsMenu();
    void createWindowMenu();
    void createHelpMenu();
    void createToolBar();

    // Drop-down rules of the menus.
    void updateRecentFiles();
    void updateEditMenu();
    void updateDataMenu();
    void updateComputationMenu();
    void updateGraphicsMenu();
    void showItemReason(QAction* item);
    void updateWindowMenu();

    // What the Edit menu acts on now.
    EditTarget editTarget() const;
    void specifyDesignControl(int control);
    void arrangeIcons();
    void updateCaption();
    void updateResultButtons();
    void restoreWindowGeometry();
    void saveWindowGeometry();

    document::ProjectDocument document_;
    QMdiArea* area_;
    ChildWindows* children_;
    ResultWindows* resultWindows_;
    Actions actions_;
    QStringList arguments_;
    QPointer<HelpWindow> help_;
    // The widget of this window that last had the keyboard focus; the menu
    // bar takes it while its menus are open from the keyboard.
    QPointer<QWidget> editFocus_;
    QMetaObject::Connection focusWatch_;
    // What the items of the Edit menu act on while it is open.
    EditTarget menuTarget_;
    bool shown_ = false;
};

} // namespace veska
