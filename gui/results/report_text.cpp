/*
 * Reads a results report as lines and finds the places a viewer can jump to: the input echo, one
 * entry per drilled-shaft heading, and under each heading its capacity tables and first
 * load-settlement listing. readTextLines decodes and splits the file, and reportSections scans the
 * lines once, steered by two flags. widestLine gives the longest line's length in characters.
 */
#include "results/report_text.h"

#include <QFile>
#include <QStringDecoder>

namespace veska::results {

namespace {

// The word after the "=" of a shaft line ("3.000" of "DIAMETER OF STEM =
// 3.000  FT.") and its unit in lower case.
QString valueWithUnit(const QString& line) {
    // With no "=" present, indexOf gives -1, so the whole line is split. For "DIAMETER OF STEM =
    // 3.000  FT." the words are "3.000" and "FT.", which gives "3.000 ft".
    const QStringList words = line.mid(line.indexOf(u'=') + 1).split(u' ', Qt::SkipEmptyParts);
    if (words.isEmpty())
        return {};
    QString unit = words.size() > 1 ? words[1].toLower() : QString();
    if (unit.endsWith(u'.'))
        unit.chop(1);
    return unit.isEmpty() ? words[0] : words[0] + u' ' + unit;
}

} // namespace

QStringList readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8(bytes);
    // Bytes that are not valid UTF-8 are read as Latin-1 instead, so every byte still yields a
    // character.
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    text.remove(u'\r');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QList<ReportSection> reportSections(const QStringList& lines) {
    QList<ReportSection> sections;
    bool diameterOpen = false;
    bool settlementListed = false;
    for (int i = 0; i < lines.size(); ++i) {
        const QString& line = lines[i];
        if (line.contains(QLatin1String("DRILLED SHAFT INFORMATION"))) {
            if (sections.isEmpty())
                sections.append({QStringLiteral("Input as read"), 0, 0});
            QString title = QStringLiteral("Diameter");
            // Only the six lines after the heading are searched. A base equal to the stem is not
            // repeated: a stem and base of 3.000 ft give "Diameter 3.000 ft".
            for (int k = i + 1; k < lines.size() && k <= i + 6; ++k) {
                if (lines[k].contains(QLatin1String("DIAMETER OF STEM")))
                    title += u' ' + valueWithUnit(lines[k]);
                else if (lines[k].contains(QLatin1String("DIAMETER OF BASE"))) {
                    const QString base = valueWithUnit(lines[k]);
                    if (!title.endsWith(u' ' + base))
                        title += QStringLiteral(", base ") + base;
                }
            }
            sections.append({title, i, 0});
            diameterOpen = true;
            // Each new heading may list its own load-settlement section again.
            settlementListed = false;
        } else if (!diameterOpen) {
            continue;
        } else if (line.contains(QLatin1String("PREDICTED RESULTS"))) {
            sections.append({QStringLiteral("Capacity table"), i, 1});
        } else if (!settlementListed && (line.contains(QLatin1String("RESULT FROM ")) ||
                                         line.contains(QLatin1String("LOAD SETTLEMENT")))) {
            sections.append({QStringLiteral("Load-settlement"), i, 1});
            settlementListed = true;
        }
    }
    return sections;
}

int widestLine(const QStringList& lines) {
    qsizetype widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, line.size());
    return int(widest);
}

} // namespace veska::results
