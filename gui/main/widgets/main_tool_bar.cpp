/*
 * Builds the main window's fixed tool bar from a table of hint, icon and command, and stores each
 * action in actions_.buttons at its table position. updateResultButtons finds the graph buttons by
 * those positions. It enables them only while the document has results loaded, and puts the reason
 * into their tips when they are disabled.
 */
#include "main/widgets/main_form.h"

#include "document/graph_availability.h"

#include <QIcon>
#include <QToolBar>
#include <QToolButton>

// The icons are compiled into the widgets library, a static library, so
// they are registered by hand (outside any namespace, as the resource
// compiler's function lives in the global one).
static void registerIcons() {
    Q_INIT_RESOURCE(icons);
}

namespace veska {

void TMainForm::createToolBar() {
    registerIcons();
    struct Button {
        const char* hint;
        const char* icon;
        std::function<void()> command;
    };
    // The order of this table is the order of actions_.buttons, and updateResultButtons treats
    // index 7 onward as the graph buttons, so an entry inserted before them shifts that boundary.
    const Button buttons[] = {
        {"New File", "new_file", [this] { document_.New(); }},
        {"Open File", "open_file", [this] { document_.Open(); }},
        {"Save File", "save_file", [this] { document_.Save(); }},
        {"Run Analysis (F5)", "run_analysis", [this] { document_.RunAnalysis(); }},
        {"Soil layer Data", "soil_layers", [this] { document_.Tables().D().ShowWindow(); }},
        {"View Output", "view_output", [this] { document_.EditOutputText(); }},
        {"View Soil Profile", "soil_profile", [this] { children_->show(ChildWindow::Elevation); }},
        {"Combined Plot (Ultimate)", "plot_ultimate",
         [this] { children_->showGraph(document_.Graphs().pltCombine); }},
        {"Combined Plot (LRFD/ASD)", "plot_design",
         [this] { children_->showGraph(document_.Graphs().pltCombineD); }},
        {"Load vs. Settlement", "load_settlement",
         [this] { children_->showGraph(document_.Graphs().pltAxial); }},
    };
    QToolBar* bar = addToolBar(QStringLiteral("Tool Bar"));
    // QMainWindow identifies tool bars by object name when its state is saved or restored.
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    // No context menu over the bar, and the request is not passed on to the main window, whose
    // menu would offer to hide it.
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setIconSize(QSize(19, 19));
    actions_.toolBar = bar;
    std::size_t i = 0;
    for (const Button& button : buttons) {
        const QString hint = QString::fromLatin1(button.hint);
        // The icon name picks a compiled-in resource, e.g. "new_file" gives :/icons/new_file.svg.
        QAction* action = bar->addAction(
            QIcon(QStringLiteral(":/icons/%1.svg").arg(QLatin1String(button.icon))), hint);
        action->setToolTip(hint);
        action->setStatusTip(hint);
        onCommand(action, button.command);
        // widgetForAction can give nullptr; the button then keeps its default size.
        if (QWidget* widget = bar->widgetForAction(action))
            widget->setFixedSize(25, 25);
        actions_.buttons[i++] = action;
    }
}

void TMainForm::updateResultButtons() {
    // The three graph buttons follow the loaded results; disabled, their
    // tip says why.
    const bool loaded = document_.ResultsLoaded();
    const QString reason = document::resultsUnavailableReason(document_);
    for (std::size_t i = 7; i < actions_.buttons.size(); ++i) {
        QAction* button = actions_.buttons[i];
        button->setEnabled(loaded);
        // Example: disabled with a reason, the tip is "Load vs. Settlement", a line break, then
        // the reason; enabled, or with an empty reason, it is just the text.
        button->setToolTip(loaded || reason.isEmpty() ? button->text()
                                                      : button->text() + u'\n' + reason);
        // Disabled, the status tip is the reason alone, even when that is empty.
        button->setStatusTip(loaded ? button->text() : reason);
    }
}

} // namespace veska
