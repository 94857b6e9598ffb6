#include "tables/widgets/table_cell_controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFocusEvent>
#include <QPushButton>
#include <QStyle>

namespace veska {

namespace {

constexpr int visibleItems = 11;

// A control may end while it reports to its column (a list whose row goes);
// its widget goes once that report has returned.
void dropWidget(QWidget* widget) {
    if (widget == nullptr)
        return;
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
        QComboBox::focusInEvent(event);
        if (onFocusIn)
            onFocusIn();
    }
};

} // namespace

CellComboBox::CellComboBox(QWidget* parent, TableEditRoute route) {
    auto* box = new FocusReportingComboBox(parent);
    box_ = box;
    box->setProperty(cellControlProperty, true);
    box->setEditable(false);
    box->setMaxVisibleItems(visibleItems);
    box->hide();
    box->onFocusIn = [this] {
        if (onEnter)
            onEnter();
    };
    QObject::connect(box, &QComboBox::activated, box, [this, route = std::move(route)](int index) {
        if (!onItemChosen)
            return;
        const auto choose = [this, index] { onItemChosen(index); };
        if (route)
            route(QStringLiteral("Choose %1").arg(box_->itemText(index)), choose);
        else
            choose();
    });
}

CellComboBox::~CellComboBox() {
    if (box_)
        static_cast<FocusReportingComboBox*>(box_.data())->onFocusIn = nullptr;
    dropWidget(box_);
}

void CellComboBox::setVisible(bool visible) {
    if (box_)
        box_->setVisible(visible);
}

bool CellComboBox::isVisible() const {
    return box_ && box_->isVisible();
}

void CellComboBox::setGeometry(const QRect& rect) {
    if (box_)
        box_->setGeometry(rect);
}

void CellComboBox::setItems(const QStringList& items) {
    if (!box_)
        return;
    box_->clear();
    box_->addItems(items);
    // The list drops down wide enough for its longest item.
    int widest = 0;
    for (const QString& item : items)
        widest = std::max(widest, box_->fontMetrics().horizontalAdvance(item));
    const int scrollBar = box_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, box_);
    box_->view()->setMinimumWidth(widest + scrollBar + 4 * box_->logicalDpiX() / 48);
}

void CellComboBox::setCurrentIndex(int index) {
    if (box_)
        box_->setCurrentIndex(index);
}

int CellComboBox::currentIndex() const {
    return box_ ? box_->currentIndex() : -1;
}

CellButton::CellButton(QWidget* parent) : button_(new QPushButton(parent)) {
    button_->setProperty(cellControlProperty, true);
    button_->setAutoDefault(false);
    button_->hide();
    QObject::connect(button_, &QPushButton::clicked, button_, [this] {
        if (onClick)
            onClick();
    });
}

CellButton::~CellButton() {
    dropWidget(button_);
}

void CellButton::setVisible(bool visible) {
    if (button_)
        button_->setVisible(visible);
}

bool CellButton::isVisible() const {
    return button_ && button_->isVisible();
}

void CellButton::setGeometry(const QRect& rect) {
    if (button_)
        button_->setGeometry(rect);
}

void CellButton::setCaption(const QString& caption) {
    if (button_)
        button_->setText(caption);
}

QString CellButton::caption() const {
    return button_ ? button_->text() : QString();
}

} // namespace veska
