#pragma once

#include "platform/program_error.h"

#include <QString>

namespace veska::platform {

// Failures of loading a library at run time.
class EDLLError : public EProgramError {
  public:
    using EProgramError::EProgramError;
};

class EDLLNotOpenError : public EDLLError {
  public:
    EDLLNotOpenError() : EDLLError(QStringLiteral("Library is not open")) {}
};

class EInitError : public EDLLError {
  public:
    EInitError() : EDLLError(QStringLiteral("Library failed to properly initialize")) {}
};

class EFileNotFoundError : public EDLLError {
  public:
    EFileNotFoundError() : EDLLError(QStringLiteral("Library could not be located")) {}
};

// One library loaded by path at run time: set its path, load it, look up its
// entries, unload it. Ending the object unloads it.
class SharedLibrary {
  public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Unloads a loaded library, then keeps `path` for load().
    void setPath(const QString& path);
    const QString& path() const { return path_; }
    // Loads the library from the path; does nothing when one is loaded.
    // EFileNotFoundError when no file lies at the path; EInitError when the
    // file is there but does not load (not a library, a library it needs is
    // missing, or its start failed). Which of the two is decided by the
    // file, never by the wording of the loader's text.
    void load();
    bool isLoaded() const { return handle_ != nullptr; }
    // The address of the exported symbol `name`, or nullptr when the library
    // has none. EDLLNotOpenError when nothing is loaded.
    void* entry(const char* name) const;
    void unload();
    // The loader's text of the last failure, for diagnostics.
    const QString& errorText() const { return errorText_; }

  private:
    QString path_;
    void* handle_ = nullptr;
    QString errorText_;
};

} // namespace veska::platform
