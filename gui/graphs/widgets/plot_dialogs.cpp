/*
 * Returns the PlotDialogs the graph windows use: the installed service when one is registered, or
 * else a local instance that really shows each dialog and asks Qt whether any printer exists.
 */
#include "graphs/widgets/plot_dialogs.h"

#include <QDialog>
#include <QPrinterInfo>

namespace veska::graphs {

namespace {

class ShownPlotDialogs : public PlotDialogs {
  public:
    bool printerInstalled() override { return !QPrinterInfo::availablePrinterNames().isEmpty(); }
    int exec(QDialog& dialog) override { return dialog.exec(); }
};

} // namespace

PlotDialogs& plotDialogs() {
    static ShownPlotDialogs shown;
    PlotDialogs* installed = platform::installedService<PlotDialogs>();
    return installed ? *installed : shown;
}

} // namespace veska::graphs
