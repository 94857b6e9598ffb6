#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace veska::project {

// Writes `bytes` to `path` without ever destroying the file that is there:
// the text goes to a temporary file in the same folder, which replaces the
// old file only after a complete, flushed write. On any failure the old file
// stays as it was, the temporary file is removed, and EInOutError carries
// the platform's text. Only a regular file (or a link to one) is replaced:
// a folder, a device, a pipe or a link to nothing is refused untouched.
void writeFileSafely(const QString& path, const QByteArray& bytes);

// The same with the content written by `write`, which returns false when it
// could not write everything.
void writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write);

} // namespace veska::project
