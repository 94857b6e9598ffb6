/*
 * Turns the integer status an analysis run returns into the text and severity of the completion
 * box. completionText writes the two fixed lines and, for a status other than OK, appends
 * statusMeaning. statusMeaning looks the status up in the library's table and adds the first run
 * note that firstRunNote reads. Lines are joined with carriage returns throughout.
 */
#include "document/run_completion.h"

#include "veskacalc/veska.h"

#include <QFile>

namespace veska::document {

namespace {

// Enough of the run notes for their first message, however long the file.
constexpr qint64 notesPeek = 64 * 1024;
// At most this many characters of the first note reach the message; the rest is cut off.
constexpr qsizetype longestNote = 300;

// Adds the note as the second line, or the fallback hint when no note was found.
QString withNote(const QString& meaning, const QString& note, const QString& otherwise) {
    return meaning + u'\r' + (note.isEmpty() ? otherwise : QStringLiteral("Run notes: ") + note);
}

} // namespace

QString statusMeaning(int status, const QString& firstNote) {
    if (status == VESKA_STATUS_OK)
        return {};
    const veska::StatusMeaning* entry = veska::findStatusMeaning(status);
    if (entry == nullptr) {
        return withNote(
            QStringLiteral("The computation library reported the error status %1.").arg(status),
            firstNote, QStringLiteral("The run notes (.vkr) and the report tell what went wrong."));
    }
    QString meaning = QString::fromUtf8(entry->meaning);
    // Capitalises the table's phrase and ends it with a full stop so that it reads as a sentence.
    meaning[0] = meaning[0].toUpper();
    meaning += u'.';
    switch (status) {
    case VESKA_STATUS_INPUT_ERROR:
        return withNote(meaning, firstNote,
                        QStringLiteral("The run notes (.vkr) name the line and what was expected "
                                       "there."));
    case VESKA_STATUS_OUTPUT_FAILED:
        return withNote(meaning, firstNote,
                        QStringLiteral("The run notes (.vkr) name the file and the reason."));
    // This status shows only its fixed hint; the run note is not used.
    case VESKA_STATUS_INPUT_ERRORS_AT_DEPTHS:
        return meaning + u'\r' + QStringLiteral("The run notes (.vkr) say which input is missing.");
    default:
        return meaning;
    }
}

QString firstRunNote(const QString& runNotesPath) {
    QFile file(runNotesPath);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Only the first 64 KiB are read, and a line cut at that boundary is still taken if it is the
    // first non-blank one.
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
    if (status == VESKA_STATUS_OK)
        return QStringLiteral("Computations are completed.\r") + check;
    return QStringLiteral("Computations are completed, but there may be errors.\r") + check +
           u'\r' + statusMeaning(status, firstRunNote(runNotesPath));
}

platform::Severity completionSeverity(int status) {
    return status == kStatusOk || status == kStatusDesignLoadNotReached
               ? platform::Severity::Information
               : platform::Severity::Error;
}

} // namespace veska::document
