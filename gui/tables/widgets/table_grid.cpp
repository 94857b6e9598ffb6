/*
 * A QTableView over a TableItemModel that asks its window before its current cell moves: the
 * GridSelectionModel, mouse presses and cursor keys all go through approve, which calls the
 * maySelect callback and remembers the one target it passed in approved_ so the same move is not
 * asked twice. Enter, copy, paste, undo and redo go to the onEnter, onCopy, onPaste, onUndo and
 * onRedo callbacks, from the view and, through CellDelegate, from the open editor. After the focus
 * or the current cell changes, a queued call opens the editor on the current typed cell.
 * GridHeader and the corner paint caption cells of several lines.
 */
#include "tables/widgets/table_grid.h"

#include "tables/cell_block.h"
#include "tables/table_item_model.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <QTimer>

namespace veska {

namespace {

// The keypad modifier is masked out, so keypad Enter counts like Return; any other modifier does
// not.
bool isEnter(const QKeyEvent* event) {
    return (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
           (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Ctrl+Y counts as redo beside the platform's own Redo sequence.
bool isRedo(const QKeyEvent* event) {
    return event->matches(QKeySequence::Redo) ||
           (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier);
}

// A header cell of caption lines, one per header row, each in a row of its
// own with a line between them, as the fixed cells of the grid show them.
void paintCaptionCell(QPainter* painter, const QRect& rect, const QStringList& lines, int rows,
                      int rowHeight, const QWidget* widget) {
    QStyleOptionHeader option;
    option.initFrom(widget);
    option.rect = rect;
    option.orientation = Qt::Horizontal;
    option.position = QStyleOptionHeader::Middle;
    option.state |= QStyle::State_Raised;
    if (widget->isEnabled())
        option.state |= QStyle::State_Enabled;
    // The clip keeps the caption text inside its cell; save and restore give the painter back
    // unchanged.
    painter->save();
    painter->setClipRect(rect);
    widget->style()->drawControl(QStyle::CE_HeaderSection, &option, painter, widget);
    // At least 2 pixels, otherwise a 48th of the DPI: 96 gives 2, 192 gives 4.
    const int padding = std::max(2, widget->logicalDpiX() / 48);
    painter->setPen(option.palette.color(QPalette::Mid));
    // Rows without a line stay blank, and lines beyond `rows` are not drawn.
    for (int k = 0; k < rows; ++k) {
        const QRect line(rect.left(), rect.top() + k * rowHeight, rect.width(), rowHeight);
        if (k > 0)
            painter->drawLine(line.left(), line.top() - 1, line.right(), line.top() - 1);
        if (k < lines.size())
            widget->style()->drawItemText(painter, line.adjusted(padding, 0, -padding, 0),
                                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                                          option.palette, widget->isEnabled(), lines[k],
                                          QPalette::ButtonText);
    }
    painter->restore();
}

} // namespace

// The fixed parts of the grid: the header rows above the columns, and the
// row labels at their left, each with a fixed extent.
class GridHeader : public QHeaderView {
  public:
    // Fixed, unclickable sections: the header is not resized by dragging and does not select rows
    // or columns.
    GridHeader(Qt::Orientation orientation, TableGrid* grid)
        : QHeaderView(orientation, grid), grid_(grid) {
        setSectionResizeMode(QHeaderView::Fixed);
        setSectionsClickable(false);
        setHighlightSections(false);
        setMinimumSectionSize(0);
        setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        if (orientation == Qt::Horizontal)
            setStretchLastSection(false);
    }

    // The extent is the caption band's height or the label column's width.
    void setExtent(int extent) {
        extent_ = extent;
        if (orientation() == Qt::Horizontal)
            setFixedHeight(extent);
        else
            setFixedWidth(extent);
        updateGeometry();
    }
    int extent() const { return extent_; }

    QSize sizeHint() const override {
        const QSize hint = QHeaderView::sizeHint();
        return orientation() == Qt::Horizontal ? QSize(hint.width(), extent_)
                                               : QSize(extent_, hint.height());
    }

  protected:
    // Row labels are painted by Qt; caption cells take their lines from captionLinesRole.
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override {
        if (orientation() == Qt::Vertical) {
            QHeaderView::paintSection(painter, rect, logicalIndex);
            return;
        }
        const QStringList lines =
            model()
                ->headerData(logicalIndex, Qt::Horizontal, tables::TableItemModel::captionLinesRole)
                .toStringList();
        paintCaptionCell(painter, rect, lines, grid_->headerRows(), grid_->gridRowHeight(), this);
    }

  private:
    TableGrid* grid_;
    int extent_ = 0;
};

namespace {

// Asks the grid before the current cell moves, whoever moves it.
class GridSelectionModel : public QItemSelectionModel {
  public:
    GridSelectionModel(QAbstractItemModel* model, TableGrid* grid)
        : QItemSelectionModel(model, grid), grid_(grid) {}

    void setCurrentIndex(const QModelIndex& index,
                         QItemSelectionModel::SelectionFlags command) override {
        // Invalid or unchanged indexes pass without asking; a refused move leaves the current cell
        // as it was.
        if (index.isValid() && index != currentIndex() && !grid_->approve(index))
            return;
        QItemSelectionModel::setCurrentIndex(index, command);
    }

  private:
    TableGrid* grid_;
};

// The editor of a cell: a plain line without a frame. Tab leaves the grid as
// it leaves any field; Enter and the keys of cell blocks go to the grid.
class CellDelegate : public QStyledItemDelegate {
  public:
    explicit CellDelegate(TableGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex&) const override {
        auto* editor = new QLineEdit(parent);
        editor->setFrame(false);
        return editor;
    }

    // The editor keeps its caret and selection while the cell's text stays.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        const auto* line = qobject_cast<QLineEdit*>(editor);
        if (line != nullptr && line->text() == index.data(Qt::EditRole).toString())
            return;
        QStyledItemDelegate::setEditorData(editor, index);
    }
    // What the editor leaves is the cell's entry; the window stores it.
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override {
        // Writes entryRole rather than the edit role.
        if (const auto* line = qobject_cast<QLineEdit*>(editor))
            model->setData(index, line->text(), tables::TableItemModel::entryRole);
    }

  protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Tab leaves before the base filter, which would otherwise commit and move the editor,
            // so it reaches the window's focusNextPrevChild.
            if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)
                return false;
            if (auto* editor = qobject_cast<QLineEdit*>(object);
                editor != nullptr && grid_->editorKey(editor, key))
                return true;
        }
        return QStyledItemDelegate::eventFilter(object, event);
    }

  private:
    TableGrid* grid_;
};

} // namespace

TableGrid::TableGrid(QWidget* parent)
    : QTableView(parent), model_(new tables::TableItemModel(this)),
      captions_(new GridHeader(Qt::Horizontal, this)), labels_(new GridHeader(Qt::Vertical, this)) {
    setHorizontalHeader(captions_);
    setVerticalHeader(labels_);
    setModel(model_);
    // setSelectionModel does not delete the model it replaces.
    QItemSelectionModel* previous = selectionModel();
    setSelectionModel(new GridSelectionModel(model_, this));
    delete previous;
    setItemDelegate(new CellDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // The editor opens by itself on the current cell (showEditorLater); a
    // click on the current cell must not hold it back for a double click's
    // time, in which typed keys would be lost.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    // Off so Tab goes to the window rather than along the view's items.
    setTabKeyNavigation(false);
    // Per-item scrolling makes the scroll bars' values the first row and column in view.
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setWordWrap(false);
    setCornerButtonEnabled(false);
    // The top-left cell shows the table's text instead of selecting all.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_ != nullptr)
        corner_->installEventFilter(this);
}

void TableGrid::setGridRowHeight(int height) {
    // At least 1 pixel; the caption band is rowHeight times headerRows: 20 and 2 give 40. A zero
    // count hides the band here, and only setHeaderRows shows it.
    rowHeight_ = std::max(height, 1);
    labels_->setDefaultSectionSize(rowHeight_);
    captions_->setExtent(rowHeight_ * headerRows_);
    if (headerRows_ == 0)
        captions_->hide();
}

void TableGrid::setHeaderRows(int rows) {
    headerRows_ = std::max(rows, 0);
    captions_->setExtent(rowHeight_ * headerRows_);
    captions_->setVisible(headerRows_ > 0);
}

void TableGrid::setLabelColumnWidth(int width) {
    labels_->setExtent(width);
}

int TableGrid::labelColumnWidth() const {
    return labels_->extent();
}

void TableGrid::setTopLeft(const QString& text) {
    topLeft_ = text;
    if (corner_ != nullptr)
        corner_->update();
}

// indexWidget of the current cell gives its open editor, or nullptr.
QLineEdit* TableGrid::currentEditor() const {
    const QModelIndex current = currentIndex();
    return current.isValid() ? qobject_cast<QLineEdit*>(indexWidget(current)) : nullptr;
}

QString TableGrid::currentText() const {
    if (const QLineEdit* editor = currentEditor())
        return editor->text();
    const QModelIndex current = currentIndex();
    return model_->cellText(current.row(), current.column());
}

// Only a differing text replaces the editor's, so an unchanged editor keeps its caret.
void TableGrid::refreshEditor() {
    const QModelIndex current = currentIndex();
    QLineEdit* editor = currentEditor();
    if (editor == nullptr)
        return;
    const QString text = model_->cellText(current.row(), current.column());
    if (editor->text() != text) {
        editor->setText(text);
        editor->selectAll();
    }
}

void TableGrid::placeCurrent(const QModelIndex& index) {
    // placing_ makes approve pass, so the window sets the cell without maySelect storing anything.
    placing_ = true;
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
    placing_ = false;
}

void TableGrid::showEditor() {
    const QModelIndex current = currentIndex();
    // Only typed columns get an editor, and not a second one.
    if (!current.isValid() || !model_->isEditable(current.column()) || indexWidget(current))
        return;
    QAbstractItemView::edit(current, QAbstractItemView::AllEditTriggers, nullptr);
}

bool TableGrid::hasGridFocus() const {
    const QWidget* focus = QApplication::focusWidget();
    return focus != nullptr && (focus == this || focus == viewport() || focus == currentEditor());
}

int TableGrid::firstColumnInView() const {
    return horizontalScrollBar()->value();
}

int TableGrid::firstRowInView() const {
    return verticalScrollBar()->value();
}

// A target approved by mousePressEvent or moveCursor passes again when the selection model asks in
// the same move; without a maySelect callback every move passes.
bool TableGrid::approve(const QModelIndex& next) {
    if (placing_ || (approved_.isValid() && approved_ == next))
        return true;
    return !maySelect || maySelect(next);
}

// With typed columns 0 and 3, column 1 and step +1 give 3, column 2 and step -1 give 0; none on
// that side gives -1.
int TableGrid::typedColumnFrom(int column, int step) const {
    for (int c = column; c >= 0 && c < model_->columnCount(); c += step)
        if (model_->isEditable(c))
            return c;
    return -1;
}

bool TableGrid::severalCellsSelected() const {
    return selectionModel()->selectedIndexes().size() > 1;
}

void TableGrid::mousePressEvent(QMouseEvent* event) {
    const QModelIndex target = indexAt(event->position().toPoint());
    if (target.isValid() && target != currentIndex()) {
        // A refused click is consumed so the base class does not select anything.
        if (!approve(target)) {
            event->accept();
            return;
        }
        approved_ = target;
    }
    QTableView::mousePressEvent(event);
    // Cleared after the base class so the approval holds for this click only.
    approved_ = QPersistentModelIndex();
}

QModelIndex TableGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) {
    const QModelIndex current = currentIndex();
    QModelIndex target = QTableView::moveCursor(action, modifiers);
    if (!target.isValid() || target == current)
        return target;
    // Keys step over the columns of drop-down lists and buttons.
    if (!model_->isEditable(target.column())) {
        // Right onto a list column at 3 from column 2 goes on to the next typed column, 4 if
        // typed; none on that side keeps the current cell.
        const int step = target.column() < current.column() ? -1 : 1;
        const int column = typedColumnFrom(target.column(), step);
        if (column < 0)
            return current;
        target = model_->index(target.row(), column);
    }
    if (!approve(target))
        return current;
    approved_ = target;
    return target;
}

void TableGrid::keyPressEvent(QKeyEvent* event) {
    if (isEnter(event)) {
        if (onEnter)
            onEnter();
    } else if (event->matches(QKeySequence::Copy) && onCopy) {
        onCopy();
    } else if (event->matches(QKeySequence::Paste) && onPaste) {
        onPaste();
    } else if (event->matches(QKeySequence::Undo) && onUndo) {
        onUndo();
    } else if (isRedo(event) && onRedo) {
        onRedo();
    } else {
        QTableView::keyPressEvent(event);
        // The base class may have approved a move through moveCursor; its approval is cleared.
        approved_ = QPersistentModelIndex();
        return;
    }
    event->accept();
}

// Returns true when the key is handled here, and the delegate then consumes it.
bool TableGrid::editorKey(QLineEdit* editor, QKeyEvent* event) {
    const auto run = [](const std::function<void()>& handler) {
        if (!handler)
            return false;
        handler();
        return true;
    };
    if (isEnter(event))
        return run(onEnter);
    // Left and Right move the caret, and at the edge of the entry on to
    // the next cell.
    if (event->modifiers() == Qt::NoModifier && !editor->hasSelectedText() &&
        ((event->key() == Qt::Key_Left && editor->cursorPosition() == 0) ||
         (event->key() == Qt::Key_Right && editor->cursorPosition() == editor->text().size()))) {
        // At the edge of the entry the view moves the cell through moveCursor.
        QTableView::keyPressEvent(event);
        approved_ = QPersistentModelIndex();
        return true;
    }
    // Typing not yet stored is undone and redone in the editor; the entries
    // stored in the table otherwise.
    const QModelIndex current = currentIndex();
    const bool typing = editor->text() != model_->storedText(current.row(), current.column());
    if (event->matches(QKeySequence::Undo))
        return !(typing && editor->isUndoAvailable()) && run(onUndo);
    if (isRedo(event))
        return !(typing && editor->isRedoAvailable()) && run(onRedo);
    if (event->matches(QKeySequence::Copy))
        return (severalCellsSelected() || !editor->hasSelectedText()) && run(onCopy);
    if (event->matches(QKeySequence::Paste))
        return tables::holdsCellBlock(QApplication::clipboard()->text()) && run(onPaste);
    return false;
}

void TableGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    const bool focused = hasGridFocus();
    QTableView::currentChanged(current, previous);
    // The editor opens only when the grid already had the focus, so a move made from elsewhere
    // does not take the focus.
    if (focused)
        showEditorLater();
}

void TableGrid::focusInEvent(QFocusEvent* event) {
    QTableView::focusInEvent(event);
    showEditorLater();
}

void TableGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    QTableView::closeEditor(editor, hint);
    // Escape drops the typing; the editor opens again on the cell's value.
    if (hint == QAbstractItemDelegate::RevertModelCache) {
        if (onRevert)
            onRevert();
        showEditorLater();
    }
}

void TableGrid::showEditorLater() {
    // Opening an editor gives it the focus: never inside a focus change or a
    // move of the current cell, whose handlers may still be running (one of
    // them may show a message box), but once they have all returned.
    if (editorQueued_)
        return;
    // editorQueued_ folds repeated requests into one queued call; the focus is checked when it
    // runs.
    editorQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            editorQueued_ = false;
            if (hasFocus())
                showEditor();
        },
        Qt::QueuedConnection);
}

bool TableGrid::eventFilter(QObject* object, QEvent* event) {
    if (object == corner_ && event->type() == QEvent::Paint) {
        QPainter painter(corner_);
        // At least one row is painted even without header rows; returning true skips the button's
        // own painting.
        paintCaptionCell(&painter, corner_->rect(), {topLeft_}, std::max(headerRows_, 1),
                         rowHeight_, this);
        return true;
    }
    return QTableView::eventFilter(object, event);
}

} // namespace veska
