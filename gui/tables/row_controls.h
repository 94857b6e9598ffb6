#pragma once

#include "tables/table_errors.h"
#include "tables/table_window_interface.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

// The controls a column keeps in the table window, one per visible row:
// control i shows row firstRow + i.
namespace veska::tables {

template <class Control> class RowControls {
  public:
    using Maker = std::function<std::unique_ptr<Control>(TableControlParent& parent, int i)>;

    bool hasParent() const { return parent_ != nullptr; }
    int count() const { return static_cast<int>(controls_.size()); }
    Control* control(int i) const {
        if (i < 0 || i >= count())
            throwListIndexError(i);
        return controls_[static_cast<std::size_t>(i)].get();
    }
    // The row control i shows, -1 when none.
    int rowOf(int i) const { return rows_[static_cast<std::size_t>(i)]; }
    // The control that shows `row`, nullptr when none.
    Control* controlOfRow(int row) const {
        for (std::size_t i = 0; i < rows_.size(); ++i)
            if (rows_[i] == row)
                return controls_[i].get();
        return nullptr;
    }

    // Keeps exactly `count` controls (dropping from the end or making new
    // ones), control i for row firstRow + i when that row exists; all hidden
    // until the window places them.
    void allocate(TableControlParent* parent, int firstRow, int count, int rowCount,
                  const Maker& make) {
        if (parent_ != nullptr && parent_ != parent)
            throw ETableError(
                QStringLiteral("Error attempt to change parent with controls already allocated"));
        if (parent == nullptr)
            throw ETableError(QStringLiteral("null parent"));
        parent_ = parent;
        count = std::max(count, 0);
        controls_.resize(std::min(controls_.size(), static_cast<std::size_t>(count)));
        while (this->count() < count)
            controls_.push_back(make(*parent, this->count()));
        rows_.assign(controls_.size(), -1);
        for (int i = 0; i < count; ++i) {
            const int row = firstRow + i;
            rows_[static_cast<std::size_t>(i)] = row >= 0 && row < rowCount ? row : -1;
            controls_[static_cast<std::size_t>(i)]->setVisible(false);
        }
    }

    // Forgets the parent and drops the controls.
    void release() {
        controls_.clear();
        rows_.clear();
        parent_ = nullptr;
    }

  private:
    TableControlParent* parent_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<int> rows_;
};

} // namespace veska::tables
