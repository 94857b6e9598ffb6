/*
 * Tests how table windows made by a factory attach to grid tables, and how they are detached and
 * deleted when they close or when their table ends. The fixture gives the registry a factory that
 * builds a FormWindow dialog, records it as a guarded pointer and wraps it in a TableWindowProxy.
 * Tests drive tables through ProgramTables, then check that the window is visible and when it is
 * deleted. No event loop runs between steps, so each test flushes deferred deletions itself with
 * deleteLaterNow before it expects a guarded pointer to be null.
 */
#include "tables/grid_table.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"
#include "tables/widgets/table_window_proxy.h"
#include "test_application.h"

#include <QCloseEvent>
#include <QDialog>
#include <QSignalSpy>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

using veska::TableWindowProxy;
using namespace veska::tables;

// A table window widget as the table window of the program is built: it
// gives itself to its table through the proxy and lets go of it on close.
class FormWindow : public QDialog, public TableWindow {
  public:
    // Keeps a pointer to the table, so the table must outlive the window.
    FormWindow(TGridTable& table, bool modal) : table_(&table), modal_(modal) {}

    void showModeless() override { show(); }
    void showModal() override { exec(); }
    bool isModal() const override { return modal_; }
    void requestClose() override { close(); }
    // The title is read from the table each time the table reports a change, never cached.
    void titleChanged() override { setWindowTitle(table_->WindowTitle()); }
    void helpPictureChanged() override {}
    void cellFocus(int, int) override {}
    int firstRowInView() const override { return 0; }
    // With firstRowInView fixed at 0, every row of the table counts as in view.
    int rowsInView() const override { return table_->RowCount(); }

  protected:
    void closeEvent(QCloseEvent* event) override {
        // Any close, whether from the user or from requestClose, first takes the window out of its
        // table and resets the handle DetachWindow hands back, so WindowOpen is false by the time
        // the dialog itself closes.
        table_->DetachWindow().reset();
        QDialog::closeEvent(event);
    }

  private:
    TGridTable* table_;
    bool modal_;
};

class TableWindowProxyTest : public ::testing::Test {
  protected:
    TableWindowProxyTest() {
        veska::test::ensureApplication();
        // Called each time a table opens a window; the modal flag is passed straight through to
        // the dialog.
        registry.setWindowFactory([this](TGridTable& table, bool modal) {
            auto* form = new FormWindow(table, modal);
            // Stored as QPointer, so a test sees the pointer turn null once the dialog is deleted.
            forms.append(form);
            return std::make_unique<TableWindowProxy>(form);
        });
    }

    static void deleteLaterNow() {
        // Delivers pending DeferredDelete events for all receivers, which runs any deleteLater
        // without an event loop.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Declared before tables because members are built in order and ProgramTables is built on the
    // registry.
    TableRegistry registry;
    ProgramTables tables{registry};
    QList<QPointer<FormWindow>> forms;
};

TEST_F(TableWindowProxyTest, UserClosingTheWindowDetachesItAndDeletesItLater) {
    tables.D().ShowWindow();
    ASSERT_EQ(forms.size(), 1);
    EXPECT_TRUE(tables.D().WindowOpen());
    EXPECT_TRUE(forms[0]->isVisible());
    forms[0]->close();
    EXPECT_FALSE(tables.D().WindowOpen());
    // Right after close the dialog still exists, so its deletion was deferred rather than done
    // inside its own close handling.
    EXPECT_FALSE(forms[0].isNull()); // not under its own close handler
    deleteLaterNow();
    EXPECT_TRUE(forms[0].isNull());
}

TEST_F(TableWindowProxyTest, HidingTheTableDuringAModalWindowEndsItWithoutDeletingItInItsLoop) {
    tables.D().SetRowCount(1);
    // Row 0 must exist first: its layerData cell holds the nested table whose window is opened.
    TGridTable* sand = tables.D().Cell(layer_column::layerData, 0).GetTable();
    ASSERT_NE(sand, nullptr);
    // A zero timer fires only once the modal window's own loop is processing events, so Hide runs
    // while that window is modal.
    QTimer::singleShot(0, [this] {
        ASSERT_EQ(forms.size(), 1);
        tables.D().Hide(); // closes the nested table's window too
    });
    sand->ShowWindowModal(); // returns when the window has ended
    EXPECT_FALSE(sand->WindowOpen());
    ASSERT_EQ(forms.size(), 1);
    deleteLaterNow();
    EXPECT_TRUE(forms[0].isNull());
}

TEST_F(TableWindowProxyTest, ATableEndingWithItsWindowOpenLeavesNoWindow) {
    tables.D().SetRowCount(1);
    tables.D().Cell(layer_column::layerData, 0).GetTable()->ShowWindow();
    ASSERT_EQ(forms.size(), 1);
    // The old nested table ends while its window is open; the window must be hidden at once and
    // deleted once deferred deletions run.
    tables.D().Cell(layer_column::soilType, 0).SetInt(2); // a new nested table replaces it
    EXPECT_FALSE(forms[0]->isVisible());
    deleteLaterNow();
    EXPECT_TRUE(forms[0].isNull());
}

TEST(GridTableSignalTest, ChangesOfTheTableAndItsNestedTablesReachEveryListener) {
    veska::test::ensureApplication();
    TableRegistry registry;
    ProgramTables tables(registry);
    TGridTable& D = tables.D();
    D.SetRowCount(1);
    // Two spies on one signal check that each connected listener receives every emission, not just
    // the first.
    QSignalSpy first(&D, &TGridTable::changed);
    QSignalSpy second(&D, &TGridTable::changed);
    D.Cell(layer_column::depth, 0).SetFloat(12);
    EXPECT_EQ(first.count(), 1);
    EXPECT_EQ(second.count(), 1);
    // A change in a cell of the nested table raises the parent table's changed signal too.
    D.Cell(layer_column::layerData, 0).GetTable()->Cell(0, 1).SetFloat(110);
    EXPECT_EQ(first.count(), 2);
    D.AddRowGroup();
    D.SetUnits(2);
    D.Cell(layer_column::layerData, 1).GetTable()->SetChanged(true);
    // Adding a row group, changing units and marking a nested table changed may each emit more
    // than once, so only a lower bound is checked.
    EXPECT_GE(first.count(), 5);
    EXPECT_TRUE(D.GetChanged());
}

} // namespace
