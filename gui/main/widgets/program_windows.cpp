#include "main/widgets/program_windows.h"

#include "main/widgets/main_form.h"
#include "views/widgets/side_view.h"

namespace veska {

void registerProgramWindows(TMainForm& form) {
    // The makers come here, for example:
    //   form.Children().setFactory(ChildWindow::Title, [](document::ProjectDocument& d) {
    //       return new TdlgTitle(d);
    //   });
    //   form.Document().Registry().setWindowFactory(...);  // table windows
    //   form.Children().setGraphFactory(...);               // graph windows
    //   form.Children().setAboutBoxFactory(...);            // the about box
    form.Children().setFactory(ChildWindow::Elevation,
                               [](document::ProjectDocument& d) { return new TDlgSideView(d); });
}

} // namespace veska
