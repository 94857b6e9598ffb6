#include "main/widgets/program_windows.h"

#include "graphs/widgets/plot_form.h"
#include "main/widgets/main_form.h"
#include "tables/widgets/table_form.h"
#include "views/widgets/side_view.h"

namespace veska {

void registerProgramWindows(TMainForm& form) {
    // The makers come here, for example:
    //   form.Children().setFactory(ChildWindow::Title, [](document::ProjectDocument& d) {
    //       return new TdlgTitle(d);
    //   });
    //   form.Children().setAboutBoxFactory(...);            // the about box
    form.Children().setFactory(ChildWindow::Elevation,
                               [](document::ProjectDocument& d) { return new TDlgSideView(d); });

    // Table windows: child windows of the document area, or modal over the
    // main window.
    const TTableForm::Host tableHost{
        [&form](QWidget* window) { return form.Children().add(window); },
        [&form]() -> QWidget* { return &form; }};
    form.Document().Registry().setWindowFactory([tableHost](tables::TGridTable& table, bool modal) {
        return TTableForm::create(table, modal, tableHost);
    });

    form.Children().setGraphFactory([](document::ProjectDocument& d, TGraphPlot& plot) -> QWidget* {
        return graphs::TPlotForm::create(plot, &d.Graphs());
    });
}

} // namespace veska
