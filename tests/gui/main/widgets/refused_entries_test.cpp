#include "dialogs/widgets/shaft_properties_dialog.h"
#include "main_form_fixture_test.h"
#include "platform/widgets/answering_message_boxes.h"
#include "tables/grid_table.h"
#include "tables/program_tables.h"
#include "tables/table_item_model.h"
#include "tables/widgets/table_cell_controls.h"
#include "tables/widgets/table_form.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_window_proxy.h"
#include "units/widgets/data_edit.h"

#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPushButton>
#include <QToolBar>
#include <functional>

// Refused entries on every path by which an entry is committed, with
// message boxes that are real modal windows (their own event loop runs, the
// focus and the activation go to them and back): the program goes on, the
// project keeps the value it had, the entry keeps the focus with its text or
// shows the stored value, and no command runs on the old value.
namespace main_form_fixture {

namespace {

using veska::CellButton;
using veska::TableWindowProxy;
using veska::TDataEdit;
using veska::TTableForm;
using veska::tables::TGridTable;
namespace lc = veska::tables::layer_column;

TTableForm* formOf(const TGridTable& table) {
    auto* proxy = dynamic_cast<TableWindowProxy*>(table.Window());
    return proxy != nullptr ? qobject_cast<TTableForm*>(proxy->widget()) : nullptr;
}

// Where the refused entry stands.
enum class Entry { ClayCohesion, LayerDepth, MinimumDiameter };

class RefusedEntriesTest : public MainFormTest {
  public:
    // The commit paths below drive the window through these.
    using MainFormTest::actions;
    using MainFormTest::form;

    void SetUp() override {
        example = path(QStringLiteral("large.vkd"));
        writeBytes(example,
                   readBytes(QStringLiteral(VESKA_SOURCE_DIR "/examples/large_profile_en.vkd")));
        start({example});
        bytes = readBytes(example);
    }

    TGridTable& D() { return document().Tables().D(); }
    TGridTable& layerData(int row) { return *D().Cell(lc::layerData, row).GetTable(); }
    TTableForm& layers() {
        if (formOf(D()) == nullptr)
            actions().soilLayerData->trigger();
        settle();
        return *formOf(D());
    }
    TTableForm& openLayerData(int row) {
        TTableForm& table = layers();
        const int k = row - table.firstRowInView();
        QPushButton* button =
            dynamic_cast<CellButton*>(table.Table()->Column(lc::layerData).GetControl(k))->widget();
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        return *formOf(layerData(row));
    }
    veska::TfrmShaftpeneta& shaftProperties() {
        actions().shaftProperties->trigger();
        settle();
        return *qobject_cast<veska::TfrmShaftpeneta*>(form->MdiArea().activeSubWindow()->widget());
    }

    static void settle() {
        for (int turn = 0; turn < 3; ++turn)
            QApplication::processEvents();
    }
    static void click(TTableForm& table, int row, int column) {
        settle();
        veska::TableGrid& grid = table.Grid();
        QTest::mouseClick(grid.viewport(), Qt::LeftButton, {},
                          grid.visualRect(grid.Model().index(row, column)).center());
        settle();
    }
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        settle();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), modifiers);
        settle();
    }
    static void type(const QString& text) {
        settle();
        QTest::keyClicks(QApplication::focusWidget(), text);
        settle();
    }

    // Types the refused entry; the focus stays in it.
    void enter(Entry entry) {
        switch (entry) {
        case Entry::ClayCohesion:
            entryWindow = openLayerData(7).Frame();
            click(*formOf(layerData(7)), 0, 1);
            key(Qt::Key_A, Qt::ControlModifier);
            key(Qt::Key_Backspace);
            refusedText = QString();
            break;
        case Entry::LayerDepth:
            entryWindow = layers().Frame();
            click(layers(), 0, lc::depth);
            type(QStringLiteral("abc"));
            refusedText = QStringLiteral("abc");
            break;
        case Entry::MinimumDiameter: {
            layers(); // another window to click into
            TDataEdit* field = shaftProperties().DataEdit(1);
            entryWindow =
                field->window() == form.get() ? field->parentWidget()->parentWidget() : nullptr;
            field->setFocus();
            field->selectAll();
            key(Qt::Key_Backspace);
            refusedText = QString();
            break;
        }
        }
        ASSERT_EQ(currentText(entry), refusedText);
        ASSERT_TRUE(modalBoxes.shown.isEmpty());
    }
    long double stored(Entry entry) {
        switch (entry) {
        case Entry::ClayCohesion:
            return layerData(7).Cell(1, 0).GetFloat();
        case Entry::LayerDepth:
            return D().Cell(lc::depth, 0).GetFloat();
        case Entry::MinimumDiameter:
            return document().Project().MinDiameter;
        }
        return 0;
    }
    QWidget* entryWidget(Entry entry) {
        switch (entry) {
        case Entry::ClayCohesion:
            return formOf(layerData(7))->Grid().currentEditor();
        case Entry::LayerDepth:
            return formOf(D())->Grid().currentEditor();
        case Entry::MinimumDiameter:
            return form->findChild<veska::TfrmShaftpeneta*>()->DataEdit(1);
        }
        return nullptr;
    }
    QString currentText(Entry entry) {
        switch (entry) {
        case Entry::ClayCohesion:
            return formOf(layerData(7))->Grid().currentText();
        case Entry::LayerDepth:
            return formOf(D())->Grid().currentText();
        case Entry::MinimumDiameter:
            return form->findChild<veska::TfrmShaftpeneta*>()->DataEdit(1)->text();
        }
        return {};
    }
    // The name a command's message gives the entry.
    static QString named(Entry entry) {
        switch (entry) {
        case Entry::ClayCohesion:
            return QStringLiteral(
                "Row 1 of column \"Cohesion (lbs/ft^2)\" in Clay Layer Data  8:\r");
        case Entry::LayerDepth:
            return QStringLiteral(
                "Row 1 of column \"Depth at Bottom of each Layer (ft)\" in Soil Layer Data:\r");
        case Entry::MinimumDiameter:
            return QStringLiteral("Minimum Shaft Diameter, B, to be Considered (ft):\r");
        }
        return {};
    }

    QString example;
    QByteArray bytes;
    QWidget* entryWindow = nullptr;
    QString refusedText;
    veska::platform::AnsweringMessageBoxes modalBoxes;
    veska::platform::ScopedMessageBoxes installedModalBoxes{modalBoxes};
};

TEST_F(RefusedEntriesTest, ABlankCohesionLeftForTheLayerTableKeepsTheProgramAndTheOldValue) {
    TTableForm& clay = openLayerData(7);
    ASSERT_EQ(clay.windowTitle(), QStringLiteral("Clay Layer Data  8"));
    const long double cohesion = layerData(7).Cell(1, 0).GetFloat();
    click(clay, 0, 1);
    key(Qt::Key_A, Qt::ControlModifier);
    key(Qt::Key_Backspace);
    click(layers(), 2, lc::depth);
    EXPECT_EQ(modalBoxes.texts(),
              QStringList{QStringLiteral("Entry could not be evaluated:\rentry cannot be blank")});
    EXPECT_EQ(layerData(7).Cell(1, 0).GetFloat(), cohesion);
    // Back in the cell, with the entry open for correcting.
    EXPECT_EQ(form->MdiArea().activeSubWindow(), clay.Frame());
    EXPECT_TRUE(clay.Grid().hasGridFocus());
    EXPECT_EQ(clay.Grid().currentIndex(), clay.Grid().Model().index(0, 1));
    ASSERT_NE(clay.Grid().currentEditor(), nullptr);
    EXPECT_EQ(clay.Grid().currentText(), QString());
    // Escape gives up the entry: the cell shows the stored value again.
    key(Qt::Key_Escape);
    EXPECT_EQ(clay.Grid().currentText(), QStringLiteral("2050"));
    EXPECT_EQ(clay.Grid().Model().cellText(0, 1), QStringLiteral("2050"));
    type(QStringLiteral("2100"));
    click(layers(), 2, lc::depth);
    EXPECT_EQ(layerData(7).Cell(1, 0).GetFloat(), 2100);
    EXPECT_EQ(modalBoxes.shown.size(), 1);
}

struct CommitPath {
    const char* name;
    std::function<void(RefusedEntriesTest&)> act;
    bool command; // a command of the main window, whose message names the entry
};

TEST_F(RefusedEntriesTest, EveryPathThatCommitsARefusedEntryLeavesItAndTheProjectAsTheyWere) {
    const CommitPath paths[] = {
        {"click into another table",
         [](RefusedEntriesTest& t) { t.click(t.layers(), 2, lc::maxSideFriction); }, false},
        {"Tab", [](RefusedEntriesTest&) { key(Qt::Key_Tab); }, false},
        {"Enter", [](RefusedEntriesTest&) { key(Qt::Key_Return); }, false},
        {"a menu",
         [](RefusedEntriesTest& t) {
             t.actions().computation->popup(t.form->mapToGlobal(QPoint(10, 10)));
             settle();
             EXPECT_FALSE(t.actions().computation->isVisible()) << "the menu does not drop down";
         },
         true},
        {"Ctrl+S", [](RefusedEntriesTest&) { key(Qt::Key_S, Qt::ControlModifier); }, true},
        {"the tool bar's Run",
         [](RefusedEntriesTest& t) {
             QTest::mouseClick(t.actions().toolBar->widgetForAction(t.actions().buttons[3]),
                               Qt::LeftButton);
             settle();
         },
         true},
        {"closing its window",
         [](RefusedEntriesTest& t) {
             if (t.entryWindow != nullptr)
                 t.entryWindow->close();
             settle();
         },
         false},
        {"New", [](RefusedEntriesTest&) { key(Qt::Key_N, Qt::ControlModifier); }, true},
        {"Open", [](RefusedEntriesTest&) { key(Qt::Key_O, Qt::ControlModifier); }, true},
        {"Exit",
         [](RefusedEntriesTest& t) {
             t.actions().exit->trigger();
             settle();
         },
         true},
    };
    const std::pair<Entry, const char*> entries[] = {
        {Entry::ClayCohesion, "a blank cohesion in a layer's clay table"},
        {Entry::LayerDepth, "abc as a layer depth"},
        {Entry::MinimumDiameter, "a blank minimum diameter"},
    };
    for (const auto& [entry, entryName] : entries)
        for (const CommitPath& path : paths) {
            SCOPED_TRACE(std::string(entryName) + ", left by " + path.name);
            form.reset();
            modalBoxes.shown.clear();
            dialogs.openRequests.clear();
            dialogs.saveRequests.clear();
            SetUp();
            const long double before = stored(entry);
            enter(entry);
            if (HasFatalFailure())
                return;
            path.act(*this);
            settle();

            EXPECT_TRUE(form->isVisible());
            EXPECT_EQ(document().Project().FileName, example);
            EXPECT_EQ(readBytes(example), bytes);
            EXPECT_TRUE(dialogs.openRequests.isEmpty());
            EXPECT_TRUE(dialogs.saveRequests.isEmpty());
            EXPECT_EQ(stored(entry), before);
            // Told once (Tab in a table without other controls stays in the
            // cell and tells nothing); a command names the entry.
            EXPECT_LE(modalBoxes.shown.size(), 1) << modalBoxes.texts().join(u'|').toStdString();
            if (path.command) {
                EXPECT_EQ(modalBoxes.shown.size(), 1);
            }
            for (const QString& message : modalBoxes.texts()) {
                EXPECT_TRUE(message.contains(QStringLiteral("Entry could not be evaluated:\r")))
                    << message.toStdString();
                if (path.command) {
                    EXPECT_TRUE(message.startsWith(named(entry))) << message.toStdString();
                }
            }
            // The entry has the focus with its text, as the user left it.
            QWidget* focus = QApplication::focusWidget();
            EXPECT_NE(focus, nullptr);
            EXPECT_EQ(focus, entryWidget(entry));
            EXPECT_EQ(currentText(entry), refusedText);
        }
}

} // namespace

} // namespace main_form_fixture
