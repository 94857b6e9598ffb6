/*
 * Fills the main window's registries with window makers. Each input dialog and the elevation view
 * get one per ChildWindow key, and the about box, the table registry and the graph windows get one
 * each. Each maker only constructs and returns its window.
 */
#include "main/widgets/program_windows.h"

#include "dialogs/widgets/about_box.h"
#include "dialogs/widgets/control_options_dialog.h"
#include "dialogs/widgets/design_control_dialog.h"
#include "dialogs/widgets/safety_factor_dialog.h"
#include "dialogs/widgets/shaft_properties_dialog.h"
#include "dialogs/widgets/title_dialog.h"
#include "dialogs/widgets/water_table_dialog.h"
#include "graphs/widgets/plot_form.h"
#include "main/widgets/main_form.h"
#include "tables/widgets/table_form.h"
#include "views/widgets/side_view.h"

namespace veska {

namespace {

// The maker of a child window of class `Window`.
template <class Window> ChildWindowFactory childWindow() {
    // Each call builds a new window on the given document and returns it without keeping a pointer
    // to it.
    return [](document::ProjectDocument& document) { return new Window(document); };
}

} // namespace

void registerProgramWindows(TMainForm& form) {
    ChildWindows& children = form.Children();
    children.setFactory(ChildWindow::Title, childWindow<TdlgTitle>());
    children.setFactory(ChildWindow::ShaftProperties, childWindow<TfrmShaftpeneta>());
    children.setFactory(ChildWindow::ControlOptions, childWindow<TDlgOptions>());
    children.setFactory(ChildWindow::DesignLoad, childWindow<TfrmDesignLoad>());
    children.setFactory(ChildWindow::ShaftLength, childWindow<TfrmPenetration>());
    children.setFactory(ChildWindow::WaterTable, childWindow<TfrmWaterDepth>());
    children.setFactory(ChildWindow::SafetyFactor, childWindow<TfrmSafetyFactor>());
    children.setFactory(ChildWindow::Elevation, childWindow<TDlgSideView>());
    children.setAboutBoxFactory(
        [](QWidget* parent) { return std::make_unique<TAboutBox>(parent); });

    // Table windows: child windows of the document area, or modal over the
    // main window.
    const TTableForm::Host tableHost{
        [&form](QWidget* window) { return form.Children().add(window); },
        [&form]() -> QWidget* { return &form; }};
    // The host, and with it this factory, holds `form` by reference, so the form must outlive
    // every use of the factory by the document's registry; the host itself is copied into the
    // lambda.
    form.Document().Registry().setWindowFactory([tableHost](tables::TGridTable& table, bool modal) {
        return TTableForm::create(table, modal, tableHost);
    });

    // The plot form gets the plot and, from the calling document `d`, its graph collection.
    form.Children().setGraphFactory([](document::ProjectDocument& d, TGraphPlot& plot) -> QWidget* {
        return graphs::TPlotForm::create(plot, &d.Graphs());
    });
}

} // namespace veska
