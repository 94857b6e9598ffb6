// The command-line runner `veska` run as a user runs it, for the tests of
// its commands that draw and export with the program's library.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace veska::test {

struct VeskaRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

#ifdef VESKA_CLI
// Runs `veska` with `arguments` in `folder`.
inline VeskaRun runVeska(const QStringList& arguments, const QString& folder) {
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral(VESKA_CLI), arguments);
    VeskaRun run;
    if (!process.waitForFinished(120000))
        return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}
#endif

// A bundled example copied into `folder` as `name`; its path.
inline QString copyExample(const char* example, const QString& folder, const QString& name) {
    const QString path = folder + QLatin1Char('/') + name;
    QFile::copy(QStringLiteral(VESKA_SOURCE_DIR "/examples/") + QLatin1String(example), path);
    return path;
}

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace veska::test
