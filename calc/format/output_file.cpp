#include "format/output_file.h"

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace veska {

namespace {

// Text is handed to the file in pieces of this size; a piece of text of
// kDirectSize or more is handed over as it comes.
constexpr std::size_t kBufferSize = 1 << 16;
constexpr std::size_t kDirectSize = 1 << 12;
// A temporary name keeps this much of the final name, so that it stays
// within the length a file name may have.
constexpr std::size_t kNameKept = 64;

std::string systemText(int error) {
    return std::generic_category().message(error);
}

// A name no other file of the folder has yet, with high probability; the
// creation itself makes sure.
std::string temporaryName(const std::string& path, const void* owner, int attempt) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::string folder = path.substr(0, nameStart);
    const std::string name = path.substr(nameStart, kNameKept);
    const auto now =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    const std::uint64_t mixed = now ^ (static_cast<std::uint64_t>(::getpid()) << 32) ^
                                reinterpret_cast<std::uintptr_t>(owner) ^
                                (static_cast<std::uint64_t>(attempt) * 0x9E3779B97F4A7C15ull);
    char suffix[20];
    std::snprintf(suffix, sizeof suffix, "%08x",
                  static_cast<unsigned>((mixed ^ (mixed >> 32)) & 0xffffffffu));
    return folder + "." + name + "." + suffix + ".tmp";
}

} // namespace

OutputFile::~OutputFile() {
    discard();
}

void OutputFile::fail(int systemError) {
    if (error_.empty()) {
        error_ = systemText(systemError);
    }
}

bool OutputFile::open(const std::string& path) {
    discard();
    path_ = path;
    error_.clear();
    if (path.empty()) {
        error_ = "no file name given";
        return false;
    }
    struct stat existing {};
    bool keepMode = false;
    if (::lstat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            error_ = "it is a folder";
            return false;
        }
        if (!S_ISREG(existing.st_mode) && !S_ISLNK(existing.st_mode)) {
            // A device or a pipe would be replaced by an ordinary file.
            error_ = "it is not a regular file";
            return false;
        }
        keepMode = S_ISREG(existing.st_mode);
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = temporaryName(path, this, attempt);
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            fd_ = fd;
            temporary_ = name;
            if (keepMode) {
                // A replaced file keeps its permissions.
                (void)::fchmod(fd_, existing.st_mode & 07777);
            }
            return true;
        }
        if (errno != EEXIST && errno != EINTR) {
            fail(errno);
            return false;
        }
    }
    fail(EEXIST);
    return false;
}

void OutputFile::write(std::string_view text) {
    if (fd_ < 0 || failed()) {
        return;
    }
    if (text.size() >= kDirectSize) {
        // A large piece goes to the file as it is, without a copy, after
        // what came before it.
        if (flush()) {
            writeOut(text);
        }
        return;
    }
    if (buffer_.size() + text.size() > kBufferSize && !flush()) {
        return;
    }
    buffer_.append(text);
}

bool OutputFile::flush() {
    writeOut(buffer_);
    buffer_.clear();
    return !failed();
}

void OutputFile::writeOut(std::string_view text) {
    std::size_t done = 0;
    while (fd_ >= 0 && !failed() && done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno != EINTR) {
                fail(errno);
            }
            continue;
        }
        if (n == 0) {
            fail(ENOSPC);
            continue;
        }
        done += static_cast<std::size_t>(n);
    }
}

void OutputFile::close() {
    if (fd_ < 0) {
        return;
    }
    flush();
    // Some file systems report a failed write only when the file is closed.
    if (::close(fd_) != 0 && errno != EINTR) {
        fail(errno);
    }
    fd_ = -1;
}

bool OutputFile::commit() {
    close();
    if (temporary_.empty()) {
        if (!failed()) {
            error_ = "the file was not opened";
        }
        return false;
    }
    if (!failed() && std::rename(temporary_.c_str(), path_.c_str()) == 0) {
        temporary_.clear();
        return true;
    }
    fail(errno);
    discard();
    return false;
}

void OutputFile::discard() {
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
    buffer_.clear();
}

} // namespace veska
