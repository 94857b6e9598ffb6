/*
 * Shows one text file of a run read-only, in a monospaced unwrapped editor beside a tree of the
 * sections that reportSections finds in its lines, with find, copy, print and PDF export. The
 * constructor builds and wires the widgets, then calls reload. reload also runs on every
 * analysisCompleted of the document; it refreshes lines_, the text and the tree while keeping the
 * cursor and scroll position. lines_ is the one source for copying, printing and the PDF, while
 * the editor's cursor drives find and section jumps. The vertical scroll bar value serves as a
 * line number, both to keep the place and to jump to a section.
 */
#include "results/widgets/report_viewer.h"

#include "document/project_document.h"
#include "graphs/graph_page.h"
#include "graphs/widgets/plot_dialogs.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "project/in_out_error.h"
#include "project/safe_file_write.h"
#include "results/report_text.h"
#include "results/text_pages.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QTextBlock>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace veska::results {

namespace {

// Shared by print and writePdf when painting the pages or building the PDF fails.
const QString printingFailed = QStringLiteral("The text could not be printed.");
// Item data role under which each section tree item keeps the 0-based line where its section
// starts; showSection reads it back.
constexpr int lineRole = Qt::UserRole;

// The system's fixed-width font, with the monospace hint and fixed pitch set so a fallback font
// still keeps columns aligned; used for the editor and for every printed or PDF page.
QFont monospaced() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

// What the file is, by its extension.
QString kindOf(const QString& path) {
    // Compared in lower case, so "PIER.VKO" is a report too; any other suffix, or none, counts as
    // input text. For example, "pier.vkr" gives "Run Notes".
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("vko"))
        return QStringLiteral("Report");
    if (suffix == QLatin1String("vkr"))
        return QStringLiteral("Run Notes");
    return QStringLiteral("Input Text");
}

// A flat tool button with an arrow, used for the find bar's previous and next.
QToolButton* findButton(const QString& text, const QString& tip, Qt::ArrowType arrow) {
    auto* button = new QToolButton;
    button->setArrowType(arrow);
    button->setText(text);
    button->setToolTip(tip);
    button->setAutoRaise(true);
    return button;
}

} // namespace

ReportViewer::ReportViewer(document::ProjectDocument& document, const QString& path,
                           QWidget* parent)
    : QWidget(parent), path_(QFileInfo(path).absoluteFilePath()), text_(new QPlainTextEdit),
      find_(new QLineEdit), findStatus_(new QLabel), sections_(new QTreeWidget) {
    setObjectName(QStringLiteral("ReportViewer"));
    setWindowTitle(title());

    text_->setObjectName(QStringLiteral("ReportText"));
    // Read-only with only selection flags, so the user can select and copy but never edit. No
    // wrapping keeps each file line on one editor line, so block numbers equal line numbers.
    text_->setReadOnly(true);
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setFont(monospaced());
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);

    sections_->setObjectName(QStringLiteral("ReportSections"));
    sections_->setHeaderLabel(QStringLiteral("Sections"));
    sections_->setRootIsDecorated(true);
    sections_->setToolTip(QStringLiteral("Click a section to show it"));
    // Both activation and a single click jump to the section. showSection only moves the cursor
    // and the scroll bar, so running it twice for one click does no harm.
    connect(sections_, &QTreeWidget::itemActivated, this, &ReportViewer::showSection);
    connect(sections_, &QTreeWidget::itemClicked, this, &ReportViewer::showSection);

    find_->setObjectName(QStringLiteral("FindField"));
    find_->setPlaceholderText(QStringLiteral("Find (Ctrl+F)"));
    find_->setClearButtonEnabled(true);
    find_->setMinimumWidth(find_->fontMetrics().averageCharWidth() * 24);
    // Return searches forward. Only user edits (textEdited) clear the "Not found" status; text set
    // from code leaves it.
    connect(find_, &QLineEdit::returnPressed, this, [this] { findNext(); });
    connect(find_, &QLineEdit::textEdited, this, [this] { findStatus_->clear(); });
    // The & in the label makes Alt+N focus the find field through its buddy.
    auto* findLabel = new QLabel(QStringLiteral("Fi&nd:"));
    findLabel->setBuddy(find_);
    QToolButton* previous = findButton(QStringLiteral("Previous"),
                                       QStringLiteral("Find previous (Shift+F3)"), Qt::UpArrow);
    QToolButton* next =
        findButton(QStringLiteral("Next"), QStringLiteral("Find next (F3)"), Qt::DownArrow);
    connect(previous, &QToolButton::clicked, this, [this] { findNext(true); });
    connect(next, &QToolButton::clicked, this, [this] { findNext(); });

    auto* copyButton = new QPushButton(QStringLiteral("C&opy"));
    copyButton->setToolTip(
        QStringLiteral("Copies the selected text, or the whole file when nothing is selected"));
    connect(copyButton, &QPushButton::clicked, this, &ReportViewer::copy);
    auto* printButton = new QPushButton(QStringLiteral("&Print..."));
    printButton->setToolTip(QStringLiteral("Prints the file, its widest line fitted to the page"));
    connect(printButton, &QPushButton::clicked, this, &ReportViewer::print);
    auto* pdfButton = new QPushButton(QStringLiteral("Save as P&DF..."));
    pdfButton->setToolTip(QStringLiteral("Saves the pages as they would be printed in a PDF file"));
    connect(pdfButton, &QPushButton::clicked, this, &ReportViewer::saveAsPdf);

    auto* bar = new QHBoxLayout;
    bar->addWidget(findLabel);
    bar->addWidget(find_, 1);
    bar->addWidget(previous);
    bar->addWidget(next);
    bar->addWidget(findStatus_);
    bar->addStretch(1);
    bar->addWidget(copyButton);
    bar->addWidget(printButton);
    bar->addWidget(pdfButton);

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(sections_);
    splitter->addWidget(text_);
    // Only the text grows when the viewer widens, and it cannot be collapsed away; the section
    // list can be.
    splitter->setStretchFactor(1, 1);
    splitter->setCollapsible(1, false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    layout->addWidget(splitter, 1);

    // Each shortcut is scoped to this viewer and its children, so when several viewers are open,
    // only the one holding the focus answers.
    const auto shortcut = [this](const QKeySequence& keys, auto slot) {
        auto* key = new QShortcut(keys, this);
        key->setContext(Qt::WidgetWithChildrenShortcut);
        connect(key, &QShortcut::activated, this, slot);
    };
    shortcut(QKeySequence::Find, [this] { startFind(); });
    shortcut(QKeySequence(Qt::Key_F3), [this] { findNext(); });
    shortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), [this] { findNext(true); });

    // Connected before the first reload, so every later analysis rereads the file.
    connect(&document, &document::ProjectDocument::analysisCompleted, this, &ReportViewer::reload);
    reload();

    // Sizes are set after reload because reload hides the section list when the file has no
    // sections; a hidden list gets no width.
    const QFontMetrics metrics(text_->font());
    splitter->setSizes(
        {sections_->isHidden() ? 0 : sectionsWidth(), metrics.averageCharWidth() * 86});
}

// The section list's width, measured in average characters of its own font.
int ReportViewer::sectionsWidth() const {
    return sections_->fontMetrics().averageCharWidth() * 28;
}

// Adds the vertical scroll bar and both frames to the text width. The section list, plus 8 pixels,
// is counted only while it is shown.
QSize ReportViewer::sizeHint() const {
    const QFontMetrics metrics(text_->font());
    const int textWidth = metrics.averageCharWidth() * 86 +
                          text_->verticalScrollBar()->sizeHint().width() + 2 * text_->frameWidth();
    return {(sections_->isHidden() ? 0 : sectionsWidth() + 8) + textWidth + 12,
            metrics.lineSpacing() * 40};
}

QString ReportViewer::title() const {
    return kindOf(path_) + QStringLiteral(" - ") + QFileInfo(path_).fileName();
}

void ReportViewer::reload() {
    // The scroll position and cursor are read before the text is replaced, because setPlainText
    // resets both.
    const int shown = firstShownLine();
    const int cursor = text_->textCursor().position();
    lines_ = readTextLines(path_);
    // A missing file shows a hint naming the file in the empty editor; an existing file clears the
    // hint.
    text_->setPlaceholderText(
        QFileInfo::exists(path_)
            ? QString()
            : QStringLiteral("The file %1 does not exist (yet): run the analysis (F5).")
                  .arg(QFileInfo(path_).fileName()));
    text_->setPlainText(lines_.join(u'\n'));

    sections_->clear();
    // Holds the last top-level item, which receives the following sections of level above 0. A
    // deeper section that comes before any top-level one becomes top-level itself. Only two levels
    // are built, so deeper sections also hang directly under the last top-level item.
    QTreeWidgetItem* diameter = nullptr;
    for (const ReportSection& section : reportSections(lines_)) {
        auto* item = new QTreeWidgetItem(QStringList{section.title});
        item->setData(0, lineRole, section.line);
        if (section.level > 0 && diameter != nullptr) {
            diameter->addChild(item);
        } else {
            sections_->addTopLevelItem(item);
            diameter = item;
        }
    }
    sections_->expandAll();
    // With no sections the list is hidden, and the constructor and sizeHint then give it no width.
    sections_->setHidden(sections_->topLevelItemCount() == 0);

    QTextCursor restored(text_->document());
    // characterCount includes the final paragraph separator, so the last valid position is one
    // less. For example, a saved position of 100 in a new text whose count is 41 lands at 40.
    restored.setPosition(std::min(cursor, text_->document()->characterCount() - 1));
    text_->setTextCursor(restored);
    // QPlainTextEdit scrolls by lines, so the saved value puts the same line at the top again when
    // the file still has it.
    text_->verticalScrollBar()->setValue(shown);
}

int ReportViewer::firstShownLine() const {
    return text_->verticalScrollBar()->value();
}

void ReportViewer::showSection(QTreeWidgetItem* item) {
    if (item == nullptr)
        return;
    // The stored line is a block number, since lines were joined by '\n' with no wrapping.
    const int line = item->data(0, lineRole).toInt();
    QTextCursor cursor(text_->document()->findBlockByNumber(line));
    text_->setTextCursor(cursor);
    // Setting the scroll value to the line puts the section's first line at the top, rather than
    // wherever the cursor would merely become visible.
    text_->verticalScrollBar()->setValue(line);
}

void ReportViewer::goToSection(int index) {
    // Walks the tree in pre-order, so index counts subsections too. With top-level A holding A1
    // and A2, then B, index 3 is B. An index past the end changes nothing.
    QTreeWidgetItemIterator it(sections_);
    for (int k = 0; *it != nullptr; ++it, ++k)
        if (k == index) {
            sections_->setCurrentItem(*it);
            showSection(*it);
            return;
        }
}

void ReportViewer::startFind() {
    find_->setFocus(Qt::ShortcutFocusReason);
    find_->selectAll();
}

bool ReportViewer::findNext(bool backward) {
    const QString wanted = find_->text();
    if (wanted.isEmpty()) {
        startFind();
        return false;
    }
    // Only the direction changes; the default flags match regardless of case.
    const QTextDocument::FindFlags flags =
        backward ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    // Searches from the current cursor. A match becomes the selection, so the next call starts
    // after it.
    bool found = text_->find(wanted, flags);
    if (!found) {
        // On from the other end, as far as where the search began.
        const QTextCursor kept = text_->textCursor();
        // Searches once more from the start (or from the end when backward), which finds a match
        // that lies behind the cursor.
        text_->moveCursor(backward ? QTextCursor::End : QTextCursor::Start);
        found = text_->find(wanted, flags);
        if (!found)
            text_->setTextCursor(kept);
    }
    // An empty status on success clears an earlier "Not found".
    findStatus_->setText(found ? QString() : QStringLiteral("Not found"));
    return found;
}

void ReportViewer::copy() {
    const QString selected = text_->textCursor().selectedText();
    // The selection separates lines by the paragraph separator.
    QApplication::clipboard()->setText(
        selected.isEmpty() ? lines_.join(u'\n') + u'\n'
                           : QString(selected).replace(QChar::ParagraphSeparator, u'\n'));
}

void ReportViewer::print() {
    // Without any printer, printing falls back to the PDF save dialog, titled as printing to a
    // file.
    if (!graphs::plotDialogs().printerInstalled()) {
        writePdf(QStringLiteral("Print to PDF File"));
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(title());
    // The orientation is chosen from the lines before the dialog opens, so the dialog shows it and
    // the user can still change it.
    chooseTextOrientation(printer, lines_, monospaced());
    QPrintDialog dialog(&printer, this);
    // Cancelling prints nothing and shows no message.
    if (graphs::plotDialogs().exec(dialog) != QDialog::Accepted)
        return;
    if (!paintTextPages(printer, lines_, title(), monospaced()))
        platform::messageBoxes().error(printingFailed);
}

void ReportViewer::saveAsPdf() {
    writePdf(QStringLiteral("Save as PDF"));
}

void ReportViewer::writePdf(const QString& dialogTitle) {
    const QFileInfo file(path_);
    platform::SaveFileRequest request;
    request.title = dialogTitle;
    request.filters = QStringList{QStringLiteral("PDF document (*.pdf)")};
    // The default name sits beside the viewed file: "/runs/pier.vko" gives "/runs/pier
    // report.pdf". completeBaseName keeps inner dots, so "pier.b.vkr" gives "pier.b run
    // notes.pdf".
    request.fileName = file.dir().filePath(file.completeBaseName() + u' ' +
                                           kindOf(path_).toLower() + QStringLiteral(".pdf"));
    request.defaultSuffix = QStringLiteral("pdf");
    const std::optional<QString> chosen = platform::fileDialogs().saveFileName(request);
    // A cancelled dialog writes nothing.
    if (!chosen)
        return;
    // An empty result means the PDF could not be built, and nothing is written.
    const QByteArray pdf = textPdf(lines_, title(), monospaced(), graphs::localePaper());
    if (pdf.isEmpty()) {
        platform::messageBoxes().error(printingFailed);
        return;
    }
    try {
        // Write errors arrive as EInOutError and are shown with their own message; no other
        // exception is caught here.
        project::writeFileSafely(*chosen, pdf);
    } catch (const project::EInOutError& failure) {
        platform::messageBoxes().error(failure.message());
    }
}

} // namespace veska::results
