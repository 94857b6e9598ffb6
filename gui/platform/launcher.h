#pragma once

#include "platform/installed_service.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

namespace veska::platform {

// Starting other programs. No command goes through a shell: a program gets
// its arguments one by one, so no file name can add a command of its own.
class Launcher {
  public:
    virtual ~Launcher() = default;
    // Starts `program` with `arguments` and does not wait for it; false when
    // it could not be started.
    virtual bool startDetached(const QString& program, const QStringList& arguments) = 0;
    // Opens a document with the desktop's default handler for its kind;
    // false when there is none.
    virtual bool openWithDefaultHandler(const QString& path) = 0;
    // Runs `program` to its end (a few seconds at most) and returns what it
    // wrote on standard output; nothing when it failed or could not start.
    virtual std::optional<QString> output(const QString& program, const QStringList& arguments) = 0;
};

// Starts real processes.
class SystemLauncher : public Launcher {
  public:
    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openWithDefaultHandler(const QString& path) override;
    std::optional<QString> output(const QString& program, const QStringList& arguments) override;
};

// Remembers what would have been started and answers as told.
class RecordingLauncher : public Launcher {
  public:
    struct Started {
        QString program;
        QStringList arguments;
    };

    bool startDetached(const QString& program, const QStringList& arguments) override;
    bool openWithDefaultHandler(const QString& path) override;
    std::optional<QString> output(const QString& program, const QStringList& arguments) override;

    QList<Started> started;
    QStringList opened;
    // Programs that fail to start.
    QStringList failing;
    bool openSucceeds = true;
    // Standard output by program; a program not listed fails.
    QMap<QString, QString> outputs;
};

// The installed launcher, or the system's.
Launcher& launcher();
using ScopedLauncher = ScopedService<Launcher>;

} // namespace veska::platform
