/*
 * Shows the manual in a top-level window, with a contents tree and a search tab beside a text
 * browser. Contents items and links lead to showPage, which records the page in a back/forward
 * history, loads its document from a per-file cache, scrolls to the heading and selects the
 * matching contents item. That selection is made with signals blocked, so it starts no second
 * navigation. A search fills a list of hits drawn by HitDelegate; opening a hit visits its page,
 * marks every search term and selects the words found. The window's geometry is read from and
 * written to the settings store.
 */
#include "main/widgets/help_window.h"

#include "document/settings_names.h"
#include "platform/settings_store.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolBar>
#include <QTreeWidget>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>

namespace veska {

namespace {

// Item data roles: the page file and heading anchor of a contents item, and the excerpt of a
// search hit.
constexpr int fileRole = Qt::UserRole;
constexpr int anchorRole = Qt::UserRole + 1;
constexpr int excerptRole = Qt::UserRole + 2;
// The deepest headings the contents list.
constexpr int deepestListedHeading = 3;
// Room around the text of a page and of a place found.
constexpr int pageMargin = 10;
constexpr int hitPadding = 4;

// A place found: its section and chapter in bold, the text around the
// words below them.
class HitDelegate : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Lets the style draw the background, selection and focus with the text cleared. It then draws
    // the bold title and the excerpt itself, in the rectangles that parts computes, so paint and
    // sizeHint agree on the layout.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyleOptionViewItem item(option);
        initStyleOption(&item, index);
        item.text.clear();
        const QWidget* widget = item.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
        // The pen follows the selected and enabled state, so the text stays readable on the
        // highlight and greys out when disabled.
        const bool selected = item.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            item.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
        painter->save();
        painter->setPen(
            item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
        const auto [title, excerpt] = parts(option, index);
        painter->setFont(titleFont(item.font));
        painter->drawText(title.translated(option.rect.topLeft()), textFlags,
                          index.data(Qt::DisplayRole).toString());
        painter->setFont(item.font);
        painter->drawText(excerpt.translated(option.rect.topLeft()), textFlags,
                          index.data(excerptRole).toString());
        painter->restore();
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const auto [title, excerpt] = parts(option, index);
        // The height reaches the lower of the two texts plus the bottom padding. The +1 is needed
        // because QRect::bottom is the last pixel row: an excerpt ending at row 57 gives 57 + 4 +
        // 1 = 62.
        return {width(option), (excerpt.isEmpty() ? title : excerpt).bottom() + hitPadding + 1};
    }

  private:
    static constexpr int textFlags = Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop;

    static QFont titleFont(QFont font) {
        font.setBold(true);
        return font;
    }

    // Uses the viewport's width rather than the item rectangle, so word wrapping follows the list
    // as it is resized (the list uses Adjust resize mode).
    static int width(const QStyleOptionViewItem& option) {
        const auto* view = qobject_cast<const QAbstractItemView*>(option.widget);
        return view ? view->viewport()->width() : option.rect.width();
    }

    // The rectangles of the title and of the excerpt within the item.
    static std::pair<QRect, QRect> parts(const QStyleOptionViewItem& option,
                                         const QModelIndex& index) {
        // At least 1, so a very narrow list still yields a valid rectangle. The height of 100000
        // is only an upper bound within which boundingRect wraps the text.
        const int inner = std::max(1, width(option) - 2 * hitPadding);
        const QRect room(hitPadding, hitPadding, inner, 100000);
        const QRect title = QFontMetrics(titleFont(option.font))
                                .boundingRect(room, textFlags, index.data().toString());
        const QString excerpt = index.data(excerptRole).toString();
        if (excerpt.isEmpty())
            return {title, {}};
        // The excerpt starts on the row just below the title's last pixel row.
        const QRect below(hitPadding, title.bottom() + 1, inner, 100000);
        return {title, QFontMetrics(option.font).boundingRect(below, textFlags, excerpt)};
    }
};

} // namespace

// Builds the widgets and connections, then restores the saved geometry. The contents tree is
// filled before currentItemChanged is connected, so filling it opens no page.
HelpWindow::HelpWindow(document::Manual manual, QWidget* parent)
    : QMainWindow(parent, Qt::Window), manual_(std::move(manual)), text_(new QTextBrowser),
      side_(new QTabWidget), contents_(new QTreeWidget), searchField_(new QLineEdit),
      results_(new QListWidget), status_(new QLabel) {
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("VESKA Help"));

    text_->setObjectName(QStringLiteral("HelpText"));
    // The browser does not follow links itself; anchorClicked goes to openLink, so each jump
    // passes through showPage and the history.
    text_->setOpenLinks(false);
    // Relative resources of the pages, such as images, are resolved against the manual's folder.
    text_->setSearchPaths({manual_.folder()});
    connect(text_, &QTextBrowser::anchorClicked, this, &HelpWindow::openLink);
    connect(text_, &QTextBrowser::highlighted, this,
            [this](const QUrl& link) { statusBar()->showMessage(link.toString()); });

    contents_->setObjectName(QStringLiteral("HelpContents"));
    contents_->setHeaderHidden(true);
    contents_->setUniformRowHeights(true);
    createContents();
    connect(contents_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (item != nullptr)
            showPage(item->data(0, fileRole).toString(), item->data(0, anchorRole).toString());
    });

    auto* searchPage = new QWidget;
    auto* searchLayout = new QVBoxLayout(searchPage);
    searchLayout->setContentsMargins(4, 4, 4, 4);
    auto* searchLabel = new QLabel(QStringLiteral("&Words to find:"));
    searchLabel->setBuddy(searchField_);
    searchField_->setObjectName(QStringLiteral("HelpSearchField"));
    searchField_->setClearButtonEnabled(true);
    searchField_->setToolTip(
        QStringLiteral("Places that hold every word; \"words in quotes\" stand together."));
    auto* findButton = new QPushButton(QStringLiteral("&Find"));
    findButton->setAutoDefault(false);
    auto* searchRow = new QHBoxLayout;
    searchRow->addWidget(searchField_, 1);
    searchRow->addWidget(findButton);
    results_->setObjectName(QStringLiteral("HelpResults"));
    results_->setItemDelegate(new HitDelegate(results_));
    results_->setResizeMode(QListView::Adjust);
    results_->setAlternatingRowColors(true);
    results_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    results_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    searchLayout->addWidget(searchLabel);
    searchLayout->addLayout(searchRow);
    searchLayout->addWidget(results_, 1);
    connect(searchField_, &QLineEdit::returnPressed, this,
            [this] { search(searchField_->text()); });
    connect(findButton, &QPushButton::clicked, this, [this] { search(searchField_->text()); });
    // A click and an activation both open a hit; openResult ignores rows outside hits_.
    connect(results_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { openResult(results_->row(item)); });
    connect(results_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { openResult(results_->row(item)); });

    side_->setObjectName(QStringLiteral("HelpSide"));
    side_->addTab(contents_, QStringLiteral("&Contents"));
    side_->addTab(searchPage, QStringLiteral("&Search"));

    auto* splitter = new QSplitter;
    splitter->addWidget(side_);
    splitter->addWidget(text_);
    // Only the text pane grows when the window widens, and neither pane can be collapsed to
    // nothing.
    splitter->setStretchFactor(0, 0);
    splitter->setStretchFactor(1, 1);
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);

    QToolBar* bar = addToolBar(QStringLiteral("Help"));
    bar->setObjectName(QStringLiteral("HelpToolBar"));
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setContextMenuPolicy(Qt::PreventContextMenu);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    backAction_ =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), QStringLiteral("Back"));
    backAction_->setShortcut(QKeySequence::Back);
    backAction_->setToolTip(
        QStringLiteral("Back (%1)")
            .arg(QKeySequence(QKeySequence::Back).toString(QKeySequence::NativeText)));
    connect(backAction_, &QAction::triggered, this, &HelpWindow::back);
    forwardAction_ =
        bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward), QStringLiteral("Forward"));
    forwardAction_->setShortcut(QKeySequence::Forward);
    forwardAction_->setToolTip(
        QStringLiteral("Forward (%1)")
            .arg(QKeySequence(QKeySequence::Forward).toString(QKeySequence::NativeText)));
    connect(forwardAction_, &QAction::triggered, this, &HelpWindow::forward);
    QAction* home =
        bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), QStringLiteral("Contents"));
    home->setToolTip(QStringLiteral("The manual's contents"));
    connect(home, &QAction::triggered, this, [this] { showPage(document::Manual::contentsFile); });
    updateHistoryActions();

    // Ctrl+F goes to the search, as in any viewer.
    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        side_->setCurrentIndex(1);
        searchField_->setFocus(Qt::ShortcutFocusReason);
        searchField_->selectAll();
    });

    status_->setObjectName(QStringLiteral("HelpStatus"));
    statusBar()->addWidget(status_, 1);

    // The geometry is stored as Base64 text. An empty or unreadable value falls back to nine
    // tenths of the available screen, capped at 1000 by 760 and centred: a 1280x720 area gives
    // 1000x648.
    const platform::SettingsStore store;
    const QByteArray geometry = QByteArray::fromBase64(
        store.readString(document::settings_names::helpWindowGeometry).toLatin1());
    if (geometry.isEmpty() || !restoreGeometry(geometry)) {
        const QRect screen = QGuiApplication::primaryScreen()
                                 ? QGuiApplication::primaryScreen()->availableGeometry()
                                 : QRect(0, 0, 1024, 768);
        const QSize size(std::min(1000, screen.width() * 9 / 10),
                         std::min(760, screen.height() * 9 / 10));
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size, screen));
        // The side panel gets three tenths of the width, so a 1000-wide window splits into 300 and
        // 700.
        splitter->setSizes({size.width() * 3 / 10, size.width() * 7 / 10});
    }
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    // Saved on every close so the next window opens where this one was; sync writes the value out
    // at once.
    platform::SettingsStore store;
    store.writeString(document::settings_names::helpWindowGeometry,
                      QString::fromLatin1(saveGeometry().toBase64()));
    store.sync();
    QMainWindow::closeEvent(event);
}

// Adds a page with its headings of levels 2 to deepestListedHeading. above holds the chain of
// parents, where index i is the parent for level i+1. A shallower heading pops back up the chain,
// and a skipped level reuses the deepest item as the missing parent. For example, headings at
// levels 2, 3, 3, 2 give A holding B and C, then D beside A.
QTreeWidgetItem* HelpWindow::addPageItem(const document::ManualPage& page,
                                         QTreeWidgetItem* parent) {
    auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(contents_);
    item->setText(0, page.title);
    item->setToolTip(0, page.title);
    item->setData(0, fileRole, page.file);
    // The headings of the page, each under the one above it.
    QList<QTreeWidgetItem*> above{item};
    for (const document::ManualHeading& heading : page.headings) {
        if (heading.level <= 1 || heading.level > deepestListedHeading)
            continue;
        while (above.size() > heading.level - 1)
            above.removeLast();
        while (above.size() < heading.level - 1)
            above.append(above.back());
        auto* entry = new QTreeWidgetItem(above.back());
        entry->setText(0, heading.text);
        entry->setToolTip(0, heading.text);
        entry->setData(0, fileRole, page.file);
        entry->setData(0, anchorRole, heading.anchor);
        above.append(entry);
    }
    return item;
}

// The manual's contents page comes first at the top level. A page of depth 0 starts a new
// top-level chapter, and deeper pages nest under the last chapter. A deeper page that appears
// before any chapter goes to the top level.
void HelpWindow::createContents() {
    auto* contents = new QTreeWidgetItem(contents_);
    contents->setText(0, manual_.contents().title);
    contents->setData(0, fileRole, manual_.contents().file);
    QTreeWidgetItem* chapter = nullptr;
    for (const document::ManualPage& page : manual_.chapters()) {
        if (page.depth > 0 && chapter != nullptr) {
            addPageItem(page, chapter);
        } else {
            chapter = addPageItem(page, nullptr);
        }
    }
}

// An unknown file stops here, before the history changes, so a broken link only shows a message.
bool HelpWindow::showPage(const QString& file, const QString& anchor) {
    if (manual_.page(file) == nullptr) {
        tell(QStringLiteral("The manual has no page \"%1\".").arg(file));
        return false;
    }
    visit(file);
    // Clears the term marks left by a search hit opened earlier.
    markTerms({});
    if (anchor.isEmpty()) {
        scrollToBlock(0);
    } else if (const std::optional<int> block = manual_.headingBlock(file, anchor)) {
        scrollToBlock(*block);
    } else {
        scrollToBlock(0);
        tell(QStringLiteral("The page \"%1\" has no heading \"%2\".")
                 .arg(manual_.page(file)->title, anchor));
    }
    selectInContents(file, anchor);
    return true;
}

void HelpWindow::openLink(const QUrl& link) {
    const QString scheme = link.scheme();
    // A link with a scheme other than file or qrc, such as https, leaves the manual. A link with
    // no scheme stays inside it.
    if (!scheme.isEmpty() && scheme != QLatin1String("file") && scheme != QLatin1String("qrc")) {
        // Addresses outside the manual go to the desktop's browser.
        if (!QDesktopServices::openUrl(link))
            tell(QStringLiteral("No program of this desktop opens %1.").arg(link.toString()));
        return;
    }
    // Only the file name of the path is used, so folders in a link are ignored. A link holding
    // only a fragment, such as #units, stays on the current page.
    const QString file = link.path().isEmpty() ? file_ : QFileInfo(link.path()).fileName();
    showPage(file, link.fragment(QUrl::FullyDecoded));
}

void HelpWindow::visit(const QString& file) {
    // Saves the current page's scroll position into its entry, so Back returns to the same place.
    rememberScroll();
    // A new place ends the way forward.
    while (history_.size() > current_ + 1)
        history_.removeLast();
    history_.append({file, 0});
    current_ = int(history_.size()) - 1;
    load(file);
    updateHistoryActions();
}

void HelpWindow::rememberScroll() {
    if (current_ >= 0 && current_ < history_.size())
        history_[current_].scroll = text_->verticalScrollBar()->value();
}

void HelpWindow::back() {
    // Back and forward move through the entries and restore the saved scroll without adding
    // entries. The contents select the page's own item, because an entry holds no anchor.
    if (current_ <= 0)
        return;
    rememberScroll();
    --current_;
    load(history_[current_].file);
    markTerms({});
    text_->verticalScrollBar()->setValue(history_[current_].scroll);
    selectInContents(file_, {});
    updateHistoryActions();
}

void HelpWindow::forward() {
    if (current_ + 1 >= history_.size())
        return;
    rememberScroll();
    ++current_;
    load(history_[current_].file);
    markTerms({});
    text_->verticalScrollBar()->setValue(history_[current_].scroll);
    selectInContents(file_, {});
    updateHistoryActions();
}

void HelpWindow::updateHistoryActions() {
    backAction_->setEnabled(current_ > 0);
    forwardAction_->setEnabled(current_ + 1 < history_.size());
}

void HelpWindow::load(const QString& file) {
    // Clears any message, even when the page is already shown.
    tell({});
    // The same file is already in the view, so a jump within the page only scrolls.
    if (file == file_)
        return;
    const document::ManualPage* page = manual_.page(file);
    file_ = file;
    // A page is rendered once, apart from the view: rendering into the
    // shown document would lay it out again at every block.
    QTextDocument*& rendered = pages_[file];
    // Cached in pages_ and owned by text_ as parent, so each cached page lives as long as the
    // browser. An unknown file renders as an empty page, and its name becomes the window title.
    if (rendered == nullptr) {
        rendered = new QTextDocument(text_);
        rendered->setDefaultFont(text_->font());
        rendered->setDocumentMargin(pageMargin);
        document::Manual::render(*rendered, page ? page->markdown : QString());
    }
    text_->setDocument(rendered);
    setWindowTitle(QStringLiteral("VESKA Help - ") + (page ? page->title : file));
}

// position and length are offsets within the block. With a length above 0 the found words are
// selected; otherwise the cursor goes to the start of the block. An invalid block number does
// nothing.
void HelpWindow::scrollToBlock(int block, int position, int length) {
    QTextDocument& document = *text_->document();
    const QTextBlock target = document.findBlockByNumber(block);
    if (!target.isValid())
        return;
    QTextCursor cursor(target);
    if (length > 0) {
        cursor.setPosition(target.position() + position);
        cursor.setPosition(target.position() + position + length, QTextCursor::KeepAnchor);
    }
    text_->setTextCursor(cursor);
    // The whole page is laid out first, so that the scroll range reaches it.
    document.documentLayout()->documentSize();
    const QRectF place = document.documentLayout()->blockBoundingRect(target);
    QScrollBar& bar = *text_->verticalScrollBar();
    // The top of the block minus the document margin, so a heading lands at the top of the view,
    // clamped to the scroll range. For example, a block at y 30 with a margin of 10 scrolls to 20.
    bar.setValue(std::clamp(int(place.top() - document.documentMargin()), 0, bar.maximum()));
}

void HelpWindow::selectInContents(const QString& file, const QString& anchor) {
    QTreeWidgetItem* found = nullptr;
    // Takes the first item that matches both file and anchor; a page's own item has an empty
    // anchor.
    for (QTreeWidgetItemIterator it(contents_); *it && !found; ++it)
        if ((*it)->data(0, fileRole).toString() == file &&
            (*it)->data(0, anchorRole).toString() == anchor)
            found = *it;
    if (found == nullptr || found == contents_->currentItem())
        return;
    // Signals are blocked so that changing the current item does not fire currentItemChanged and
    // open the page a second time.
    const QSignalBlocker quiet(contents_);
    contents_->setCurrentItem(found);
    contents_->scrollToItem(found);
}

void HelpWindow::search(const QString& query) {
    side_->setCurrentIndex(1);
    if (searchField_->text() != query)
        searchField_->setText(query);
    // The terms are kept in terms_ so openResult can mark them later. An empty query ends here,
    // with the list left empty.
    terms_ = document::searchTerms(query);
    hits_ = document::searchManual(manual_, query);
    results_->clear();
    if (terms_.isEmpty()) {
        tell(QStringLiteral("Type the words to find."));
        return;
    }
    for (const document::ManualHit& hit : std::as_const(hits_)) {
        auto* item =
            new QListWidgetItem(hit.section == hit.chapterTitle
                                    ? hit.section
                                    : hit.section + QStringLiteral(" (") + hit.chapterTitle + u')');
        item->setData(excerptRole, hit.excerpt);
        results_->addItem(item);
    }
    if (hits_.isEmpty()) {
        // A placeholder rather than a hit: its row lies beyond hits_, so openResult ignores it,
        // and NoItemFlags keeps it from being selected.
        auto* item =
            new QListWidgetItem(QStringLiteral("No place of the manual holds every word."));
        item->setFlags(Qt::NoItemFlags);
        results_->addItem(item);
        tell(QStringLiteral("Nothing found."));
    } else {
        tell(hits_.size() == 1 ? QStringLiteral("1 place found.")
                               : QStringLiteral("%1 places found.").arg(hits_.size()));
    }
}

void HelpWindow::openResult(int k) {
    if (k < 0 || k >= hits_.size())
        return;
    const document::ManualHit hit = hits_[k];
    visit(hit.file);
    markTerms(terms_);
    scrollToBlock(hit.block, hit.position, hit.length);
    selectInContents(hit.file, {});
    if (results_->currentRow() != k) {
        const QSignalBlocker quiet(results_);
        results_->setCurrentRow(k);
    }
}

void HelpWindow::markTerms(const QStringList& terms) {
    QList<QTextEdit::ExtraSelection> marks;
    // Every occurrence of each term gets a fixed background with black text. An empty list removes
    // all marks, which is how showPage and the history moves clear them.
    QTextCharFormat format;
    format.setBackground(QColor(255, 230, 110));
    format.setForeground(Qt::black);
    for (const QString& term : terms) {
        const QRegularExpression pattern = document::searchPattern(term);
        // Each find starts after the previous match, so all occurrences are collected; the loop
        // ends when find returns a null cursor.
        for (QTextCursor found = text_->document()->find(pattern); !found.isNull();
             found = text_->document()->find(pattern, found))
            marks.append({found, format});
    }
    text_->setExtraSelections(marks);
}

void HelpWindow::tell(const QString& text) {
    status_->setText(text);
}

// The text of the status label, as last set by tell.
QString HelpWindow::StatusText() const {
    return status_->text();
}

} // namespace veska
