#pragma once

#include <QString>

// Where the project file, the report and the run notes are shown: in the
// text editor the user chose in Control Options, or in the program's own
// read-only viewer, which is what a user without a chosen editor gets.
namespace veska::document {

enum class TextFileOpening {
    Editor,       // the chosen editor was started on the file
    Viewer,       // no editor is chosen: the program's viewer shows the file
    EditorFailed, // the chosen editor could not be started
};

// Starts the editor `editorPath` on `file` without waiting for it, when one
// is chosen. The file is one argument given by its absolute path, never a
// command line for a shell.
TextFileOpening openTextFile(const QString& editorPath, const QString& file);

// The message for an editor that could not be started: the system's words,
// then the editor and where to change it.
QString editorFailureText(const QString& editorPath);

} // namespace veska::document
