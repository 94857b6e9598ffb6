/*
 * Qt widgets behind the table's drop-down lists and cell buttons. Each control makes its widget
 * hidden, as a child of the given parent, and holds it through a QPointer, so the control still
 * works if the parent deletes the widget first. The list reports focus through onEnter. An item
 * choice goes to onItemChosen, passed through the window's edit route with a "Choose" caption when
 * a route is set. The destructors detach the widget and leave its deletion to the event loop.
 */
#include "tables/widgets/table_cell_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

namespace veska {

namespace {

// The list style from TableComboBox: eleven items visible at once.
constexpr int visibleItems = 11;

// A control may end while it reports to its column (a list whose row goes);
// its widget goes once that report has returned.
void dropWidget(QWidget* widget) {
    if (widget == nullptr)
        return;
    // Disconnecting first keeps the widget from signalling the ending control; deleteLater waits
    // until the current report has returned.
    QObject::disconnect(widget, nullptr, nullptr, nullptr);
    widget->hide();
    widget->deleteLater();
}

// A list that tells when it gets the focus.
class FocusReportingComboBox : public QComboBox {
  public:
    using QComboBox::QComboBox;
    std::function<void()> onFocusIn;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        // The base handler runs first, so the list's own focus handling is done before the column
        // reacts.
        QComboBox::focusInEvent(event);
        if (onFocusIn)
            onFocusIn();
    }
};

// A button that Enter presses as well as Space: the focus reaches it by Tab
// from cell to cell.
class EnterPressedButton : public QPushButton {
  public:
    using QPushButton::QPushButton;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        // The keypad modifier is masked out so the numeric-pad Enter counts too; Enter with any
        // other modifier falls through to the normal button handling.
        if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
            (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            event->accept();
            return;
        }
        QPushButton::keyPressEvent(event);
    }
};

} // namespace

CellComboBox::CellComboBox(QWidget* parent, TableEditRoute route) {
    auto* box = new FocusReportingComboBox(parent);
    widget_ = box;
    box->setProperty(cellControlProperty, true);
    box->setEditable(false);
    box->setMaxVisibleItems(visibleItems);
    box->hide();
    // The lambda holds this, and the widget outlives the control until deleteLater, so the
    // destructor clears it.
    box->onFocusIn = [this] {
        if (onEnter)
            onEnter();
    };
    // The connection's context is the widget itself, so it ends with the widget. Without a route
    // the choice applies directly; with one, the route gets the item's text for the edit's
    // caption.
    QObject::connect(box, &QComboBox::activated, box, [this, route = std::move(route)](int index) {
        if (!onItemChosen)
            return;
        const auto choose = [this, index] { onItemChosen(index); };
        if (route)
            route(QStringLiteral("Choose %1").arg(widget_->itemText(index)), choose);
        else
            choose();
    });
}

CellComboBox::~CellComboBox() {
    // onFocusIn is a plain function, not a signal, so the disconnect in dropWidget does not clear
    // it.
    if (widget_)
        static_cast<FocusReportingComboBox*>(widget_.data())->onFocusIn = nullptr;
    dropWidget(widget_);
}

void CellComboBox::setItems(const QStringList& items) {
    if (!widget_)
        return;
    widget_->clear();
    widget_->addItems(items);
    // The list drops down wide enough for its longest item.
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, widget_->fontMetrics().horizontalAdvance(item));
    const int scrollBar =
        widget_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, widget_);
    // The drop-down is as wide as the longest item, plus the scroll bar, plus 4*dpi/48 pixels (8
    // at 96 dpi).
    widget_->view()->setMinimumWidth(widest + scrollBar + 4 * widget_->logicalDpiX() / 48);
}

void CellComboBox::setCurrentIndex(int index) {
    if (widget_)
        widget_->setCurrentIndex(index);
}

int CellComboBox::currentIndex() const {
    // -1 when the widget is gone, which is the same value as no selection.
    return widget_ ? widget_->currentIndex() : -1;
}

CellButton::CellButton(QWidget* parent) {
    widget_ = new EnterPressedButton(parent);
    widget_->setProperty(cellControlProperty, true);
    // Not auto-default, so the button does not turn into the default button when it gets the
    // focus.
    widget_->setAutoDefault(false);
    widget_->hide();
    QObject::connect(widget_, &QPushButton::clicked, widget_, [this] {
        if (onClick)
            onClick();
    });
}

CellButton::~CellButton() {
    dropWidget(widget_);
}

void CellButton::setCaption(const QString& caption) {
    if (widget_)
        widget_->setText(caption);
}

QString CellButton::caption() const {
    return widget_ ? widget_->text() : QString();
}

} // namespace veska
