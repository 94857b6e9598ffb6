#pragma once

#include <QString>
#include <optional>

namespace veska::project {

// Reads the project file `input` in either layout (told apart by line 3)
// through the program's reader and writes it to `output` through its writer
// in the current layout, without any window. Returns the failure, naming the
// file it concerns, with the text of the reader or of the write; `output` is
// then left as it was. The output is written beside its name and renamed
// over it, so a symbolic link at that name is replaced, not written through.
// An `output` that is `input` itself, or a folder, a device or a pipe, is
// refused.
std::optional<QString> convertProjectFile(const QString& input, const QString& output);

} // namespace veska::project
