/*
 * Joins each line that begins in lower case onto the line before it, trimming that line's trailing
 * whitespace and putting one blank between them; every other line, including an empty one, stays a
 * line of its own.
 */
#include "tables/comment_lines.h"

#include <QRegularExpression>
#include <QStringList>

namespace veska::tables {

QString commentLines(const QString& comments) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    static const QRegularExpression trailingBlanks(QStringLiteral("\\s+$"));
    QStringList lines;
    for (const QString& line : comments.split(lineBreak)) {
        if (!lines.isEmpty() && !line.isEmpty() && line.front().isLower()) {
            lines.last().remove(trailingBlanks);
            lines.last() += u' ' + line;
        } else {
            lines.append(line);
        }
    }
    return lines.join(u'\n');
}

} // namespace veska::tables
