#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

class QIODevice;

namespace veska::project {

// What a write does with a symbolic link that stands at the file's name.
enum class LinkAtName {
    // The file the link names is replaced and the link stays: the program's
    // Save of a project the user opened through a link of their own.
    WriteThrough,
    // The link itself is replaced by the new file and what it names is left
    // alone: outputs written for a name given on a command line, where a
    // link planted at that name must not redirect the write.
    Replace,
};

// Writes `bytes` to `path` without ever destroying the file that is there:
// the text goes to a temporary file in the same folder, which replaces the
// old file only after a complete, flushed write. On any failure the old file
// stays as it was, the temporary file is removed, and EInOutError carries
// the platform's text. Only a regular file (or, with WriteThrough, a link to
// one) is replaced: a folder, a device, a pipe or, with WriteThrough, a link
// to nothing is refused untouched. With Replace any link at `path` is
// replaced, whatever it names.
void writeFileSafely(const QString& path, const QByteArray& bytes,
                     LinkAtName atName = LinkAtName::WriteThrough);

// The same with the content written by `write`, which returns false when it
// could not write everything.
void writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write,
                     LinkAtName atName = LinkAtName::WriteThrough);

} // namespace veska::project
