/*
 * Writes a file whole or not at all. It creates a temporary file with O_EXCL beside the target,
 * writes all bytes, closes it and renames it over the target; a rename within one folder swaps the
 * name at once on POSIX. Temporary names follow one fixed pattern, so isTemporaryNameOf can
 * recognise the leftovers of a given file. A failure removes the temporary file and reports the
 * errno text through strerror.
 */
#include "file_replace.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace veska::cli {

namespace {

// Names are cut to 64 bytes so the temporary name stays bounded; the cut counts bytes, so it may
// split a multi-byte character.
constexpr std::size_t nameKept = 64;
constexpr std::string_view temporaryEnd = ".tmp";

bool isHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Loops until every byte is written, because write may take only part; EINTR retries, and a
// zero-byte write sets ENOSPC so the caller has an errno to report.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(std::size_t(written));
    }
    return true;
}

} // namespace

std::string temporaryNameFor(const std::string& path, unsigned suffix) {
    const std::size_t slash = path.find_last_of('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    char hex[16];
    // %08x pads to exactly eight digits: 0xbeef gives ".0000beef", nine characters plus NUL.
    std::snprintf(hex, sizeof hex, ".%08x", suffix);
    // "dir/report.txt" with suffix 0xbeef gives "dir/.report.txt.0000beef.tmp".
    return path.substr(0, nameStart) + "." + path.substr(nameStart, nameKept) + hex +
           std::string(temporaryEnd);
}

bool isTemporaryNameOf(std::string_view entry, std::string_view name) {
    // For the name "a" the entry must be 1+1+1+8+4 = 15 characters long before its parts are
    // compared.
    const std::string_view kept = name.substr(0, nameKept);
    // "." NAME "." 8 hexadecimal digits ".tmp"
    if (entry.size() != 1 + kept.size() + 1 + 8 + temporaryEnd.size() || entry[0] != '.' ||
        entry.substr(1, kept.size()) != kept || entry[1 + kept.size()] != '.' ||
        entry.substr(entry.size() - temporaryEnd.size()) != temporaryEnd)
        return false;
    // Only lowercase hex is accepted, which matches what %x prints.
    for (const char c : entry.substr(2 + kept.size(), 8))
        if (!isHexDigit(c))
            return false;
    return true;
}

bool replaceFile(const std::string& path, std::string_view bytes, std::string& failure) {
    struct stat existing {};
    // A missing path passes. A symbolic link is accepted because rename replaces the link itself
    // instead of writing through it; anything else that is not a regular file is refused.
    if (::lstat(path.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode) &&
        !S_ISLNK(existing.st_mode)) {
        failure = "it is not a regular file";
        return false;
    }
    // Seeded once per process from the clock mixed with the process id.
    static std::mt19937 random(
        unsigned(std::chrono::steady_clock::now().time_since_epoch().count()) ^
        unsigned(::getpid()));
    std::string temporary;
    int fd = -1;
    // Up to 100 names are tried. EEXIST and EINTR move on to a new name, and any other error stops
    // the loop with errno kept for the message.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = temporaryNameFor(path, unsigned(random()));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST && errno != EINTR)
            break;
    }
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    bool written = writeAll(fd, bytes);
    // errno is saved now because close may change it.
    int error = errno;
    // A close failure after a full write is a failure, except for EINTR.
    if (::close(fd) != 0 && written && errno != EINTR) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    // After a write failure the write's errno is kept; after a failed rename, rename's errno is
    // used.
    if (written)
        error = errno;
    ::unlink(temporary.c_str());
    failure = std::strerror(error);
    return false;
}

} // namespace veska::cli
