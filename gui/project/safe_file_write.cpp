#include "project/safe_file_write.h"

#include "project/in_out_error.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace veska::project {

namespace {

// The platform's text of a failed write. A write cut short (a full disk, a
// file size limit) leaves the device without an error of its own; the
// system's last error then says why.
QString failureText(const QFileDevice& file, int systemError) {
    if (file.error() != QFileDevice::NoError && file.error() != QFileDevice::UnspecifiedError)
        return file.errorString();
    return qt_error_string(systemError);
}

const QString notRegular = QStringLiteral("Not a regular file.");

// A temporary name beside `name` that no file has yet, with high
// probability; the creation makes sure. Hidden, and cut so that it stays
// within the length of a file name.
QByteArray temporaryName(const QByteArray& name) {
    const qsizetype slash = name.lastIndexOf('/');
    const QByteArray folder = name.left(slash + 1);
    const QByteArray file = name.mid(slash + 1).left(64);
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, ".%08x.tmp", QRandomGenerator::global()->generate());
    return folder + '.' + file + suffix;
}

// The file written beside `path` and renamed over it: a link at `path` is
// replaced, never followed.
void writeReplacingLink(const QString& path, const std::function<bool(QIODevice&)>& write) {
    const QByteArray name = QFile::encodeName(path);
    struct stat existing {};
    bool keepMode = false;
    if (::lstat(name.constData(), &existing) == 0) {
        // A folder, a device or a pipe would be replaced by an ordinary file.
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode))
            throw EInOutError(notRegular);
        keepMode = S_ISREG(existing.st_mode);
    }
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryName(name);
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0)
        throw EInOutError(qt_error_string(errno));
    const auto fail = [&](const QString& reason) {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        throw EInOutError(reason);
    };
    // A replaced file keeps its permissions.
    if (keepMode)
        (void)::fchmod(fd, existing.st_mode & 07777);
    {
        QFile file;
        // Unbuffered, so that every write reports how much really reached
        // the file.
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::DontCloseHandle))
            fail(file.errorString());
        errno = 0;
        if (!write(file))
            fail(failureText(file, errno));
    }
    if (::fsync(fd) != 0)
        fail(qt_error_string(errno));
    const int closed = ::close(fd);
    fd = -1;
    // Some file systems report a failed write only when the file is closed.
    if (closed != 0 && errno != EINTR)
        fail(qt_error_string(errno));
    if (::rename(temporary.constData(), name.constData()) != 0)
        fail(qt_error_string(errno));
}

void writeThroughLink(const QString& path, const std::function<bool(QIODevice&)>& write) {
    // The temporary file would be renamed over a device or a pipe, and a
    // link to nothing would create a file wherever it points.
    const QFileInfo existing(path);
    if ((existing.exists() && !existing.isFile()) || (existing.isSymLink() && !existing.exists()))
        throw EInOutError(notRegular);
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

} // namespace

void writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write,
                     LinkAtName atName) {
    if (atName == LinkAtName::Replace)
        writeReplacingLink(path, write);
    else
        writeThroughLink(path, write);
}

void writeFileSafely(const QString& path, const QByteArray& bytes, LinkAtName atName) {
    writeFileSafely(
        path, [&bytes](QIODevice& file) { return file.write(bytes) == bytes.size(); }, atName);
}

} // namespace veska::project
