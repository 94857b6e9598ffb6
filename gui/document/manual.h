#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class QTextDocument;

namespace veska::document {

// A heading of a manual page as the help window shows it.
struct ManualHeading {
    int level = 0; // 1 for the page's title, 2, 3 ... below it
    QString text;
    QString anchor; // as links name it ("25-the-soil-layer-table")
    int block = 0;  // its block in the page's rendered text
};

// A page of the manual: the contents (index.md) or a chapter.
struct ManualPage {
    QString file;  // its name in the manual's folder ("windows.md")
    QString title; // its first heading, else the contents' link text, else the file
    int depth = 0; // 0 for a chapter, 1 for a part the contents list under one
    QString markdown;
    QList<ManualHeading> headings;
    QStringList blocks; // the rendered text, block by block
};

// The user's manual: Markdown pages in one folder, whose contents page
// (index.md) links to the chapters in their order. Without widgets: the help
// window shows the pages, and the search reads them, as this reads them.
class Manual {
  public:
    static inline const QString contentsFile = QStringLiteral("index.md");

    // Reads the manual in `folder`: the contents, the chapters it links to
    // in their order, and any further page of the folder after them.
    // Nothing when the folder holds no contents.
    static std::optional<Manual> read(const QString& folder);

    const QString& folder() const { return folder_; }
    const ManualPage& contents() const { return contents_; }
    // The chapters in the order of the contents.
    const QList<ManualPage>& chapters() const { return chapters_; }
    // The contents or a chapter by its file name; nullptr when there is none.
    const ManualPage* page(const QString& file) const;
    // The block of the heading with `anchor` on the page; nothing when the
    // page has no such heading.
    std::optional<int> headingBlock(const QString& file, const QString& anchor) const;

    // Renders Markdown text into `document` as every view of the manual
    // does, so that block numbers agree between them.
    static void render(QTextDocument& document, const QString& markdown);

  private:
    static ManualPage readPage(const QString& path, const QString& file);

    QString folder_;
    ManualPage contents_;
    QList<ManualPage> chapters_;
};

} // namespace veska::document
