/*
 * The window that shows a TGridTable: a grid, Add/Insert/Delete row buttons, a comments label and
 * a help picture. create hides the form behind a TableWindowProxy that the table holds. The form
 * and the table each let the other go once, through tableLetGo when the proxy ends or releaseTable
 * when the window closes. The first show runs FormShow, which attaches the edits, the model and
 * the cell controls. Refresh copies the table's state into the widgets and then calls Layout.
 * Layout runs layOut, which sizes the grid with gridSizeFor, stacks the parts below it, places the
 * cell controls and applies the client size. Edge drags go through snapDraggedGeometry.
 */
#include "tables/widgets/table_form.h"

#include "platform/message_box.h"
#include "platform/widgets/refusal_notice.h"
#include "tables/column.h"
#include "tables/grid_table.h"
#include "tables/table_edits.h"
#include "tables/table_item_model.h"
#include "tables/widgets/table_cell_controls.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_window_proxy.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QUndoStack>
#include <algorithm>

namespace veska {

using tables::TColumn;
using tables::TGridTable;

namespace {

// At most this many data rows are in view when a window opens or grows.
constexpr int mostRowsOpening = 10;

// Text widths of the grid's captions and the screen's pixels per inch.
class WidgetCanvas final : public tables::TableCanvas {
  public:
    // Only a pointer is held; the widget must outlive the canvas, which is why each canvas here is
    // a short-lived local.
    explicit WidgetCanvas(const QWidget& widget) : widget_(&widget) {}
    int textWidth(const QString& text) const override {
        return widget_->fontMetrics().horizontalAdvance(text);
    }
    int pixelsPerInch() const override { return widget_->logicalDpiX(); }

  private:
    const QWidget* widget_;
};

// Pixels at the screen's resolution for a length given at 96 per inch.
int scaled(const QWidget& widget, int pixelsAt96) {
    // Rounds to the nearest pixel. Example: at 144 dpi, 24 gives (3456+48)/96 = 36.
    return (pixelsAt96 * widget.logicalDpiY() + 48) / 96;
}

int rightOf(const QWidget& widget) {
    return widget.x() + widget.width();
}

int bottomOf(const QWidget& widget) {
    return widget.y() + widget.height();
}

} // namespace

std::unique_ptr<tables::TableWindow> TTableForm::create(TGridTable& table, bool modal,
                                                        const Host& host) {
    auto* form = new TTableForm(table, modal, host);
    auto proxy = std::make_unique<TableWindowProxy>(form);
    // The form may be deleted first, with its parent window, so the end callback checks the
    // pointer.
    QPointer<TTableForm> window(form);
    proxy->setOnEnded([window] {
        if (window)
            window->tableLetGo();
    });
    form->proxy_ = proxy.get();
    // heldByTable_ records that the table still holds the proxy. Whichever side ends first clears
    // it, so DetachWindow runs at most once from here.
    form->heldByTable_ = true;
    return proxy;
}

TTableForm::TTableForm(TGridTable& table, bool modal, Host host)
    : table_(&table), modal_(modal), btnAdd_(new QPushButton(QStringLiteral("&Add Row"), this)),
      btnIns_(new QPushButton(QStringLiteral("&Insert Row"), this)),
      btnDel_(new QPushButton(QStringLiteral("&Delete Row"), this)), lblComments_(new QLabel(this)),
      imgHelp_(new QLabel(this)), undoAction_(new QAction(QStringLiteral("&Undo"), this)),
      redoAction_(new QAction(QStringLiteral("&Redo"), this)), notice_(new RefusalNotice(this)) {
    setObjectName(QStringLiteral("TableForm"));
    grid_ = new TableGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    btnAdd_->setObjectName(QStringLiteral("BtnAdd"));
    btnIns_->setObjectName(QStringLiteral("BtnIns"));
    btnDel_->setObjectName(QStringLiteral("BtnDel"));
    lblComments_->setObjectName(QStringLiteral("lblComments"));
    imgHelp_->setObjectName(QStringLiteral("imgHelp"));
    setWindowTitle(table.WindowTitle());
    // FormParent is cast to QWidget; anything that is not a widget gives a null parent.
    host_ = new TableWindowHost(*this, std::move(host), qobject_cast<QWidget*>(table.FormParent()),
                                modal_);
    host_->snap = [this](const QRect& proposed, tables::DraggedEdges edges) {
        return snapDraggedGeometry(proposed, edges);
    };
    // Leaving a modeless window commits the cell being edited.
    host_->onDeactivated = [this] {
        // A refusal makes this window the active one again (refuse()).
        if (!modal_ && attached_)
            CommitCell();
    };

    // The margin is a twentieth of an inch.
    margin_ = logicalDpiX() / 20;
    // One grid row: the text with room around it, tall enough for the lists
    // and buttons laid over cells; the grid line below it belongs to it.
    const int listHeight = QComboBox().sizeHint().height();
    // Example at 96 dpi with a text height of 16 and a list hint of 22: max(24, 24, 22) + 1 = 25.
    rowHeight_ = std::max({scaled(*this, 24), fontMetrics().height() + scaled(*this, 8),
                           std::min(listHeight, scaled(*this, 30))}) +
                 1;
    grid_->setGridRowHeight(rowHeight_);

    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_}) {
        button->setAutoDefault(false);
        const QSize hint = button->sizeHint();
        button->resize(std::max(scaled(*this, 81), hint.width()),
                       std::max(scaled(*this, 21), hint.height()));
    }
    // The Tab order runs Delete, Add, Insert, grid.
    setTabOrder(btnDel_, btnAdd_);
    setTabOrder(btnAdd_, btnIns_);
    setTabOrder(btnIns_, grid_);
    lblComments_->setTextFormat(Qt::PlainText);
    lblComments_->setWordWrap(true);
    lblComments_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblComments_->hide();
    imgHelp_->hide();

    connect(btnAdd_, &QPushButton::clicked, this, [this] { runCommand([this] { addRow(); }); });
    connect(btnIns_, &QPushButton::clicked, this, [this] { runCommand([this] { insertRow(); }); });
    connect(btnDel_, &QPushButton::clicked, this, [this] { runCommand([this] { deleteRow(); }); });

    grid_->maySelect = [this](const QModelIndex& next) { return maySelect(next); };
    grid_->onEnter = [this] { enterPressed(); };
    grid_->onCopy = [this] { copyCells(); };
    grid_->onPaste = [this] { pasteCells(); };
    grid_->onUndo = [this] { undo(); };
    grid_->onRedo = [this] { redo(); };
    grid_->onRevert = [this] { revertCurrentCell(); };
    // Scrolling lays the window out again, so the cell controls follow their cells.
    connect(grid_->verticalScrollBar(), &QScrollBar::valueChanged, this, &TTableForm::scrolled);
    connect(grid_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TTableForm::scrolled);

    // The keys of cell blocks work wherever the focus is in the window.
    undoAction_->setShortcut(QKeySequence::Undo);
    redoAction_->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    auto* copyAction = new QAction(QStringLiteral("&Copy"), this);
    copyAction->setShortcut(QKeySequence::Copy);
    auto* pasteAction = new QAction(QStringLiteral("&Paste"), this);
    pasteAction->setShortcut(QKeySequence::Paste);
    connect(undoAction_, &QAction::triggered, this, &TTableForm::undo);
    connect(redoAction_, &QAction::triggered, this, &TTableForm::redo);
    connect(copyAction, &QAction::triggered, this, &TTableForm::copyCells);
    connect(pasteAction, &QAction::triggered, this, &TTableForm::pasteCells);
    undoAction_->setEnabled(false);
    redoAction_->setEnabled(false);
    for (QAction* action : {undoAction_, redoAction_, copyAction, pasteAction}) {
        // The shortcuts work while the focus is anywhere in the window. Adding the actions to the
        // grid also puts them in its context menu.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        grid_->addAction(action);
    }
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);
    // This connection is application-wide, so disconnectAll removes it.
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::focusMoved);
}

TTableForm::~TTableForm() {
    // Callbacks are cut before anything else, so none reaches a half-destroyed form.
    disconnectAll();
    // Destroyed without closing (with the main window): the table forgets it.
    if (heldByTable_ && table_) {
        heldByTable_ = false;
        // The proxy forgets the widget before DetachWindow returns it. The returned window is then
        // destroyed at the end of this block.
        proxy_->forgetWidget();
        std::unique_ptr<tables::TableWindow> window = table_->DetachWindow();
    }
}

void TTableForm::disconnectAll() {
    // Children go after this object's members; none may call back.
    disconnect(qApp, nullptr, this, nullptr);
    host_->snap = nullptr;
    host_->onDeactivated = nullptr;
    disconnect(grid_->verticalScrollBar(), nullptr, this, nullptr);
    disconnect(grid_->horizontalScrollBar(), nullptr, this, nullptr);
    grid_->maySelect = nullptr;
    grid_->onEnter = nullptr;
    grid_->onCopy = nullptr;
    grid_->onPaste = nullptr;
    grid_->onUndo = nullptr;
    grid_->onRedo = nullptr;
    grid_->onRevert = nullptr;
}

void TTableForm::tableLetGo() {
    // The table has already dropped the proxy, so DetachWindow is not called here.
    heldByTable_ = false;
    attached_ = false;
    table_ = nullptr;
    model().setTable(nullptr, nullptr);
    edits_.reset();
    // The window goes: a refusal not yet told went with its table.
    notice_->cancel();
}

void TTableForm::releaseTable() {
    if (!heldByTable_ || !table_)
        return;
    // All state is cleared before DetachWindow, because ending the proxy calls tableLetGo, which
    // then finds nothing left to undo.
    heldByTable_ = false;
    attached_ = false;
    TGridTable* table = table_;
    table_ = nullptr;
    model().setTable(nullptr, nullptr);
    edits_.reset();
    // The proxy ends here: it hides this window and deletes it later.
    std::unique_ptr<tables::TableWindow> window = table->DetachWindow();
}

QUndoStack* TTableForm::UndoStack() const {
    // Null before the first show and after the table is let go.
    return edits_ ? &edits_->Stack() : nullptr;
}

tables::GridView TTableForm::View() const {
    // Combines the grid's scroll positions with the stored column and row counts.
    return {grid_->firstColumnInView(), displayedColumns_, firstRowInView(), visibleRows_};
}

tables::TableItemModel& TTableForm::model() const {
    return grid_->Model();
}

int TTableForm::firstRowInView() const {
    return grid_->firstRowInView();
}

// ---- showing and closing --------------------------------------------------

void TTableForm::FormShow() {
    // Runs once, through firstShow, while the table is held.
    TGridTable& table = *table_;
    table.PrepareWindowRows();
    setWindowTitle(table.WindowTitle());
    const WidgetCanvas canvas(*grid_->horizontalHeader());
    grid_->move(margin_, margin_);
    grid_->setTopLeft(table.TopLeft());
    // The label column fits the top-left caption plus two spaces, is at least a third of an inch
    // wide (32 px at 96 dpi), and gets one pixel more for the grid line.
    grid_->setLabelColumnWidth(std::max(canvas.textWidth(table.TopLeft() + QStringLiteral("  ")),
                                        canvas.pixelsPerInch() / 3) +
                               1);
    // The buttons are lined up here; layOut moves them below the grid.
    btnAdd_->move(margin_, 0);
    btnIns_->move(rightOf(*btnAdd_) + margin_, 0);
    btnDel_->move(rightOf(*btnIns_) + margin_, 0);
    helpPictureChanged();

    displayedColumns_ = table.VisibleColumnCount();
    // The two counts start equal, so Refresh treats the new window as showing every column.
    shownColumns_ = displayedColumns_;
    visibleRows_ = std::min(table.RowCount(), mostRowsOpening);

    table.SetChangeNotification([this] { Refresh(); });
    edits_ = std::make_unique<tables::TableEdits>(table);
    QUndoStack& stack = edits_->Stack();
    connect(&stack, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
    model().setTable(&table, edits_.get());
    // attached_ is set only after the model has its table and edits, because Refresh and Layout do
    // nothing until it is true.
    attached_ = true;
    table.AttachControls(this, firstRowInView(), visibleRows_);
    Refresh();
}

bool TTableForm::firstShow() {
    // Returns true only on the first call, so the setup and the placement happen once.
    if (shown_)
        return false;
    shown_ = true;
    FormShow();
    return true;
}

void TTableForm::showModeless() {
    if (!table_)
        return;
    if (firstShow()) {
        // The modeless host is shown first and sized afterwards. A modal window is sized and
        // placed before runModal, which returns only once the window has closed.
        host_->showModeless();
        applyClientSize();
    }
    bringToFront();
}

void TTableForm::bringToFront() {
    host_->bringToFront();
    grid_->setFocus();
    // The editor may have closed as the focus went to a message box.
    grid_->showEditorLater();
}

void TTableForm::showModal() {
    if (!table_)
        return;
    if (firstShow()) {
        applyClientSize();
        host_->placeModal();
    }
    bringToFront();
    host_->runModal();
}

void TTableForm::requestClose() {
    host_->requestClose();
}

void TTableForm::closeEvent(QCloseEvent* event) {
    // A cell that fails to commit keeps the window open; otherwise the table is released, which
    // ends the proxy.
    if (attached_ && !CommitCell()) {
        event->ignore();
        return;
    }
    event->accept();
    releaseTable();
}

void TTableForm::titleChanged() {
    if (table_)
        setWindowTitle(table_->WindowTitle());
}

void TTableForm::helpPictureChanged() {
    if (!table_)
        return;
    const QImage& picture = table_->HelpPicture();
    imgHelp_->setPixmap(QPixmap::fromImage(picture));
    imgHelp_->resize(picture.size());
    // A null picture hides the label. Layout waits until the form is attached, since FormShow
    // calls this earlier.
    imgHelp_->setVisible(!picture.isNull());
    if (attached_)
        Layout();
}

std::unique_ptr<tables::TableComboBox> TTableForm::createComboBox() {
    // The controls are children of the viewport, so they sit in grid coordinates and are clipped
    // to it; list choices go through routeEdit.
    return std::make_unique<CellComboBox>(
        grid_->viewport(), [this](const QString& text, const std::function<void()>& change) {
            routeEdit(text, change);
        });
}

std::unique_ptr<tables::TableButton> TTableForm::createButton() {
    return std::make_unique<CellButton>(grid_->viewport());
}

// ---- refresh and layout ---------------------------------------------------

void TTableForm::Refresh() {
    // The rollback restores refreshing_ when the method exits, even through an exception.
    if (!table_ || !attached_ || holdRefresh_)
        return;
    QScopedValueRollback refreshing(refreshing_, true);
    TGridTable& table = *table_;
    edits_->noticeOutsideChange();
    const int columns = table.VisibleColumnCount();
    // A window that showed every column keeps showing every column.
    displayedColumns_ =
        displayedColumns_ >= shownColumns_ ? columns : std::min(displayedColumns_, columns);
    shownColumns_ = columns;
    // Rows in view shrink with the row count but never grow here.
    visibleRows_ = std::min(visibleRows_, table.RowCount());

    // The current cell is read before the model syncs and restored afterwards, falling back to (0,
    // 0) when there is none.
    const QModelIndex current = grid_->currentIndex();
    model().sync();
    grid_->refreshEditor();
    grid_->setHeaderRows(table.HeaderRowCount());
    const WidgetCanvas canvas(*grid_->horizontalHeader());
    for (int c = 0; c < columns; ++c)
        grid_->setColumnWidth(c, table.VisibleColumn(c).GetWidth(canvas) + 1);
    keepCurrentCell(current.isValid() ? current.row() : 0,
                    current.isValid() ? current.column() : 0);

    const QString comments = platform::shownText(table.Comments());
    lblComments_->setText(comments);
    lblComments_->setVisible(!comments.isEmpty());
    // The row buttons show only when the row count may vary. Add and Insert go grey at MaxRows,
    // Delete at MinRows.
    const bool rowButtons = table.MinRows() != table.MaxRows();
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_})
        button->setVisible(rowButtons);
    btnAdd_->setEnabled(table.RowCount() != table.MaxRows());
    btnIns_->setEnabled(btnAdd_->isEnabled());
    btnDel_->setEnabled(table.MinRows() < table.RowCount());
    Layout();
}

void TTableForm::Layout() {
    if (!table_ || !attached_)
        return;
    // A nested request only sets a flag. The outer loop runs layOut again, at most three passes in
    // all.
    if (layingOut_) {
        layoutAgain_ = true;
        return;
    }
    QScopedValueRollback guard(layingOut_, true);
    // Scrolling that a new size causes lays the window out once more.
    for (int pass = 0; pass < 3; ++pass) {
        layoutAgain_ = false;
        layOut();
        if (!layoutAgain_)
            break;
    }
}

void TTableForm::scrolled() {
    if (!table_ || !attached_)
        return;
    Layout();
}

tables::WindowMeasures TTableForm::measures() const {
    const TGridTable& table = *table_;
    tables::WindowMeasures m;
    const QSize frame = host_->frameExtent();
    m.frameWidth = frame.width();
    m.frameHeight = frame.height();
    m.margin = margin_;
    m.gridChromeWidth = 2 * grid_->frameWidth();
    m.gridChromeHeight = 2 * grid_->frameWidth();
    m.verticalBarWidth = grid_->verticalScrollBar()->sizeHint().width();
    m.horizontalBarHeight = grid_->horizontalScrollBar()->sizeHint().height();
    m.buttonSpan = rightOf(*btnDel_) - btnAdd_->x();
    // Only the parts that are shown count below the grid, and the picture counts only if it has
    // height.
    if (!btnAdd_->isHidden())
        m.belowGridHeight += btnAdd_->height() + margin_;
    if (!lblComments_->isHidden())
        m.belowGridHeight += lblComments_->height() + margin_;
    if (imgHelp_->height() > 0 && !imgHelp_->isHidden())
        m.belowGridHeight += imgHelp_->height() + margin_;
    // The label column comes first, as WindowMeasures expects.
    m.columnWidths.push_back(grid_->labelColumnWidth());
    for (int c = 0; c < model().columnCount(); ++c)
        m.columnWidths.push_back(grid_->columnWidth(c));
    m.rowHeight = rowHeight_;
    m.headerRows = grid_->headerRows();
    m.rowCount = table.RowCount();
    return m;
}

void TTableForm::layOut() {
    TGridTable& table = *table_;
    const int rows = table.RowCount();
    const int columns = model().columnCount();
    // The bars are forced on or off from the counts, so the grid matches the size gridSizeFor
    // gives it.
    grid_->setVerticalScrollBarPolicy(visibleRows_ < rows ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
    grid_->setHorizontalScrollBarPolicy(displayedColumns_ < columns ? Qt::ScrollBarAlwaysOn
                                                                    : Qt::ScrollBarAlwaysOff);
    const QSize gridSize = tables::gridSizeFor(measures(), View());
    grid_->setGeometry(margin_, margin_, gridSize.width(), gridSize.height());

    const int buttonsTop = bottomOf(*grid_) + margin_;
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_})
        button->move(button->x(), buttonsTop);
    const int clientWidth = std::max(rightOf(*grid_), rightOf(*btnDel_)) + margin_;
    const int labelTop = buttonsTop + (btnAdd_->isHidden() ? 0 : btnAdd_->height() + margin_);
    const int labelWidth = clientWidth - 2 * margin_;
    // The label's height follows its word-wrapped text at the window's width.
    lblComments_->setGeometry(margin_, labelTop, labelWidth,
                              lblComments_->heightForWidth(labelWidth));
    const int pictureTop =
        labelTop + (lblComments_->isHidden() ? 0 : lblComments_->height() + margin_);
    imgHelp_->move(margin_, pictureTop);
    const int pictureHeight = imgHelp_->isHidden() ? 0 : imgHelp_->height();
    // pictureTop already includes the margins of the buttons and the label, so without a picture
    // the client height ends there.
    clientSize_ =
        QSize(clientWidth, pictureTop + (pictureHeight > 0 ? pictureHeight + margin_ : 0));

    placeControls();
    // The table's resize callback sees the controls already placed, before the window takes its
    // new size.
    if (table.OnResize)
        table.OnResize(&table);
    applyClientSize();
}

void TTableForm::placeControls() {
    TGridTable& table = *table_;
    const int firstRow = firstRowInView();
    // The grid is sized to the displayed columns, which are all in view.
    const int firstColumn = grid_->firstColumnInView();
    const int lastColumn = firstColumn + displayedColumns_ - 1;
    for (int c = 0; c < table.VisibleColumnCount(); ++c) {
        TColumn& column = table.VisibleColumn(c);
        if (!column.UsesControls())
            continue;
        column.AllocateControls(this, firstRow, visibleRows_);
        for (int k = 0; k < column.ControlCount(); ++k) {
            tables::TableControl* control = column.GetControl(k);
            const int row = firstRow + k;
            // Control k belongs to row firstRow+k. It is hidden when its column is out of view or
            // its row is past the last row.
            if (c < firstColumn || c > lastColumn || row >= table.RowCount()) {
                control->setVisible(false);
                continue;
            }
            control->setGeometry(grid_->visualRect(model().index(row, c)));
            control->setVisible(true);
        }
    }
}

QSize TTableForm::sizeHint() const {
    return clientSize_.isValid() ? clientSize_ : QWidget::sizeHint();
}

void TTableForm::applyClientSize() {
    if (shown_)
        host_->applyClientSize(clientSize_);
}

// Blocking the bar signals keeps the value changes from calling scrolled and laying out again.
void TTableForm::setView(const tables::GridView& view) {
    displayedColumns_ = view.displayedColumns;
    visibleRows_ = view.visibleRows;
    const QSignalBlocker vertical(grid_->verticalScrollBar());
    const QSignalBlocker horizontal(grid_->horizontalScrollBar());
    // The bars take the new range once the grid has its new size.
    layOut();
    // The values are set after layOut, once the bars have ranges for the new size.
    grid_->verticalScrollBar()->setValue(view.firstRow);
    grid_->horizontalScrollBar()->setValue(view.firstColumn);
}

QRect TTableForm::snapDraggedGeometry(const QRect& proposed, tables::DraggedEdges edges) {
    // Until the window is attached, the drag goes through unchanged.
    if (!table_ || !attached_)
        return proposed;
    const tables::SizedView chosen =
        tables::chooseDraggedSize(measures(), View(), proposed.size(), edges);
    // The host gives the frame its rectangle; it holds back the window's own
    // resizing meanwhile.
    setView(chosen.view);
    Layout();
    // The rectangle is anchored at the fixed edge. When the left or top edge is dragged, the
    // opposite edge stays where the proposal put it.
    QRect rect(proposed.topLeft(), clientSize_ + host_->frameExtent());
    if (edges.left)
        rect.moveRight(proposed.right());
    if (edges.top)
        rect.moveBottom(proposed.bottom());
    return rect;
}

} // namespace veska
