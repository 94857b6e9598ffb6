#include "project/safe_file_write.h"

#include "project/in_out_error.h"

#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>

namespace veska::project {

namespace {

// The platform's text of a failed write. A write cut short (a full disk, a
// file size limit) leaves the device without an error of its own; the
// system's last error then says why.
QString failureText(const QSaveFile& file, int systemError) {
    if (file.error() != QFileDevice::NoError && file.error() != QFileDevice::UnspecifiedError)
        return file.errorString();
    return qt_error_string(systemError);
}

} // namespace

void writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // The temporary file would be renamed over a device or a pipe, and a
    // link to nothing would create a file wherever it points.
    const QFileInfo existing(path);
    if ((existing.exists() && !existing.isFile()) || (existing.isSymLink() && !existing.exists()))
        throw EInOutError(QStringLiteral("Not a regular file."));
    QSaveFile file(path);
    // Unbuffered, so that every write reports how much really reached the
    // file: a buffered write cut short would otherwise go unnoticed.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EInOutError(file.errorString());
    errno = 0;
    if (!write(file)) {
        const QString reason = failureText(file, errno);
        file.cancelWriting(); // the temporary file goes with `file`
        throw EInOutError(reason);
    }
    if (!file.commit())
        throw EInOutError(file.errorString());
}

void writeFileSafely(const QString& path, const QByteArray& bytes) {
    writeFileSafely(path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

} // namespace veska::project
