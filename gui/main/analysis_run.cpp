#include "main/project_document.h"

// The analysis run: the project is saved, then the computation library runs
// on it and its plot data are read into the result graphs.
namespace veska::document {

void ProjectDocument::RunAnalysis() {
    Save();
    if (project_->FileName == project::newProjectFileName)
        return; // Save As was cancelled
    // The library call and the loading of its results join here.
}

bool ProjectDocument::LoadPlotData(const QString&, bool) {
    // Without a reader of plot data no results load.
    return false;
}

} // namespace veska::document
