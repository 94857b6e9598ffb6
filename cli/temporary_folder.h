#pragma once

#include <filesystem>
#include <optional>
#include <string>

// A fresh folder of its own under the system's temporary folder, for runs
// whose files nobody keeps; it goes, with what is in it, when the object
// goes, unless it is kept.
namespace veska::cli {

class TemporaryFolder {
  public:
    // Makes "PREFIX-XXXXXX" under the temporary folder; nothing when it
    // cannot be made (`failure` says why).
    static std::optional<TemporaryFolder> make(const std::string& prefix, std::string& failure);

    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& path() const { return path_; }
    // Leaves the folder in place when the object goes.
    void keep() { kept_ = true; }

  private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}

    std::filesystem::path path_;
    bool kept_ = false;
};

} // namespace veska::cli
