/*
 * Builds the toolkit's open and save dialogs over the active window and returns the chosen file,
 * or nothing when the user cancels. An open request may mark one filter as the programs' filter.
 * The dialog then uses a filtering proxy that, while that filter is selected, lists only folders
 * and executable files.
 */
#include "platform/widgets/widget_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QSortFilterProxyModel>

namespace veska::platform {

namespace {

// The entries of an open dialog, or only its folders and the files that may
// be executed.
class ProgramFiles : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    void setProgramsOnly(bool programsOnly) {
        programsOnly_ = programsOnly;
        invalidateFilter();
    }

  protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        // Every entry passes when the filter is off or the source is not a file-system model.
        // Folders always pass, so the user can still move between them.
        if (!programsOnly_ || !files)
            return true;
        const QFileInfo entry = files->fileInfo(files->index(row, 0, parent));
        return entry.isDir() || entry.isExecutable();
    }

  private:
    bool programsOnly_ = false;
};

} // namespace

std::optional<OpenFileChoice> WidgetFileDialogs::openFileName(const OpenFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilters(request.filters);
    if (request.filterIndex >= 0 && request.filterIndex < request.filters.size())
        dialog.selectNameFilter(request.filters[request.filterIndex]);
    dialog.setDirectory(request.folder.isEmpty() || !QDir(request.folder).exists()
                            ? QDir::currentPath()
                            : request.folder);
    // A file name that is a folder opens that folder instead of the requested one. Any other
    // non-empty name is preselected.
    if (QFileInfo(request.fileName).isDir())
        dialog.setDirectory(request.fileName);
    else if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Programs have no extension here: their filter lists executable files.
    if (request.programFilter >= 0 && request.programFilter < request.filters.size()) {
        // A proxy model applies only to the toolkit's own dialog, not to the native one.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* programs = new ProgramFiles(&dialog);
        dialog.setProxyModel(programs);
        // The request is captured by reference, which holds because the dialog and its connection
        // end with this call. The first call sets the proxy for the filter shown at the start.
        const auto follow = [programs, &request](const QString& filter) {
            programs->setProgramsOnly(filter == request.filters[request.programFilter]);
        };
        follow(dialog.selectedNameFilter());
        QObject::connect(&dialog, &QFileDialog::filterSelected, programs, follow);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    // The filter index is -1 when the chosen filter is not among the request's filters.
    return OpenFileChoice{dialog.selectedFiles().front(),
                          int(request.filters.indexOf(dialog.selectedNameFilter()))};
}

std::optional<QString> WidgetFileDialogs::saveFileName(const SaveFileRequest& request) {
    QFileDialog dialog(QApplication::activeWindow(), request.title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.fileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().front();
}

} // namespace veska::platform
