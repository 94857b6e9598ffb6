#pragma once

#include <QString>

namespace veska::platform {

// One library loaded by path at run time; unloaded when the object ends.
class SharedLibrary {
  public:
    enum class LoadResult {
        Loaded,
        NotFound,   // the library, or a library it needs, is missing
        InitFailed, // the library was found but could not be started
    };

    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Loads the library at `path`; does nothing when one is already loaded.
    LoadResult load(const QString& path);
    bool isLoaded() const { return handle_ != nullptr; }
    // The address of the exported symbol, or null when there is none or
    // nothing is loaded.
    void* symbol(const char* name) const;
    void unload();
    // The loader's text of the last failure.
    QString errorText() const { return errorText_; }

  private:
    void* handle_ = nullptr;
    QString errorText_;
};

} // namespace veska::platform
