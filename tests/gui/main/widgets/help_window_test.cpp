#include "main_form_fixture_test.h"

#include "main/widgets/help_window.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QUrl>

namespace main_form_fixture {

namespace {

using veska::HelpWindow;

class HelpWindowTest : public MainFormTest {
  protected:
    // Opens the help window with F1, as the user does.
    HelpWindow& pressF1() {
        press(Qt::Key_F1, Qt::NoModifier);
        HelpWindow* help = form->helpWindow();
        [&] { ASSERT_NE(help, nullptr); }();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
        return *help;
    }

    // The text of the top line in view.
    static QString topBlockText(const HelpWindow& help) {
        const QTextBrowser& text = help.Text();
        return text.cursorForPosition(QPoint(4, text.fontMetrics().height())).block().text();
    }

    // The selected text is on the screen.
    static bool selectionInView(const HelpWindow& help) {
        const QRect place = help.Text().cursorRect();
        return help.Text().viewport()->rect().contains(place.center());
    }

    static QStringList topItems(const QTreeWidget& tree) {
        QStringList texts;
        for (int k = 0; k < tree.topLevelItemCount(); ++k)
            texts << tree.topLevelItem(k)->text(0);
        return texts;
    }
};

TEST_F(HelpWindowTest, F1ShowsTheManualsContentsBesideItsContentsTree) {
    start();
    HelpWindow& help = pressF1();
    EXPECT_TRUE(help.isVisible());
    EXPECT_TRUE(help.isWindow());
    EXPECT_EQ(help.currentFile(), "index.md");
    EXPECT_TRUE(help.Text().toPlainText().startsWith("VESKA manual"));
    const QStringList chapters = topItems(help.ContentsTree());
    ASSERT_GE(chapters.size(), 9);
    EXPECT_EQ(chapters.mid(0, 3),
              (QStringList{"VESKA manual", "1. Getting started", "2. Windows and dialogs"}));
    EXPECT_TRUE(chapters.contains("8. Technical manual"));
    // A chapter lists its headings; the technical manual its parts as well.
    const QTreeWidgetItem* windows = help.ContentsTree().topLevelItem(2);
    ASSERT_GT(windows->childCount(), 5);
    EXPECT_EQ(windows->child(0)->text(0), "2.1 The main window");
    EXPECT_EQ(windows->child(1)->child(0)->text(0), "File");
    const QTreeWidgetItem* technical =
        help.ContentsTree().topLevelItem(int(chapters.indexOf("8. Technical manual")));
    QStringList parts;
    for (int k = 0; k < technical->childCount(); ++k)
        parts << technical->child(k)->text(0);
    EXPECT_TRUE(parts.contains("8a. Soils: sand, clay, clay shale, gravelly sand, gravel"));

    // Choosing a heading in the tree shows it at the top.
    help.ContentsTree().setCurrentItem(windows->child(1)->child(0));
    EXPECT_EQ(help.currentFile(), "windows.md");
    EXPECT_EQ(topBlockText(help), "File");

    // The other items of the Help menu open the same window at their parts.
    actions().usersManual->trigger();
    EXPECT_EQ(form->helpWindow(), &help);
    EXPECT_EQ(help.currentFile(), "getting-started.md");
    actions().technicalManual->trigger();
    EXPECT_EQ(help.currentFile(), "technical.md");
    EXPECT_TRUE(help.Text().toPlainText().startsWith("8. Technical manual"));
}

TEST_F(HelpWindowTest, LinksOpenPagesAndScrollToHeadingsAndBackReturns) {
    start();
    HelpWindow& help = pressF1();
    EXPECT_FALSE(help.Text().openLinks());

    // A link to a heading of another page, as the pages write them.
    help.openLink(QUrl("windows.md#25-the-soil-layer-table"));
    EXPECT_EQ(help.currentFile(), "windows.md");
    EXPECT_EQ(topBlockText(help), "2.5 The soil layer table");
    EXPECT_GT(help.Text().verticalScrollBar()->value(), 0);
    // And to a heading of the same page.
    help.openLink(QUrl("#27-running-the-analysis"));
    EXPECT_EQ(help.currentFile(), "windows.md");
    EXPECT_EQ(topBlockText(help), "2.7 Running the analysis");
    // A heading near the end is shown as far down as the page goes.
    help.openLink(QUrl("#211-about"));
    EXPECT_TRUE(selectionInView(help));
    EXPECT_EQ(help.Text().textCursor().block().text(), "2.11 About");

    help.back();
    help.back();
    EXPECT_EQ(topBlockText(help), "2.5 The soil layer table");
    help.back();
    EXPECT_EQ(help.currentFile(), "index.md");
    EXPECT_EQ(help.Text().verticalScrollBar()->value(), 0);
    help.forward();
    EXPECT_EQ(help.currentFile(), "windows.md");
    EXPECT_EQ(topBlockText(help), "2.5 The soil layer table");

    // A click on a link of the text follows it.
    help.showPage("index.md");
    const QString text = help.Text().toPlainText();
    QTextCursor link(help.Text().document());
    link.setPosition(int(text.indexOf("Design methods")) + 2);
    help.Text().setTextCursor(link);
    const QPoint at = help.Text().cursorRect().center();
    QTest::mouseClick(help.Text().viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(help.currentFile(), "design-methods.md");

    // What the manual does not hold is told, and nothing moves.
    EXPECT_FALSE(help.showPage("missing.md"));
    EXPECT_EQ(help.currentFile(), "design-methods.md");
    EXPECT_EQ(help.StatusText(), "The manual has no page \"missing.md\".");
    help.openLink(QUrl("windows.md#no-such-heading"));
    EXPECT_EQ(help.currentFile(), "windows.md");
    EXPECT_EQ(help.Text().verticalScrollBar()->value(), 0);
    EXPECT_TRUE(help.StatusText().contains("no-such-heading"));
}

TEST_F(HelpWindowTest, SearchListsThePlacesAndAClickOpensOneWithTheWordMarked) {
    start();
    HelpWindow& help = pressF1();
    QTest::keyClick(&help, Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(help.Side().currentIndex(), 1);
    EXPECT_TRUE(help.SearchField().hasFocus());
    QTest::keyClicks(&help.SearchField(), "exclusion zone");
    QTest::keyClick(&help.SearchField(), Qt::Key_Return);

    ASSERT_FALSE(help.Hits().isEmpty());
    EXPECT_EQ(help.Results().count(), help.Hits().size());
    // The section about exclusion zones comes first: its heading names both.
    EXPECT_EQ(help.Hits().front().section, "4.7 Exclusion zones");
    EXPECT_TRUE(help.StatusText().endsWith("places found."));

    // A click on the third place opens its page with the word selected, in view.
    const int k = 2;
    const auto hit = help.Hits()[k];
    QListWidgetItem* item = help.Results().item(k);
    QTest::mouseClick(help.Results().viewport(), Qt::LeftButton, {},
                      help.Results().visualItemRect(item).center());
    EXPECT_EQ(help.currentFile(), hit.file);
    EXPECT_EQ(help.Text().textCursor().selectedText().toLower(), "exclusion");
    EXPECT_TRUE(selectionInView(help));
    EXPECT_FALSE(help.Text().extraSelections().isEmpty());

    // Nothing found is said.
    help.search("zzzyx");
    EXPECT_TRUE(help.Hits().isEmpty());
    EXPECT_EQ(help.Results().count(), 1);
    EXPECT_FALSE(help.Results().item(0)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(help.StatusText(), "Nothing found.");
}

} // namespace

} // namespace main_form_fixture
