/*
 * Finds the chapter sections in which every search term occurs and ranks them. searchManual splits
 * the query into terms (searchTerms), makes each a case-insensitive pattern (searchPattern), cuts
 * each chapter into sections at its headings' blocks (sectionsOf), and keeps a section only when
 * matchSection finds each pattern in its blocks. Sections whose title matches every pattern come
 * first, then those with more occurrences; the stable sort keeps manual order among equals.
 */
#include "document/manual_search.h"

#include "document/manual.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <optional>

namespace veska::document {

namespace {

// The excerpt starts up to 40 characters before the match and spans at least 140 characters,
// longer when the match runs past that.
constexpr int excerptBefore = 40;
constexpr int excerptLength = 140;

} // namespace

QRegularExpression searchPattern(const QString& term) {
    QStringList words = term.split(u' ', Qt::SkipEmptyParts);
    for (QString& word : words)
        word = QRegularExpression::escape(word);
    // The lookbehind lets a match begin only where no letter or digit precedes it, so "soil" finds
    // "soil" and "soils" but not "topsoil"; escaping keeps characters such as "." or "(" literal.
    return QRegularExpression(
        QStringLiteral("(?<![\\p{L}\\p{N}])") + words.join(QStringLiteral("\\s+")),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
}

namespace {

QString excerptOf(const QString& text, int position, int length) {
    const int start = std::max(0, position - excerptBefore);
    // A match at 100 of length 5 in a 500-character block gives start 60 and end max(200, 105) =
    // 200; end never passes the text's size.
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

// A section of a chapter: blocks [begin, end) under one heading.
struct Section {
    int begin = 0;
    int end = 0;
    QString title;
};

// The sections of a chapter: one per heading; the blocks before the first
// heading open the chapter under its title.
QList<Section> sectionsOf(const ManualPage& chapter) {
    // The first section always exists and starts at block 0, so text before the first heading is
    // searched; a heading at block 0 only renames it instead of opening an empty section.
    QList<Section> sections{{0, 0, chapter.title}};
    for (const ManualHeading& heading : chapter.headings) {
        if (heading.block == 0) {
            sections.front().title = heading.text;
            continue;
        }
        sections.back().end = heading.block;
        sections.append({heading.block, 0, heading.text});
    }
    // The last section runs to the page's end; a chapter without headings becomes one section of
    // all its blocks.
    sections.back().end = int(chapter.blocks.size());
    return sections;
}

// The section as a hit when every pattern occurs in it.
std::optional<Ranked> matchSection(const ManualPage& chapter, const Section& section,
                                   const QSet<int>& headingBlocks,
                                   const QList<QRegularExpression>& patterns) {
    Ranked ranked{};
    ManualHit& hit = ranked.hit;
    ranked.inHeading = true;
    bool placed = false;
    int excerptBlock = -1;
    int excerptPosition = 0;
    for (const QRegularExpression& pattern : patterns) {
        int count = 0;
        for (int b = section.begin; b < section.end; ++b) {
            const QString& text = chapter.blocks[b];
            for (auto it = pattern.globalMatch(text); it.hasNext();) {
                const QRegularExpressionMatch match = it.next();
                const int at = int(match.capturedStart());
                ++count;
                // The hit points at the earliest occurrence of any term in the section, compared
                // by block and then by position, whichever pattern found it.
                if (!placed || b < hit.block || (b == hit.block && at < hit.position)) {
                    placed = true;
                    hit.block = b;
                    hit.position = at;
                    hit.length = int(match.capturedLength());
                }
                // The excerpt shows the text rather than a heading.
                if (!headingBlocks.contains(b) && (excerptBlock < 0 || b < excerptBlock ||
                                                   (b == excerptBlock && at < excerptPosition))) {
                    excerptBlock = b;
                    excerptPosition = at;
                    hit.excerpt = excerptOf(text, at, int(match.capturedLength()));
                }
            }
        }
        // One term missing from the section drops it, however often the others occur.
        if (count == 0)
            return std::nullopt;
        hit.matches += count;
        // inHeading stays true only while every pattern also matches the section's title.
        ranked.inHeading = ranked.inHeading && pattern.match(section.title).hasMatch();
    }
    // Every occurrence lies in a heading block: the excerpt falls back to the whole first matching
    // block.
    if (excerptBlock < 0)
        hit.excerpt = chapter.blocks[hit.block].simplified();
    hit.file = chapter.file;
    hit.chapterTitle = chapter.title;
    hit.section = section.title;
    return ranked;
}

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
    // A blank query gives no hits rather than every section.
    if (patterns.isEmpty())
        return {};

    QList<Ranked> found;
    for (const ManualPage& chapter : manual.chapters()) {
        // The heading blocks of each chapter let matchSection keep headings out of the excerpt.
        QSet<int> headingBlocks;
        for (const ManualHeading& heading : chapter.headings)
            headingBlocks.insert(heading.block);
        for (const Section& section : sectionsOf(chapter))
            if (std::optional<Ranked> ranked =
                    matchSection(chapter, section, headingBlocks, patterns))
                found << *ranked;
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
