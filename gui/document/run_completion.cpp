#include "document/run_completion.h"

#include <QFile>

namespace veska::document {

namespace {

// Enough of the run notes for their first message, however long the file.
constexpr qint64 notesPeek = 64 * 1024;
constexpr qsizetype longestNote = 300;

QString withNote(const QString& meaning, const QString& note, const QString& otherwise) {
    return meaning + u'\r' + (note.isEmpty() ? otherwise : QStringLiteral("Run notes: ") + note);
}

} // namespace

QString statusMeaning(int status, const QString& firstNote) {
    switch (status) {
    case run_status::ok:
        return {};
    case run_status::wrongCode:
        return QStringLiteral("The computation library was called with a code it does not know, "
                              "so it did not run the analysis.");
    case run_status::designLoadNotReached:
        return QStringLiteral("The design load was not reached within the soil profile "
                              "(NEED ANOTHER SOIL LAYER).");
    case run_status::inputError:
        return withNote(QStringLiteral("The project file could not be analysed as it stands."),
                        firstNote,
                        QStringLiteral("The run notes (.vkr) name the line and what was expected "
                                       "there."));
    case run_status::beyondStrengthCurve:
        return QStringLiteral("The shaft tip lies beyond the extent of the input strength curve.");
    case run_status::notConverged:
        return QStringLiteral("The load-settlement computation did not converge.");
    default:
        return withNote(
            QStringLiteral("The computation library reported the error status %1.").arg(status),
            firstNote, QStringLiteral("The run notes (.vkr) and the report tell what went wrong."));
    }
}

QString firstRunNote(const QString& runNotesPath) {
    QFile file(runNotesPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.read(notesPeek));
    for (const QString& line : text.split(u'\n')) {
        const QString note = line.trimmed();
        if (!note.isEmpty())
            return note.left(longestNote);
    }
    return {};
}

QString completionText(int status, const QString& runNotesPath) {
    const QString check =
        QStringLiteral("Please, check output file for results or error messages.");
    if (status == run_status::ok)
        return QStringLiteral("Computations are completed.\r") + check;
    return QStringLiteral("Computations are completed, but there may be errors.\r") + check +
           u'\r' + statusMeaning(status, firstRunNote(runNotesPath));
}

platform::Severity completionSeverity(int status) {
    return status == run_status::ok || status == run_status::designLoadNotReached
               ? platform::Severity::Information
               : platform::Severity::Error;
}

} // namespace veska::document
