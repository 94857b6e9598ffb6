#pragma once

#include <QString>

namespace veska::document {

// Opens `file` in the user's text editor without waiting for it: the
// program `editorPath` when one is set, else the desktop's application for
// plain text (its desktop entry), else the desktop's opener. The file is
// one argument given by its absolute path, never a command line for a
// shell. False when nothing could be started.
bool openInTextEditor(const QString& editorPath, const QString& file);

} // namespace veska::document
