#include "main/widgets/program_windows.h"

#include "dialogs/widgets/about_box.h"
#include "dialogs/widgets/control_options_dialog.h"
#include "dialogs/widgets/design_control_dialog.h"
#include "dialogs/widgets/safety_factor_dialog.h"
#include "dialogs/widgets/shaft_properties_dialog.h"
#include "dialogs/widgets/title_dialog.h"
#include "dialogs/widgets/water_table_dialog.h"
#include "main/widgets/main_form.h"
#include "views/widgets/side_view.h"

namespace veska {

namespace {

// The maker of a child window of class `Window`.
template <class Window> ChildWindowFactory childWindow() {
    return [](document::ProjectDocument& document) { return new Window(document); };
}

} // namespace

void registerProgramWindows(TMainForm& form) {
    // The makers come here, for example:
    //   form.Document().Registry().setWindowFactory(...);  // table windows
    //   form.Children().setGraphFactory(...);               // graph windows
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
}

} // namespace veska
