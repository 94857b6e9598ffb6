/*
 * Tests how table column definitions travel through a ColStream: a table writes its columns
 * through a ColWriter, and ReadColumns rebuilds them through a ColReader, including streams in the
 * older layout and streams that break off or hold a value of the wrong kind. The fixture builds
 * ProgramTables over one TableRegistry, so template indexes and identifiers resolve against the
 * program's own tables. Hand-built streams are written value by value, so the order of the write
 * calls is the layout under test.
 */
#include "tables/col_stream.h"
#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/int_column.h"
#include "tables/program_tables.h"
#include "tables/string_column.h"
#include "tables/table_column.h"
#include "tables/table_errors.h"
#include "tables/table_registry.h"

#include <gtest/gtest.h>

namespace {

using namespace veska::tables;

// Only column definitions are written; the tests compare such streams to prove that a read
// followed by a rewrite loses nothing.
ColStream columnsOf(const TGridTable& table) {
    ColStream stream;
    ColWriter writer(stream);
    table.WriteColumns(writer);
    return stream;
}

// The message of the failure of reading `stream` into `table`.
QString readFailure(TGridTable& table, const ColStream& stream) {
    ColReader reader(stream);
    try {
        table.ReadColumns(reader);
    } catch (const ETableError& failure) {
        return failure.message();
    }
    return QStringLiteral("(no failure)");
}

class ColStreamTest : public ::testing::Test {
  protected:
    // registry is declared first, so it exists before the program tables register into it; their
    // order of creation gives the indexes the older stream layout refers to.
    TableRegistry registry;
    ProgramTables tables{registry};
};

TEST_F(ColStreamTest, EveryProgramTableReadsBackItsOwnDefinitions) {
    for (TGridTable* design : tables.all()) {
        const ColStream stored = columnsOf(*design);
        TGridTable copy(registry);
        ColReader reader(stored);
        // atEnd proves the reader took exactly what was written, and rewriting the copy must
        // reproduce the stored values one for one.
        copy.ReadColumns(reader);
        EXPECT_TRUE(reader.atEnd()) << design->objectName().toStdString();
        EXPECT_EQ(columnsOf(copy), stored) << design->objectName().toStdString();
    }

    // D as stored: seven columns of the classes 0, 2, 3, 2, 2, 2, 2, the table
    // column with its marker and the nine template identifiers.
    ColStream D = columnsOf(tables.D());
    ColReader reader(D);
    EXPECT_EQ(reader.readInteger(), 7);
    EXPECT_EQ(reader.readInteger(), 0);
    // Column 0, class 0: one caption line, then Visible true and Grouped false.
    EXPECT_EQ(reader.readStringList().size(), 1);
    EXPECT_TRUE(reader.readBoolean());
    EXPECT_FALSE(reader.readBoolean());
    // Its nine items, as many as the template identifiers the table column lists at the end.
    EXPECT_EQ(reader.readStringList().size(), 9);
    EXPECT_EQ(reader.readInteger(), 2);
    EXPECT_EQ(reader.readStringList(),
              (QStringList{QStringLiteral("Depth at Bottom "), QStringLiteral("of each Layer")}));
    reader.readBoolean();
    reader.readBoolean();
    EXPECT_FALSE(reader.readBoolean());
    // In the current float layout the marker comes before the unit code and an extended default of
    // 0; the older-form test shows that place holding the unit code itself.
    EXPECT_EQ(reader.readString(), "FLOATCOLUMN2");
    EXPECT_EQ(reader.readString(), "L2");
    EXPECT_EQ(reader.readExtended(), 0);
    EXPECT_EQ(reader.readInteger(), 3);
    reader.readStringList();
    reader.readBoolean();
    reader.readBoolean();
    EXPECT_EQ(reader.readString(), "FLEXCOLUMN2");
    EXPECT_EQ(reader.readIntegerList(), (std::vector<qint32>{1, 2, 3, 4, 5, 6, 7, 31, 32}));
}

TEST_F(ColStreamTest, ReadTablesNestTheirTemplates) {
    // A table that has rows before its columns are read fills them.
    TGridTable layers(registry);
    // One row exists before any column, so reading the columns must fill that row's cells, the
    // nested table of column 2 among them.
    layers.SetRowCount(1);
    ColStream stored = columnsOf(tables.D());
    ColReader reader(stored);
    layers.ReadColumns(reader);
    ASSERT_NE(layers.Cell(2, 0).GetTable(), nullptr);
    EXPECT_EQ(layers.Cell(2, 0).GetTable()->Caption(), "Sand Layer Data");
    // Setting column 0's enumeration to 8 swaps the nested table of the same row for another
    // template's, so the template follows the enumeration value after the read too.
    layers.Cell(0, 0).SetInt(8);
    ASSERT_NE(layers.Cell(2, 0).GetTable(), nullptr);
    EXPECT_EQ(layers.Cell(2, 0).GetTable()->Caption(), "Gravelly Sand Layer Data");
    EXPECT_EQ(layers.Cell(5, 0).GetFloat(), 1);
}

// Writes the base part of a column: captions, Visible, Grouped.
void writeBase(ColWriter& writer, const QStringList& captions) {
    writer.writeStringList(captions);
    writer.writeBoolean(true);
    writer.writeBoolean(false);
}

TEST_F(ColStreamTest, OlderFloatColumnTakesItsMarkerAsUnitCode) {
    ColStream stream;
    ColWriter writer(stream);
    // One column of class 2; after the base, a false flag and then the unit code straight away,
    // with no marker string and no default.
    writer.writeInteger(1);
    writer.writeInteger(2);
    writeBase(writer, {QStringLiteral("Depth")});
    writer.writeBoolean(false);
    writer.writeString(QStringLiteral("L2"));
    TGridTable table(registry);
    ColReader reader(stream);
    table.ReadColumns(reader);
    auto& depth = dynamic_cast<TFloatColumn&>(table.Column(0));
    // The string read where a marker would stand becomes the unit code, the default stays 0, and
    // atEnd shows no further value was expected.
    EXPECT_EQ(depth.UnitCode(), "L2");
    EXPECT_EQ(depth.Default(), 0);
    EXPECT_EQ(depth.Captions(), QStringList{"Depth"});
    EXPECT_TRUE(reader.atEnd());
}

// A table column of the older form, with or without a marker string, after
// an enumeration of three items or alone.
struct OlderTableCase {
    bool afterEnumeration;
    bool hardwired;
    bool withMarker;
    std::vector<TIntWrapper> expected;
};

TEST_F(ColStreamTest, OlderTableColumnBuildsItsTemplatesFromOneIndex) {
    // Alone, index 4 gives one entry whether hardwired without a marker or not hardwired with one;
    // after a three-item enumeration, hardwired with a marker repeats index 4 once per item, while
    // neither gives identifiers 1, 2 and 3.
    const std::vector<OlderTableCase> cases{
        {false, false, true, {TGridTableList::ByIndex(4)}},
        {false, true, false, {TGridTableList::ByIndex(4)}},
        {true,
         true,
         true,
         {TGridTableList::ByIndex(4), TGridTableList::ByIndex(4), TGridTableList::ByIndex(4)}},
        {true,
         false,
         false,
         {TGridTableList::ByIdentifier(1), TGridTableList::ByIdentifier(2),
          TGridTableList::ByIdentifier(3)}},
    };
    for (const OlderTableCase& c : cases) {
        ColStream stream;
        ColWriter writer(stream);
        writer.writeInteger(c.afterEnumeration ? 2 : 1);
        if (c.afterEnumeration) {
            writer.writeInteger(0);
            writeBase(writer, {QStringLiteral("Kind")});
            writer.writeStringList({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        }
        writer.writeInteger(3);
        writeBase(writer, {QStringLiteral("Data")});
        if (c.withMarker)
            writer.writeString(QStringLiteral("Layer Data"));
        writer.writeInteger(4);

        TGridTable table(registry);
        table.SetHardwiredButton(c.hardwired);
        ColReader reader(stream);
        table.ReadColumns(reader);
        const TGridTableList& templates = table.FirstTableColumn()->Templates();
        ASSERT_EQ(templates.Count(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < templates.Count(); ++i)
            EXPECT_EQ(templates.Item(i), c.expected[static_cast<std::size_t>(i)]) << i;
        // Written back in the current form: the identifiers the entries name.
        const ColStream current = columnsOf(table);
        TGridTable rewritten(registry);
        ColReader written(current);
        rewritten.ReadColumns(written);
        EXPECT_EQ(rewritten.FirstTableColumn()->Templates().Identifiers(registry),
                  templates.Identifiers(registry));
    }
    // Index 4 is the fifth table created: tblDataStrongRock.
    TGridTableList byIndex;
    byIndex.Add(TGridTableList::ByIndex(4));
    EXPECT_EQ(byIndex.Resolve(registry, 0), &tables.tblDataStrongRock());
    EXPECT_EQ(byIndex.Identifiers(registry), std::vector<int>{4});
}

TEST_F(ColStreamTest, EmptyTemplateEntriesAreWrittenAsMinusOne) {
    TGridTable table(registry);
    auto kinds = std::make_unique<TEnumColumn>(table);
    kinds->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    table.AddColumn(std::move(kinds));
    auto objects = std::make_unique<TTableColumn>(table);
    TGridTableList templates;
    templates.Add(TGridTableList::ByIdentifier(2));
    objects->SetTemplates(templates);
    table.AddColumn(std::move(objects));
    auto text = std::make_unique<TStringColumn>(table);
    text->SetDefault(QStringLiteral("none"));
    text->SetWidthInches(1.25L);
    table.AddColumn(std::move(text));

    const ColStream stored = columnsOf(table);
    TGridTable copy(registry);
    ColReader reader(stored);
    copy.ReadColumns(reader);
    // Read back, the list holds one entry per enumeration item; the second, never set, comes back
    // as -1.
    EXPECT_EQ(copy.FirstTableColumn()->Templates().Identifiers(registry),
              (std::vector<int>{2, -1}));
    auto& readText = dynamic_cast<TStringColumn&>(copy.Column(2));
    EXPECT_EQ(readText.Default(), "none");
    EXPECT_EQ(readText.WidthInches(), 1.25L);
    copy.SetRowCount(1);
    EXPECT_EQ(copy.Cell(2, 0).GetText(), "none");
}

TEST_F(ColStreamTest, ReadingFailuresNameTheColumn) {
    TGridTable table(registry);
    EXPECT_EQ(readFailure(table, {}), "Error reading column count");
    ColStream startsWithText;
    ColWriter(startsWithText).writeString(QStringLiteral("7"));
    EXPECT_EQ(readFailure(table, startsWithText), "Error reading column count");

    // A good column, then one of an unknown class: the first stays.
    ColStream unknownClass;
    ColWriter writer(unknownClass);
    // Count 2; column 0 is class 1 with three integers after its base, the third of which reads
    // back as Maximum 9; column 1 is class 7, a class no column answers to.
    writer.writeInteger(2);
    writer.writeInteger(1);
    writeBase(writer, {QStringLiteral("Count")});
    writer.writeInteger(0);
    writer.writeInteger(0);
    writer.writeInteger(9);
    writer.writeInteger(7);
    EXPECT_EQ(readFailure(table, unknownClass),
              "Error occurred when creating column 1: Error Column Class not defined");
    // Columns read before the failure stay; the two count failures before it on this table added
    // none.
    ASSERT_EQ(table.ColumnCount(), 1);
    EXPECT_EQ(dynamic_cast<TIntColumn&>(table.Column(0)).Maximum(), 9);

    // A definition cut short, and a value of the wrong kind.
    TGridTable other(registry);
    // The first six values: count, class, the three base values and one integer, so column 0
    // breaks off inside its definition.
    ColStream cut(unknownClass.begin(), unknownClass.begin() + 6);
    EXPECT_EQ(readFailure(other, cut), "Error occurred when creating column 0: Stream read error");
    ColStream wrongKind = unknownClass;
    // Element 2 is the caption list; retagged as Boolean, it no longer has the kind the reader
    // wants there.
    wrongKind[2].kind = ColValue::Kind::Boolean;
    EXPECT_EQ(readFailure(other, wrongKind),
              "Error occurred when creating column 0: Invalid property value");
    // A column that fails inside its own definition is not added.
    EXPECT_EQ(other.ColumnCount(), 0);
}

} // namespace
