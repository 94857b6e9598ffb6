#pragma once

#include "document/manual.h"
#include "document/manual_search.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QStringList>

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;
class QTextBrowser;
class QTextDocument;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;

namespace veska {

// The help window: a page of the user's manual, the manual's contents
// (its chapters and their headings) beside it, and a search through every
// chapter. Links between pages and to headings open inside the window;
// Back and Forward retrace the pages shown.
class HelpWindow : public QMainWindow {
    Q_OBJECT

  public:
    explicit HelpWindow(document::Manual manual, QWidget* parent = nullptr);

    // Shows a page, at the heading with `anchor` when one is given; false
    // when the manual has no such page (the window says so).
    bool showPage(const QString& file, const QString& anchor = {});
    // Follows a link of the text: another page, a heading, or an address
    // outside the manual (opened by the desktop).
    void openLink(const QUrl& link);
    // Searches the manual and lists the places found.
    void search(const QString& query);
    // Shows place k of the list, its words marked.
    void openResult(int k);
    void back();
    void forward();

    const document::Manual& manual() const { return manual_; }
    // The page shown.
    const QString& currentFile() const { return file_; }
    QTextBrowser& Text() const { return *text_; }
    QTreeWidget& ContentsTree() const { return *contents_; }
    QLineEdit& SearchField() const { return *searchField_; }
    QListWidget& Results() const { return *results_; }
    QTabWidget& Side() const { return *side_; }
    const QList<document::ManualHit>& Hits() const { return hits_; }
    // The line under the text that tells what a link or a search did.
    QString StatusText() const;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // A page shown and where it was scrolled to.
    struct Place {
        QString file;
        int scroll = 0;
    };

    void createContents();
    QTreeWidgetItem* addPageItem(const document::ManualPage& page, QTreeWidgetItem* parent);
    // Loads a page into the text without touching the history.
    void load(const QString& file);
    // Puts block `block` at the top of the view; with a length, selects
    // that much text from `position` in it.
    void scrollToBlock(int block, int position = 0, int length = 0);
    void visit(const QString& file);
    void rememberScroll();
    void markTerms(const QStringList& terms);
    void selectInContents(const QString& file, const QString& anchor);
    void updateHistoryActions();
    void tell(const QString& text);

    document::Manual manual_;
    QTextBrowser* text_;
    QTabWidget* side_;
    QTreeWidget* contents_;
    QLineEdit* searchField_;
    QListWidget* results_;
    QAction* backAction_;
    QAction* forwardAction_;
    QLabel* status_;

    QString file_;
    QHash<QString, QTextDocument*> pages_; // rendered pages, owned by the text view
    QList<Place> history_;
    int current_ = -1;
    QList<document::ManualHit> hits_;
    QStringList terms_;
};

} // namespace veska
