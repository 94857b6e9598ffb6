/*
 * Opens a text file in the user's chosen editor, or reports that the built-in viewer should show
 * it. It also words the message for an editor that fails to start.
 */
#include "document/text_editor.h"

#include "platform/launcher.h"

#include <QFileInfo>

namespace veska::document {

TextFileOpening openTextFile(const QString& editorPath, const QString& file) {
    // A blank or whitespace-only setting counts as no editor.
    if (editorPath.trimmed().isEmpty())
        return TextFileOpening::Viewer;
    // An absolute path cannot be mistaken for an option of the editor.
    const QString path = QFileInfo(file).absoluteFilePath();
    return platform::launcher().startDetached(editorPath, {path}) ? TextFileOpening::Editor
                                                                  : TextFileOpening::EditorFailed;
}

QString editorFailureText(const QString& editorPath) {
    // The \r separates the heading from the explanation; %1 receives the editor path as
    // configured.
    return QStringLiteral("An error occurred in running the Word Processor\r"
                          "The text editor \"%1\" could not be started. Choose another one, or "
                          "none for the program's own viewer, under Data > Control Options > "
                          "Text Editor. The file is shown in the program's viewer meanwhile.")
        .arg(editorPath);
}

} // namespace veska::document
