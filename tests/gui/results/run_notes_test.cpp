/*
 * Tests runNotes, which turns the lines the analysis library writes into RunNote entries, each
 * with a kind, a sentence and a count. Known messages become plain sentences, whether they come on
 * one prefixed line or in a banner over several lines. An unknown message under a banner keeps its
 * own words, joined on one line. Lines of numbers carry no message, and a message that comes again
 * is merged into its first entry, which counts the repeats.
 */
#include "results/run_notes.h"

#include <gtest/gtest.h>

// The run notes in plain sentences, from the lines the library writes.
namespace {

using veska::results::RunNote;
using veska::results::runNotes;
using Kind = RunNote::Kind;

QStringList linesOf(const char* text) {
    // Splitting keeps empty strings for the blank lines that the banner messages begin and end
    // with.
    return QString::fromLatin1(text).split(u'\n');
}

// Messages without a banner word still get a kind of their own, and the X-value message counts as
// an error although its banner says WARNING.
TEST(RunNotes, KnownMessagesBecomeSentencesAndUnknownOnesStandAsTheyAre) {
    const struct {
        const char* notes;
        Kind kind;
        const char* sentence;
    } cases[] = {
        {"ERROR: project file line 4: a number was expected (maximum shaft diameter), found "
         "\"abc\"\n",
         Kind::Error,
         "Line 4 of the project file: a number was expected (maximum shaft diameter), found "
         "\"abc\"."},
        {"ERROR: cannot create the report file \"/p/x.vko\": Permission denied\n", Kind::Error,
         "Cannot create the report file \"/p/x.vko\": Permission denied."},
        {"\n\n*********************ERROR**********************\n"
         "PLEASE INPUT THE TOTAL UNIT WEIGHT FOR THE SOIL.  THE PROGRAM\n"
         "WILL CONSIDER THE SUBMERGED UNIT WEIGHT INTERNALLY IF THE SOIL\n"
         "IS BELOW THE WATER TABLE WHICH SHOULD BE ENTERED BY THE USER\n\n\n",
         Kind::Error, "A layer has no total unit weight"},
        {"\n\n*********************ERROR**********************\n"
         "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS\n"
         "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS\n\n\n",
         Kind::Error, "A sand layer has neither a blow count (N) nor a friction angle"},
        {"\n\n*****************WARNING*********************\n"
         "       Blow counts should be greater than 25 for this criterion.\n"
         "       Select other soil criteria and do not use this output data.\n\n",
         Kind::Warning, "A gravelly-sand or gravel layer has a blow count of 25 or less"},
        {"\n     NOTE: LAYER  2 (WEAK ROCK) HAS NO ELASTIC MODULUS OF THE ROCK.\n"
         "           ITS FEET THAT NEED IT CARRY NO SIDE AND NO BASE RESISTANCE.\n",
         Kind::Note,
         "Layer 2 (weak rock) has no elastic modulus of the rock: its feet that need it carry "
         "no side and no base resistance."},
        {"\n     NOTE: LAYER  3 (STRONG ROCK) HAS NO SPACING OF DISCONTINUITIES.\n"
         "           ITS FEET CARRY NO BASE RESISTANCE.\n",
         Kind::Note,
         "Layer 3 (strong rock) has no spacing of discontinuities: its feet carry no base "
         "resistance."},
        {"\n       INCREASE THE SOIL DEPTH TO GIVE ENOUGH LENGTH FOR\n"
         "       COMPUTING THE BASE RESISTANCE- AT LEAST TWO DIAMETER\n",
         Kind::Warning, "The soil profile is too shallow for a diameter"},
        {"\n   *********** NEED ANOTHER SOIL LAYER ************\n", Kind::Warning,
         "The design load is not reached"},
        {"\n\n     *********************WARNING**********************\n"
         "     PLEASE PROVIDE THE SOIL DEPTH THAT IS TWO-DIAMETER DEEPER\n"
         "     THAN THE TIP OF DRILLED SHAFTS\n\n",
         Kind::Warning, "The shaft length given reaches below the bottom of the last layer"},
        {"\n                             **** WARNING ****\n"
         "     12 VALUE(S) DID NOT FIT THEIR REPORT FIELD AND ARE PRINTED AS ASTERISKS;\n"
         "     CHECK THE INPUT FOR VALUES OF THE WRONG SIZE OR IN THE WRONG UNITS.\n",
         Kind::Warning, "12 value(s) of the report did not fit their columns"},
        {"\n                             **** WARNING ****\n"
         "     PROJECT FILE LINE 4 HOLDS 1 VALUE(S) MORE THAN ITS READ TAKES, IGNORED: "
         "\"3600000\"\n"
         "     CHECK IT FOR A DECIMAL COMMA (12,5 READS AS 12 AND 5) OR A WRONG SOIL TYPE.\n",
         Kind::Warning,
         "Line 4 of the project file holds 1 value(s) more than the analysis reads, which were "
         "ignored: \"3600000\"."},
        {"\n                             **** WARNING ****\n"
         "     THE VALUE OF X = 0.12E+03 IS BEYOND THE EXTENT OF THE INPUT STRENGTH CURVE\n",
         Kind::Error, "The shaft's length (X = 0.12E+03 in) reaches below"},
        {"\n                             ****  ERROR  ****\n"
         "     THE LOAD-TRANSFER ITERATION OF THE SHAFT SEGMENTS DID NOT CONVERGE WITHIN  1000 "
         "REPETITIONS.\n"
         "     THE LOAD-SETTLEMENT ANALYSIS AND THE RUN END HERE.\n",
         Kind::Error,
         "The load-settlement computation found no solution (the load-transfer iteration of the "
         "shaft segments did not converge within 1000 repetitions)"},
        {"\n                             **** WARNING ****\n"
         "     THE LOAD-SETTLEMENT CURVE OF THE SHAFT IS SET TO ZERO RESISTANCE:\n"
         "     THE AXIAL STIFFNESS OF THE SHAFT (DIAMETER OR ELASTIC MODULUS) IS ZERO OR "
         "NEGATIVE.\n",
         Kind::Warning,
         "The load-settlement curve of the shaft is set to zero resistance because the axial "
         "stiffness of the shaft (diameter or elastic modulus) is zero or negative."},
        // A message the program does not know, under its banner.
        {"\n                             **** WARNING ****\n     A NEW MESSAGE\n     ON TWO "
         "LINES\n",
         Kind::Warning, "A NEW MESSAGE ON TWO LINES"},
    };
    // Each case must give exactly one note of its kind with a count of 1; the sentence is matched
    // only as a prefix.
    for (const auto& c : cases) {
        const QList<RunNote> notes = runNotes(linesOf(c.notes));
        ASSERT_EQ(notes.size(), 1) << c.notes;
        EXPECT_EQ(notes[0].kind, c.kind) << c.notes;
        // Prefix matching lets the X-value case check only the opening of its sentence, which
        // stops at "reaches below".
        EXPECT_TRUE(notes[0].sentence.startsWith(QString::fromLatin1(c.sentence)))
            << notes[0].sentence.toStdString();
        EXPECT_EQ(notes[0].count, 1);
    }
}

// The load-settlement stage's lines of numbers are no message; a message
// repeated at every foot is told once with its count, in the order the
// messages first arise.
TEST(RunNotes, NumbersAreNoMessageAndRepeatsAreCounted) {
    // The same row of four numbers stands before and after the repeats, and neither row may become
    // a note.
    QString text = QStringLiteral("          15          29           0          29\n");
    // Three repeats come first, then the rock note, then a fourth repeat; the fourth must join the
    // first entry rather than follow the note.
    for (int foot = 0; foot < 3; ++foot)
        text += QStringLiteral("\n\n*********************ERROR**********************\n"
                               "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS\n"
                               "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS\n\n\n");
    text += QStringLiteral("          15          29           0          29\n"
                           "\n     NOTE: LAYER  3 (STRONG ROCK) HAS NO SPACING OF "
                           "DISCONTINUITIES.\n           ITS FEET CARRY NO BASE RESISTANCE.\n");
    text += QStringLiteral("\n\n*********************ERROR**********************\n"
                           "PLEASE INPUT EITHER THE N-VALUE FROM STANDARD PENETRATION TESTS\n"
                           "OR THE INTERNAL FRICTION ANGLE FOR SAND LAYERS\n\n\n");
    const QList<RunNote> notes = runNotes(text.split(u'\n'));
    ASSERT_EQ(notes.size(), 2);
    EXPECT_EQ(notes[0].kind, Kind::Error);
    // Worked: the three copies from the loop plus the one after the note make 4.
    EXPECT_EQ(notes[0].count, 4);
    EXPECT_EQ(notes[1].kind, Kind::Note);
    EXPECT_EQ(notes[1].count, 1);
    // Number lines and blank lines alone give no notes at all.
    EXPECT_TRUE(
        runNotes(linesOf("          15          29           0          29\n\n")).isEmpty());
}

} // namespace
