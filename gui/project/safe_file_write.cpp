#include "project/safe_file_write.h"

#include "project/in_out_error.h"

#include <QSaveFile>

namespace veska::project {

void writeFileSafely(const QString& path, const std::function<bool(QIODevice&)>& write) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw EInOutError(file.errorString());
    if (!write(file)) {
        const QString reason = file.errorString();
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
