#include "document/manual_search.h"

#include "document/manual.h"

#include <QRegularExpression>
#include <algorithm>

namespace veska::document {

namespace {

constexpr int excerptBefore = 40;
constexpr int excerptLength = 140;

} // namespace

QRegularExpression searchPattern(const QString& term) {
    QStringList words = term.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        word = QRegularExpression::escape(word);
    return QRegularExpression(
        QStringLiteral("(?<![\\p{L}\\p{N}])") + words.join(QStringLiteral("\\s+")),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

namespace {

QString excerptOf(const QString& text, int position, int length) {
    const int start = std::max(0, position - excerptBefore);
    const int end = std::min(int(text.size()), std::max(start + excerptLength, position + length));
    QString excerpt = text.mid(start, end - start).simplified();
    if (start > 0)
        excerpt.prepend(QStringLiteral("… "));
    if (end < text.size())
        excerpt.append(QStringLiteral(" …"));
    return excerpt;
}

struct Ranked {
    ManualHit hit;
    bool inHeading = false;
};

} // namespace

QStringList searchTerms(const QString& query) {
    QStringList terms;
    const QStringList parts = query.split(u'"');
    for (qsizetype k = 0; k < parts.size(); ++k) {
        const QString part = parts[k].simplified();
        if (part.isEmpty())
            continue;
        // Odd parts stand between quotes.
        if (k % 2 == 1)
            terms << part;
        else
            terms << part.split(u' ', Qt::SkipEmptyParts);
    }
    return terms;
}

QList<ManualHit> searchManual(const Manual& manual, const QString& query) {
    QList<QRegularExpression> patterns;
    for (const QString& term : searchTerms(query))
        patterns << searchPattern(term);
    if (patterns.isEmpty())
        return {};

    QList<Ranked> found;
    for (const ManualPage& chapter : manual.chapters()) {
        // Section k runs from its heading's block to the next heading; the
        // blocks before the first heading open the chapter.
        QList<int> starts{0};
        QStringList titles{chapter.title};
        for (const ManualHeading& heading : chapter.headings) {
            if (heading.block == 0) {
                titles[0] = heading.text;
                continue;
            }
            starts << heading.block;
            titles << heading.text;
        }
        starts << int(chapter.blocks.size());
        for (qsizetype s = 0; s + 1 < starts.size(); ++s) {
            Ranked ranked;
            ManualHit& hit = ranked.hit;
            bool placed = false;
            bool everyTerm = true;
            bool everyInHeading = true;
            for (const QRegularExpression& pattern : std::as_const(patterns)) {
                int count = 0;
                for (int b = starts[s]; b < starts[s + 1]; ++b) {
                    const QString& text = chapter.blocks[b];
                    for (auto it = pattern.globalMatch(text); it.hasNext();) {
                        const QRegularExpressionMatch match = it.next();
                        ++count;
                        if (!placed || b < hit.block ||
                            (b == hit.block && match.capturedStart() < hit.position)) {
                            placed = true;
                            hit.block = b;
                            hit.position = int(match.capturedStart());
                            hit.length = int(match.capturedLength());
                            hit.excerpt = excerptOf(text, hit.position, hit.length);
                        }
                    }
                }
                if (count == 0) {
                    everyTerm = false;
                    break;
                }
                hit.matches += count;
                everyInHeading = everyInHeading && pattern.match(titles[s]).hasMatch();
            }
            if (!everyTerm)
                continue;
            hit.file = chapter.file;
            hit.chapterTitle = chapter.title;
            hit.section = titles[s];
            ranked.inHeading = everyInHeading;
            found << ranked;
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const Ranked& a, const Ranked& b) {
        if (a.inHeading != b.inHeading)
            return a.inHeading;
        return a.hit.matches > b.hit.matches;
    });
    QList<ManualHit> hits;
    for (const Ranked& ranked : std::as_const(found))
        hits << ranked.hit;
    return hits;
}

} // namespace veska::document
