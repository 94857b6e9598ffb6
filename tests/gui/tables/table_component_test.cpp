/*
 * Drives the grid-table component through gtest. LayerTableTest builds the program's tables on one
 * registry, installs fake windows that record into a shared log, and works on the layer table D,
 * whose table column holds one nested table per row, picked by the row's soil type. Its tests
 * follow nested tables through type changes, inserts, deletes and unit switches, and check that
 * entry checks depend on an open window, along with changed flags, window closing, identifiers and
 * error texts. OwnTableTest instead adds columns by hand to a bare table to cover row groups,
 * grouped values, per-row event handlers, top-depth links and control allocation.
 */
#include "table_fakes_test.h"

#include "tables/enum_column.h"
#include "tables/float_column.h"
#include "tables/int_column.h"
#include "tables/program_tables.h"
#include "tables/table_column.h"
#include "tables/table_errors.h"
#include "units/expression.h"
#include "units/units.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>

// EXPECT_NEAR compares in double: values of extended precision are narrowed
// to it explicitly.
#define EXPECT_EXTENDED_NEAR(a, b, tolerance)                                                      \
    EXPECT_NEAR(static_cast<double>(a), static_cast<double>(b), tolerance)

namespace {

using namespace veska::tables;
using namespace table_fakes;
namespace lc = layer_column;
using veska::units::EAssignError;

// The program's ten tables with fake windows.
class LayerTableTest : public ::testing::Test {
  protected:
    // The body runs after every member has been built, so the fakes go into a registry that tables
    // was already constructed from; every window opened, retitled or destroyed later is recorded
    // in log.
    LayerTableTest() { installFakeWindows(registry, log); }

    // D with `layers` sand layers, as the project model resets it.
    TGridTable& layersOf(int layers) {
        // Dropping to zero rows first discards every earlier row, so each of the `layers` rows is
        // created fresh with soil type 1 and a new sand table, whatever earlier calls left.
        TGridTable& D = tables.D();
        D.SetRowCount(0);
        D.SetRowCount(layers);
        return D;
    }
    TGridTable& nested(int layer) const {
        // The table is looked up again on each call because a change of soil type replaces the
        // nested table object, so a pointer held from before may no longer be the row's table.
        TGridTable* table = tables.D().Cell(lc::layerData, layer).GetTable();
        EXPECT_NE(table, nullptr);
        return *table;
    }
    FakeComboBox& soilList(int i) const {
        // Controls exist only while D's window is open, so this and dataButton are used only after
        // ShowWindow; the fake windows make the soil list a FakeComboBox and the data button a
        // FakeButton.
        return *dynamic_cast<FakeComboBox*>(tables.D().Column(lc::soilType).GetControl(i));
    }
    FakeButton& dataButton(int i) const {
        return *dynamic_cast<FakeButton*>(tables.D().Column(lc::layerData).GetControl(i));
    }

    // Members are built in declaration order, so registry and log exist before tables is
    // constructed from the registry.
    TableRegistry registry;
    WindowLog log;
    ProgramTables tables{registry};
};

// Text of an EAssignError raised by `action`.
template <class Action> QString assignFailure(Action action) {
    // Only EAssignError is caught, so any other exception still fails the test; when nothing is
    // thrown, a marker text is returned so that EXPECT_EQ shows a readable mismatch.
    try {
        action();
    } catch (const EAssignError& failure) {
        return failure.message();
    }
    return QStringLiteral("(no failure)");
}

TEST_F(LayerTableTest, ShownLayerTableGetsOneSandLayerWithItsTwoRowTable) {
    TGridTable& D = tables.D();
    EXPECT_EQ(D.RowCount(), 0);
    // Showing a table with no rows adds a first row before opening, which is why the row count
    // goes from 0 to 1.
    D.ShowWindow();
    ASSERT_TRUE(D.WindowOpen());
    EXPECT_EQ(log.opened, QStringList{"Soil Layer Data "});
    ASSERT_EQ(D.RowCount(), 1);
    EXPECT_EQ(D.Cell(lc::soilType, 0).GetInt(), 1);
    EXPECT_EQ(D.Cell(lc::depth, 0).GetFloat(), 0);
    EXPECT_EQ(D.Cell(lc::maxSideFriction, 0).GetFloat(), 0);
    EXPECT_EQ(D.Cell(lc::maxEndBearing, 0).GetFloat(), 0);
    EXPECT_EQ(D.Cell(lc::lrfdSide, 0).GetText(), "1");
    EXPECT_EQ(D.Cell(lc::lrfdEndBearing, 0).GetText(), "1");

    TGridTable& sand = nested(0);
    EXPECT_EQ(sand.Caption(), "Sand Layer Data");
    // The window title is the caption, two blanks and the one-based row number of the owning row.
    EXPECT_EQ(sand.WindowTitle(), "Sand Layer Data  1");
    EXPECT_EQ(sand.OwnerTable(), &D);
    ASSERT_EQ(sand.RowCount(), 2);
    ASSERT_EQ(sand.ColumnCount(), 5);
    for (int column = 0; column < sand.ColumnCount(); ++column)
        for (int row = 0; row < 2; ++row)
            EXPECT_EQ(sand.Cell(column, row).GetText(), "0") << column << "," << row;

    // The window's controls: one drop-down list and one button for the row.
    ASSERT_EQ(D.Column(lc::soilType).ControlCount(), 1);
    // Nine soil types are listed; list index 0 holds the stored value 1, so list indices run one
    // below the stored values.
    EXPECT_EQ(soilList(0).items_.size(), 9);
    EXPECT_EQ(soilList(0).currentIndex(), 0);
    // The button caption is the one-based row number, a colon and the caption of the row's nested
    // table.
    EXPECT_EQ(dataButton(0).caption(), "1: Sand Layer Data");

    // Pressing the button opens the nested window, modeless like D's.
    dataButton(0).onClick();
    EXPECT_TRUE(sand.WindowOpen());
    EXPECT_EQ(log.opened.last(), "Sand Layer Data  1");
}

TEST_F(LayerTableTest, ChangingTheSoilTypeReplacesTheNestedTable) {
    TGridTable& D = layersOf(2);
    nested(1).Cell(0, 0).SetFloat(120);
    nested(1).ShowWindow();
    TGridTable* before = &nested(1);

    // The type already in force keeps the table and its values.
    D.Cell(lc::soilType, 1).SetInt(1);
    EXPECT_EQ(&nested(1), before);
    EXPECT_EQ(nested(1).Cell(0, 0).GetFloat(), 120);

    // The text is evaluated as an expression to 2, a different type, so a fresh clay table
    // replaces the sand table: its values restart at 0 and the old table's open window is
    // destroyed.
    D.Column(lc::soilType).SetText(1, QStringLiteral("1+1"));
    EXPECT_EQ(nested(1).Caption(), "Clay Layer Data");
    EXPECT_EQ(nested(1).Number(), 2);
    EXPECT_EQ(nested(1).RowCount(), 2);
    EXPECT_EQ(nested(1).Cell(0, 0).GetFloat(), 0);
    EXPECT_EQ(log.destroyed, QStringList{"Sand Layer Data  2"});
    EXPECT_EQ(nested(0).Caption(), "Sand Layer Data");

    // Through the drop-down list of the open window; the button follows.
    D.ShowWindow();
    // Item 8 of the list is stored as 9, one above the list index, which selects the gravel
    // template.
    soilList(0).choose(8);
    EXPECT_EQ(D.Cell(lc::soilType, 0).GetInt(), 9);
    EXPECT_EQ(nested(0).Caption(), "Gravel Layer Data");
    EXPECT_EQ(dataButton(0).caption(), "1: Gravel Layer Data");
    // The window's cells are told of the change.
    EXPECT_EQ(log.changedCells.back(), std::make_pair(lc::soilType, 0));
}

TEST_F(LayerTableTest, ValueWithoutTemplateIsStoredAndKeepsTheRowsTable) {
    TGridTable& D = layersOf(1);
    TGridTable* sand = &nested(0);
    // With nine templates, type 10 has none: the value is still stored, but EListError is raised
    // and the row keeps its sand table; 0 behaves the same way.
    EXPECT_THROW(D.Column(lc::soilType).SetText(0, QStringLiteral("10")), EListError);
    EXPECT_EQ(D.Cell(lc::soilType, 0).GetInt(), 10);
    EXPECT_EQ(&nested(0), sand);
    EXPECT_THROW(D.Cell(lc::soilType, 0).SetInt(0), EListError);
    EXPECT_EQ(&nested(0), sand);
}

TEST_F(LayerTableTest, InsertAndDeleteRenumberNestedTablesAndTheirWindows) {
    TGridTable& D = layersOf(3);
    // Rows 0, 1 and 2 now hold types 1, 2 and 6, that is sand, clay and weak rock; only the weak
    // rock table's window is opened.
    D.Cell(lc::soilType, 1).SetInt(2);
    D.Cell(lc::soilType, 2).SetInt(6);
    nested(2).ShowWindow();
    EXPECT_EQ(log.opened, QStringList{"Weak Rock Layer Data  3"});
    const int refreshes = log.refreshes;

    // The new row 1 gets type 1 and a sand table, and the tables after it move one number up; only
    // the open weak rock window is retitled, from 3 to 4.
    D.InsertRowGroup(1);
    ASSERT_EQ(D.RowCount(), 4);
    EXPECT_EQ(D.Cell(lc::soilType, 1).GetInt(), 1);
    EXPECT_EQ(nested(1).Caption(), "Sand Layer Data");
    EXPECT_EQ(nested(1).Number(), 2);
    EXPECT_EQ(nested(2).Caption(), "Clay Layer Data");
    EXPECT_EQ(nested(2).WindowTitle(), "Clay Layer Data  3");
    EXPECT_EQ(nested(3).WindowTitle(), "Weak Rock Layer Data  4");
    EXPECT_EQ(log.retitled, QStringList{"Weak Rock Layer Data  4"});
    EXPECT_TRUE(nested(3).WindowOpen());

    // Removing row 0 moves every later table one number down, so the weak rock window is retitled
    // back to 3.
    D.DeleteRowGroup(0);
    EXPECT_EQ(D.RowCount(), 3);
    EXPECT_EQ(nested(2).Number(), 3);
    EXPECT_EQ(log.retitled.last(), "Weak Rock Layer Data  3");

    // Deleting the layer destroys its table and the table's window.
    D.DeleteRowGroup(2);
    EXPECT_EQ(log.destroyed, QStringList{"Weak Rock Layer Data  3"});
    // The appended row starts with type 1 and an LRFD side factor of 1, like the rows made by
    // layersOf.
    D.AddRowGroup();
    EXPECT_EQ(nested(2).Caption(), "Sand Layer Data");
    EXPECT_EQ(D.Cell(lc::lrfdSide, 2).GetFloat(), 1);
    EXPECT_EQ(log.refreshes, refreshes); // D's window is not open
}

TEST_F(LayerTableTest, UnitSwitchConvertsLayerAndNestedValues) {
    TGridTable& D = layersOf(2);
    // Switching before the nested tables are replaced shows that a table created afterwards, here
    // weak rock in row 1, takes D's current system 2.
    D.SetUnits(2);
    D.Cell(lc::soilType, 1).SetInt(6);
    EXPECT_EQ(nested(1).UnitSystem(), 2);
    D.Cell(lc::depth, 0).SetFloat(10);
    D.Cell(lc::maxSideFriction, 0).SetFloat(100);
    D.Cell(lc::maxEndBearing, 0).SetFloat(50);
    D.Cell(lc::lrfdSide, 0).SetFloat(0.8L);
    nested(0).Cell(0, 0).SetFloat(18);    // unit weight
    nested(0).Cell(1, 0).SetFloat(30);    // friction angle
    nested(0).Cell(2, 0).SetInt(12);      // blow count
    nested(1).Cell(2, 1).SetFloat(0.05L); // slump
    nested(1).Cell(6, 1).SetFloat(80);    // RQD

    // Back to system 1, values with units are converted in D and in each nested table, while the
    // factor, angle, blow count and RQD, which carry no unit, keep their stored values.
    D.SetUnits(1);
    EXPECT_EXTENDED_NEAR(D.Cell(lc::depth, 0).GetFloat(), 32.80839895L, 1e-9);
    EXPECT_EXTENDED_NEAR(D.Cell(lc::maxSideFriction, 0).GetFloat(), 2088.54324L, 1e-5);
    EXPECT_EXTENDED_NEAR(D.Cell(lc::maxEndBearing, 0).GetFloat(), 1044.27162L, 1e-5);
    EXPECT_EQ(D.Cell(lc::lrfdSide, 0).GetFloat(), 0.8L);
    EXPECT_EXTENDED_NEAR(nested(0).Cell(0, 0).GetFloat(),
                         18 * 224.8089237L / std::pow(3.280839895L, 3), 1e-9);
    EXPECT_EQ(nested(0).Cell(1, 0).GetFloat(), 30);
    EXPECT_EQ(nested(0).Cell(2, 0).GetInt(), 12);
    EXPECT_EXTENDED_NEAR(nested(1).Cell(2, 1).GetFloat(), 0.05L * 39.37007874L, 1e-9);
    EXPECT_EQ(nested(1).Cell(6, 1).GetFloat(), 80);
    EXPECT_EQ(nested(1).UnitSystem(), 1);

    // The system in force changes nothing.
    D.ShowWindow();
    const int refreshes = log.refreshes;
    // Setting the system already in force converts nothing and refreshes nothing; the real switch
    // back to 2 restores depth 10 and refreshes the open window once.
    D.SetUnits(1);
    EXPECT_EXTENDED_NEAR(D.Cell(lc::depth, 0).GetFloat(), 32.80839895L, 1e-9);
    EXPECT_EQ(log.refreshes, refreshes);
    D.SetUnits(2);
    EXPECT_EXTENDED_NEAR(D.Cell(lc::depth, 0).GetFloat(), 10, 1e-12);
    EXPECT_EQ(log.refreshes, refreshes + 1);
}

TEST_F(LayerTableTest, CaptionLinesNameTheUnitsOfTheTablesSystem) {
    TGridTable& D = tables.D();
    TColumn& depth = D.Column(lc::depth);
    EXPECT_EQ(depth.GetCaptionLine(0), "Depth at Bottom ");
    EXPECT_EQ(depth.GetCaptionLine(1), "of each Layer (ft)  ");
    EXPECT_EQ(D.Column(lc::maxSideFriction).GetCaptionLine(1), "Friction (lbs/ft^2)  ");
    EXPECT_EQ(D.Column(lc::lrfdSide).GetCaptionLine(1), "(Side Friction)");
    D.SetUnits(2);
    EXPECT_EQ(depth.GetCaptionLine(1), "of each Layer (m)  ");
    // tblDataSand is a separate table, not one of D's nested ones, so D's switch leaves its
    // caption in system 1 units.
    EXPECT_EQ(tables.tblDataSand().Column(0).GetCaptionLine(1), "  (lbs/ft^3)  ");

    EXPECT_EQ(D.HeaderRowCount(), 2);
    D.Column(lc::lrfdSide).SetVisible(false);
    D.Column(lc::lrfdEndBearing).SetVisible(false);
    // Seven columns less the two hidden LRFD ones leave five. VisibleColumn counts only shown
    // columns, so index 4 is maxEndBearing, and 5 or -1 raises EListError.
    EXPECT_EQ(D.VisibleColumnCount(), 5);
    EXPECT_EQ(&D.VisibleColumn(4), &D.Column(lc::maxEndBearing));
    try {
        D.VisibleColumn(5);
        FAIL();
    } catch (const EListError& failure) {
        EXPECT_EQ(failure.message(), "Index out of bounds");
    }
    EXPECT_THROW(D.VisibleColumn(-1), EListError);

    // Widths: the widest caption line with two blanks, at least the kind's minimum.
    FakeCanvas canvas;
    EXPECT_EQ(D.Column(lc::soilType).GetWidth(canvas), 6 * 53);
    EXPECT_EQ(D.Column(lc::layerData).GetWidth(canvas), 192);
    EXPECT_EQ(tables.tblDataSand().Column(2).GetWidth(canvas), 6 * 13);
    EXPECT_EQ(tables.tblDataSand().Column(4).GetWidth(canvas), 48);
}

TEST_F(LayerTableTest, IntegerEntriesAreCheckedOnlyWhileAWindowIsOpen) {
    layersOf(1);
    TGridTable& sand = nested(0);
    TColumn& blows = sand.Column(2);

    // Without a window the entry is only rounded, a half to even.
    struct Case {
        const char* entry;
        qint32 stored;
    };
    // 12.5 gives 12 and 13.5 gives 14, rounding half to even, and 150 is kept although it lies
    // outside the range enforced once a window opens.
    for (const Case& c :
         {Case{"150", 150}, Case{"12.5", 12}, Case{"13.5", 14}, Case{"-12.5", -12}}) {
        blows.SetText(0, QString::fromLatin1(c.entry));
        EXPECT_EQ(blows.GetInt(0), c.stored) << c.entry;
    }

    // With the window open, entries are checked: 150 is outside 0 to 100, fractions are refused,
    // and a refused entry leaves the earlier value 7 in place.
    sand.ShowWindow();
    blows.SetText(0, QStringLiteral("7"));
    EXPECT_EQ(assignFailure([&] { blows.SetText(0, QStringLiteral("150")); }),
              "Entry must be between 0 and 100.");
    EXPECT_EQ(assignFailure([&] { blows.SetText(0, QStringLiteral("12.5")); }),
              "Entry must be an integer.");
    EXPECT_EQ(assignFailure([&] { blows.SetText(0, QStringLiteral("-12.5")); }),
              "Entry must be an integer.");
    EXPECT_EQ(blows.GetInt(0), 7);
    // A value this close to a whole number is accepted and stored as that number.
    blows.SetText(1, QStringLiteral("12.00000000001"));
    EXPECT_EQ(blows.GetInt(1), 12);
    // An empty entry is refused with the evaluator's message for a blank entry, and the cell keeps
    // 12.
    EXPECT_EQ(assignFailure([&] { blows.SetText(1, QString()); }),
              veska::units::evaluationErrorMessage(veska::units::evaluation_error::blank));
    EXPECT_EQ(blows.GetInt(1), 12);

    // Gravel tables take any whole number in the 32-bit range.
    tables.D().Cell(lc::soilType, 0).SetInt(9);
    TGridTable& gravel = nested(0);
    gravel.ShowWindow();
    gravel.Column(1).SetText(0, QStringLiteral("-2147483648"));
    EXPECT_EQ(gravel.Cell(1, 0).GetInt(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(assignFailure([&] { gravel.Column(1).SetText(0, QStringLiteral("2147483648")); }),
              "Entry must be between -2147483648 and 2147483647.");
    // Destroying the detached window leaves the table without one, so range checks stop and 1E12
    // is held at the qint32 maximum.
    gravel.DetachWindow().reset();
    // Without a window an entry beyond the range is held at its end.
    gravel.Column(1).SetText(0, QStringLiteral("1E12"));
    EXPECT_EQ(gravel.Cell(1, 0).GetInt(), std::numeric_limits<qint32>::max());
}

TEST_F(LayerTableTest, EnumerationAndRealEntries) {
    TGridTable& D = layersOf(1);
    TColumn& kinds = D.Column(lc::soilType);
    // The enumeration column refuses fractions and values beyond the 32-bit range even though D
    // has no open window, and the stored type stays 1.
    for (const char* entry : {"2.5", "2147483648", "-2147483649"})
        EXPECT_EQ(assignFailure([&] { kinds.SetText(0, QString::fromLatin1(entry)); }),
                  "Value must be an integer.")
            << entry;
    EXPECT_EQ(D.Cell(lc::soilType, 0).GetInt(), 1);
    kinds.SetText(0, QStringLiteral("4"));
    EXPECT_EQ(kinds.GetText(0), "4");

    // Real columns evaluate expressions. 1/3 reads back with eight decimals, and a malformed
    // expression raises EAssignError and keeps the previous value.
    D.Column(lc::depth).SetText(0, QStringLiteral("2*3"));
    EXPECT_EQ(D.Cell(lc::depth, 0).GetFloat(), 6);
    D.Column(lc::depth).SetText(0, QStringLiteral("1/3"));
    EXPECT_EQ(D.Cell(lc::depth, 0).GetText(), "0.33333333");
    EXPECT_THROW(D.Column(lc::depth).SetText(0, QStringLiteral("2*")), EAssignError);
    EXPECT_EQ(D.Cell(lc::depth, 0).GetText(), "0.33333333");
}

TEST_F(LayerTableTest, ChangedFlagsCoverNestedTables) {
    TGridTable& D = layersOf(2);
    EXPECT_FALSE(D.GetChanged());
    // D's changed flag also reports its nested tables, and ResetChanged clears theirs as well as
    // its own.
    nested(1).SetChanged(true);
    EXPECT_TRUE(D.GetChanged());
    D.ResetChanged();
    EXPECT_FALSE(nested(1).GetChanged());
    D.SetChanged(true);
    EXPECT_TRUE(D.GetChanged());
    D.SetChanged(false);
    EXPECT_FALSE(D.GetChanged());
}

TEST_F(LayerTableTest, HideAndCloseEndTheWindows) {
    TGridTable& D = layersOf(2);
    D.ShowWindow();
    nested(0).ShowWindow();
    nested(1).ShowWindow();
    // Hiding D also closes every open nested window, so three windows are destroyed, and D's
    // controls are released from their parent.
    D.Hide();
    EXPECT_FALSE(D.WindowOpen());
    EXPECT_FALSE(nested(0).WindowOpen());
    EXPECT_FALSE(nested(1).WindowOpen());
    EXPECT_EQ(log.destroyed.size(), 3);
    EXPECT_FALSE(D.Column(lc::soilType).HasControlParent());

    D.ShowWindowModal();
    EXPECT_TRUE(D.WindowModal());
    // With D modal, the button opens the nested window modal too, which the fake log marks by
    // appending "(modal)".
    dataButton(1).onClick();
    EXPECT_EQ(log.opened.last(), "Sand Layer Data  2(modal)");
    D.CloseWindow();
    EXPECT_FALSE(D.WindowOpen());

    // Without a visible column nothing is shown.
    TGridTable bare(registry);
    bare.ShowWindow();
    EXPECT_FALSE(bare.WindowOpen());
}

TEST_F(LayerTableTest, IdentifiersStayUnique) {
    // The identifiers of the program's ten tables, in the order tables.all() returns them.
    const std::vector<int> expected{10, 1, 2, 3, 4, 5, 6, 7, 31, 32};
    std::vector<int> identifiers;
    for (TGridTable* table : tables.all())
        identifiers.push_back(table->Identifier());
    EXPECT_EQ(identifiers, expected);

    // Twelve rows add twelve nested tables to the registry, giving 22 tables, and each must have
    // its own identifier.
    layersOf(12);
    std::set<int> seen;
    for (TGridTable* table : registry.tables())
        EXPECT_TRUE(seen.insert(table->Identifier()).second) << table->Identifier();
    EXPECT_EQ(seen.size(), 22u);

    TGridTable& eight = tables.tblNewStrongRock();
    // 8 is free and is taken. Asking next for 2, which the clay table holds, swaps the two: the
    // clay table receives 8, and a negative identifier is ignored.
    eight.SetIdentifier(8);
    eight.SetIdentifier(2);
    EXPECT_EQ(eight.Identifier(), 2);
    EXPECT_EQ(tables.tblDataClay().Identifier(), 8);
    eight.SetIdentifier(-4);
    EXPECT_EQ(eight.Identifier(), 2);

    // Destroyed tables leave the program-wide list.
    layersOf(0);
    EXPECT_EQ(registry.tables().size(), 10u);
}

TEST_F(LayerTableTest, MinRowsBelowOneOnlyWhileLoading) {
    TGridTable& sand = tables.tblDataSand();
    try {
        // Outside loading, a minimum below 1 is refused and the old minimum of 2 stays.
        sand.SetMinRows(0);
        FAIL();
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(), "Value must be greater than 0");
    }
    EXPECT_EQ(sand.MinRows(), 2);
    sand.SetLoading(true);
    // While loading, -3 is accepted without error, yet after loading the minimum reads back as 1;
    // a row group of -2 likewise reads back as 1.
    sand.SetMinRows(-3);
    sand.SetLoading(false);
    EXPECT_EQ(sand.MinRows(), 1);
    sand.SetRowGroup(-2);
    EXPECT_EQ(sand.RowGroup(), 1);
}

TEST(TableComponentTest, WrongKindOfValueFailsAsInvalidCast) {
    // No fake windows are installed here; cell access by type needs no window.
    TableRegistry registry;
    ProgramTables tables(registry);
    TGridTable& D = tables.D();
    D.SetRowCount(1);
    try {
        D.Cell(lc::soilType, 0).GetFloat();
        FAIL();
    } catch (const EInvalidCast& failure) {
        EXPECT_EQ(failure.message(), "Data of wrong type");
    }
    // Each typed accessor raises EInvalidCast on a column of another kind, while GetText on a
    // table cell returns an empty text.
    EXPECT_THROW(D.Cell(lc::depth, 0).GetInt(), EInvalidCast);
    EXPECT_THROW(D.Cell(lc::depth, 0).GetTable(), EInvalidCast);
    EXPECT_THROW(D.Cell(lc::layerData, 0).SetFloat(1), EInvalidCast);
    EXPECT_THROW(D.Cell(lc::layerData, 0).SetInt(1), EInvalidCast);
    EXPECT_THROW(D.Column(lc::maxSideFriction).GetRowObject(0), EInvalidCast);
    EXPECT_EQ(D.Cell(lc::layerData, 0).GetText(), QString());
    // A row or column index outside the table, here row 1 of one row or column 7 of seven, raises
    // EListError.
    EXPECT_THROW(D.Cell(lc::depth, 1).GetFloat(), EListError);
    EXPECT_THROW(D.Cell(7, 0), EListError);
}

// A table of its own: row groups, grouped values and events for rows
// without templates.
class OwnTableTest : public ::testing::Test {
  protected:
    TableRegistry registry;
    TGridTable table{registry};
};

TEST_F(OwnTableTest, RowGroupsMoveWholeGroupsAndGroupedColumnsShareValues) {
    // Rows go in groups of two, {0, 1} and {2, 3}; a grouped column shares one value across its
    // group, so writing row 3 is read back from row 2 but not from row 1.
    table.SetRowGroup(2);
    auto& shared = dynamic_cast<TIntColumn&>(table.AddColumn(std::make_unique<TIntColumn>(table)));
    shared.SetGrouped(true);
    auto& own = dynamic_cast<TFloatColumn&>(table.AddColumn(std::make_unique<TFloatColumn>(table)));
    table.SetRowCount(4);
    shared.SetInt(3, 7);
    EXPECT_EQ(shared.GetInt(2), 7);
    EXPECT_EQ(shared.GetInt(1), 0);
    own.SetFloat(3, 1.5L);
    EXPECT_EQ(own.GetFloat(2), 0);

    // The two new rows become 2 and 3, so the old group moves to rows 4 and 5 with its values.
    table.InsertRowGroup(3); // inserts before the group of row 3, rows 2 and 3
    ASSERT_EQ(table.RowCount(), 6);
    EXPECT_EQ(shared.GetInt(2), 0);
    EXPECT_EQ(shared.GetInt(4), 7);
    EXPECT_EQ(own.GetFloat(5), 1.5L);
    // Deleting by any row of a group removes the whole group, here rows 4 and 5.
    table.DeleteRowGroup(5);
    EXPECT_EQ(table.RowCount(), 4);
    EXPECT_EQ(shared.rowCount(), 4);
    EXPECT_EQ(shared.GetInt(2), 0);
    table.AddRowGroup();
    EXPECT_EQ(own.rowCount(), 6);
    // After AddRowGroup there are six rows, so 6 is past the end.
    EXPECT_THROW(table.DeleteRowGroup(6), EListError);
    // A negative count leaves no rows.
    table.SetRowCount(-1);
    EXPECT_EQ(own.rowCount(), 0);
}

TEST_F(OwnTableTest, RowsWithoutTemplateTakeObjectsFromTheEvents) {
    auto& kinds = dynamic_cast<TEnumColumn&>(table.AddColumn(std::make_unique<TEnumColumn>(table)));
    kinds.SetItems({QStringLiteral("one"), QStringLiteral("two")});
    auto& objects =
        dynamic_cast<TTableColumn&>(table.AddColumn(std::make_unique<TTableColumn>(table)));
    // The table column has one template per item of the enumeration column, and it follows
    // SetItems.
    EXPECT_EQ(objects.Templates().Count(), 2);

    // No handler: no object, and the button shows only the number.
    table.SetRowCount(1);
    EXPECT_EQ(objects.GetRowObject(0), nullptr);
    EXPECT_EQ(objects.ButtonCaption(0), "1: ");

    std::vector<std::pair<int, int>> rowsTold;
    // OnInitRow creates the row's object for the enumeration value it is given; without it, rows
    // get no object, as above.
    table.OnInitRow = [](QObject*, int, int, int enumType, QObject*& data) {
        data = new QObject;
        data->setObjectName(QString::number(enumType));
    };
    table.OnSetRow = [&](QObject*, int column, QObject*, int row) {
        rowsTold.emplace_back(column, row);
    };
    table.OnGetButtonCaption = [](QObject*, int, int, QObject* data, QString& caption) {
        caption = QStringLiteral("type ") + data->objectName();
    };
    table.OnGetChanged = [](QObject*, int, int, QObject*, bool& changed) { changed = true; };
    // Setting the type calls OnInitRow with type 2; the object is not a table, so GetTable gives
    // null, and OnGetChanged makes the table report a change.
    kinds.SetInt(0, 2);
    ASSERT_NE(objects.GetRowObject(0), nullptr);
    EXPECT_EQ(objects.GetTable(0), nullptr);
    EXPECT_EQ(objects.ButtonCaption(0), "1: type 2");
    EXPECT_TRUE(table.GetChanged());

    // The new row 0 takes the first type and gets its own object, while the earlier row moves to 1
    // and keeps its caption.
    table.InsertRowGroup(0);
    EXPECT_EQ(objects.ButtonCaption(0), "1: type 1");
    EXPECT_EQ(objects.ButtonCaption(1), "2: type 2");
    // Told of the new row's object, then of the renumbered one.
    EXPECT_EQ(rowsTold.back(), std::make_pair(1, 1));

    kinds.SetItems({QStringLiteral("one")});
    EXPECT_EQ(objects.Templates().Count(), 1);
}

TEST_F(OwnTableTest, TopDepthsFollowTheBottomDepthOfTheRowBefore) {
    auto& top = dynamic_cast<TFloatColumn&>(table.AddColumn(std::make_unique<TFloatColumn>(table)));
    // A top-depth column mirrors the next column of the row before: top of row r equals bottom of
    // row r-1, and writing either side updates the other.
    top.SetTopDepthLink(true);
    auto& bottom =
        dynamic_cast<TFloatColumn&>(table.AddColumn(std::make_unique<TFloatColumn>(table)));
    table.SetRowCount(3);
    bottom.SetFloat(0, 5);
    EXPECT_EQ(top.GetFloat(1), 5);
    top.SetFloat(2, 9);
    EXPECT_EQ(bottom.GetFloat(1), 9);
    bottom.SetFloat(2, 12);
    // A new row's top is taken from the bottom of the last row, 12.
    table.AddRowGroup();
    EXPECT_EQ(top.GetFloat(3), 12);
    // Deleting a middle row joins its neighbours.
    table.DeleteRowGroup(1);
    EXPECT_EQ(top.GetFloat(1), 5);

    // The next column of a top-depth column must hold reals.
    TGridTable wrong(registry);
    auto& link =
        dynamic_cast<TFloatColumn&>(wrong.AddColumn(std::make_unique<TFloatColumn>(wrong)));
    link.SetTopDepthLink(true);
    // The wrong column kind is accepted here and at SetRowCount; it is refused only once
    // AddRowGroup runs.
    wrong.AddColumn(std::make_unique<TIntColumn>(wrong));
    wrong.SetRowCount(1);
    try {
        wrong.AddRowGroup();
        FAIL();
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(),
                  "If column if a topdepth then the next column must be a float column");
    }
}

TEST_F(OwnTableTest, ControlsBelongToOneWindowAtATime) {
    auto& kinds = dynamic_cast<TEnumColumn&>(table.AddColumn(std::make_unique<TEnumColumn>(table)));
    kinds.SetItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
    table.SetRowCount(3);
    FakeControlParent first;
    FakeControlParent second;
    try {
        // AllocateControls takes a parent, the first row and a control count; a null parent is
        // refused.
        kinds.AllocateControls(nullptr, 0, 2);
        FAIL();
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(), "null parent");
    }
    // Four controls for rows 1 to 4 on the first parent; while they exist, another parent is
    // refused.
    kinds.AllocateControls(&first, 1, 4);
    ASSERT_EQ(kinds.ControlCount(), 4);
    try {
        kinds.AllocateControls(&second, 0, 2);
        FAIL();
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(),
                  "Error attempt to change parent with controls already allocated");
    }
    // Calling again with the same parent re-allocates for rows 0 and 1; the new list is not shown
    // yet but follows the stored value, one below it, in both directions.
    kinds.AllocateControls(&first, 0, 2);
    EXPECT_EQ(kinds.ControlCount(), 2);
    auto& list = dynamic_cast<FakeComboBox&>(*kinds.GetControl(1));
    EXPECT_FALSE(list.isVisible());
    kinds.SetInt(1, 3);
    EXPECT_EQ(list.currentIndex(), 2);
    list.choose(0);
    EXPECT_EQ(kinds.GetInt(1), 1);

    // Starting at row 2, the second control maps to row 3, past the three rows, so choosing in it
    // raises ETableError.
    kinds.AllocateControls(&first, 2, 2); // the second list has no row
    try {
        dynamic_cast<FakeComboBox&>(*kinds.GetControl(1)).choose(1);
        FAIL();
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(), "Unexpected row for combobox");
    }
    // Only after ReleaseControls can another parent take controls.
    kinds.ReleaseControls();
    EXPECT_FALSE(kinds.HasControlParent());
    kinds.AllocateControls(&second, 0, 1);
    EXPECT_TRUE(kinds.HasControlParent());
}

TEST_F(OwnTableTest, TemplateThatNestsItselfMakesNoObject) {
    auto& objects =
        dynamic_cast<TTableColumn&>(table.AddColumn(std::make_unique<TTableColumn>(table)));
    TGridTableList self;
    // A template that names the table itself would nest the table within its own rows; rows then
    // get no object and no table is created.
    self.Add(TGridTableList::ByIdentifier(table.Identifier()));
    objects.SetTemplates(self);
    table.SetRowCount(2);
    EXPECT_EQ(objects.GetRowObject(0), nullptr);
    EXPECT_EQ(registry.tables().size(), 1u);
}

TEST(TableRegistryTest, ColumnClassesBeyondTheFiveKindsFailAtTheEnd) {
    TableRegistry registry;
    // A registry holding only its built-in column classes finishes without error.
    EXPECT_NO_THROW(registry.finish());

    TableRegistry extended;
    // One more registered class, here keyed on int with a factory that returns nothing, makes
    // finish fail.
    extended.columnClasses().registerClass(
        {std::type_index(typeid(int)), 9,
         [](TGridTable&, ColReader&) { return std::unique_ptr<TColumn>(); }});
    try {
        extended.finish();
        FAIL();
    } catch (const ETableError& failure) {
        EXPECT_EQ(failure.message(), "Column Type list not empty");
    }
}

} // namespace
