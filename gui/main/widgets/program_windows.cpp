#include "main/widgets/program_windows.h"

#include "graphs/widgets/plot_form.h"
#include "main/widgets/main_form.h"

namespace veska {

void registerProgramWindows(TMainForm& form) {
    // The makers come here, for example:
    //   form.Children().setFactory(ChildWindow::Title, [](document::ProjectDocument& d) {
    //       return new TdlgTitle(d);
    //   });
    //   form.Document().Registry().setWindowFactory(...);  // table windows
    //   form.Children().setGraphFactory(...);               // graph windows
    //   form.Children().setAboutBoxFactory(...);            // the about box
    form.Children().setGraphFactory([](document::ProjectDocument& d, TGraphPlot& plot) -> QWidget* {
        return graphs::TPlotForm::create(plot, &d.Graphs());
    });
}

} // namespace veska
