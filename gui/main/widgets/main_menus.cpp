/*
 * Builds the main window's menu bar and keeps each menu's items in step with the project. Every
 * item is created into `actions_` and most are wired through `onCommand`, so the active child
 * window stores its pending edits before the command runs. The File, Data, Computation and Help
 * menus also store edits as they drop down, through `addCommittingMenu`. Each menu has an update
 * function connected to `aboutToShow` that enables, checks, retitles or hides items from the
 * document's current state just before the menu appears. The Edit menu acts on the `EditTarget`
 * captured as it opens, and `showHelp` builds the help window on first use.
 */
#include "main/widgets/main_form.h"

#include "document/graph_availability.h"
#include "document/manual.h"
#include "main/widgets/help_window.h"
#include "main/widgets/result_windows.h"
#include "platform/failure_display.h"
#include "platform/manual_location.h"
#include "platform/message_box.h"
#include "project/program_data.h"
#include "tables/widgets/table_form.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>

// The menus of the main window and their drop-down rules.
namespace veska {

namespace {

namespace design_method = project::design_method;
namespace design_control = project::design_control;

// Menu texts take "&" as the access key; other text shows it doubled.
QString plainText(QString text) {
    // Used for recent file names and window titles, so "R&D.shf" becomes "R&&D.shf" and shows its
    // ampersand instead of underlining "D".
    return text.replace(u'&', QLatin1String("&&"));
}

// Adds a checkable item to `group`; which item is checked is set later from the project by
// `updateDataMenu`, not by the click alone.
QAction* radioItem(QMenu* menu, QActionGroup* group, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

// Adds a top-level menu that asks the active child window to store its edits each time the menu is
// about to drop down.
QMenu* TMainForm::addCommittingMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        // A refused entry keeps the menu from dropping down: the user is
        // told, back in the entry, that it waits to be corrected.
        bool stored = false;
        // A failure is shown by `showingFailures`, and `stored` then stays false, so the menu
        // closes as a refused entry would.
        platform::showingFailures([&] { stored = children_->commitActive(); });
        // The close is queued, so it runs after the menu has finished opening rather than inside
        // its own `aboutToShow`.
        if (!stored)
            QMetaObject::invokeMethod(menu, &QMenu::close, Qt::QueuedConnection);
    });
    return menu;
}

void TMainForm::createFileMenu() {
    Actions& a = actions_;
    a.file = addCommittingMenu(QStringLiteral("&File"));
    a.newFile = a.file->addAction(QStringLiteral("&New"));
    a.newFile->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    onCommand(a.newFile, [this] { document_.New(); });
    a.open = a.file->addAction(QStringLiteral("&Open..."));
    a.open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    onCommand(a.open, [this] { document_.Open(); });
    a.save = a.file->addAction(QStringLiteral("&Save"));
    a.save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    onCommand(a.save, [this] { document_.Save(); });
    a.saveAs = a.file->addAction(QStringLiteral("Save &As..."));
    onCommand(a.saveAs, [this] { document_.SaveAs(); });
    a.file->addSeparator();
    // Ten hidden slots; each captures its 1-based number `k`, which `OpenRecentFile` receives, so
    // slot 1 opens the first recent entry.
    for (int k = 1; k <= int(a.recent.size()); ++k) {
        QAction* item = a.file->addAction(QString());
        item->setVisible(false);
        onCommand(item, [this, k] { document_.OpenRecentFile(k); });
        a.recent[std::size_t(k - 1)] = item;
    }
    a.recentSeparator = a.file->addSeparator();
    a.exit = a.file->addAction(QStringLiteral("E&xit"));
    // Exit closes the window directly; `closeEvent` stores edits and asks about the project
    // itself, so it does not go through `onCommand`.
    connect(a.exit, &QAction::triggered, this, &QWidget::close);
    connect(a.file, &QMenu::aboutToShow, this, &TMainForm::updateRecentFiles);
}

// Slot k is shown only when k is within the list: with three recent files, slots 1 to 3 get their
// text and 4 to 10 are hidden. The separator above Exit is hidden when the list is empty.
void TMainForm::updateRecentFiles() {
    const document::RecentFiles& recent = document_.Recent();
    const QString folder = QDir::currentPath();
    for (int k = 1; k <= int(actions_.recent.size()); ++k) {
        QAction* item = actions_.recent[std::size_t(k - 1)];
        const bool shown = k <= recent.count();
        item->setVisible(shown);
        if (shown)
            item->setText(plainText(document::RecentFiles::menuText(k, recent.entry(k), folder)));
    }
    actions_.recentSeparator->setVisible(recent.count() > 0);
}

void TMainForm::createEditMenu() {
    // The keys belong to the field or table in use, which handle them also in
    // windows of their own; the menu shows them beside its items without
    // claiming them, so no key is taken twice.
    const auto item = [this](const QString& text, QKeySequence::StandardKey key,
                             EditTarget::Command command) {
        // The shortcut is only written after a tab in the item's text, in the platform's notation;
        // no shortcut is set on the action.
        const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
        QAction* action = actions_.edit->addAction(text + u'\t' + shortcut);
        // The command runs on `menuTarget_`, the target taken when the menu opened, not on
        // whatever has the focus at the moment of the click.
        connect(action, &QAction::triggered, this, [this, command] { menuTarget_.run(command); });
        return action;
    };
    using Command = EditTarget::Command;
    Actions& a = actions_;
    // A plain menu: opening Edit does not store the entry in progress.
    a.edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    a.undo = item(QStringLiteral("&Undo"), QKeySequence::Undo, Command::Undo);
    a.redo = item(QStringLiteral("&Redo"), QKeySequence::Redo, Command::Redo);
    a.edit->addSeparator();
    a.cut = item(QStringLiteral("Cu&t"), QKeySequence::Cut, Command::Cut);
    a.copy = item(QStringLiteral("&Copy"), QKeySequence::Copy, Command::Copy);
    a.paste = item(QStringLiteral("&Paste"), QKeySequence::Paste, Command::Paste);
    a.edit->addSeparator();
    a.selectAll = item(QStringLiteral("Select &All"), QKeySequence::SelectAll, Command::SelectAll);
    connect(a.edit, &QMenu::aboutToShow, this, &TMainForm::updateEditMenu);
    // Sets the items' enabled state once before the menu is first opened.
    updateEditMenu();
}

// The target is the last focused widget of this window together with the active child window's
// table form, or null when the active child is not a table form or there is none.
EditTarget TMainForm::editTarget() const {
    QMdiSubWindow* active = area_->activeSubWindow();
    return EditTarget::of(editFocus_,
                          active ? qobject_cast<TTableForm*>(active->widget()) : nullptr);
}

// Each item is enabled exactly when the captured target accepts its command.
void TMainForm::updateEditMenu() {
    using Command = EditTarget::Command;
    // Taken as the menu opens, before the menu bar takes the focus.
    menuTarget_ = editTarget();
    const EditTarget& target = menuTarget_;
    actions_.undo->setEnabled(target.applies(Command::Undo));
    actions_.redo->setEnabled(target.applies(Command::Redo));
    actions_.cut->setEnabled(target.applies(Command::Cut));
    actions_.copy->setEnabled(target.applies(Command::Copy));
    actions_.paste->setEnabled(target.applies(Command::Paste));
    actions_.selectAll->setEnabled(target.applies(Command::SelectAll));
}

void TMainForm::createDataMenu() {
    Actions& a = actions_;
    a.data = addCommittingMenu(QStringLiteral("Da&ta"));
    a.title = a.data->addAction(QStringLiteral("&Title"));
    onCommand(a.title, [this] { children_->show(ChildWindow::Title); });

    a.units = a.data->addMenu(QStringLiteral("&Units"));
    auto* unitGroup = new QActionGroup(this);
    a.english = radioItem(a.units, unitGroup, QStringLiteral("&English Units (lbs, in)"));
    // Unit system 1 is English and 2 is SI, the same numbers `updateDataMenu` checks.
    onCommand(a.english, [this] { document_.SetUnits(1); });
    a.si = radioItem(a.units, unitGroup, QStringLiteral("&SI Units (kN, m)"));
    onCommand(a.si, [this] { document_.SetUnits(2); });

    a.designMethod = a.data->addMenu(QStringLiteral("Design Method (ASD or LRFD)"));
    auto* methodGroup = new QActionGroup(this);
    a.asd = radioItem(a.designMethod, methodGroup, QStringLiteral("ASD (Allowable Stress Design)"));
    onCommand(a.asd, [this] { document_.SetDesignMethod(design_method::asd); });
    a.lrfd = radioItem(a.designMethod, methodGroup,
                       QStringLiteral("LRFD (Load Resistance Factor Design)"));
    onCommand(a.lrfd, [this] { document_.SetDesignMethod(design_method::lrfd); });

    a.shaftProperties = a.data->addAction(QStringLiteral("&Drilled-Shaft Properties"));
    onCommand(a.shaftProperties, [this] { children_->show(ChildWindow::ShaftProperties); });
    a.soilLayerData = a.data->addAction(QStringLiteral("Soil &Layer Data"));
    onCommand(a.soilLayerData, [this] { document_.Tables().D().ShowWindow(); });
    a.safetyFactor =
        a.data->addAction(QStringLiteral("&Factor of Safety (Allowable Stress Design)"));
    onCommand(a.safetyFactor, [this] { children_->show(ChildWindow::SafetyFactor); });

    a.computationMethods = a.data->addMenu(QStringLiteral("&Computation Methods"));
    auto* controlGroup = new QActionGroup(this);
    a.specifyShaftLength =
        radioItem(a.computationMethods, controlGroup, QStringLiteral("Specify the shaft length"));
    onCommand(a.specifyShaftLength,
              [this] { specifyDesignControl(design_control::shaftLengthGiven); });
    a.specifyDesignLoad =
        radioItem(a.computationMethods, controlGroup, QStringLiteral("Specify the design load"));
    onCommand(a.specifyDesignLoad,
              [this] { specifyDesignControl(design_control::designLoadGiven); });

    a.waterTable = a.data->addAction(QStringLiteral("&Water Table"));
    onCommand(a.waterTable, [this] { children_->show(ChildWindow::WaterTable); });
    a.data->addSeparator();
    a.controlOptions = a.data->addAction(QStringLiteral("Control &Options..."));
    onCommand(a.controlOptions, [this] { children_->show(ChildWindow::ControlOptions); });

    // The submenus refresh too, so their checks follow the project whichever of them opens.
    connect(a.data, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
    connect(a.units, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
    connect(a.designMethod, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
    connect(a.computationMethods, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
}

// The safety-factor item is enabled only under ASD; each radio item is checked when the project's
// value matches its own.
void TMainForm::updateDataMenu() {
    const project::TProgramData& project = document_.Project();
    actions_.safetyFactor->setEnabled(project.DesignMethod == design_method::asd);
    actions_.english->setChecked(project.UnitSystem == 1);
    actions_.si->setChecked(project.UnitSystem == 2);
    actions_.asd->setChecked(project.DesignMethod == design_method::asd);
    actions_.lrfd->setChecked(project.DesignMethod == design_method::lrfd);
    actions_.specifyShaftLength->setChecked(project.DesignControl ==
                                            design_control::shaftLengthGiven);
    actions_.specifyDesignLoad->setChecked(project.DesignControl ==
                                           design_control::designLoadGiven);
}

// The document takes the new control first; then the window for the other control closes and its
// own opens. Example: `shaftLengthGiven` closes the design-load window and shows the shaft-length
// window.
void TMainForm::specifyDesignControl(int control) {
    document_.SetDesignControl(control);
    const bool length = control == design_control::shaftLengthGiven;
    children_->close(length ? ChildWindow::DesignLoad : ChildWindow::ShaftLength);
    children_->show(length ? ChildWindow::ShaftLength : ChildWindow::DesignLoad);
}

void TMainForm::createComputationMenu() {
    Actions& a = actions_;
    a.computation = addCommittingMenu(QStringLiteral("&Computation"));
    a.runAnalysis = a.computation->addAction(QStringLiteral("&Run Analysis"));
    a.runAnalysis->setShortcut(QKeySequence(Qt::Key_F5));
    a.runAnalysis->setStatusTip(
        QStringLiteral("Saves the project and runs the analysis; the Results window follows"));
    onCommand(a.runAnalysis, [this] { document_.RunAnalysis(); });
    a.showResults = a.computation->addAction(QStringLiteral("Show Re&sults"));
    onCommand(a.showResults, [this] { resultWindows_->showResults(); });
    a.editInput = a.computation->addAction(QStringLiteral("Edit I&nput Text"));
    onCommand(a.editInput, [this] { document_.EditInputText(); });
    a.editRunNotes = a.computation->addAction(QStringLiteral("Edit &Processor-Run Notes"));
    onCommand(a.editRunNotes, [this] { document_.EditRunNotes(); });
    a.editOutput = a.computation->addAction(QStringLiteral("Edit &Output Text"));
    onCommand(a.editOutput, [this] { document_.EditOutputText(); });
    a.viewElevation = a.computation->addAction(QStringLiteral("&View Shaft Elevation"));
    onCommand(a.viewElevation, [this] { children_->show(ChildWindow::Elevation); });
    // Tool tips are made visible so a disabled item's reason shows on hover; `hovered` also sends
    // it to the status bar.
    a.computation->setToolTipsVisible(true);
    connect(a.computation, &QMenu::aboutToShow, this, &TMainForm::updateComputationMenu);
    connect(a.computation, &QMenu::hovered, this, &TMainForm::showItemReason);
}

// An available item is enabled, its tool tip is its text without the access-key "&", and its
// status tip is cleared; an unavailable one is disabled and carries `reason` in both. Show Results
// and Edit Output both follow `OutputTextExists`.
void TMainForm::updateComputationMenu() {
    const auto offer = [](QAction* item, bool available, const QString& reason) {
        item->setEnabled(available);
        item->setToolTip(available ? QString(item->text()).remove(u'&') : reason);
        item->setStatusTip(available ? QString() : reason);
    };
    offer(actions_.editInput, document_.InputTextExists(),
          QStringLiteral("The project has not been saved yet."));
    offer(actions_.editRunNotes, document_.RunNotesExist(),
          QStringLiteral("No run notes yet: run the analysis first (F5)."));
    offer(actions_.editOutput, document_.OutputTextExists(),
          QStringLiteral("No report yet: run the analysis first (F5)."));
    offer(actions_.showResults, document_.OutputTextExists(),
          QStringLiteral("No results yet: run the analysis first (F5)."));
}

// Only disabled items with a status tip write to the status bar; hovering an enabled item leaves
// the message as it is.
void TMainForm::showItemReason(QAction* item) {
    // A disabled item tells why in the status bar while the mouse is on it.
    if (item != nullptr && !item->isEnabled() && !item->statusTip().isEmpty())
        statusBar()->showMessage(item->statusTip());
}

// Captions are matched to plots by position, so the loop needs `all()` to yield at most twelve
// plots, the size of `captions` and of `graphs`.
void TMainForm::createGraphicsMenu() {
    static const char* const captions[] = {
        "Ultimate &Skin Friction vs Depth",       "Ultimate &Tip Resistance vs Depth",
        "Ultimate Total &Capacity vs Depth",      "ASD/LRFD Skin Friction vs Depth ",
        "ASD/LRFD Tip Resistance vs Depth ",      "ASD/LRFD Total Capacity vs Depth",
        "C&ombined Plots vs Depth (ultimate)",    "Combined Plots vs Depth (ASD/LRFD)",
        "Axial Load vs Settlement (averaged)",    "Axial Load vs Settlement (upper bound)",
        "Axial Load vs Settlement (lower bound)", "Combined Plots of Load vs Settlement"};
    Actions& a = actions_;
    a.graphics = menuBar()->addMenu(QStringLiteral("&Graphics"));
    a.graphics->setToolTipsVisible(true);
    const auto plots = document_.Graphs().all();
    for (std::size_t i = 0; i < plots.size(); ++i) {
        QAction* item = a.graphics->addAction(QString::fromLatin1(captions[i]));
        TGraphPlot* plot = plots[i];
        // The plot pointer is captured, so the item keeps showing the same graph object.
        onCommand(item, [this, plot] { children_->showGraph(*plot); });
        a.graphs[i] = item;
        // Separators after items 2, 5 and 7 split the twelve into groups of three, three, two and
        // four: ultimate, ASD/LRFD, combined, and load against settlement.
        if (i == 2 || i == 5 || i == 7)
            a.graphicsSeparators.append(a.graphics->addSeparator());
    }
    connect(a.graphics, &QMenu::aboutToShow, this, &TMainForm::updateGraphicsMenu);
    connect(a.graphics, &QMenu::hovered, this, &TMainForm::showItemReason);
}

// The separators follow whether any graphics are available; each item is enabled exactly when
// `graphUnavailableReason` returns an empty reason, and otherwise shows that reason as tool tip
// and status tip.
void TMainForm::updateGraphicsMenu() {
    const bool available = document_.GraphicsAvailable();
    for (QAction* separator : actions_.graphicsSeparators)
        separator->setEnabled(available);
    const auto plots = document_.Graphs().all();
    for (std::size_t i = 0; i < plots.size(); ++i) {
        QAction* item = actions_.graphs[i];
        // Every item when results are loaded, but the settlement bounds only
        // when the results have them; a disabled item says why.
        const QString reason = document::graphUnavailableReason(document_, *plots[i]);
        item->setEnabled(reason.isEmpty());
        item->setToolTip(reason.isEmpty() ? QString(item->text()).remove(u'&') : reason);
        item->setStatusTip(reason);
    }
}

// Fifty hidden slots list the child windows; more windows than that are not listed.
void TMainForm::createWindowMenu() {
    Actions& a = actions_;
    a.window = menuBar()->addMenu(QStringLiteral("&Window"));
    a.cascade = a.window->addAction(QStringLiteral("&Cascade"));
    onCommand(a.cascade, [this] { area_->cascadeSubWindows(); });
    a.tile = a.window->addAction(QStringLiteral("&Tile"));
    onCommand(a.tile, [this] { area_->tileSubWindows(); });
    a.arrangeIcons = a.window->addAction(QStringLiteral("&Arrange Icons"));
    onCommand(a.arrangeIcons, [this] { arrangeIcons(); });
    a.windowSeparator = a.window->addSeparator();
    for (std::size_t k = 0; k < a.windowSlots.size(); ++k) {
        QAction* slot = a.window->addAction(QString());
        slot->setVisible(false);
        // The list is read again when the slot is triggered; if it now has k windows or fewer, the
        // click does nothing. A minimised window is restored before it is activated.
        onCommand(slot, [this, k] {
            const QList<QMdiSubWindow*> windows = children_->windows();
            if (k < std::size_t(windows.size())) {
                QMdiSubWindow* window = windows[qsizetype(k)];
                if (window->isMinimized())
                    window->showNormal();
                area_->setActiveSubWindow(window);
            }
        });
        a.windowSlots[k] = slot;
    }
    a.windowSeparator->setVisible(false);
    connect(a.window, &QMenu::aboutToShow, this, &TMainForm::updateWindowMenu);
}

// Slot k is shown for k below the window count: with three child windows, slots 0 to 2 show their
// titles and the separator appears; with none, the separator is hidden too.
void TMainForm::updateWindowMenu() {
    const QList<QMdiSubWindow*> windows = children_->windows();
    for (std::size_t k = 0; k < actions_.windowSlots.size(); ++k) {
        QAction* slot = actions_.windowSlots[k];
        const bool shown = k < std::size_t(windows.size());
        slot->setVisible(shown);
        if (shown)
            slot->setText(plainText(windows[qsizetype(k)]->windowTitle()));
    }
    actions_.windowSeparator->setVisible(!windows.isEmpty());
}

// Rows fill from the bottom left and wrap upward. Example: viewport 500 wide and 600 high, icons
// 160 by 30: the first three go to x 0, 160 and 320 at y 570; the fourth would end at 640, so it
// starts a new row at (0, 540).
void TMainForm::arrangeIcons() {
    // Minimised child windows line up along the bottom of the area.
    int x = 0;
    int y = area_->viewport()->height();
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        // The `x > 0` test keeps an icon wider than the area alone on its row instead of wrapping
        // before the first icon.
        if (x > 0 && x + size.width() > area_->viewport()->width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height());
        x += size.width();
    }
}

// Help is a committing menu, so opening it stores the active entry like the File menu does.
void TMainForm::createHelpMenu() {
    Actions& a = actions_;
    a.help = addCommittingMenu(QStringLiteral("&Help"));
    a.contents = a.help->addAction(QStringLiteral("&Contents"));
    a.contents->setShortcut(QKeySequence::HelpContents);
    onCommand(a.contents, [this] { showHelp(document::Manual::contentsFile); });
    a.usersManual = a.help->addAction(QStringLiteral("&User's Manual"));
    onCommand(a.usersManual, [this] { showHelp(QStringLiteral("getting-started.md")); });
    a.technicalManual = a.help->addAction(QStringLiteral("&Technical Manual"));
    onCommand(a.technicalManual, [this] { showHelp(QStringLiteral("technical.md")); });
    a.help->addSeparator();
    a.about = a.help->addAction(QStringLiteral("&About..."));
    onCommand(a.about, [this] { children_->showAboutBox(this); });
    a.checkForUpdates = a.help->addAction(QStringLiteral("Check for U&pdates"));
    onCommand(a.checkForUpdates, [this] { document_.CheckForUpdates(); });
}

// The help window is built on first use and again after it was destroyed, since `help_` then reads
// as null. An empty manual folder skips reading; a failed read shows the error and returns without
// a window.
void TMainForm::showHelp(const QString& file, const QString& anchor) {
    if (!help_) {
        const QString folder = platform::findManualFolder(QCoreApplication::applicationDirPath());
        std::optional<document::Manual> manual =
            folder.isEmpty() ? std::nullopt : document::Manual::read(folder);
        if (!manual) {
            platform::messageBoxes().error(
                QStringLiteral("The user's manual is missing: it is neither installed beside "
                               "the program (%1) nor built into it.")
                    .arg(QCoreApplication::applicationDirPath()));
            return;
        }
        help_ = new HelpWindow(std::move(*manual), this);
    }
    // A minimised help window is restored before it is shown, raised and given the focus.
    if (help_->isMinimized())
        help_->showNormal();
    help_->show();
    help_->raise();
    help_->activateWindow();
    // A page the manual does not have opens the contents page instead, and `anchor` is then
    // dropped.
    if (help_->manual().page(file) == nullptr)
        help_->showPage(document::Manual::contentsFile);
    else
        help_->showPage(file, anchor);
}

} // namespace veska
