/*
 * A movable child widget that shows the legend lines laid out by windowLegendLayout for the graph,
 * its entries, the font size and the window's plot box. Each setter stores its value and calls
 * relayout, which lays the lines out again, resizes the widget to them and schedules a repaint. A
 * left drag moves the widget inside its parent and emits dragged on each real move; a left
 * double-click on a line emits entryDoubleClicked with that line's index.
 */
#include "graphs/widgets/plot_legend_box.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace veska::graphs {

namespace {

// The box's frame on the screen: a light grey, as a list's.
const QColor frameColour(0x80, 0x80, 0x80);

} // namespace

PlotLegendBox::PlotLegendBox(const TGraphPlot& graph, QWidget* parent)
    : QWidget(parent), graph_(&graph) {
    setAutoFillBackground(false);
    // paintLegendBox paints the whole box, so Qt is told not to clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setCursor(Qt::SizeAllCursor);
    relayout();
}

int PlotLegendBox::itemHeight() const {
    return legendBoxItemHeight(points_, logicalDpiY());
}

void PlotLegendBox::setEntries(const std::vector<LegendEntry>& entries) {
    entries_ = entries;
    relayout();
}

void PlotLegendBox::setFontPoints(int points) {
    // Sizes below one point become one.
    points_ = std::max(points, 1);
    relayout();
}

void PlotLegendBox::fitToPlot(const PixelBox& plot) {
    plot_ = plot;
    relayout();
}

void PlotLegendBox::relayout() {
    layout_ = windowLegendLayout(*graph_, entries_, points_, logicalDpiX(), logicalDpiY(), plot_);
    // An empty layout still leaves a widget of at least one pixel.
    resize(layout_.size.expandedTo(QSize(1, 1)));
    update();
}

bool PlotLegendBox::isDrawn(int k) const {
    const int curve = entries_.at(std::size_t(k)).curve;
    // An entry whose curve index lies outside the graph's curves counts as not drawn and shows no
    // sample.
    return curve >= 0 && curve < graph_->curveCount() && graph_->curve(curve).drawn;
}

QString PlotLegendBox::lineText(int k) const {
    // Out of range gives an empty text.
    return k >= 0 && k < layout_.count() ? layout_.texts[k] : QString();
}

bool PlotLegendBox::showsSample(int k) const {
    return k >= 0 && k < int(entries_.size()) && isDrawn(k);
}

int PlotLegendBox::entryAt(QPoint point) const {
    const int k = layout_.lineAt(point);
    // Indexes at or past the entry count give -1; smaller values, a negative one too, pass
    // through.
    return k < int(entries_.size()) ? k : -1;
}

void PlotLegendBox::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    std::vector<LegendLineLook> looks;
    for (int k = 0; k < int(entries_.size()); ++k)
        looks.push_back({k, entries_[std::size_t(k)].curve, isDrawn(k)});
    paintLegendBox(painter, layout_, {0, 0}, looks,
                   windowLegendStyle(*graph_, points_, logicalDpiX(), logicalDpiY()), frameColour);
}

void PlotLegendBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton)
        return;
    dragging_ = true;
    // The press point inside the box, subtracted while dragging so the same spot of the box stays
    // under the cursor.
    grab_ = event->position().toPoint();
}

void PlotLegendBox::mouseMoveEvent(QMouseEvent* event) {
    if (!dragging_ || !parentWidget())
        return;
    const QPoint wanted = mapToParent(event->position().toPoint()) - grab_;
    const QSize client = parentWidget()->size();
    // Keeps the box wholly inside the parent: 120 wide in a 400 wide parent gives x from 0 to 280.
    // The max with 0 keeps the upper bound from falling below the lower when the box is larger
    // than the parent, which pins it at 0.
    const QPoint kept(std::clamp(wanted.x(), 0, std::max(0, client.width() - width())),
                      std::clamp(wanted.y(), 0, std::max(0, client.height() - height())));
    // No signal when clamping leaves the box where it was.
    if (kept != pos()) {
        move(kept);
        emit dragged();
    }
}

void PlotLegendBox::mouseReleaseEvent(QMouseEvent* event) {
    // Only the left button's release ends a drag, as only its press starts one.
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
