#include "document/text_editor.h"

#include "platform/desktop_entry.h"
#include "platform/launcher.h"

#include <QFile>
#include <QFileInfo>

namespace veska::document {

namespace {

// Starts the desktop's application for plain text, if it names one.
bool startDesktopTextEditor(platform::Launcher& launcher, const QString& file) {
    const auto id = launcher.output(
        QStringLiteral("xdg-mime"),
        {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("text/plain")});
    if (!id)
        return false;
    const auto entryFile = platform::desktopEntryFile(id->trimmed());
    if (!entryFile)
        return false;
    QFile entry(*entryFile);
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    auto command = platform::desktopCommand(QString::fromUtf8(entry.readAll()), file);
    if (!command)
        return false;
    if (command->terminal) {
        command->arguments.prepend(command->program);
        command->arguments.prepend(QStringLiteral("-e"));
        command->program = QStringLiteral("x-terminal-emulator");
    }
    return launcher.startDetached(command->program, command->arguments);
}

} // namespace

bool openInTextEditor(const QString& editorPath, const QString& file) {
    platform::Launcher& launcher = platform::launcher();
    // An absolute path cannot be mistaken for an option of the editor.
    const QString path = QFileInfo(file).absoluteFilePath();
    if (!editorPath.isEmpty())
        return launcher.startDetached(editorPath, {path});
    return startDesktopTextEditor(launcher, path) ||
           launcher.startDetached(QStringLiteral("xdg-open"), {path});
}

} // namespace veska::document
