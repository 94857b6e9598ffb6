#pragma once

#include "platform/installed_service.h"

class QDialog;

namespace veska::graphs {

// How a graph window runs its modal dialogs (its own, the print and the
// page-setup dialog) and learns whether a printer is installed. The program
// shows the dialogs; tests install answers.
class PlotDialogs {
  public:
    virtual ~PlotDialogs() = default;
    virtual bool printerInstalled() = 0;
    // Shows `dialog` modally and returns its result code.
    virtual int exec(QDialog& dialog) = 0;
};

// The installed instance, or the one that shows the dialogs.
PlotDialogs& plotDialogs();
using ScopedPlotDialogs = platform::ScopedService<PlotDialogs>;

} // namespace veska::graphs
