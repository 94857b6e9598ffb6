#include "graphs/widgets/plot_legend_box.h"

#include "graphs/graph_style.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace veska::graphs {

namespace {

// The box starts this narrow and widens to its lines.
constexpr int narrowWidth = 21;

} // namespace

PlotLegendBox::PlotLegendBox(const TGraphPlot& graph, QWidget* parent)
    : QWidget(parent), graph_(&graph) {
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
    resize(narrowWidth, 3);
}

QFont PlotLegendBox::lineFont() const {
    // 11 points are the 15 pixels of the legend at 96 pixels per inch.
    return graphFont((points_ * logicalDpiY() + 36) / 72);
}

int PlotLegendBox::itemHeight() const {
    return std::max(1, points_ * 3 / 2 * logicalDpiY() / 96);
}

void PlotLegendBox::setEntries(const std::vector<LegendEntry>& entries) {
    entries_ = entries;
    update();
}

void PlotLegendBox::setFontPoints(int points) {
    points_ = std::max(points, 1);
    update();
}

QString PlotLegendBox::lineText(int k) const {
    const LegendEntry& entry = entries_.at(std::size_t(k));
    const bool drawn =
        entry.curve >= 0 && entry.curve < graph_->curveCount() && graph_->curve(entry.curve).drawn;
    return drawn ? entry.text + QStringLiteral(" *") : entry.text;
}

void PlotLegendBox::resetWidth() {
    resize(narrowWidth, height());
}

void PlotLegendBox::fitToEntries() {
    const QFontMetrics metrics(lineFont(), this);
    int width = this->width();
    for (const LegendEntry& entry : entries_)
        width = std::max(width, metrics.horizontalAdvance(entry.text + QStringLiteral(" *")) +
                                    logicalDpiX() / 4);
    resize(width, int(entries_.size()) * itemHeight() + 3);
}

int PlotLegendBox::entryAt(QPoint point) const {
    const int k = (point.y() - 1) / itemHeight();
    return point.y() >= 1 && k < int(entries_.size()) ? k : -1;
}

void PlotLegendBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QColor(0x80, 0x80, 0x80));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setFont(lineFont());
    const int ascent = painter.fontMetrics().ascent();
    const int lineHeight = itemHeight();
    for (int k = 0; k < int(entries_.size()); ++k) {
        painter.setPen(curveColor(k));
        const int top = 1 + k * lineHeight;
        painter.drawText(4, top + (lineHeight - painter.fontMetrics().height()) / 2 + ascent,
                         lineText(k));
    }
}

void PlotLegendBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    grab_ = event->position().toPoint();
}

void PlotLegendBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !parentWidget())
        return;
    const QPoint wanted = mapToParent(event->position().toPoint()) - grab_;
    const QSize client = parentWidget()->size();
    const QPoint kept(std::clamp(wanted.x(), 0, std::max(0, client.width() - width())),
                      std::clamp(wanted.y(), 0, std::max(0, client.height() - height())));
    if (kept != pos()) {
        move(kept);
        emit dragged();
    }
}

void PlotLegendBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        dragging_ = false;
}

void PlotLegendBox::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    const int k = entryAt(event->position().toPoint());
    if (k >= 0)
        emit entryDoubleClicked(k);
}

} // namespace veska::graphs
