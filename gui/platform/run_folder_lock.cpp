#include "platform/run_folder_lock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace veska::platform {

RunFolderLock::RunFolderLock(const QString& folder) {
    folder_ = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return;
    // A `veska` run holds the lock alone only for the moment it removes the
    // leftovers; waiting for it is short.
    while (::flock(folder_, LOCK_SH) != 0 && errno == EINTR) {
    }
}

RunFolderLock::~RunFolderLock() {
    if (folder_ >= 0)
        ::close(folder_);
}

} // namespace veska::platform
