/*
 * Checks three dialog rules directly, with no window open: limitedTitleEdit turns a title before
 * and after an edit into the text kept and the caret; storeDesignLoad, storeShaftLength and
 * storeTypeOfLoading write into a TProgramData; and decodeJpeg turns bytes into an image, or a
 * null image for anything not a whole JPEG. Each test calls the function and compares its result
 * with fixed expected values.
 */
#include "dialogs/jpeg_image.h"
#include "dialogs/loading_values.h"
#include "dialogs/title_text.h"
#include "project/program_data.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

using veska::dialogs::limitedTitleEdit;

// One edit of the title field: the text before it, the text the edit left, and the text and caret
// position that limitedTitleEdit is expected to return.
struct TitleCase {
    const char* what;
    QString before;
    QString after; // as the edit left the field
    QString text;  // what the field keeps
    int caret;
};

TEST(TitleText, EditsKeepTheTitleOneLineOfAtMostEightyCharacters) {
    const QString full(80, u'a');
    const QString longer(95, u'b');
    // Worked case: 78 characters plus a pasted "xyz" make 81, so only "xy" fits, giving 80
    // characters with the caret at 80. A title already longer than 80 may keep its length but not
    // grow: "XY" + mid(1) would be 96 characters, so the second inserted character is dropped and
    // the caret stays after "X". "\r\n" gives two blanks, so "Ax y  z" is 7 characters long.
    const TitleCase cases[] = {
        {"typing within the limit", "Pier", "Pier 7", "Pier 7", 6},
        {"typing at the limit", full, full + "x", full, 80},
        {"pasting beyond the limit keeps what fits", QString(78, u'a'), QString(78, u'a') + "xyz",
         QString(78, u'a') + "xy", 80},
        {"pasting into the middle", "AB", "AxyzB", "AxyzB", 4},
        {"line breaks become blanks", "A", "Ax\ny\r\nz", "Ax y  z", 7},
        {"a paragraph break of the field too", "A", QStringLiteral("A\u2029B"), "A B", 3},
        {"a longer title shrinks", longer, longer.left(94), longer.left(94), 94},
        {"and does not grow", longer, longer + "c", longer, 95},
        {"replacing part of it by less", longer, "X" + longer.mid(10), "X" + longer.mid(10), 1},
        {"replacing part of it by more", longer, "XY" + longer.mid(1), "X" + longer.mid(1), 1},
    };
    // Each case is checked on both the kept text and the caret; the `what` text names the failing
    // case.
    for (const TitleCase& c : cases) {
        const auto edit = limitedTitleEdit(c.before, c.after);
        EXPECT_EQ(edit.text, c.text) << c.what;
        EXPECT_EQ(edit.caret, c.caret) << c.what;
    }
}

// Members are built in declaration order, and each is passed the one above it: the tables take the
// registry and the project takes the tables. Moving a member up would hand it an object not yet
// constructed.
class LoadingValues : public ::testing::Test {
  protected:
    veska::tables::TableRegistry registry;
    veska::tables::ProgramTables tables{registry};
    veska::project::TProgramData project{tables};
};

// A design load and a shaft length exclude each other, but only a positive value clears the other
// one; storing 0 in either leaves the other unchanged.
TEST_F(LoadingValues, APositiveValueOfOneDesignControlClearsTheOther) {
    project.ShaftLength = 40;
    veska::dialogs::storeDesignLoad(project, 0);
    EXPECT_EQ(project.ShaftLength, 40) << "a design load of 0 leaves the length";
    veska::dialogs::storeDesignLoad(project, 500);
    EXPECT_EQ(project.DesignLoad, 500);
    EXPECT_EQ(project.ShaftLength, 0);
    veska::dialogs::storeShaftLength(project, 0);
    EXPECT_EQ(project.DesignLoad, 500);
    veska::dialogs::storeShaftLength(project, 40);
    EXPECT_EQ(project.ShaftLength, 40);
    EXPECT_EQ(project.DesignLoad, 0);
}

// Uplift, passed as true, stores LoadType 2 and keeps the given factor. Compression stores
// LoadType 1 and a factor of 1, whatever factor is passed in.
TEST_F(LoadingValues, CompressionStoresNoReduction) {
    veska::dialogs::storeTypeOfLoading(project, true, 0.7L);
    EXPECT_EQ(project.LoadType, 2);
    EXPECT_EQ(project.UpliftFactor, 0.7L);
    veska::dialogs::storeTypeOfLoading(project, false, 0.7L);
    EXPECT_EQ(project.LoadType, 1);
    EXPECT_EQ(project.UpliftFactor, 1);
}

// Uses EXPECT, not ASSERT, because ASSERT cannot return from a function that returns a value; if
// the file fails to open, readAll gives empty bytes and the decode test then fails on a null
// image.
QByteArray sketchBytes() {
    QFile file(QStringLiteral(VESKA_SOURCE_DIR "/gui/dialogs/widgets/pictures/shaft_sketch.jpg"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// The sketch decodes at 520 by 600 pixels. Empty bytes, text, the first half of the file and a
// damaged copy must all give a null image instead of a partial picture.
TEST(JpegImage, DecodesTheSketchAndRefusesWhatIsNotAWholeJpeg) {
    const QByteArray bytes = sketchBytes();
    const QImage image = veska::dialogs::decodeJpeg(bytes);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(520, 600));
    // The top left corner is the white of the card; the soil is tan.
    EXPECT_GT(qGray(image.pixel(2, 2)), 240);
    const QRgb soil = image.pixel(10, 300);
    EXPECT_GT(qRed(soil), qBlue(soil) + 20);

    EXPECT_TRUE(veska::dialogs::decodeJpeg({}).isNull());
    EXPECT_TRUE(veska::dialogs::decodeJpeg("not a picture").isNull());
    EXPECT_TRUE(veska::dialogs::decodeJpeg(bytes.left(bytes.size() / 2)).isNull()) << "cut off";
    QByteArray damaged = bytes;
    // From byte 400 on, every 97th byte is set to 0xFF, so the damage reaches past the file's
    // first bytes and runs to its end.
    for (qsizetype i = 400; i < damaged.size(); i += 97)
        damaged[i] = char(0xFF);
    EXPECT_TRUE(veska::dialogs::decodeJpeg(damaged).isNull());
}

} // namespace
