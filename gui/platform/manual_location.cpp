/*
 * Looks for the manual folder relative to the program's folder through a fixed order of
 * candidates, with builtInManualFolder last.
 */
#include "platform/manual_location.h"

#include <QDir>
#include <QFileInfo>

namespace veska::platform {

QStringList manualFolderCandidates(const QString& programFolder) {
    const QDir program(programFolder);
    return {QDir::cleanPath(program.filePath(QStringLiteral("../share/veska/manual"))),
            QDir::cleanPath(program.filePath(QStringLiteral("../share/doc/veska/manual"))),
            QDir::cleanPath(program.filePath(QStringLiteral("manual"))), builtInManualFolder};
}

QString findManualFolder(const QString& programFolder) {
    // The first candidate holding an index.md file wins; for a program in /opt/x/bin the first
    // tried is /opt/x/share/veska/manual. Empty when none has it.
    for (const QString& folder : manualFolderCandidates(programFolder))
        if (QFileInfo(QDir(folder).filePath(QStringLiteral("index.md"))).isFile())
            return folder;
    return {};
}

} // namespace veska::platform
