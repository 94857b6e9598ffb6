#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Desktop entries: how the desktop names the program that opens a kind of
// file ("org.gnome.TextEditor.desktop") and the command line it runs.
namespace veska::platform {

// A program and its arguments, ready to start without a shell.
struct DesktopCommand {
    QString program;
    QStringList arguments;
    bool terminal = false; // the program needs a terminal window
};

// The file of the desktop entry `id` in the user's and the system's
// application folders ($XDG_DATA_HOME, $XDG_DATA_DIRS); nothing when none.
std::optional<QString> desktopEntryFile(const QString& id);

// The command of the entry text `entry` that opens `file`: its Exec line
// split into arguments (quoting and escapes as desktop entries write them),
// the file put in place of %f, %F, %u or %U (appended when there is none),
// the other field codes dropped. Nothing when the entry has no Exec line.
std::optional<DesktopCommand> desktopCommand(const QString& entry, const QString& file);

} // namespace veska::platform
