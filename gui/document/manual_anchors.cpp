/*
 * Turns heading text into link anchors. headingAnchor keeps letters, marks, decimal digits and
 * connector punctuation in lower case, turns each space into a hyphen, keeps hyphens and drops
 * every other character; headingAnchors applies it to a chapter's headings in order and makes
 * repeated anchors unique.
 */
#include "document/manual_anchors.h"

#include <QSet>

namespace veska::document {

QString headingAnchor(const QString& heading) {
    QString anchor;
    for (const QChar c : heading.trimmed()) {
        switch (c.category()) {
        case QChar::Letter_Uppercase:
        case QChar::Letter_Lowercase:
        case QChar::Letter_Titlecase:
        case QChar::Letter_Modifier:
        case QChar::Letter_Other:
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Number_DecimalDigit:
        case QChar::Punctuation_Connector:
            anchor += c.toLower();
            break;
        default:
            // Only a plain space becomes a hyphen: tabs and other white space are dropped, and
            // trimming first keeps the ends from turning into hyphens.
            if (c == u' ')
                anchor += u'-';
            else if (c == u'-')
                anchor += c;
            break;
        }
    }
    return anchor;
}

QStringList headingAnchors(const QStringList& headings) {
    QStringList anchors;
    QSet<QString> taken;
    for (const QString& heading : headings) {
        const QString base = headingAnchor(heading);
        QString anchor = base;
        // Tries base-1, base-2 ... until one is free: three headings "Notes" give "notes",
        // "notes-1", "notes-2"; suffixed anchors are taken too, so later headings skip them.
        for (int k = 1; taken.contains(anchor); ++k)
            anchor = base + u'-' + QString::number(k);
        taken.insert(anchor);
        anchors << anchor;
    }
    return anchors;
}

} // namespace veska::document
