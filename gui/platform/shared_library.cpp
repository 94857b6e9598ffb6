#include "platform/shared_library.h"

#include <QFile>
#include <dlfcn.h>

namespace veska::platform {

SharedLibrary::~SharedLibrary() {
    unload();
}

SharedLibrary::LoadResult SharedLibrary::load(const QString& path) {
    if (handle_)
        return LoadResult::Loaded;
    // Each load starts the library afresh: its symbols stay private to it and
    // unloading really frees it.
    handle_ = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (handle_) {
        errorText_.clear();
        return LoadResult::Loaded;
    }
    const char* error = dlerror();
    errorText_ = QString::fromLocal8Bit(error ? error : "");
    if (!QFile::exists(path) || errorText_.contains(QLatin1String("No such file")))
        return LoadResult::NotFound;
    return LoadResult::InitFailed;
}

void* SharedLibrary::symbol(const char* name) const {
    return handle_ ? dlsym(handle_, name) : nullptr;
}

void SharedLibrary::unload() {
    if (handle_)
        dlclose(handle_);
    handle_ = nullptr;
}

} // namespace veska::platform
