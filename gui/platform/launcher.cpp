/*
 * Runs other programs through QProcess and QDesktopServices, with a recording fake and a lookup
 * that prefers an installed launcher over the system one.
 */
#include "platform/launcher.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace veska::platform {

namespace {

constexpr int outputTimeoutMs = 5000;

} // namespace

bool SystemLauncher::startDetached(const QString& program, const QStringList& arguments) {
    return QProcess::startDetached(program, arguments);
}

bool SystemLauncher::openWithDefaultHandler(const QString& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

std::optional<QString> SystemLauncher::output(const QString& program,
                                              const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments, QIODevice::ReadOnly);
    // waitForFinished also gives false when the process could not start; on a timeout the process
    // is killed and waited on once more before nothing is returned.
    if (!process.waitForFinished(outputTimeoutMs)) {
        process.kill();
        process.waitForFinished(outputTimeoutMs);
        return std::nullopt;
    }
    // A crash and a non-zero exit code both give nothing.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

bool RecordingLauncher::startDetached(const QString& program, const QStringList& arguments) {
    // Recorded even for a program listed in `failing`.
    started.append({program, arguments});
    return !failing.contains(program);
}

bool RecordingLauncher::openWithDefaultHandler(const QString& path) {
    opened.append(path);
    return openSucceeds;
}

std::optional<QString> RecordingLauncher::output(const QString& program, const QStringList&) {
    // Checked first, so a program listed with empty output gives an empty string rather than
    // nothing.
    if (!outputs.contains(program))
        return std::nullopt;
    return outputs.value(program);
}

Launcher& launcher() {
    static SystemLauncher system;
    Launcher* installed = installedService<Launcher>();
    return installed ? *installed : system;
}

} // namespace veska::platform
