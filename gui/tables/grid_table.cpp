/*
 * Implements a table whose columns each hold one value per row, and keeps every column at the
 * table's row count, changing rows in chunks of RowGroup. A nested table is cloned from a pattern
 * and linked to its owner through owner_. Change signals, window titles and number paths walk up
 * that chain, and retitling walks down through the table columns. The window comes from the
 * registry's factory and is handed back by DetachWindow, which releases the column controls and
 * clears both handlers. Columns are stored and read as a count followed by, for each column, its
 * registered class id and its definition.
 */
#include "tables/grid_table.h"

#include "tables/col_stream.h"
#include "tables/enum_column.h"
#include "tables/table_column.h"
#include "tables/table_errors.h"
#include "tables/table_registry.h"

#include <algorithm>

namespace veska::tables {

namespace {

// Nesting deeper than this is refused; the program nests one level.
constexpr int deepestNesting = 16;

} // namespace

// The Identifier is taken from the registry's counter before the table enters the registry's list,
// so a later SetIdentifier can search that list for holders of a value.
TGridTable::TGridTable(TableRegistry& registry, QObject* parent)
    : QObject(parent), registry_(&registry), identifier_(registry.nextIdentifier()) {
    registry.add(this);
}

TGridTable::~TGridTable() {
    // The window goes first, so the columns release their controls while the columns and rows
    // still exist; the reset frees the window here.
    std::unique_ptr<TableWindow> window = DetachWindow();
    window.reset();
    // Deleting every row from every column happens before the columns themselves are destroyed.
    SetRowCount(0);
    columns_.clear();
    registry_->remove(this);
}

std::unique_ptr<TGridTable> TGridTable::CreateNested(const TGridTable& pattern, TGridTable& owner,
                                                     int row) {
    // The nested table lives in the owner's registry and draws a fresh Identifier; it does not
    // take the pattern's.
    auto nested = std::make_unique<TGridTable>(owner.Registry());
    nested->caption_ = pattern.caption_;
    nested->comments_ = pattern.comments_;
    nested->topLeft_ = pattern.topLeft_;
    nested->minRows_ = pattern.minRows_;
    nested->maxRows_ = pattern.maxRows_;
    // The unit system comes from the owner, not the pattern, so the nested values are converted
    // alongside the owner's.
    nested->unitSystem_ = owner.unitSystem_;
    nested->owner_ = &owner;
    // NestingWouldRepeat compares against this pointer to detect copies of the same pattern
    // further up the chain.
    nested->pattern_ = &pattern;
    for (const auto& column : pattern.columns_)
        nested->AddColumn(column->Clone(*nested));
    // Row 2 of the owner gives number 3, which NumberPath turns into the title suffix " 3".
    nested->number_ = row + 1;
    nested->SetRowCount(nested->minRows_);
    nested->ChangeNotification();
    return nested;
}

void TGridTable::SetIdentifier(int value) {
    if (value < 0)
        return;
    // Swaps identifiers: if this table holds 5 and another holds 7, SetIdentifier(7) gives the
    // other 5 and this table 7.
    for (TGridTable* other : registry_->tables())
        if (other != this && other->identifier_ == value)
            other->identifier_ = identifier_;
    identifier_ = value;
}

void TGridTable::SetMinRows(int value) {
    if (value <= 0) {
        // Outside loading a value of 0 or less throws; during loading it is replaced by 1.
        if (!loading_)
            throw ETableError(QStringLiteral("Value must be greater than 0"));
        value = 1;
    }
    minRows_ = value;
}

void TGridTable::SetHelpPicture(const QImage& picture) {
    helpPicture_ = picture;
    if (window_)
        window_->helpPictureChanged();
}

TColumn& TGridTable::Column(int i) const {
    if (i < 0 || i >= ColumnCount())
        throwListIndexError(i);
    return *columns_[static_cast<std::size_t>(i)];
}

int TGridTable::ColumnIndex(const TColumn* column) const {
    // Matches by pointer identity, so a column of another table yields -1.
    for (int i = 0; i < ColumnCount(); ++i)
        if (columns_[static_cast<std::size_t>(i)].get() == column)
            return i;
    return -1;
}

TColumn& TGridTable::AddColumn(std::unique_ptr<TColumn> column) {
    // The reference is taken before the move, because the unique_ptr is empty afterwards.
    TColumn& added = *column;
    columns_.push_back(std::move(column));
    added.Connect();
    // Templates first, so that the rows filled below find their entries.
    SyncTemplates();
    try {
        // Fills the column in chunks of at most rowGroup_: with 5 rows and a group of 2 it inserts
        // 2, then 2, then 1.
        while (added.rowCount() < rowCount_)
            added.InsertRows(*this, added.rowCount(),
                             std::min(rowGroup_, rowCount_ - added.rowCount()));
        // Controls are allocated only for the rows currently in view, and only when the window has
        // attached a control parent.
        if (window_ && controlParent_ && added.UsesControls())
            added.AllocateControls(controlParent_, window_->firstRowInView(),
                                   window_->rowsInView());
    } catch (...) {
        // On any failure the new column is dropped from the list and the exception is passed on.
        columns_.pop_back();
        throw;
    }
    return added;
}

int TGridTable::VisibleColumnCount() const {
    return static_cast<int>(std::count_if(columns_.begin(), columns_.end(),
                                          [](const auto& column) { return column->Visible(); }));
}

TColumn& TGridTable::VisibleColumn(int i) const {
    int seen = 0;
    for (const auto& column : columns_)
        if (column->Visible() && seen++ == i)
            return *column;
    throw EListError(QStringLiteral("Index out of bounds"));
}

int TGridTable::HeaderRowCount() const {
    // Returns 0 when no column is visible.
    int lines = 0;
    for (const auto& column : columns_)
        if (column->Visible())
            lines = std::max(lines, column->CaptionLineCount());
    return lines;
}

TTableColumn* TGridTable::FirstTableColumn() const {
    for (const auto& column : columns_)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(column.get()))
            return tableColumn;
    return nullptr;
}

void TGridTable::SyncTemplates() {
    // Only column 0 decides the count; in the layer table its nine-item Soil Type enumeration
    // gives every table column 9 template entries.
    const auto* kinds = columns_.empty() ? nullptr : dynamic_cast<TEnumColumn*>(columns_[0].get());
    const int entries = kinds != nullptr ? static_cast<int>(kinds->Items().size()) : 1;
    for (const auto& column : columns_)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(column.get()))
            tableColumn->ResizeTemplates(entries);
}

void TGridTable::SetRowCount(int n) {
    // A negative n, such as -3, is treated as 0.
    n = std::max(n, 0);
    for (const auto& column : columns_) {
        // Rows are removed from the end one at a time, and added in chunks of rowGroup_, in each
        // column in turn.
        while (column->rowCount() > n)
            column->DeleteRow(column->rowCount() - 1);
        while (column->rowCount() < n)
            column->InsertRows(*this, column->rowCount(),
                               std::min(rowGroup_, n - column->rowCount()));
    }
    rowCount_ = n;
}

void TGridTable::AddRowGroup() {
    // rowCount_ is raised before the columns grow; each column appends a full group at its own
    // end.
    rowCount_ += rowGroup_;
    for (const auto& column : columns_)
        column->InsertRows(*this, column->rowCount(), rowGroup_);
    ChangeNotification();
}

void TGridTable::InsertRowGroup(int row) {
    if (row < 0 || row > rowCount_)
        throwListIndexError(row);
    // The start is rounded down to a group boundary: with a group of 3, row 7 inserts rows 6 to 8.
    // row may equal rowCount_, which appends.
    const int start = std::min(rowGroup_ * (row / rowGroup_), rowCount_);
    rowCount_ += rowGroup_;
    for (const auto& column : columns_)
        column->InsertRows(*this, start, rowGroup_);
    ChangeNotification();
}

void TGridTable::DeleteRowGroup(int row) {
    if (row < 0 || row >= rowCount_)
        throwListIndexError(row);
    // The whole group that contains row is deleted, cut at the end: with 7 rows and a group of 3,
    // row 6 gives start 6 and count 1.
    const int start = rowGroup_ * (row / rowGroup_);
    const int count = std::min(rowGroup_, rowCount_ - start);
    rowCount_ -= count;
    for (const auto& column : columns_)
        for (int i = 0; i < count && start < column->rowCount(); ++i)
            column->DeleteRow(start);
    ChangeNotification();
}

void TGridTable::SetNumber(int number) {
    number_ = number;
    RetitleWindows();
}

void TGridTable::RetitleWindows() {
    if (window_)
        window_->titleChanged();
    // Every nested table's title contains this table's number through NumberPath, so all nested
    // windows are retitled recursively.
    for (const auto& column : columns_)
        if (auto* tableColumn = dynamic_cast<TTableColumn*>(column.get()))
            for (int row = 0; row < tableColumn->rowCount(); ++row)
                if (TGridTable* nested = tableColumn->GetTable(row))
                    nested->RetitleWindows();
}

QString TGridTable::NumberPath() const {
    // The path is built from the outermost owner downwards; a table numbered 0 adds nothing. For
    // the sand table of layer 3 the path is " 3", and WindowTitle adds a second blank before it.
    QString path = owner_ != nullptr ? owner_->NumberPath() : QString();
    if (number_ != 0)
        path += QLatin1Char(' ') + QString::number(number_);
    return path;
}

QString TGridTable::WindowTitle() const {
    return caption_ + QLatin1Char(' ') + NumberPath();
}

bool TGridTable::NestingWouldRepeat(const TGridTable& pattern) const {
    int depth = 0;
    for (const TGridTable* table = this; table != nullptr; table = table->owner_) {
        // True when any table in the chain is the pattern itself or a copy of it; depth grows only
        // after those checks fail, so the seventeenth table in the chain ends the walk.
        if (table == &pattern || table->pattern_ == &pattern || ++depth > deepestNesting)
            return true;
    }
    return false;
}

void TGridTable::SetUnits(int system) {
    if (system == unitSystem_)
        return;
    // The columns convert their values before unitSystem_ records the new system.
    for (const auto& column : columns_)
        column->SetUnits(system);
    unitSystem_ = system;
    ChangeNotification();
}

bool TGridTable::GetChanged() const {
    // True when the table's own flag is set or any column reports a change.
    return changed_ || std::any_of(columns_.begin(), columns_.end(),
                                   [](const auto& column) { return column->GetChanged(); });
}

void TGridTable::ResetChanged() {
    changed_ = false;
    for (const auto& column : columns_)
        column->ResetChanged();
}

void TGridTable::SetChanged(bool changed) {
    if (changed) {
        changed_ = true;
        EmitChanged();
    } else {
        // Passing false also clears the flags of all columns.
        ResetChanged();
    }
}

void TGridTable::ShowWindowAs(bool modal) {
    // The modal flag matters when the factory creates the window and when choosing how to show it;
    // an existing window is reused.
    if (VisibleColumnCount() == 0)
        return;
    if (!window_) {
        // Nothing is shown when the registry has no factory or the factory returns no window.
        if (!registry_->windowFactory())
            return;
        window_ = registry_->windowFactory()(*this, modal);
        if (!window_)
            return;
    }
    if (modal)
        window_->showModal();
    else
        window_->showModeless();
}

void TGridTable::ShowWindow() {
    ShowWindowAs(false);
}

void TGridTable::ShowWindowModal() {
    ShowWindowAs(true);
}

void TGridTable::CloseWindow() {
    if (window_)
        window_->requestClose();
}

void TGridTable::Hide() {
    std::unique_ptr<TableWindow> window = DetachWindow();
    // The window is detached and freed before the columns hide.
    window.reset();
    for (const auto& column : columns_)
        column->Hide();
}

void TGridTable::AttachControls(TableControlParent* parent, int firstRow, int count) {
    // Remembered so that a column added later while the window is open can still allocate
    // controls.
    controlParent_ = parent;
    for (const auto& column : columns_)
        if (column->UsesControls())
            column->AllocateControls(parent, firstRow, count);
}

std::unique_ptr<TableWindow> TGridTable::DetachWindow() {
    for (const auto& column : columns_)
        column->ReleaseControls();
    controlParent_ = nullptr;
    changeNotification_ = nullptr;
    cellChanged_ = nullptr;
    // Moving out leaves window_ empty, so WindowOpen is false from here on.
    return std::move(window_);
}

void TGridTable::WriteColumns(ColWriter& writer) const {
    writer.writeInteger(ColumnCount());
    for (const auto& stored : columns_) {
        const TColumn& column = *stored;
        const TColumnTypeStorage* kind =
            registry_->columnClasses().findByClass(std::type_index(typeid(column)));
        if (kind == nullptr)
            throw ETableError(QStringLiteral("Error Column Class not defined"));
        writer.writeInteger(kind->classId);
        column.WriteDefinition(writer);
    }
}

void TGridTable::ReadColumns(ColReader& reader) {
    qint32 count = 0;
    try {
        // A read failure of the count is replaced by a fixed message.
        count = reader.readInteger();
    } catch (const ETableError&) {
        throw ETableError(QStringLiteral("Error reading column count"));
    }
    // A count of 0 or less reads no columns.
    for (int i = 0; i < count; ++i) {
        try {
            const TColumnTypeStorage* kind =
                registry_->columnClasses().findById(reader.readInteger());
            if (kind == nullptr)
                throw ETableError(QStringLiteral("Error Column Class not defined"));
            AddColumn(kind->createFromStream(*this, reader));
        } catch (const std::exception& failure) {
            throw ETableError(QStringLiteral("Error occurred when creating column %1: %2")
                                  .arg(i)
                                  .arg(failureText(failure)));
        }
    }
    // One notification follows all added columns, not one per column.
    ChangeNotification();
}

void TGridTable::ColumnValueChanged(const TColumn& column, int row) {
    const int index = ColumnIndex(&column);
    // When column 0 is the enumeration, a new value in a row makes the first table column create
    // that row's object again; rows beyond that column's count are skipped.
    if (index == 0 && dynamic_cast<const TEnumColumn*>(&column) != nullptr)
        if (TTableColumn* tableColumn = FirstTableColumn();
            tableColumn && row < tableColumn->rowCount())
            tableColumn->CreateRowObject(row);
    if (cellChanged_)
        cellChanged_(index, row);
    EmitChanged();
}

void TGridTable::ColumnCellFocus(const TColumn& column, int row) {
    if (window_)
        window_->cellFocus(ColumnIndex(&column), row);
}

void TGridTable::ChangeNotification() {
    if (changeNotification_)
        changeNotification_();
    EmitChanged();
}

void TGridTable::EmitChanged() {
    // Every table in the owner chain emits changed(), so a listener on the layer table hears of
    // edits in the tables nested in its rows.
    for (TGridTable* table = this; table != nullptr; table = table->owner_)
        emit table->changed();
}

} // namespace veska::tables
