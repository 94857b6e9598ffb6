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
    if (!request.fileName.isEmpty())
        dialog.selectFile(request.fileName);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // Programs have no extension here: their filter lists executable files.
    const auto listPrograms = [&dialog, &request](const QString& filter) {
        const bool programs = request.programFilter >= 0 &&
                              request.programFilter < request.filters.size() &&
                              filter == request.filters[request.programFilter];
        const QDir::Filters listed = QDir::AllDirs | QDir::Files | QDir::NoDotAndDotDot;
        dialog.setFilter(programs ? listed | QDir::Executable : listed);
    };
    listPrograms(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, listPrograms);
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
