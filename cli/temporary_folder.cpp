/*
 * Makes a new, uniquely named folder under the system's temporary folder with mkdtemp, and removes
 * it with all its contents when the owning object is destroyed. Removal is skipped when keep() was
 * called, and for an object whose folder was moved to another.
 */
#include "temporary_folder.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace veska::cli {

namespace fs = std::filesystem;

std::optional<TemporaryFolder> TemporaryFolder::make(const std::string& prefix,
                                                     std::string& failure) {
    std::error_code error;
    const fs::path temporary = fs::temp_directory_path(error);
    if (error) {
        failure = "no temporary folder: " + error.message();
        return std::nullopt;
    }
    const std::string name = (temporary / (prefix + "-XXXXXX")).string();
    std::vector<char> buffer(name.begin(), name.end());
    buffer.push_back('\0');
    // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, null-terminated
    // buffer; on success the buffer holds the name of the folder it made.
    if (::mkdtemp(buffer.data()) == nullptr) {
        failure = "cannot make a folder in " + temporary.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    return TemporaryFolder(fs::path(buffer.data()));
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept
    : path_(std::move(other.path_)), kept_(other.kept_) {
    // Marking the moved-from object as kept stops its destructor from removing the folder the new
    // object now owns.
    other.kept_ = true;
}

TemporaryFolder::~TemporaryFolder() {
    if (kept_ || path_.empty())
        return;
    std::error_code ignored;
    // The error-code form of remove_all does not throw, so a failed removal cannot throw out of
    // the destructor; the failure is dropped.
    fs::remove_all(path_, ignored);
}

} // namespace veska::cli
