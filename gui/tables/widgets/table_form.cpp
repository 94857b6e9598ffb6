#include "tables/widgets/table_form.h"

#include "platform/message_box.h"
#include "tables/cell_block.h"
#include "tables/column.h"
#include "tables/grid_table.h"
#include "tables/table_edits.h"
#include "tables/table_errors.h"
#include "tables/widgets/table_cell_controls.h"
#include "tables/widgets/table_grid.h"
#include "tables/widgets/table_grid_model.h"
#include "tables/widgets/table_window_proxy.h"
#include "units/expression.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>

namespace veska {

using tables::TColumn;
using tables::TGridTable;
using RowChange = tables::TableEdits::RowChange;

namespace {

// At most this many data rows are in view when a window opens or grows.
constexpr int mostRowsOpening = 10;
// A top-level window takes its snapped size once the window system has
// stopped resizing it for this long.
constexpr int settleMilliseconds = 200;

const QString rowOutOfRange = QStringLiteral("Grid.Row not in valid range");

// Text widths of the grid's captions and the screen's pixels per inch.
class WidgetCanvas final : public tables::TableCanvas {
  public:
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
    return (pixelsAt96 * widget.logicalDpiY() + 48) / 96;
}

int rightOf(const QWidget& widget) {
    return widget.x() + widget.width();
}

int bottomOf(const QWidget& widget) {
    return widget.y() + widget.height();
}

// The index among visible columns of the table's column `column`, -1 when
// hidden.
int visibleIndexOf(const TGridTable& table, int column) {
    if (!table.Column(column).Visible())
        return -1;
    int index = 0;
    for (int c = 0; c < column; ++c)
        if (table.Column(c).Visible())
            ++index;
    return index;
}

} // namespace

std::unique_ptr<tables::TableWindow> TTableForm::create(TGridTable& table, bool modal,
                                                        const Host& host) {
    auto* form = new TTableForm(table, modal, host);
    auto proxy = std::make_unique<TableWindowProxy>(form);
    QPointer<TTableForm> window(form);
    proxy->setOnEnded([window] {
        if (window)
            window->tableLetGo();
    });
    form->proxy_ = proxy.get();
    form->heldByTable_ = true;
    return proxy;
}

TTableForm::TTableForm(TGridTable& table, bool modal, Host host)
    : table_(&table), modal_(modal), host_(std::move(host)),
      btnAdd_(new QPushButton(QStringLiteral("&Add Row"), this)),
      btnIns_(new QPushButton(QStringLiteral("&Insert Row"), this)),
      btnDel_(new QPushButton(QStringLiteral("&Delete Row"), this)), lblComments_(new QLabel(this)),
      imgHelp_(new QLabel(this)), undoAction_(new QAction(QStringLiteral("&Undo"), this)),
      redoAction_(new QAction(QStringLiteral("&Redo"), this)), settle_(new QTimer(this)) {
    setObjectName(QStringLiteral("TableForm"));
    grid_ = new TableGrid(this);
    grid_->setObjectName(QStringLiteral("Grid"));
    btnAdd_->setObjectName(QStringLiteral("BtnAdd"));
    btnIns_->setObjectName(QStringLiteral("BtnIns"));
    btnDel_->setObjectName(QStringLiteral("BtnDel"));
    lblComments_->setObjectName(QStringLiteral("lblComments"));
    imgHelp_->setObjectName(QStringLiteral("imgHelp"));
    setWindowTitle(table.WindowTitle());

    if (QWidget* embedding = qobject_cast<QWidget*>(table.FormParent())) {
        setParent(embedding, Qt::Widget);
        move(0, 0);
    } else if (modal_) {
        // Over the modal window that opened it, else over the main window.
        QWidget* parent = QApplication::activeModalWidget();
        if (parent == nullptr && host_.dialogParent)
            parent = host_.dialogParent();
        setParent(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                              Qt::WindowCloseButtonHint);
        setWindowModality(Qt::ApplicationModal);
    }

    margin_ = logicalDpiX() / 20;
    // One grid row: the text with room around it, tall enough for the lists
    // and buttons laid over cells; the grid line below it belongs to it.
    const int listHeight = QComboBox().sizeHint().height();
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
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        grid_->addAction(action);
    }
    grid_->setContextMenuPolicy(Qt::ActionsContextMenu);

    settle_->setSingleShot(true);
    settle_->setInterval(settleMilliseconds);
    connect(settle_, &QTimer::timeout, this, [this] {
        const QRect outer = frameGeometry();
        if (!isWindow() || !table_ || outer == settledGeometry_)
            return;
        tables::DraggedEdges edges;
        edges.left = outer.left() != settledGeometry_.left();
        edges.top = outer.top() != settledGeometry_.top();
        edges.right = !edges.left;
        edges.bottom = !edges.top;
        const QRect inner = geometry();
        const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        setGeometry(snapDraggedGeometry(outer, edges).marginsRemoved(frame));
        settledGeometry_ = frameGeometry();
    });
    connect(qApp, &QApplication::focusChanged, this, &TTableForm::focusMoved);
}

TTableForm::~TTableForm() {
    disconnectAll();
    // Destroyed without closing (with the main window): the table forgets it.
    if (heldByTable_ && table_) {
        heldByTable_ = false;
        proxy_->forgetWidget();
        std::unique_ptr<tables::TableWindow> window = table_->DetachWindow();
    }
}

void TTableForm::disconnectAll() {
    // Children go after this object's members; none may call back.
    // The child window may be ending already (this window goes with it).
    disconnect(qApp, nullptr, this, nullptr);
    disconnect(activation_);
    disconnect(grid_->verticalScrollBar(), nullptr, this, nullptr);
    disconnect(grid_->horizontalScrollBar(), nullptr, this, nullptr);
    grid_->maySelect = nullptr;
    grid_->onEnter = nullptr;
    grid_->onCopy = nullptr;
    grid_->onPaste = nullptr;
    grid_->onUndo = nullptr;
    grid_->onRedo = nullptr;
}

void TTableForm::tableLetGo() {
    heldByTable_ = false;
    attached_ = false;
    table_ = nullptr;
    edits_.reset();
}

void TTableForm::releaseTable() {
    if (!heldByTable_ || !table_)
        return;
    heldByTable_ = false;
    attached_ = false;
    TGridTable* table = table_;
    table_ = nullptr;
    edits_.reset();
    // The proxy ends here: it hides this window and deletes it later.
    std::unique_ptr<tables::TableWindow> window = table->DetachWindow();
}

QUndoStack* TTableForm::UndoStack() const {
    return edits_ ? &edits_->Stack() : nullptr;
}

tables::GridView TTableForm::View() const {
    return {grid_->firstColumnInView(), displayedColumns_, firstRowInView(), visibleRows_};
}

QWidget* TTableForm::Frame() const {
    return subWindow_ ? static_cast<QWidget*>(subWindow_) : const_cast<TTableForm*>(this);
}

// ---- showing and closing --------------------------------------------------

void TTableForm::FormShow() {
    TGridTable& table = *table_;
    table.PrepareWindowRows();
    setWindowTitle(table.WindowTitle());
    const WidgetCanvas canvas(*grid_->horizontalHeader());
    grid_->move(margin_, margin_);
    grid_->setTopLeft(table.TopLeft());
    grid_->setLabelColumnWidth(std::max(canvas.textWidth(table.TopLeft() + QStringLiteral("  ")),
                                        canvas.pixelsPerInch() / 3) +
                               1);
    btnAdd_->move(margin_, 0);
    btnIns_->move(rightOf(*btnAdd_) + margin_, 0);
    btnDel_->move(rightOf(*btnIns_) + margin_, 0);
    helpPictureChanged();

    displayedColumns_ = table.VisibleColumnCount();
    shownColumns_ = displayedColumns_;
    visibleRows_ = std::min(table.RowCount(), mostRowsOpening);

    table.SetChangeNotification([this] { Refresh(); });
    table.SetCellChangedHandler([this](int column, int row) { cellChanged(column, row); });
    edits_ = std::make_unique<tables::TableEdits>(table);
    QUndoStack& stack = edits_->Stack();
    connect(&stack, &QUndoStack::canUndoChanged, undoAction_, &QAction::setEnabled);
    connect(&stack, &QUndoStack::canRedoChanged, redoAction_, &QAction::setEnabled);
    attached_ = true;
    table.AttachControls(this, firstRowInView(), visibleRows_);
    Refresh();
}

bool TTableForm::firstShow() {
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
        if (parentWidget() == nullptr && host_.addChildWindow)
            attachSubWindow(host_.addChildWindow(this));
        else
            show();
        applyClientSize();
    }
    bringToFront();
}

void TTableForm::attachSubWindow(QMdiSubWindow* window) {
    subWindow_ = window;
    if (!window)
        return;
    // A system menu and a minimize button, no maximize.
    window->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint);
    window->installEventFilter(this);
    filteredFrame_ = window;
    if (QMdiArea* area = window->mdiArea())
        activation_ =
            connect(area, &QMdiArea::subWindowActivated, this, &TTableForm::subWindowActivated);
    window->show();
}

void TTableForm::bringToFront() {
    if (subWindow_) {
        if (subWindow_->isMinimized())
            subWindow_->showNormal();
        subWindow_->show();
        if (QMdiArea* area = subWindow_->mdiArea()) {
            area->setActiveSubWindow(subWindow_);
            active_ = area->activeSubWindow() == subWindow_;
        }
        subWindow_->raise();
    } else {
        if (isMinimized())
            showNormal();
        show();
        raise();
        activateWindow();
    }
    grid_->setFocus();
}

void TTableForm::showModal() {
    if (!table_)
        return;
    if (firstShow()) {
        applyClientSize();
        if (QWidget* over = parentWidget(); over != nullptr && isWindow()) {
            QRect placed(QPoint(), size());
            placed.moveCenter(over->window()->geometry().center());
            move(placed.topLeft());
        }
    }
    bringToFront();
    settledGeometry_ = frameGeometry();
    if (loop_ != nullptr)
        return;
    QEventLoop loop;
    loop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
}

void TTableForm::requestClose() {
    if (subWindow_)
        subWindow_->close();
    else
        close();
}

void TTableForm::closeEvent(QCloseEvent* event) {
    if (attached_ && !CommitCell()) {
        event->ignore();
        return;
    }
    event->accept();
    releaseTable();
}

void TTableForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (loop_ != nullptr && !event->spontaneous())
        loop_->quit();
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
    imgHelp_->setVisible(!picture.isNull());
    if (attached_)
        Layout();
}

std::unique_ptr<tables::TableComboBox> TTableForm::createComboBox() {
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
    visibleRows_ = std::min(visibleRows_, table.RowCount());

    const QModelIndex current = grid_->currentIndex();
    TableGridModel& model = grid_->Model();
    model.setShape(table.RowCount(), columns);
    model.setRowGroup(table.RowGroup());
    grid_->setHeaderRows(table.HeaderRowCount());
    const WidgetCanvas canvas(*grid_->horizontalHeader());
    for (int c = 0; c < columns; ++c) {
        const TColumn& column = table.VisibleColumn(c);
        grid_->setColumnWidth(c, column.GetWidth(canvas) + 1);
        QStringList lines;
        for (int k = 0; k < column.CaptionLineCount(); ++k)
            lines << column.GetCaptionLine(k);
        model.setCaptionLines(c, lines);
        model.setEditable(c, !column.UsesControls());
    }
    fillCells();
    keepCurrentCell(current.isValid() ? current.row() : 0,
                    current.isValid() ? current.column() : 0);

    const QString comments = platform::shownText(table.Comments());
    lblComments_->setText(comments);
    lblComments_->setVisible(!comments.isEmpty());
    const bool rowButtons = table.MinRows() != table.MaxRows();
    for (QPushButton* button : {btnAdd_, btnIns_, btnDel_})
        button->setVisible(rowButtons);
    btnAdd_->setEnabled(table.RowCount() != table.MaxRows());
    btnIns_->setEnabled(btnAdd_->isEnabled());
    btnDel_->setEnabled(table.MinRows() < table.RowCount());
    Layout();
}

void TTableForm::fillCells() {
    TGridTable& table = *table_;
    for (int c = 0; c < table.VisibleColumnCount(); ++c) {
        const TColumn& column = table.VisibleColumn(c);
        const bool text = !column.UsesControls();
        for (int r = 0; r < table.RowCount(); ++r)
            grid_->showText(r, c, text ? column.GetText(r) : QString());
    }
    markCells();
}

void TTableForm::markCells() {
    TGridTable& table = *table_;
    if (!table.HasCellNotes())
        return;
    TableGridModel& model = grid_->Model();
    const int columns = std::min(table.VisibleColumnCount(), model.columnCount());
    const int rows = std::min(table.RowCount(), model.rowCount());
    for (int c = 0; c < columns; ++c) {
        const int column = table.ColumnIndex(&table.VisibleColumn(c));
        for (int r = 0; r < rows; ++r) {
            const auto note = table.CellNoteOf(column, r);
            model.setCellMark(r, c,
                              !note         ? TableGridModel::Mark::None
                              : note->error ? TableGridModel::Mark::Error
                                            : TableGridModel::Mark::Warning,
                              note ? note->text : QString());
        }
    }
}

void TTableForm::keepCurrentCell(int row, int column) {
    const TableGridModel& model = grid_->Model();
    if (model.rowCount() == 0 || model.columnCount() == 0)
        return;
    row = std::clamp(row, 0, model.rowCount() - 1);
    column = std::clamp(column, 0, model.columnCount() - 1);
    // The current cell stands in a column that takes typing.
    for (int step = 0; step < model.columnCount() && !model.isEditable(column); ++step)
        column = (column + 1) % model.columnCount();
    const QModelIndex index = model.index(row, column);
    if (grid_->currentIndex() != index)
        grid_->placeCurrent(index);
}

void TTableForm::cellChanged(int column, int row) {
    if (!table_)
        return;
    const int shown = visibleIndexOf(*table_, column);
    const TColumn& changed = table_->Column(column);
    if (shown >= 0 && !changed.UsesControls() && shown < grid_->Model().columnCount())
        grid_->showText(row, shown, changed.GetText(row));
    // A value may change the notes of other cells (the layer below).
    markCells();
}

void TTableForm::Layout() {
    if (!table_ || !attached_)
        return;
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

tables::WindowMeasures TTableForm::measures() const {
    const TGridTable& table = *table_;
    tables::WindowMeasures m;
    const QSize frame = frameExtent();
    m.frameWidth = frame.width();
    m.frameHeight = frame.height();
    m.margin = margin_;
    m.gridChromeWidth = 2 * grid_->frameWidth();
    m.gridChromeHeight = 2 * grid_->frameWidth();
    m.verticalBarWidth = grid_->verticalScrollBar()->sizeHint().width();
    m.horizontalBarHeight = grid_->horizontalScrollBar()->sizeHint().height();
    m.buttonSpan = rightOf(*btnDel_) - btnAdd_->x();
    if (!btnAdd_->isHidden())
        m.belowGridHeight += btnAdd_->height() + margin_;
    if (!lblComments_->isHidden())
        m.belowGridHeight += lblComments_->height() + margin_;
    if (imgHelp_->height() > 0 && !imgHelp_->isHidden())
        m.belowGridHeight += imgHelp_->height() + margin_;
    m.columnWidths.push_back(grid_->labelColumnWidth());
    for (int c = 0; c < grid_->Model().columnCount(); ++c)
        m.columnWidths.push_back(grid_->columnWidth(c));
    m.rowHeight = rowHeight_;
    m.headerRows = grid_->headerRows();
    m.rowCount = table.RowCount();
    return m;
}

void TTableForm::layOut() {
    TGridTable& table = *table_;
    const int rows = table.RowCount();
    const int columns = grid_->Model().columnCount();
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
    lblComments_->setGeometry(margin_, labelTop, labelWidth,
                              lblComments_->heightForWidth(labelWidth));
    const int pictureTop =
        labelTop + (lblComments_->isHidden() ? 0 : lblComments_->height() + margin_);
    imgHelp_->move(margin_, pictureTop);
    const int pictureHeight = imgHelp_->isHidden() ? 0 : imgHelp_->height();
    clientSize_ =
        QSize(clientWidth, pictureTop + (pictureHeight > 0 ? pictureHeight + margin_ : 0));

    placeControls();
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
            if (c < firstColumn || c > lastColumn || row >= table.RowCount()) {
                control->setVisible(false);
                continue;
            }
            control->setGeometry(grid_->visualRect(grid_->Model().index(row, c)));
            control->setVisible(true);
        }
    }
}

QSize TTableForm::sizeHint() const {
    return clientSize_.isValid() ? clientSize_ : QWidget::sizeHint();
}

QSize TTableForm::frameExtent() const {
    if (subWindow_) {
        // The child window's frame and title bar around this window.
        QMargins margins = subWindow_->contentsMargins();
        if (const QLayout* layout = subWindow_->layout())
            margins += layout->contentsMargins();
        return {margins.left() + margins.right(), margins.top() + margins.bottom()};
    }
    if (isWindow() && isVisible())
        return frameGeometry().size() - size();
    return {};
}

void TTableForm::applyClientSize() {
    if (!shown_ || snapping_ || !clientSize_.isValid())
        return;
    QWidget* frame = Frame();
    const QSize size = frame == this ? clientSize_ : clientSize_ + frameExtent();
    if (frame->size() != size)
        frame->resize(size);
    if (isWindow())
        settledGeometry_ = frameGeometry();
}

void TTableForm::setView(const tables::GridView& view) {
    displayedColumns_ = view.displayedColumns;
    visibleRows_ = view.visibleRows;
    const QSignalBlocker vertical(grid_->verticalScrollBar());
    const QSignalBlocker horizontal(grid_->horizontalScrollBar());
    // The bars take the new range once the grid has its new size.
    layOut();
    grid_->verticalScrollBar()->setValue(view.firstRow);
    grid_->horizontalScrollBar()->setValue(view.firstColumn);
}

QRect TTableForm::snapDraggedGeometry(const QRect& proposed, tables::DraggedEdges edges) {
    if (!table_ || !attached_)
        return proposed;
    const tables::SizedView chosen =
        tables::chooseDraggedSize(measures(), View(), proposed.size(), edges);
    // The caller gives the frame its rectangle.
    QScopedValueRollback snapping(snapping_, true);
    setView(chosen.view);
    Layout();
    QRect rect(proposed.topLeft(), clientSize_ + frameExtent());
    if (edges.left)
        rect.moveRight(proposed.right());
    if (edges.top)
        rect.moveBottom(proposed.bottom());
    return rect;
}

void TTableForm::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A window of its own is resized by the window system, which tells its
    // rectangle only afterwards.
    if (isWindow() && event->spontaneous() && shown_ && frameGeometry() != settledGeometry_)
        settle_->start();
}

bool TTableForm::eventFilter(QObject* object, QEvent* event) {
    // Only the frame's mouse buttons and sizes; the frame may be ending.
    const QEvent::Type type = event->type();
    if (object != filteredFrame_ || (type != QEvent::MouseButtonPress &&
                                     type != QEvent::MouseButtonRelease && type != QEvent::Resize))
        return QWidget::eventFilter(object, event);
    switch (type) {
    case QEvent::MouseButtonPress:
        dragging_ = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        dragStart_ = subWindow_->geometry();
        break;
    case QEvent::MouseButtonRelease:
        dragging_ = false;
        break;
    case QEvent::Resize:
        // The child window finishes its own resizing first; the snapped
        // size follows once this event has been handled.
        if (dragging_ && !snapping_ && !snapPending_) {
            snapPending_ = true;
            QMetaObject::invokeMethod(this, &TTableForm::snapDraggedFrame, Qt::QueuedConnection);
        }
        break;
    default:
        break;
    }
    return QWidget::eventFilter(object, event);
}

void TTableForm::snapDraggedFrame() {
    snapPending_ = false;
    if (!subWindow_ || !table_ || !attached_)
        return;
    const QRect now = subWindow_->geometry();
    if (now.size() == dragStart_.size() || subWindow_->isMinimized() || subWindow_->isMaximized())
        return;
    tables::DraggedEdges edges;
    edges.left = now.left() != dragStart_.left();
    edges.top = now.top() != dragStart_.top();
    edges.right = !edges.left && now.right() != dragStart_.right();
    edges.bottom = !edges.top && now.bottom() != dragStart_.bottom();
    const QRect chosen = snapDraggedGeometry(now, edges);
    const QScopedValueRollback snapping(snapping_, true);
    subWindow_->setGeometry(chosen);
}

bool TTableForm::focusNextPrevChild(bool next) {
    QList<QWidget*> order{btnDel_, btnAdd_, btnIns_, grid_};
    if (table_ && attached_)
        for (int c = 0; c < table_->VisibleColumnCount(); ++c) {
            const TColumn& column = table_->VisibleColumn(c);
            for (int k = 0; k < column.ControlCount(); ++k)
                if (auto* list = dynamic_cast<CellComboBox*>(column.GetControl(k)))
                    order << list->widget();
                else if (auto* button = dynamic_cast<CellButton*>(column.GetControl(k)))
                    order << button->widget();
        }
    QWidget* focus = QApplication::focusWidget();
    if (insideGrid(focus))
        focus = grid_;
    const qsizetype at = order.indexOf(focus);
    if (at < 0)
        return QWidget::focusNextPrevChild(next);
    for (qsizetype step = 1; step < order.size(); ++step) {
        const qsizetype i = (at + (next ? step : order.size() - step)) % order.size();
        QWidget* candidate = order[i];
        if (candidate != nullptr && candidate->isVisible() && candidate->isEnabled()) {
            candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return true;
}

void TTableForm::scrolled() {
    if (!table_ || !attached_)
        return;
    Layout();
}

int TTableForm::firstRowInView() const {
    return grid_->firstRowInView();
}

// ---- entries --------------------------------------------------------------

bool TTableForm::CommitCell() {
    if (!table_ || !attached_)
        return true;
    if (!grid_->currentIndex().isValid())
        return true;
    // Only an entry that is stored changes the table.
    return storeCurrentCell();
}

bool TTableForm::storeCurrentCell() {
    const QModelIndex current = grid_->currentIndex();
    const TColumn& column = table_->VisibleColumn(current.column());
    if (column.UsesControls())
        return true;
    const QString text = grid_->currentText();
    // An entry left as shown keeps the value's full precision.
    if (text == column.GetText(current.row()))
        return true;
    return storeText(current.row(), current.column(), text);
}

bool TTableForm::storeText(int row, int column, const QString& text, const QString& place) {
    TColumn& target = table_->VisibleColumn(column);
    try {
        edits_->edit(QStringLiteral("Edit Cell"), [&] { target.SetText(row, text); });
        return true;
    } catch (const units::EAssignError& failure) {
        refuse(row, column, text, place + failure.message(), false);
    } catch (const std::exception& failure) {
        refuse(row, column, text, place + failureText(failure), true);
    }
    return false;
}

void TTableForm::refuse(int row, int column, const QString& text, const QString& message,
                        bool error) {
    const Refusal refusal{row, column, text};
    // One refusal is told once, however many ways the cell was left at once.
    if (lastRefusal_ == refusal)
        return;
    {
        QScopedValueRollback committing(committing_, true);
        if (error)
            platform::messageBoxes().error(message);
        else
            platform::messageBoxes().warning(message);
    }
    lastRefusal_ = refusal;
    QTimer::singleShot(0, this, [this] { lastRefusal_.reset(); });
}

bool TTableForm::maySelect(const QModelIndex& next) {
    if (!table_ || !attached_ || refreshing_ || !grid_->currentIndex().isValid())
        return true;
    if (committing_)
        return false;
    if (!storeCurrentCell())
        return false;
    // Cells under drop-down lists and buttons are reached through those.
    if (!grid_->Model().isEditable(next.column()))
        return false;
    fillCells();
    return true;
}

void TTableForm::moveCurrentTo(int row, int column) {
    const QModelIndex target = grid_->Model().index(row, column);
    if (!target.isValid())
        return;
    grid_->selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    if (grid_->currentIndex() == target)
        grid_->scrollTo(target);
}

void TTableForm::enterPressed() {
    const QModelIndex current = grid_->currentIndex();
    if (!table_ || !current.isValid())
        return;
    const TableGridModel& model = grid_->Model();
    if (current.row() < model.rowCount() - 1) {
        moveCurrentTo(current.row() + 1, current.column());
        return;
    }
    // From the last row to the first row of the next column that takes
    // typing, after the last column back to the first.
    for (int step = 1; step <= model.columnCount(); ++step) {
        const int column = (current.column() + step) % model.columnCount();
        if (model.isEditable(column)) {
            moveCurrentTo(0, column);
            return;
        }
    }
}

void TTableForm::cellFocus(int column, int row) {
    if (!table_ || !attached_)
        return;
    const QModelIndex current = grid_->currentIndex();
    if (!current.isValid())
        return;
    const int columns = grid_->Model().columnCount();
    // First the list's own column, which refuses the move after the current
    // entry was stored; then the list's row in the current column.
    grid_->selectionModel()->setCurrentIndex(
        grid_->Model().index(current.row(), std::min(column, columns - 1)),
        QItemSelectionModel::ClearAndSelect);
    const QModelIndex now = grid_->currentIndex();
    grid_->selectionModel()->setCurrentIndex(grid_->Model().index(row, now.column()),
                                             QItemSelectionModel::ClearAndSelect);
}

bool TTableForm::insideGrid(const QWidget* widget) const {
    if (widget == nullptr || (widget != grid_ && !grid_->isAncestorOf(widget)))
        return false;
    for (const QWidget* w = widget; w != nullptr && w != grid_; w = w->parentWidget())
        if (w->property(cellControlProperty).toBool())
            return false;
    return true;
}

void TTableForm::focusMoved(QWidget* old, QWidget* now) {
    if (!attached_ || modal_ || committing_ || now == nullptr)
        return;
    if (!insideGrid(old) || insideGrid(now))
        return;
    if (!CommitCell())
        grid_->setFocus();
}

void TTableForm::subWindowActivated(QMdiSubWindow* window) {
    const bool wasActive = active_;
    active_ = window != nullptr && window == subWindow_;
    if (!wasActive || active_ || window == nullptr || modal_ || !attached_)
        return;
    if (!CommitCell())
        QTimer::singleShot(0, this, [this] {
            if (attached_)
                bringToFront();
        });
}

void TTableForm::commitEdits() {
    if (!modal_ && !CommitCell())
        bringToFront();
}

// ---- row buttons ----------------------------------------------------------

void TTableForm::runCommand(const std::function<void()>& command) {
    if (!table_ || !attached_)
        return;
    try {
        command();
    } catch (const std::exception& failure) {
        platform::messageBoxes().error(failureText(failure));
    }
}

int TTableForm::currentDataRow() const {
    const QModelIndex current = grid_->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    if (row < 0 || row >= table_->RowCount())
        throw tables::ETableError(rowOutOfRange);
    return row;
}

void TTableForm::addRow() {
    TGridTable& table = *table_;
    {
        QScopedValueRollback hold(holdRefresh_, true);
        const QSignalBlocker scrolling(grid_->verticalScrollBar());
        struct Finally {
            TGridTable& table;
            ~Finally() { table.SetChanged(true); }
        } changed{table};
        if (visibleRows_ == table.RowCount())
            visibleRows_ = std::min(visibleRows_ + table.RowGroup(), mostRowsOpening);
        edits_->edit(
            QStringLiteral("Add Row"), [&] { table.AddRowGroup(); }, RowChange::Add);
    }
    Refresh();
    // The rows added come into view.
    if (firstRowInView() + visibleRows_ < table.RowCount())
        grid_->verticalScrollBar()->setValue(table.RowCount() - visibleRows_);
}

void TTableForm::insertRow() {
    TGridTable& table = *table_;
    const int row = currentDataRow();
    table.SetChanged(true);
    if (visibleRows_ == table.RowCount())
        visibleRows_ = std::min(visibleRows_ + table.RowGroup(), mostRowsOpening);
    edits_->edit(
        QStringLiteral("Insert Row"), [&] { table.InsertRowGroup(row); }, RowChange::Insert, row);
}

void TTableForm::deleteRow() {
    TGridTable& table = *table_;
    const int row = currentDataRow();
    table.SetChanged(true);
    edits_->edit(
        QStringLiteral("Delete Row"), [&] { table.DeleteRowGroup(row); }, RowChange::Delete, row);
}

void TTableForm::routeEdit(const QString& text, const std::function<void()>& change) {
    if (!table_ || !edits_) {
        change();
        return;
    }
    runCommand([&] { edits_->edit(text, change); });
}

// ---- undo, copy and paste -------------------------------------------------

void TTableForm::undo() {
    applyStep(false);
}

void TTableForm::redo() {
    applyStep(true);
}

void TTableForm::applyStep(bool forward) {
    if (!table_ || !edits_ || !CommitCell())
        return;
    QUndoStack& stack = edits_->Stack();
    if (forward ? !stack.canRedo() : !stack.canUndo())
        return;
    TGridTable& table = *table_;
    const bool allRowsShown = visibleRows_ == table.RowCount();
    try {
        if (forward)
            stack.redo();
        else
            stack.undo();
    } catch (const std::exception& failure) {
        stack.clear();
        platform::messageBoxes().error(failureText(failure));
    }
    if (allRowsShown)
        visibleRows_ = std::min(table.RowCount(), std::max(visibleRows_, mostRowsOpening));
    Refresh();
}

void TTableForm::copyCells() {
    if (!table_)
        return;
    const TableGridModel& model = grid_->Model();
    const QModelIndex current = grid_->currentIndex();
    QModelIndexList cells = grid_->selectionModel()->selectedIndexes();
    if (cells.isEmpty() && current.isValid())
        cells.append(current);
    if (cells.isEmpty())
        return;
    int top = cells.front().row();
    int bottom = top;
    int left = cells.front().column();
    int right = left;
    for (const QModelIndex& cell : cells) {
        top = std::min(top, cell.row());
        bottom = std::max(bottom, cell.row());
        left = std::min(left, cell.column());
        right = std::max(right, cell.column());
    }
    QList<QStringList> rows;
    for (int r = top; r <= bottom; ++r) {
        QStringList row;
        for (int c = left; c <= right; ++c)
            if (model.isEditable(c))
                row << (model.index(r, c) == current ? grid_->currentText() : model.cellText(r, c));
        rows << row;
    }
    QApplication::clipboard()->setText(tables::formatCellBlock(rows));
}

void TTableForm::pasteCells() {
    pasteBlock(QApplication::clipboard()->text());
}

QString TTableForm::columnName(int column) const {
    QStringList lines;
    const TColumn& shown = table_->VisibleColumn(column);
    for (int k = 0; k < shown.CaptionLineCount(); ++k)
        lines << shown.GetCaptionLine(k);
    return lines.join(u' ').simplified();
}

void TTableForm::pasteBlock(const QString& text) {
    if (!table_ || !attached_)
        return;
    const QList<QStringList> block = tables::parseCellBlock(text);
    if (block.isEmpty() || !CommitCell())
        return;
    TGridTable& table = *table_;
    const TableGridModel& model = grid_->Model();
    QModelIndex start = grid_->currentIndex();
    for (const QModelIndex& cell : grid_->selectionModel()->selectedIndexes())
        if (cell.row() < start.row() ||
            (cell.row() == start.row() && cell.column() < start.column()))
            start = cell;
    if (!start.isValid())
        return;
    // The block's columns go to the columns that take numbers, from the
    // start on; lists and buttons are stepped over.
    QList<int> columns;
    for (int c = start.column(); c < model.columnCount(); ++c)
        if (model.isEditable(c))
            columns << c;
    qsizetype width = 0;
    for (const QStringList& row : block)
        width = std::max(width, row.size());
    if (width > columns.size()) {
        platform::messageBoxes().warning(
            QStringLiteral("The cells to paste span %1 columns; from this cell on the table "
                           "takes %2.")
                .arg(width)
                .arg(columns.size()));
        return;
    }
    const int rowsNeeded = start.row() + static_cast<int>(block.size());
    if (table.MaxRows() > 0 && rowsNeeded > table.MaxRows()) {
        platform::messageBoxes().warning(
            QStringLiteral("The cells to paste span %1 rows; from this row on the table "
                           "holds %2.")
                .arg(block.size())
                .arg(table.MaxRows() - start.row()));
        return;
    }

    edits_->beginGroup(QStringLiteral("Paste"));
    struct EndGroup {
        tables::TableEdits& edits;
        ~EndGroup() { edits.endGroup(); }
    } endGroup{*edits_};
    while (table.RowCount() < rowsNeeded) {
        if (visibleRows_ == table.RowCount())
            visibleRows_ = std::min(visibleRows_ + table.RowGroup(), mostRowsOpening);
        edits_->edit(
            QStringLiteral("Add Row"), [&] { table.AddRowGroup(); }, RowChange::Add);
    }
    for (qsizetype r = 0; r < block.size(); ++r)
        for (qsizetype c = 0; c < block[r].size(); ++c) {
            const int row = start.row() + static_cast<int>(r);
            const int column = columns[c];
            const QString& cell = block[r][c];
            const QString place = QStringLiteral("Pasting stopped at row %1 of column \"%2\":\r")
                                      .arg(row / table.RowGroup() + 1)
                                      .arg(columnName(column));
            if (storeText(row, column, cell, place))
                continue;
            // The refused entry stays in its cell, as if typed there.
            grid_->placeCurrent(model.index(row, column));
            grid_->showText(row, column, cell);
            grid_->scrollTo(model.index(row, column));
            return;
        }
    fillCells();
    const QModelIndex last =
        model.index(start.row() + static_cast<int>(block.size()) - 1, columns[width - 1]);
    grid_->placeCurrent(start);
    grid_->selectionModel()->select(QItemSelection(start, last),
                                    QItemSelectionModel::ClearAndSelect);
}

} // namespace veska
