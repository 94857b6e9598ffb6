/*
 * Tests TWordReader, which splits its input into lines of words separated by blanks. ReadLine,
 * ReadInteger and ReadReal hand the lines and words out in order. A read that finds no value, a
 * malformed value or one out of range raises EInOutError. The fixture's failure helper returns
 * that message, which names the 1-based line and item. Every test builds its input with FromBytes
 * except the one that opens a file path.
 */
#include "project_fixture_test.h"

#include "project/word_reader.h"

#include <gtest/gtest.h>

namespace {

using namespace veska::project;
using project_fixture::failure;

const QString incomplete = QStringLiteral("This file is either invalid or incomplete.");

TEST(WordReaderTest, LinesSplitIntoWordsAtBlanksTabsAndControlCharacters) {
    TWordReader reader = TWordReader::FromBytes("  2.5\t3   4 \r\n\n \x01 x\x02y \t\nlast");
    ASSERT_EQ(reader.LineCount(), 4);
    EXPECT_EQ(reader.Line(0).Words(), (QStringList{"2.5", "3", "4"}));
    EXPECT_EQ(reader.Line(0).Text(), "  2.5\t3   4 ");
    EXPECT_EQ(reader.Line(1).Count(), 0);
    EXPECT_EQ(reader.Line(2).Words(), (QStringList{"x", "y"}));
    EXPECT_EQ(reader.Line(3).Words(), QStringList{"last"});
    // Before any read, the count is that of the first line.
    EXPECT_EQ(reader.WordCount(), 3);
}

TEST(WordReaderTest, EmptyFileHasOneLineWithoutWords) {
    TWordReader reader = TWordReader::FromBytes("");
    EXPECT_EQ(reader.LineCount(), 1);
    EXPECT_EQ(reader.WordCount(), 0);
    // One empty line is there to read, so the reader is not at its end yet; after that line any
    // further read fails.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(reader.ReadLine(), "");
    EXPECT_TRUE(reader.AtEnd());
    EXPECT_EQ(failure([&] { reader.ReadLine(); }), incomplete);
}

TEST(WordReaderTest, WordsAreTakenOneLineAtATime) {
    TWordReader reader = TWordReader::FromBytes("Title line \n1 2\n3.5\n");
    EXPECT_EQ(reader.ReadLine(), "Title line ");
    EXPECT_EQ(reader.ReadInteger(), 1);
    EXPECT_EQ(reader.ReadReal(), 2);
    // After the last word of a line its count still stands.
    EXPECT_EQ(reader.WordCount(), 2);
    // A numeric read moves on to the next line once the current line runs out of words.
    EXPECT_EQ(reader.ReadReal(), 3.5L);
    EXPECT_EQ(reader.WordCount(), 1);
    // The trailing newline leaves an empty last line, so the reader reaches its end only when a
    // read finds nothing.
    EXPECT_FALSE(reader.AtEnd());
    EXPECT_EQ(failure([&] { reader.ReadReal(); }), incomplete);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(WordReaderTest, IntegersAreWholeRealsInTheThirtyTwoBitRange) {
    TWordReader reader =
        TWordReader::FromBytes("2.0 1E3 -2147483648 2147483647 2.5 2147483648 x -0 +7 .5");
    // 2.0 and 1E3 count as integers because they are whole; the range ends exactly at the 32-bit
    // limits.
    EXPECT_EQ(reader.ReadInteger(), 2);
    EXPECT_EQ(reader.ReadInteger(), 1000);
    EXPECT_EQ(reader.ReadInteger(), -2147483648);
    EXPECT_EQ(reader.ReadInteger(), 2147483647);
    const QString prefix = QStringLiteral("Error on Line 1 Item %1\r");
    const QString integer = QStringLiteral("An integer was expected but not found.");
    // Items 5 to 7 are 2.5, 2147483648 and x: not whole, out of range, and not a number. Each
    // failed read still uses up its word, since the next read reports the next item.
    EXPECT_EQ(failure([&] { reader.ReadInteger(); }), prefix.arg(5) + integer);
    EXPECT_EQ(failure([&] { reader.ReadInteger(); }), prefix.arg(6) + integer);
    EXPECT_EQ(failure([&] { reader.ReadInteger(); }), prefix.arg(7) + integer);
    // A sign is accepted and -0 reads as 0; .5 needs no leading digit.
    EXPECT_EQ(reader.ReadInteger(), 0);
    EXPECT_EQ(reader.ReadInteger(), 7);
    EXPECT_EQ(reader.ReadReal(), 0.5L);
}

TEST(WordReaderTest, RealsNeedAFullStopAndReportLineAndItem) {
    TWordReader reader = TWordReader::FromBytes("1\n2 1,5 1e5000 nan\n");
    EXPECT_EQ(reader.ReadReal(), 1);
    EXPECT_EQ(reader.ReadReal(), 2);
    const QString real = QStringLiteral("A floating point number was expected but not found.");
    // A decimal comma, an overflowing exponent and nan all get this message rather than the range
    // message.
    EXPECT_EQ(failure([&] { reader.ReadReal(); }), "Error on Line 2 Item 2\r" + real);
    EXPECT_EQ(failure([&] { reader.ReadReal(); }), "Error on Line 2 Item 3\r" + real);
    EXPECT_EQ(failure([&] { reader.ReadReal(); }), "Error on Line 2 Item 4\r" + real);
}

// The analysis computes in 32-bit reals: a number beyond their range, or
// one other than 0 too small for them, is refused with its line, its item
// and itself.
TEST(WordReaderTest, RealsBeyondTheRangeOfTheAnalysisAreRefusedWithTheirValue) {
    TWordReader reader =
        TWordReader::FromBytes("3.4E38 -1.2E-38 0 -0.0\n1E308 3.5e38 -1E-308 1E-39\n");
    // Both limits of the range are accepted, and a negative zero reads as 0.
    EXPECT_EQ(reader.ReadReal(), 3.4E38L);
    EXPECT_EQ(reader.ReadReal(), -1.2E-38L);
    EXPECT_EQ(reader.ReadReal(), 0);
    EXPECT_EQ(reader.ReadReal(), 0);
    // Each refusal quotes the word as written, including the case of its exponent letter.
    const char* const refused[] = {"1E308", "3.5e38", "-1E-308", "1E-39"};
    for (int item = 1; item <= 4; ++item)
        EXPECT_EQ(failure([&] { reader.ReadReal(); }),
                  QStringLiteral("Error on Line 2 Item %1\rThe number %2 is beyond the range of "
                                 "the analysis: a value other than 0 lies between 1.2E-38 and "
                                 "3.4E38 in size.")
                      .arg(item)
                      .arg(QLatin1String(refused[item - 1])));
}

TEST(WordReaderTest, LineWithoutWordsWhereAValueBelongsIsAnError) {
    TWordReader reader = TWordReader::FromBytes("1\n   \n2\n");
    EXPECT_EQ(reader.ReadInteger(), 1);
    // A blank line is not skipped when a value is due: the error points at item 1 of that line.
    EXPECT_EQ(failure([&] { reader.ReadInteger(); }),
              "Error on Line 2 Item 1\rAn integer was expected but not found.");
}

TEST(WordReaderTest, MissingFileFailsWithThePlatformText) {
    // The message is the platform's text for the failed open, with no line or item.
    EXPECT_EQ(failure([] { TWordReader reader(QStringLiteral("/nonexistent/folder/p.vkd")); }),
              "No such file or directory");
}

TEST(WordReaderTest, TitleInASingleByteCodePageIsReadAsLatin1) {
    // The lone high byte makes the line invalid UTF-8, so the whole line is read as Latin-1.
    TWordReader reader = TWordReader::FromBytes("Pfahl M\xfc"
                                                "hle\n1 \n");
    EXPECT_EQ(reader.ReadLine(), QString::fromUtf8("Pfahl M\u00fchle"));
    // The same title in valid UTF-8 is decoded to the same text.
    TWordReader utf8 = TWordReader::FromBytes("Pfahl M\xc3\xbchle\n");
    EXPECT_EQ(utf8.ReadLine(), QString::fromUtf8("Pfahl M\u00fchle"));
}

TEST(WordReaderTest, ByteOrderMarkIsNoPartOfTheTitle) {
    // Also when the title is not UTF-8 and the file is read as Latin-1.
    for (const QByteArray& title : {QByteArray("Pier 3"), QByteArray("Pier M\xfc")}) {
        TWordReader reader = TWordReader::FromBytes("\xEF\xBB\xBF" + title + "\n1 \n");
        const QString read = reader.ReadLine();
        // Each title byte gives one character, so equal sizes show that the three marker bytes
        // were dropped rather than read as characters.
        EXPECT_EQ(read.size(), title.size()) << read.toStdString();
        EXPECT_TRUE(read.startsWith(QLatin1String("Pier "))) << read.toStdString();
    }
}

} // namespace
