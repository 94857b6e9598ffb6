#pragma once

#include "platform/installed_service.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace veska::platform {

// What an open dialog is asked to show. Filters are texts such as
// "VESKA project (*.vkd)": a caption with the patterns in parentheses.
struct OpenFileRequest {
    QString title;
    QStringList filters;
    int filterIndex = 0; // preselected, 0-based
    QString folder;      // where the dialog starts; empty: the current folder
    QString defaultSuffix;
    QString fileName;       // proposed; its folder, when it has one, replaces `folder`
    int programFilter = -1; // the filter (0-based) that lists only executable programs
};

// The file the user chose and the filter that was selected (0-based).
struct OpenFileChoice {
    QString path;
    int filterIndex = 0;
};

struct SaveFileRequest {
    QString title;
    QStringList filters;
    QString fileName; // proposed, with or without a folder
    QString defaultSuffix;
};

// The open and save dialogs of the program. The open dialog accepts only an
// existing file; the save dialog asks before overwriting and needs an
// existing folder. Nothing means the user cancelled.
class FileDialogs {
  public:
    virtual ~FileDialogs() = default;
    virtual std::optional<OpenFileChoice> openFileName(const OpenFileRequest& request) = 0;
    virtual std::optional<QString> saveFileName(const SaveFileRequest& request) = 0;
};

// Remembers every request and answers with the queued choices (cancelled
// when none is left).
class RecordingFileDialogs : public FileDialogs {
  public:
    std::optional<OpenFileChoice> openFileName(const OpenFileRequest& request) override;
    std::optional<QString> saveFileName(const SaveFileRequest& request) override;

    QList<OpenFileRequest> openRequests;
    QList<SaveFileRequest> saveRequests;
    QList<std::optional<OpenFileChoice>> openAnswers;
    QList<std::optional<QString>> saveAnswers;
};

// The installed dialogs; without any, every dialog is cancelled.
FileDialogs& fileDialogs();
void setFileDialogs(FileDialogs* dialogs);
using ScopedFileDialogs = ScopedService<FileDialogs>;

} // namespace veska::platform
