#pragma once

#include "document/project_document.h"
#include "main/widgets/child_windows.h"

#include <QMainWindow>
#include <QStringList>
#include <array>

class QActionGroup;
class QMdiArea;
class QMenu;
class QToolBar;

namespace veska {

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
    QMdiArea& MdiArea() { return *area_; }
    const Actions& actions() const { return actions_; }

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
    void createDataMenu();
    void createComputationMenu();
    void createGraphicsMenu();
    void createWindowMenu();
    void createHelpMenu();
    void createToolBar();

    // Drop-down rules of the menus.
    void updateRecentFiles();
    void updateDataMenu();
    void updateComputationMenu();
    void updateGraphicsMenu();
    void updateWindowMenu();

    void specifyDesignControl(int control);
    void arrangeIcons();
    void updateCaption();
    void updateResultButtons(bool loaded);
    void restoreWindowGeometry();
    void saveWindowGeometry();

    document::ProjectDocument document_;
    QMdiArea* area_;
    ChildWindows* children_;
    Actions actions_;
    QStringList arguments_;
    bool shown_ = false;
};

} // namespace veska
