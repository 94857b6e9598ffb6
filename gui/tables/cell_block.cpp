/*
 * Converts between clipboard text and rows of cells split on tabs, after turning every kind of
 * line break into '\n'.
 */
#include "tables/cell_block.h"

namespace veska::tables {

namespace {

// Line breaks of every platform as one.
QString withPlainLineBreaks(QString text) {
    // "\r\n" is replaced first; otherwise "a\r\nb" would become "a\n\nb" with an empty row.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

} // namespace

QList<QStringList> parseCellBlock(const QString& text) {
    QStringList lines = withPlainLineBreaks(text).split(u'\n');
    // Drops only the empty piece after a final break, so "1\t2\n" is one row and empty text gives
    // no rows.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    QList<QStringList> rows;
    rows.reserve(lines.size());
    for (const QString& line : lines)
        rows.append(line.split(u'\t'));
    return rows;
}

QString formatCellBlock(const QList<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows)
        text += row.join(u'\t') + u'\n';
    return text;
}

bool holdsCellBlock(const QString& text) {
    QString plain = withPlainLineBreaks(text);
    if (plain.endsWith(u'\n'))
        plain.chop(1);
    // A single cell copied with its line break, such as "5\n", still counts as one cell.
    return plain.contains(u'\t') || plain.contains(u'\n');
}

} // namespace veska::tables
