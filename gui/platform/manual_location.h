#pragma once

#include <QString>
#include <QStringList>

// Where the program finds its user's manual (the Markdown chapters and
// their contents, index.md).
namespace veska::platform {

// The manual compiled into the program: always there, and the version
// that was built with it.
inline const QString builtInManualFolder = QStringLiteral(":/manual");

// The folders searched for the manual, in order, for a program in
// `programFolder`: the installed layouts (../share/veska/manual, then
// ../share/doc/veska/manual), a manual folder beside the program, and last
// the copy compiled into the program.
QStringList manualFolderCandidates(const QString& programFolder);

// The first candidate that holds the contents (index.md); empty when none
// does.
QString findManualFolder(const QString& programFolder);

} // namespace veska::platform
