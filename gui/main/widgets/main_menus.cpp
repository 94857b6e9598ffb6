#include "main/widgets/main_form.h"

#include "project/program_data.h"

#include <QActionGroup>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

// The menus of the main window and their drop-down rules.
namespace veska {

namespace {

namespace design_method = project::design_method;
namespace design_control = project::design_control;

// Menu texts take "&" as the access key; other text shows it doubled.
QString plainText(QString text) {
    return text.replace(u'&', QLatin1String("&&"));
}

QAction* radioItem(QMenu* menu, QActionGroup* group, const QString& text) {
    QAction* action = menu->addAction(text);
    action->setCheckable(true);
    group->addAction(action);
    return action;
}

} // namespace

QMenu* TMainForm::addCommittingMenu(const QString& title) {
    QMenu* menu = menuBar()->addMenu(title);
    connect(menu, &QMenu::aboutToShow, &document_, &document::ProjectDocument::CommitActiveChild);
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
    for (int k = 1; k <= int(a.recent.size()); ++k) {
        QAction* item = a.file->addAction(QString());
        item->setVisible(false);
        onCommand(item, [this, k] { document_.OpenRecentFile(k); });
        a.recent[std::size_t(k - 1)] = item;
    }
    a.recentSeparator = a.file->addSeparator();
    a.exit = a.file->addAction(QStringLiteral("E&xit"));
    connect(a.exit, &QAction::triggered, this, &QWidget::close);
    connect(a.file, &QMenu::aboutToShow, this, &TMainForm::updateRecentFiles);
}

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

void TMainForm::createDataMenu() {
    Actions& a = actions_;
    a.data = addCommittingMenu(QStringLiteral("Da&ta"));
    a.title = a.data->addAction(QStringLiteral("&Title"));
    onCommand(a.title, [this] { children_->show(ChildWindow::Title); });

    a.units = a.data->addMenu(QStringLiteral("&Units"));
    auto* unitGroup = new QActionGroup(this);
    a.english = radioItem(a.units, unitGroup, QStringLiteral("&English Units (lbs, in)"));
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

    connect(a.data, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
    connect(a.units, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
    connect(a.designMethod, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
    connect(a.computationMethods, &QMenu::aboutToShow, this, &TMainForm::updateDataMenu);
}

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
    onCommand(a.runAnalysis, [this] { document_.RunAnalysis(); });
    a.editInput = a.computation->addAction(QStringLiteral("Edit I&nput Text"));
    onCommand(a.editInput, [this] { document_.EditInputText(); });
    a.editRunNotes = a.computation->addAction(QStringLiteral("Edit &Processor-Run Notes"));
    onCommand(a.editRunNotes, [this] { document_.EditRunNotes(); });
    a.editOutput = a.computation->addAction(QStringLiteral("Edit &Output Text"));
    onCommand(a.editOutput, [this] { document_.EditOutputText(); });
    a.viewElevation = a.computation->addAction(QStringLiteral("&View Shaft Elevation"));
    onCommand(a.viewElevation, [this] { children_->show(ChildWindow::Elevation); });
    connect(a.computation, &QMenu::aboutToShow, this, &TMainForm::updateComputationMenu);
}

void TMainForm::updateComputationMenu() {
    actions_.editInput->setEnabled(document_.InputTextExists());
    actions_.editRunNotes->setEnabled(document_.RunNotesExist());
    actions_.editOutput->setEnabled(document_.OutputTextExists());
}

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
    const auto plots = document_.Graphs().all();
    for (std::size_t i = 0; i < plots.size(); ++i) {
        QAction* item = a.graphics->addAction(QString::fromLatin1(captions[i]));
        TGraphPlot* plot = plots[i];
        onCommand(item, [this, plot] { children_->showGraph(*plot); });
        a.graphs[i] = item;
        if (i == 2 || i == 5 || i == 7)
            a.graphicsSeparators.append(a.graphics->addSeparator());
    }
    connect(a.graphics, &QMenu::aboutToShow, this, &TMainForm::updateGraphicsMenu);
}

void TMainForm::updateGraphicsMenu() {
    const bool available = document_.GraphicsAvailable();
    for (QAction* item : actions_.graphs)
        item->setEnabled(available);
    for (QAction* separator : actions_.graphicsSeparators)
        separator->setEnabled(available);
    if (!document_.SettlementBoundsAvailable())
        for (std::size_t i = 9; i < actions_.graphs.size(); ++i)
            actions_.graphs[i]->setEnabled(false);
}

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

void TMainForm::arrangeIcons() {
    // Minimised child windows line up along the bottom of the area.
    int x = 0;
    int y = area_->viewport()->height();
    for (QMdiSubWindow* window : area_->subWindowList(QMdiArea::CreationOrder)) {
        if (!window->isMinimized())
            continue;
        const QSize size = window->size();
        if (x > 0 && x + size.width() > area_->viewport()->width()) {
            x = 0;
            y -= size.height();
        }
        window->move(x, y - size.height());
        x += size.width();
    }
}

void TMainForm::createHelpMenu() {
    Actions& a = actions_;
    a.help = addCommittingMenu(QStringLiteral("&Help"));
    a.contents = a.help->addAction(QStringLiteral("&Contents"));
    onCommand(a.contents, [this] { document_.OpenHelpFile(QStringLiteral("Veska_2012.chm")); });
    a.usersManual = a.help->addAction(QStringLiteral("&User's Manual"));
    onCommand(a.usersManual,
              [this] { document_.OpenHelpFile(QStringLiteral("Veska 2012 Users Manual.pdf")); });
    a.technicalManual = a.help->addAction(QStringLiteral("&Technical Manual"));
    onCommand(a.technicalManual,
              [this] { document_.OpenHelpFile(QStringLiteral("VeskaTechnicalManual.bat")); });
    a.help->addSeparator();
    a.about = a.help->addAction(QStringLiteral("&About..."));
    onCommand(a.about, [this] { children_->showAboutBox(this); });
    a.checkForUpdates = a.help->addAction(QStringLiteral("&Check for Updates"));
    onCommand(a.checkForUpdates, [this] { document_.CheckForUpdates(); });
}

} // namespace veska
