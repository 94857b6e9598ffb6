#include "platform/widgets/widget_file_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>

namespace veska::platform {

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
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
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
