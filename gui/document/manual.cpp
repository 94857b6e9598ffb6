/*
 * Reads a folder of Markdown pages into a manual: the contents page, then the chapters it links to
 * in list order, then every other .md file by name. Each page is rendered into a QTextDocument to
 * collect its block texts, its headings with anchors and block numbers, and a title from its first
 * level-1 heading. page and headingBlock then find pages by file name and headings by anchor.
 */
#include "document/manual.h"

#include "document/manual_anchors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextList>
#include <QUrl>
#include <algorithm>
#include <utility>

namespace veska::document {

namespace {

// One chapter named by the contents: its file name, its link text and the indent of its list.
struct ContentsEntry {
    QString file;
    QString text;
    int indent = 0;
};

// The pages the contents link to from their list items, in order: the
// first link of an item to a Markdown page of the same folder.
QList<ContentsEntry> contentsEntries(const QString& markdown) {
    QTextDocument document;
    Manual::render(document, markdown);
    QList<ContentsEntry> entries;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.textList() == nullptr)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            const QUrl link(format.anchorHref());
            const QString file = link.path();
            // Links with a folder, a scheme or a non-Markdown target are skipped.
            if (link.isRelative() && !file.contains(u'/') && file.endsWith(QLatin1String(".md")))
                entries.append({file, it.fragment().text(), block.textList()->format().indent()});
            // Only an item's first link is looked at, even when it does not qualify.
            break;
        }
    }
    return entries;
}

} // namespace

void Manual::render(QTextDocument& document, const QString& markdown) {
    document.setMarkdown(markdown, QTextDocument::MarkdownDialectGitHub);
}

ManualPage Manual::readPage(const QString& path, const QString& file) {
    ManualPage page;
    page.file = file;
    QFile source(path);
    // An unreadable file leaves the markdown empty, giving a page with no headings and no title.
    if (source.open(QIODevice::ReadOnly))
        page.markdown = QString::fromUtf8(source.readAll());
    QTextDocument document;
    render(document, page.markdown);
    QStringList texts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        page.blocks << block.text();
        if (const int level = block.blockFormat().headingLevel(); level > 0) {
            page.headings.append({level, block.text().trimmed(), QString(), block.blockNumber()});
            texts << block.text();
        }
    }
    // Anchors are computed over all heading texts of the page together and matched to headings by
    // position.
    const QStringList anchors = headingAnchors(texts);
    for (qsizetype k = 0; k < page.headings.size(); ++k)
        page.headings[k].anchor = anchors[k];
    for (const ManualHeading& heading : std::as_const(page.headings))
        if (heading.level == 1) {
            page.title = heading.text;
            break;
        }
    return page;
}

std::optional<Manual> Manual::read(const QString& folder) {
    const QDir dir(folder);
    // Without a contents file the folder is not treated as a manual.
    if (!QFileInfo(dir.filePath(contentsFile)).isFile())
        return std::nullopt;
    Manual manual;
    manual.folder_ = folder;
    manual.contents_ = readPage(dir.filePath(contentsFile), contentsFile);
    if (manual.contents_.title.isEmpty())
        manual.contents_.title = contentsFile;

    // taken keeps any page from being read twice: the contents itself, a chapter linked more than
    // once, and linked files met again in the folder listing.
    QSet<QString> taken{contentsFile};
    const QList<ContentsEntry> entries = contentsEntries(manual.contents_.markdown);
    // Depth counts from the first entry's indent, so a contents list starting at indent 2 still
    // begins at depth 0; an entry at indent 3 gets depth 1, and none goes below 0.
    const int outermost = entries.isEmpty() ? 0 : entries.front().indent;
    for (const ContentsEntry& entry : entries) {
        if (taken.contains(entry.file) || !QFileInfo(dir.filePath(entry.file)).isFile())
            continue;
        taken.insert(entry.file);
        ManualPage page = readPage(dir.filePath(entry.file), entry.file);
        // A chapter with no level-1 heading takes its link text, or its file name when the link
        // has no text.
        if (page.title.isEmpty())
            page.title = entry.text.isEmpty() ? entry.file : entry.text;
        page.depth = std::max(0, entry.indent - outermost);
        manual.chapters_.append(std::move(page));
    }
    // Pages the contents do not name are still read, shown and searched.
    for (const QString& file : dir.entryList({QStringLiteral("*.md")}, QDir::Files, QDir::Name)) {
        if (taken.contains(file))
            continue;
        ManualPage page = readPage(dir.filePath(file), file);
        if (page.title.isEmpty())
            page.title = file;
        manual.chapters_.append(std::move(page));
    }
    return manual;
}

const ManualPage* Manual::page(const QString& file) const {
    // The contents page is checked first, then the chapters in reading order; the first match
    // wins.
    if (file == contents_.file)
        return &contents_;
    for (const ManualPage& chapter : chapters_)
        if (chapter.file == file)
            return &chapter;
    return nullptr;
}

std::optional<int> Manual::headingBlock(const QString& file, const QString& anchor) const {
    const ManualPage* shown = page(file);
    if (shown == nullptr)
        return std::nullopt;
    for (const ManualHeading& heading : shown->headings)
        if (heading.anchor == anchor)
            return heading.block;
    return std::nullopt;
}

} // namespace veska::document
