/*
 * Supplies a fallback that cancels every dialog, a recording fake that logs requests and replays
 * queued answers, and a lookup that prefers an installed dialogs object.
 */
#include "platform/file_dialogs.h"

namespace veska::platform {

namespace {

class CancellingFileDialogs : public FileDialogs {
  public:
    std::optional<OpenFileChoice> openFileName(const OpenFileRequest&) override { return {}; }
    std::optional<QString> saveFileName(const SaveFileRequest&) override { return {}; }
};

template <class Answer> std::optional<Answer> nextAnswer(QList<std::optional<Answer>>& answers) {
    // Answers are used up in order; an empty queue and a queued nullopt both mean cancelled.
    return answers.isEmpty() ? std::nullopt : answers.takeFirst();
}

} // namespace

std::optional<OpenFileChoice> RecordingFileDialogs::openFileName(const OpenFileRequest& request) {
    openRequests.append(request);
    return nextAnswer(openAnswers);
}

std::optional<QString> RecordingFileDialogs::saveFileName(const SaveFileRequest& request) {
    saveRequests.append(request);
    return nextAnswer(saveAnswers);
}

FileDialogs& fileDialogs() {
    static CancellingFileDialogs cancelling;
    FileDialogs* installed = installedService<FileDialogs>();
    // The installed pointer is read on every call, so a later setFileDialogs or scoped install
    // takes effect at once.
    return installed ? *installed : cancelling;
}

void setFileDialogs(FileDialogs* dialogs) {
    installedService<FileDialogs>() = dialogs;
}

} // namespace veska::platform
