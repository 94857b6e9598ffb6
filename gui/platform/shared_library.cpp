#include "platform/shared_library.h"

#include <QFile>
#include <dlfcn.h>

namespace veska::platform {

SharedLibrary::~SharedLibrary() {
    unload();
}

void SharedLibrary::setPath(const QString& path) {
    unload();
    path_ = path;
}

void SharedLibrary::load() {
    if (handle_)
        return;
    // Each load starts the library afresh: its symbols stay private to it and
    // unloading really frees it.
    handle_ = dlopen(QFile::encodeName(path_).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
        errorText_.clear();
        return;
    }
    const char* error = dlerror();
    errorText_ = QString::fromLocal8Bit(error ? error : "");
    if (!QFile::exists(path_))
        throw EFileNotFoundError();
    throw EInitError();
}

void* SharedLibrary::entry(const char* name) const {
    if (!handle_)
        throw EDLLNotOpenError();
    return dlsym(handle_, name);
}

void SharedLibrary::unload() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

} // namespace veska::platform
