/*
 * Tests the reading, heading anchors, search and location of the program's manual, and the manual
 * built into the program. A heading table checks how anchors are formed. A small manual, written
 * into a temporary folder by the fixture's constructor, checks chapter order, heading blocks and
 * search ranking. A fake install tree checks the order in which manual folders are looked up. Each
 * page of the built-in manual is rendered so that every link between its pages can be followed.
 */
#include "document/manual.h"
#include "document/manual_anchors.h"
#include "document/manual_search.h"
#include "platform/manual_location.h"
#include "project_fixture_test.h"
#include "test_application.h"

#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using veska::document::headingAnchor;
using veska::document::headingAnchors;
using veska::document::Manual;
using veska::document::ManualPage;
using veska::document::searchManual;
using veska::document::searchTerms;

// Anchors are lower case, blanks become hyphens and punctuation is dropped. Underscores and
// letters such as γ stay, ³ goes, and two blanks give two hyphens rather than one.
TEST(ManualAnchorsTest, HeadingsGetTheAnchorsOfTheRepositorysWebView) {
    const struct {
        const char* heading;
        const char* anchor;
    } cases[] = {
        {"2.5 The soil layer table", "25-the-soil-layer-table"},
        {"Sand (type 1)", "sand-type-1"},
        {"TZDATA.DAT", "tzdatadat"},
        {"Opening, saving and converting files", "opening-saving-and-converting-files"},
        {"8d. Where the rules depart", "8d-where-the-rules-depart"},
        {"Step 1: start the program", "step-1-start-the-program"},
        {"names.dat", "namesdat"},
        {"Side resistance, K method (Ko given in the bottom row)",
         "side-resistance-k-method-ko-given-in-the-bottom-row"},
        {"Load-settlement", "load-settlement"},
        {"snake_case and  two blanks", "snake_case-and--two-blanks"},
        {"Unit weight γ (lb/ft³)", "unit-weight-γ-lbft"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(headingAnchor(QString::fromUtf8(c.heading)), QString::fromUtf8(c.anchor))
            << c.heading;
    // A repeated heading keeps its bare anchor the first time, then gets -1, -2 and so on in the
    // order the repeats appear.
    EXPECT_EQ(headingAnchors({"Notes", "Input", "Notes", "Notes"}),
              (QStringList{"notes", "input", "notes-1", "notes-2"}));
}

// A manual of four pages: the contents list two chapters and a part of
// the second; one page is not listed; one listed page is missing.
class SmallManualTest : public ::testing::Test, public veska::test::ApplicationReady {
  protected:
    // start.md is listed twice, gone.md has no file, rock.md is nested under Methods, and extra.md
    // is not listed at all.
    SmallManualTest() {
        write("index.md", "# Small manual\n\nIntro.\n\n## Chapters\n\n"
                          "1. [Start](start.md): first steps.\n"
                          "2. [Methods](methods.md)\n"
                          "   - [Rock](rock.md)\n"
                          "   - [Gone](gone.md)\n"
                          "3. [Start again](start.md)\n");
        // Headings of levels 1, 2, 3 and 2, a table whose Depth row holds "bottom", and "settle"
        // inside Details, which begins no longer word.
        write("start.md", "# 1. Getting started\n\nOpen the *window* and type.\n\n"
                          "## Step 1: a project\n\nNew project. Settlement curves come later.\n\n"
                          "### Details\n\nThe settle button.\n\n"
                          "## Step 2: layers\n\n| Column | Meaning |\n|---|---|\n"
                          "| Depth | the layer's bottom, in ft |\n");
        // "Settlement" appears in the heading and three times in the text, so its section counts 4
        // matches for "settle".
        write("methods.md", "# 2. Methods\n\n## Settlement\n\nLoad-settlement curves: the "
                            "settlement of the head. Settlement again.\n\n"
                            "## Capacity\n\nSide and base.\n");
        write("rock.md", "# 2a. Rock\n\nStrong rock, settlement of sockets.\n");
        // No heading here, so the page's title and its one section are named after the file.
        write("extra.md", "Loose notes about settlement.\n");
    }

    // Each test gets a fresh folder, since the fixture, and with it the folder, is made anew per
    // test.
    void write(const char* name, const char* text) {
        project_fixture::writeBytes(dir.filePath(QString::fromLatin1(name)), QByteArray(text));
    }

    QTemporaryDir dir;
};

TEST_F(SmallManualTest, ChaptersFollowTheContentsWithTheirHeadings) {
    // A path holding no manual yields no Manual at all.
    EXPECT_FALSE(Manual::read(dir.filePath("nothing")));
    const std::optional<Manual> manual = Manual::read(dir.path());
    ASSERT_TRUE(manual);
    EXPECT_EQ(manual->contents().title, "Small manual");
    QStringList files;
    QStringList titles;
    QList<int> depths;
    for (const ManualPage& page : manual->chapters()) {
        files << page.file;
        titles << page.title;
        depths << page.depth;
    }
    // Listed pages once, in order; the unlisted one last; the missing one not.
    EXPECT_EQ(files, (QStringList{"start.md", "methods.md", "rock.md", "extra.md"}));
    // A page without a heading takes its file name as its title.
    EXPECT_EQ(titles, (QStringList{"1. Getting started", "2. Methods", "2a. Rock", "extra.md"}));
    // Depth follows the nesting of the contents list: rock.md sits under Methods.
    EXPECT_EQ(depths, (QList<int>{0, 0, 1, 0}));

    const ManualPage& start = *manual->page("start.md");
    QStringList headings;
    for (const auto& heading : start.headings)
        headings << QString::number(heading.level) + u' ' + heading.anchor;
    // Each entry is the heading level followed by the anchor built by headingAnchor from the
    // heading text.
    EXPECT_EQ(headings, (QStringList{"1 1-getting-started", "2 step-1-a-project", "3 details",
                                     "2 step-2-layers"}));
    // The heading's block is the block the rendered page shows it in.
    QTextDocument rendered;
    Manual::render(rendered, start.markdown);
    // headingBlock gives the block number in a document rendered with Manual::render, so the
    // viewer can scroll to it.
    const std::optional<int> block = manual->headingBlock("start.md", "step-2-layers");
    ASSERT_TRUE(block);
    EXPECT_EQ(rendered.findBlockByNumber(*block).text(), "Step 2: layers");
    // The page's stored blocks match the rendered blocks one for one, which keeps heading block
    // numbers valid.
    EXPECT_EQ(start.blocks.size(), rendered.blockCount());
    // An unknown anchor gives no block, and so does a listed page whose file does not exist.
    EXPECT_FALSE(manual->headingBlock("start.md", "step-3"));
    EXPECT_FALSE(manual->headingBlock("gone.md", "x"));
    // page() also reaches the contents page, and returns the same object as contents().
    EXPECT_EQ(manual->page("index.md"), &manual->contents());
}

TEST_F(SmallManualTest, SearchFindsSectionsHoldingEveryTermAtWordStarts) {
    // A quoted phrase stays one term with its inner blanks reduced to one; case is kept in the
    // terms.
    EXPECT_EQ(searchTerms(QStringLiteral("  load \"rock  sockets\" Depth ")),
              (QStringList{"load", "rock sockets", "Depth"}));
    const std::optional<Manual> manual = Manual::read(dir.path());
    ASSERT_TRUE(manual);

    const auto places = [&](const QString& query) {
        QStringList found;
        for (const auto& hit : searchManual(*manual, query))
            found << hit.file + u'/' + hit.section + u'/' + QString::number(hit.matches);
        return found;
    };
    // A heading naming the term comes first, then the most occurrences, then
    // the manual's order; "settle" begins "settlement" (also after a hyphen),
    // but "ttlement" begins no word.
    EXPECT_EQ(places("SETTLE"),
              (QStringList{"methods.md/Settlement/4", "start.md/Step 1: a project/1",
                           "start.md/Details/1", "rock.md/2a. Rock/1", "extra.md/extra.md/1"}));
    // Every term must occur in the section. Methods/Settlement counts 4 for settlement plus 1 for
    // curves, which makes 5. Details has only "settle", and rock.md has no "curves".
    EXPECT_EQ(places("settlement curves"),
              (QStringList{"methods.md/Settlement/5", "start.md/Step 1: a project/2"}));
    // A phrase matches only as adjacent words, and "settlement" is never followed by "rock".
    EXPECT_EQ(places("\"settlement rock\""), QStringList{});
    // Extra blanks in the query phrase still match, and so does a capitalised "Strong".
    EXPECT_EQ(places("\"strong   rock\""), QStringList{"rock.md/2a. Rock/1"});
    EXPECT_EQ(places("ttlement"), QStringList{});
    // A query of blanks alone gives no terms, so no hits.
    EXPECT_EQ(places("   "), QStringList{});
    // Table cells and emphasis are text as well; the contents page is not searched.
    EXPECT_EQ(places("bottom"), QStringList{"start.md/Step 2: layers/1"});
    EXPECT_EQ(places("window"), QStringList{"start.md/1. Getting started/1"});
    // "first steps" occurs only on the contents page, which search leaves out.
    EXPECT_EQ(places("first steps"), QStringList{});

    // The excerpt shows the text of the section rather than its heading.
    EXPECT_TRUE(searchManual(*manual, QStringLiteral("settlement"))
                    .front()
                    .excerpt.startsWith("Load-settlement curves: the settlement of the head."));

    // The hit's place is the first occurrence in the section's text.
    const auto hit = searchManual(*manual, QStringLiteral("curves head")).value(0);
    // Only the Settlement section of methods.md holds both "curves" and "head".
    EXPECT_EQ(hit.file, "methods.md");
    QTextDocument rendered;
    Manual::render(rendered, manual->page(hit.file)->markdown);
    // block, position and length locate the hit in the rendered text, so the viewer can select it
    // there.
    EXPECT_EQ(rendered.findBlockByNumber(hit.block).text().mid(hit.position, hit.length), "curves");
    EXPECT_TRUE(hit.excerpt.contains("Load-settlement curves")) << hit.excerpt.toStdString();
}

// The program folder is bin inside the temporary root; the candidates are worked out relative to
// its parent.
TEST(ManualLocationTest, InstalledLayoutsComeFirstAndTheBuiltInManualLast) {
    veska::test::ensureApplication();
    QTemporaryDir dir;
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath("bin"));
    // Expected order: share/veska/manual, share/doc/veska/manual, bin/manual, and finally the Qt
    // resource :/manual.
    const QString program = root.filePath("bin");
    EXPECT_EQ(
        veska::platform::manualFolderCandidates(program),
        (QStringList{root.filePath("share/veska/manual"), root.filePath("share/doc/veska/manual"),
                     root.filePath("bin/manual"), ":/manual"}));
    // Nothing installed: the manual compiled into the program.
    EXPECT_EQ(veska::platform::findManualFolder(program), ":/manual");
    // A folder without contents does not count.
    ASSERT_TRUE(root.mkpath("share/veska/manual"));
    // The share/veska/manual folder is now present but empty, so the lookup passes over it to the
    // one holding index.md.
    ASSERT_TRUE(root.mkpath("share/doc/veska/manual"));
    project_fixture::writeBytes(root.filePath("share/doc/veska/manual/index.md"), "# M\n");
    EXPECT_EQ(veska::platform::findManualFolder(program), root.filePath("share/doc/veska/manual"));
    project_fixture::writeBytes(root.filePath("share/veska/manual/index.md"), "# M\n");
    // Once both folders hold index.md, the earlier candidate wins.
    EXPECT_EQ(veska::platform::findManualFolder(program), root.filePath("share/veska/manual"));
}

// The manual the program carries: every page of doc/manual, and every link
// between its pages leads to a page and a heading that exist.
TEST(ShippedManualTest, TheBuiltInManualIsCompleteAndItsLinksHold) {
    veska::test::ensureApplication();
    // VESKA_SOURCE_DIR comes from the build, so the test compares against the checked-out
    // doc/manual folder.
    const QDir sources(QStringLiteral(VESKA_SOURCE_DIR "/doc/manual"));
    const QStringList pages = sources.entryList({"*.md"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(pages.isEmpty());
    // The resource carries exactly the source's .md files, both lists sorted by name.
    EXPECT_EQ(QDir(":/manual").entryList({"*.md"}, QDir::Files, QDir::Name), pages);
    const std::optional<Manual> manual = Manual::read(QStringLiteral(":/manual"));
    ASSERT_TRUE(manual);
    // The chapters plus the contents page must account for each .md file once.
    EXPECT_EQ(manual->chapters().size() + 1, pages.size()) << "a page the contents do not list";

    QStringList broken;
    QList<const ManualPage*> all{&manual->contents()};
    for (const ManualPage& page : manual->chapters())
        all << &page;
    for (const ManualPage* page : all) {
        QTextDocument rendered;
        Manual::render(rendered, page->markdown);
        // Walks every fragment of every rendered block, since links are stored as anchor character
        // formats.
        for (QTextBlock block = rendered.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (!format.isAnchor() || format.anchorHref().isEmpty())
                    continue;
                const QUrl link(format.anchorHref());
                // Links with a scheme, such as web addresses, are not checked; only links between
                // pages are.
                if (!link.scheme().isEmpty())
                    continue;
                // A link holding only a fragment points into the page it stands on.
                const QString file = link.path().isEmpty() ? page->file : link.path();
                // A link holds if its page exists and, when it names a fragment, that heading
                // anchor exists on the page.
                const bool holds = manual->page(file) != nullptr &&
                                   (!link.hasFragment() ||
                                    manual->headingBlock(file, link.fragment()).has_value());
                if (!holds)
                    broken << page->file + QStringLiteral(": ") + format.anchorHref();
            }
    }
    // All broken links are gathered first, so a single failure lists every one of them.
    EXPECT_EQ(broken, QStringList{});
}

} // namespace
