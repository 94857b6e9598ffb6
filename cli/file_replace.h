#pragma once

#include <string>
#include <string_view>

// Small files the runner writes beside a project's results, put in place as
// the library puts its results: written to a hidden temporary file beside
// the final name and renamed over it when complete, so that a failure keeps
// the previous file and a link planted at the name is replaced, never
// written through.
namespace veska::cli {

// Writes `bytes` to `path` as a whole or not at all. False, with `failure`
// saying why, when it could not.
bool replaceFile(const std::string& path, std::string_view bytes, std::string& failure);

// The temporary name under which a file bound for `path` is written before
// it is renamed: ".NAME.XXXXXXXX.tmp" beside it, NAME being the first 64
// bytes of the file's name and XXXXXXXX eight hexadecimal digits; the
// library names the temporary files of its results the same way.
std::string temporaryNameFor(const std::string& path, unsigned suffix);

// Whether `entry`, a name within a folder, is such a temporary name of a
// file named `name` in that folder.
bool isTemporaryNameOf(std::string_view entry, std::string_view name);

} // namespace veska::cli
