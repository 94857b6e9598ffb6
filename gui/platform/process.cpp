/*
 * Forwards to the toolkit: it starts a process without waiting for it, and turns a local path into
 * a file URL for the desktop's handler.
 */
#include "platform/process.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace veska::platform {

bool startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool openWithDefaultHandler(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

} // namespace veska::platform
