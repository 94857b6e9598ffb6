#pragma once

// Stand-ins for the table window and its controls, so the table component
// can be driven as the window drives it, without a display.

#include "tables/grid_table.h"
#include "tables/table_registry.h"
#include "tables/table_window_interface.h"

#include <QStringList>
#include <algorithm>
#include <memory>
#include <vector>

namespace table_fakes {

using namespace veska::tables;

class FakeComboBox : public TableComboBox {
  public:
    void setVisible(bool visible) override { visible_ = visible; }
    bool isVisible() const override { return visible_; }
    void setGeometry(const QRect&) override {}
    void setItems(const QStringList& items) override { items_ = items; }
    void setCurrentIndex(int index) override { index_ = index; }
    int currentIndex() const override { return index_; }
    // The user picks item `index`.
    void choose(int index) {
        index_ = index;
        onItemChosen(index);
    }

    QStringList items_;

  private:
    bool visible_ = true;
    int index_ = -1;
};

class FakeButton : public TableButton {
  public:
    void setVisible(bool visible) override { visible_ = visible; }
    bool isVisible() const override { return visible_; }
    void setGeometry(const QRect&) override {}
    void setCaption(const QString& caption) override { caption_ = caption; }
    QString caption() const override { return caption_; }

  private:
    bool visible_ = true;
    QString caption_;
};

class FakeControlParent : public TableControlParent {
  public:
    std::unique_ptr<TableComboBox> createComboBox() override {
        return std::make_unique<FakeComboBox>();
    }
    std::unique_ptr<TableButton> createButton() override { return std::make_unique<FakeButton>(); }
};

// What the windows of one test did.
struct WindowLog {
    QStringList opened;    // titles of shown windows, "(modal)" appended for modal ones
    QStringList retitled;  // titles after a change of number
    QStringList destroyed; // titles of destroyed windows
    int refreshes = 0;
    std::vector<std::pair<int, int>> changedCells;
};

// Does the table side of showing a window as the table window does: fills
// the table to MinRows, attaches its controls for up to 10 rows and installs
// the handlers.
class FakeWindow : public TableWindow {
  public:
    FakeWindow(TGridTable& table, bool modal, WindowLog& log)
        : table_(table), modal_(modal), log_(log), title_(table.WindowTitle()) {}
    ~FakeWindow() override { log_.destroyed.append(title_); }

    void showModeless() override { show(); }
    void showModal() override { show(); }
    bool isModal() const override { return modal_; }
    void requestClose() override { table_.DetachWindow().reset(); }
    void titleChanged() override {
        title_ = table_.WindowTitle();
        log_.retitled.append(title_);
    }
    void helpPictureChanged() override {}
    void cellFocus(int column, int row) override { focused = {column, row}; }
    int firstRowInView() const override { return 0; }
    int rowsInView() const override { return std::min(table_.RowCount(), 10); }

    std::pair<int, int> focused{-1, -1};
    FakeControlParent parent;

  private:
    void show() {
        table_.PrepareWindowRows();
        title_ = table_.WindowTitle();
        log_.opened.append(title_ + (modal_ ? QStringLiteral("(modal)") : QString()));
        table_.AttachControls(&parent, 0, rowsInView());
        table_.SetChangeNotification([this] { ++log_.refreshes; });
        table_.SetCellChangedHandler(
            [this](int c, int r) { log_.changedCells.emplace_back(c, r); });
    }

    TGridTable& table_;
    bool modal_;
    WindowLog& log_;
    QString title_;
};

inline void installFakeWindows(TableRegistry& registry, WindowLog& log) {
    registry.setWindowFactory(
        [&log](TGridTable& table, bool modal) -> std::unique_ptr<TableWindow> {
            return std::make_unique<FakeWindow>(table, modal, log);
        });
}

inline FakeWindow& fakeWindowOf(const TGridTable& table) {
    return *dynamic_cast<FakeWindow*>(table.Window());
}

// Text widths of six pixels a character at 96 pixels per inch.
class FakeCanvas : public TableCanvas {
  public:
    int textWidth(const QString& text) const override { return 6 * static_cast<int>(text.size()); }
    int pixelsPerInch() const override { return 96; }
};

} // namespace table_fakes
