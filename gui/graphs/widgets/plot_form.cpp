/*
 * Implements a graph window: a canvas that paints the shared TGraphPlot through GraphPainter, a
 * read-out of the world coordinates under the mouse, a draggable legend box and a Plot menu. The
 * menu and the dialogs change the graph in place. rebuild recomputes the ranges, the zoom view,
 * the legend and the menu's curve items, and runs again whenever results are reloaded. The layout
 * is computed afresh from the canvas size on each paint and mouse event. legendPlace_ remembers
 * where the user dragged the legend, so relayout can keep it there.
 */
#include "graphs/widgets/plot_form.h"

#include "graphs/graph_painter.h"
#include "graphs/graph_style.h"
#include "graphs/program_graphs.h"
#include "graphs/widgets/active_lines_dialog.h"
#include "graphs/widgets/graph_caption_dialog.h"
#include "graphs/widgets/line_names_dialog.h"
#include "graphs/widgets/plot_dialogs.h"
#include "graphs/widgets/plot_legend_box.h"

#include <QActionGroup>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPrinter>
#include <QRubberBand>
#include <QVBoxLayout>

namespace veska::graphs {

namespace {

// Menu texts take "&" as the access key; a curve name shows it doubled.
QString menuText(QString text) {
    // For example, "A&B" becomes "A&&B", which the menu shows as A&B with no access key.
    return text.replace(u'&', QLatin1String("&&"));
}

// The name of a graph's window: its caption.
QString windowName(const TGraphPlot& graph) {
    const QString caption = graph.Caption.trimmed();
    // A blank or all-space caption falls back to "Graph".
    return caption.isEmpty() ? QStringLiteral("Graph") : caption;
}

// The size a graph window is never made smaller than (by Cascade and Tile,
// for one): room for a plot with its axes, in inches.
constexpr double leastWidthInches = 3.5;
constexpr double leastHeightInches = 2.5;

} // namespace

// The drawing area of a graph window: it paints the graph and passes the
// mouse to the window.
class PlotCanvas : public QWidget {
  public:
    explicit PlotCanvas(TPlotForm& form) : QWidget(&form), form_(form) {
        // Move events arrive without a pressed button too, so the read-out follows the pointer.
        setMouseTracking(true);
        // The form hands its focus to the canvas, so the canvas must accept focus.
        setFocusPolicy(Qt::StrongFocus);
        // Qt then skips erasing the background and relies on the paint to cover every pixel.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setMinimumSize(40, 40);
    }

  protected:
    // Each event is handed to the form, which holds the view, the layout and the zoom state.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        form_.paintCanvas(painter);
    }
    void resizeEvent(QResizeEvent*) override { form_.canvasResized(); }
    void mousePressEvent(QMouseEvent* event) override { form_.mousePressed(event); }
    void mouseMoveEvent(QMouseEvent* event) override { form_.mouseMoved(event); }
    void mouseReleaseEvent(QMouseEvent* event) override { form_.mouseReleased(event); }

  private:
    TPlotForm& form_;
};

// Returns null and creates nothing when the graph has no ranges to plot. The rebuild lambda closes
// the window if a later reload leaves no ranges. Because the form is the connection's context, the
// connection goes away when the form is deleted.
TPlotForm* TPlotForm::create(TGraphPlot& graph, ProgramGraphs* results, QWidget* parent) {
    if (!graphRanges(graph))
        return nullptr;
    auto* form = new TPlotForm(graph, parent);
    form->rebuild();
    if (results) {
        const auto rebuild = [form] {
            if (!form->rebuild())
                form->closeWindow();
        };
        connect(results, &ProgramGraphs::resultsLoaded, form, rebuild);
        // Graphs for which isCombined is true also rebuild when combinedDiameterChanged is
        // emitted.
        if (results->isCombined(graph))
            connect(results, &ProgramGraphs::combinedDiameterChanged, form, rebuild);
    }
    return form;
}

TPlotForm::TPlotForm(TGraphPlot& graph, QWidget* parent) : QWidget(parent), graph_(&graph) {
    setObjectName(QStringLiteral("PlotForm"));
    setWindowTitle(windowName(graph));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    canvas_ = new PlotCanvas(*this);
    layout->addWidget(canvas_, 1);
    readOut_ = new QLabel(this);
    readOut_->setObjectName(QStringLiteral("readOut"));
    readOut_->setContentsMargins(6, 2, 6, 2);
    readOut_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(readOut_);
    setFocusProxy(canvas_);
    // The legend box is a child of the canvas, so its position is in canvas coordinates and it
    // floats over the plot.
    legendBox_ = new PlotLegendBox(graph, canvas_);
    legendBox_->hide();
    connect(legendBox_, &PlotLegendBox::entryDoubleClicked, this, &TPlotForm::toggleEntry);
    // After a drag the new place is stored, so later relayouts keep it.
    connect(legendBox_, &PlotLegendBox::dragged, this, [this] { legendPlace_ = legendPlaceNow(); });
    rubberBand_ = new QRubberBand(QRubberBand::Rectangle, canvas_);
    createMenu();
    layout->setMenuBar(menu_.bar);

    // The definition keeps the legend text size a window opens with.
    graph_->LegendFont = legendBox_->fontPoints();
    // For example, at 96 dpi the least size is 336 x 240 pixels.
    setMinimumSize(int(leastWidthInches * logicalDpiX()), int(leastHeightInches * logicalDpiY()));
    resize(sizeHint());
}

QSize TPlotForm::sizeHint() const {
    // 8 by 6 inches, which is 768 x 576 pixels at 96 dpi.
    return {logicalDpiX() * 8, logicalDpiY() * 6};
}

TPlotForm::~TPlotForm() = default;

// Adds a Plot submenu with one action for each (text, value) pair. Each action keeps its value as
// data and, when triggered, calls command with that value. The actions are appended to actions so
// their checks can be set later.
QMenu* TPlotForm::valueMenu(const QString& title, const QList<std::pair<const char*, int>>& items,
                            QList<QAction*>& actions, void (TPlotForm::*command)(int)) {
    QMenu* submenu = menu_.plot->addMenu(title);
    for (const auto& [text, value] : items) {
        QAction* action = submenu->addAction(QString::fromLatin1(text));
        action->setData(value);
        const int chosen = value;
        connect(action, &QAction::triggered, this,
                [this, command, chosen] { (this->*command)(chosen); });
        actions.append(action);
    }
    return submenu;
}

void TPlotForm::createMenu() {
    menu_.bar = new QMenuBar(this);
    // A non-native bar stays inside the window, where the layout places it above the canvas.
    menu_.bar->setNativeMenuBar(false);
    QMenu* plot = menu_.plot = menu_.bar->addMenu(QStringLiteral("&Plot"));
    menu_.showLegend = plot->addAction(QStringLiteral("Show &Legend"));
    menu_.showLegend->setCheckable(true);
    connect(menu_.showLegend, &QAction::triggered, this, &TPlotForm::toggleLegend);
    menu_.showSoilLayer = plot->addAction(QStringLiteral("Show &Soil Layer"));
    menu_.showSoilLayer->setCheckable(true);
    connect(menu_.showSoilLayer, &QAction::triggered, this, &TPlotForm::toggleSoilLayer);
    menu_.showWall = plot->addAction(QStringLiteral("Show &Wall Geometry"));
    menu_.showWall->setCheckable(true);
    connect(menu_.showWall, &QAction::triggered, this, [this] {
        graph_->ShowWall = !graph_->ShowWall;
        repaintGraph();
    });

    menu_.markers = valueMenu(QStringLiteral("Show &Markers"),
                              {{"&Never", 0},
                               {"Every &Increment", 1},
                               {"Every &2 Increments", 2},
                               {"Every &3 Increments", 3},
                               {"Every &5 Increments", 5},
                               {"Every &10 Increments", 10}},
                              menu_.markerItems, &TPlotForm::setMarkers);
    markerGroup_ = new QActionGroup(this);
    // ExclusiveOptional allows no item to be checked, which is the case when Markers holds a value
    // that is not in the list.
    markerGroup_->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    for (QAction* item : menu_.markerItems) {
        item->setCheckable(true);
        markerGroup_->addAction(item);
    }
    // The checks are set from the graph each time the submenu opens, so a change to Markers made
    // elsewhere shows up.
    connect(menu_.markers, &QMenu::aboutToShow, this, [this] {
        for (QAction* item : menu_.markerItems)
            item->setChecked(item->data().toInt() == graph_->Markers);
    });
    // The values are tenths of the default: 15 means 1.5 times. setFontSize scales the legend by
    // value/10.
    menu_.fontSize = valueMenu(QStringLiteral("&Font Size"),
                               {{"&Default", 10},
                                {"1.5 * Default", 15},
                                {"2 * Default", 20},
                                {"2.5 * Default", 25},
                                {"3 * Default", 30},
                                {"4 * Default", 40}},
                               menu_.fontSizeItems, &TPlotForm::setFontSize);
    menu_.lineWidth = valueMenu(QStringLiteral("&Line Width"),
                                {{"&Default", 1},
                                 {"2 * Default", 2},
                                 {"4 * Default", 4},
                                 {"6 * Default", 6},
                                 {"10 * Default", 10}},
                                menu_.lineWidthItems, &TPlotForm::setLineWidth);

    menu_.graphTitle = plot->addAction(QStringLiteral("&Graph Title"));
    connect(menu_.graphTitle, &QAction::triggered, this, &TPlotForm::editGraphTitle);
    menu_.editLegend = plot->addAction(QStringLiteral("&Edit Legend"));
    connect(menu_.editLegend, &QAction::triggered, this, &TPlotForm::editLegend);
    menu_.activeCurves = plot->addAction(QStringLiteral("&Active Curves"));
    connect(menu_.activeCurves, &QAction::triggered, this, &TPlotForm::editActiveCurves);
    plot->addSeparator();
    menu_.print = plot->addAction(QStringLiteral("&Print..."));
    connect(menu_.print, &QAction::triggered, this, &TPlotForm::print);
    menu_.pageSetup = plot->addAction(QStringLiteral("P&age Setup"));
    connect(menu_.pageSetup, &QAction::triggered, this, &TPlotForm::pageSetup);
    menu_.saveToDisk = plot->addAction(QStringLiteral("&Save To Disk..."));
    connect(menu_.saveToDisk, &QAction::triggered, this, &TPlotForm::saveToDisk);
    menu_.copyToClipboard = plot->addAction(QStringLiteral("&Copy To Clipboard"));
    menu_.copyToClipboard->setShortcut(QKeySequence::Copy);
    connect(menu_.copyToClipboard, &QAction::triggered, this, &TPlotForm::copyToClipboard);
    // The curve items are appended after this separator and are rebuilt together with the legend.
    menu_.curveSeparator = plot->addSeparator();
    connect(plot, &QMenu::aboutToShow, this, &TPlotForm::refreshMenu);
}

// Runs as the Plot menu opens. Show Legend is offered only if the legend was shown at the last
// rebuild. Soil Layer and Wall appear only when the graph has layers or wall lines, and Font Size
// and Line Width only when ShowFontWidth is set.
void TPlotForm::refreshMenu() {
    menu_.showLegend->setVisible(legendShownAtOpen_);
    menu_.showLegend->setChecked(graph_->ShowLegend);
    menu_.showSoilLayer->setVisible(graph_->layerCount() > 0);
    menu_.showSoilLayer->setChecked(graph_->ShowLayers);
    menu_.showWall->setVisible(graph_->WallLineCount > 0);
    menu_.showWall->setChecked(graph_->ShowWall);
    menu_.fontSize->menuAction()->setVisible(graph_->ShowFontWidth);
    menu_.lineWidth->menuAction()->setVisible(graph_->ShowFontWidth);
    // Curve item k belongs to legend entry k. An entry whose curve index is out of range is shown
    // unchecked.
    for (int k = 0; k < menu_.curveItems.size() && k < int(legend_.size()); ++k) {
        const int curve = legend_[std::size_t(k)].curve;
        menu_.curveItems[k]->setChecked(curve < graph_->curveCount() && graph_->curve(curve).drawn);
    }
}

// Returns false and keeps the old view when the graph has no ranges. relayout(true) forgets any
// dragged place, so the legend goes back to a free corner.
bool TPlotForm::rebuild() {
    const std::optional<PlotRanges> ranges = graphRanges(*graph_);
    if (!ranges)
        return false;
    view_ = std::make_unique<PlotView>(*ranges);
    listFirstCurves(*graph_);
    rebuildLegend();
    // This decides whether Show Legend appears in the menu until the next rebuild.
    legendShownAtOpen_ = graph_->curveCount() > 0 && graph_->ShowLegend;
    legendBox_->setVisible(legendShownAtOpen_ && !legend_.empty());
    relayout(true);
    return true;
}

void TPlotForm::rebuildLegend() {
    legend_ = legendEntries(*graph_);
    legendBox_->setEntries(legend_);
    fitLegend();
    rebuildCurveItems();
}

// Old items are taken out of the menu at once and deleted when control returns to the event loop.
void TPlotForm::rebuildCurveItems() {
    for (QAction* item : menu_.curveItems) {
        menu_.plot->removeAction(item);
        item->deleteLater();
    }
    menu_.curveItems.clear();
    for (int k = 0; k < int(legend_.size()); ++k) {
        const LegendEntry& entry = legend_[std::size_t(k)];
        QAction* item = menu_.plot->addAction(menuText(entry.text));
        item->setCheckable(true);
        item->setChecked(entry.curve < graph_->curveCount() && graph_->curve(entry.curve).drawn);
        // The lambda captures the entry index k. legend_ and curveItems are rebuilt together, so k
        // stays matched to its entry.
        connect(item, &QAction::triggered, this, [this, k] { toggleEntry(k); });
        menu_.curveItems.append(item);
    }
}

void TPlotForm::fitLegend() {
    legendBox_->fitToPlot(layout().plot);
}

// Computed from the canvas's current size and dpi on each call, so every caller gets the layout of
// the moment.
PlotLayout TPlotForm::layout() const {
    return screenLayout(*graph_, canvas_->size(), canvas_->logicalDpiX(), canvas_->logicalDpiY());
}

// Expresses the legend's position relative to the room the plot leaves for it.
LegendPlace TPlotForm::legendPlaceNow() const {
    return legendPlaceOf(legendBox_->pos(), legendBox_->size(), legendRoom(layout().plot));
}

// Fits the legend to the plot and positions it. With no stored place, legendAtFreeCorner chooses a
// corner. With a place that clamped() leaves unchanged, the legend goes to that place in the new
// room. Otherwise it keeps its current position. The result is then passed through
// legendKeptInside.
void TPlotForm::relayout(bool placeLegend) {
    if (placeLegend)
        legendPlace_.reset();
    const PixelBox plot = layout().plot;
    legendBox_->fitToPlot(plot);
    const QSize legendSize = legendBox_->size();
    // A legend the user put inside the plot keeps its place there; one put
    // over the axes keeps its position in the window.
    QPoint topLeft = legendBox_->pos();
    if (!legendPlace_)
        topLeft = legendAtFreeCorner(*graph_, view_->current(), plot, legendSize);
    else if (*legendPlace_ == legendPlace_->clamped())
        topLeft = legendAt(*legendPlace_, legendSize, legendRoom(plot));
    legendBox_->move(legendKeptInside(topLeft, legendSize, canvas_->size()));
    repaintGraph();
}

void TPlotForm::repaintGraph() {
    // The legend box is a separate widget, so it needs its own update.
    canvas_->update();
    legendBox_->update();
}

void TPlotForm::canvasResized() {
    relayout(false);
}

void TPlotForm::closeWindow() {
    // Inside an MDI area the sub-window is closed, so its frame goes too. A free-standing form
    // hides itself and is deleted later.
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        subWindow->close();
        return;
    }
    hide();
    deleteLater();
}

void TPlotForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first show maximises the window; later shows keep the size the user chose.
    if (maximizedOnce_)
        return;
    maximizedOnce_ = true;
    if (auto* subWindow = qobject_cast<QMdiSubWindow*>(parentWidget()))
        subWindow->showMaximized();
    canvas_->setFocus();
}

void TPlotForm::paintCanvas(QPainter& painter) {
    // Each paint builds a new GraphPainter from the current zoom view and layout.
    GraphPainter(*graph_, view_->current(), layout()).paint(painter, OutputMode::Screen);
}

void TPlotForm::mousePressed(QMouseEvent* event) {
    const PlotLayout current = layout();
    const QPoint point = event->position().toPoint();
    // Presses outside the plot area, such as on the axes or margins, do nothing.
    if (!current.plot.contains(point))
        return;
    // The left button starts a rubber-band zoom from this point; the right button calls zoomOut
    // and repaints.
    if (event->button() == Qt::LeftButton) {
        zooming_ = true;
        zoomAnchor_ = point;
        rubberBand_->setGeometry(QRect(point, QSize(1, 1)));
        rubberBand_->show();
    } else if (event->button() == Qt::RightButton) {
        view_->zoomOut();
        repaintGraph();
    }
}

void TPlotForm::mouseMoved(QMouseEvent* event) {
    const PlotLayout current = layout();
    // The point is clamped into the plot, so over the axes the read-out shows the value at the
    // nearest edge.
    const QPoint point = current.plot.clamped(event->position().toPoint());
    const TFloatPoint world =
        PlotTransform(view_->current(), current.plot, graph_->XOnTop).toWorld(point);
    readOut_->setText(QStringLiteral("X: ") + graphNumber(world.X, 5) + QStringLiteral("   Y: ") +
                      graphNumber(world.Y, 5));
    if (zooming_)
        rubberBand_->setGeometry(QRect(zoomAnchor_, point).normalized());
}

void TPlotForm::mouseReleased(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !zooming_)
        return;
    zooming_ = false;
    rubberBand_->hide();
    const QPoint released = event->position().toPoint();
    // A drag with zero width or zero height, such as a plain click, does not zoom.
    if (released.x() == zoomAnchor_.x() || released.y() == zoomAnchor_.y())
        return;
    const PlotLayout current = layout();
    const PlotTransform map(view_->current(), current.plot, graph_->XOnTop);
    // Only the release point needs clamping, because presses outside the plot are ignored and so
    // the anchor lies inside it.
    view_->zoomTo(map.toWorld(zoomAnchor_), map.toWorld(current.plot.clamped(released)));
    repaintGraph();
}

void TPlotForm::toggleEntry(int k) {
    // k indexes legend_ and curveItems, not curves, so both this index and the curve index it
    // leads to are checked.
    if (k < 0 || k >= int(legend_.size()))
        return;
    const int curve = legend_[std::size_t(k)].curve;
    if (curve >= graph_->curveCount())
        return;
    // The drawn flag lives in the shared graph; the menu check is set to match it.
    graph_->curve(curve).drawn = !graph_->curve(curve).drawn;
    if (k < menu_.curveItems.size())
        menu_.curveItems[k]->setChecked(graph_->curve(curve).drawn);
    repaintGraph();
}

void TPlotForm::toggleLegend() {
    graph_->ShowLegend = !graph_->ShowLegend;
    // The box stays hidden when there are no legend entries.
    legendBox_->setVisible(graph_->ShowLegend && !legend_.empty());
}

void TPlotForm::toggleSoilLayer() {
    // The legend keeps its place in the plot, which the strip narrows or
    // widens.
    legendPlace_ = legendPlaceNow();
    graph_->ShowLayers = !graph_->ShowLayers;
    relayout(false);
}

void TPlotForm::setMarkers(int interval) {
    graph_->Markers = interval;
    repaintGraph();
}

void TPlotForm::setFontSize(int sizeFont) {
    graph_->SizeFont = sizeFont;
    // For example, a LegendFont of 12 at size 15 gives 12*15/10 = 18 points; integer division
    // drops any fraction.
    legendBox_->setFontPoints(sizeFont * graph_->LegendFont / 10);
    relayout(false);
}

void TPlotForm::setLineWidth(int widthLine) {
    graph_->WidthLine = widthLine;
    repaintGraph();
}

void TPlotForm::editGraphTitle() {
    TfrmGraphCaption dialog(this);
    dialog.setText(graph_->graphTitle);
    dialog.setOnTop(graph_->titleOnTop);
    // The dialog has only an OK button, so its result is not checked, and the text and place are
    // taken however the dialog closed.
    plotDialogs().exec(dialog);
    graph_->graphTitle = dialog.text();
    graph_->titleOnTop = dialog.onTop();
    relayout(false);
}

void TPlotForm::editLegend() {
    QStringList names;
    for (int i = 0; i < graph_->curveCount(); ++i)
        names.append(graph_->displayName(i));
    TfrmLineNames dialog(names, this);
    if (plotDialogs().exec(dialog) != QDialog::Accepted)
        return;
    // Names go back by curve index. Each legend entry then takes the name of its own curve, and
    // its menu item takes the escaped text.
    const QStringList edited = dialog.names();
    // A list shorter than the curve count leaves the remaining names unchanged.
    for (int i = 0; i < graph_->curveCount() && i < edited.size(); ++i)
        graph_->curve(i).name = edited[i];
    for (int k = 0; k < int(legend_.size()); ++k) {
        LegendEntry& entry = legend_[std::size_t(k)];
        if (entry.curve < edited.size())
            entry.text = edited[entry.curve];
        if (k < menu_.curveItems.size())
            menu_.curveItems[k]->setText(menuText(entry.text));
    }
    legendBox_->setEntries(legend_);
    relayout(false);
}

void TPlotForm::editActiveCurves() {
    QStringList names;
    QStringList flags;
    for (int i = 0; i < graph_->curveCount(); ++i) {
        names.append(graph_->displayName(i));
        // A curve counts as listed only when its returned flag equals yesFlag exactly.
        flags.append(graph_->curve(i).listed ? TfrmActiveLines::yesFlag : TfrmActiveLines::noFlag);
    }
    TfrmActiveLines dialog(names, flags, this);
    if (plotDialogs().exec(dialog) != QDialog::Accepted)
        return;
    const QStringList chosen = dialog.flags();
    for (int i = 0; i < graph_->curveCount() && i < chosen.size(); ++i)
        graph_->curve(i).listed = chosen[i] == TfrmActiveLines::yesFlag;
    // The listed flags change which entries the legend has, so the legend and the menu's curve
    // items are rebuilt.
    rebuildLegend();
    // Unlike toggleLegend, this also requires the graph to have at least one curve.
    legendBox_->setVisible(graph_->ShowLegend && graph_->curveCount() > 0 && !legend_.empty());
    // false keeps a dragged legend place.
    relayout(false);
}

} // namespace veska::graphs
