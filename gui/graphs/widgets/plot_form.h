#pragma once

#include "graphs/graph_legend.h"
#include "graphs/graph_page.h"
#include "graphs/plot_layout.h"
#include "graphs/widgets/page_setup_dialog.h"

#include <QList>
#include <QWidget>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QImage;
class QMenu;
class QMenuBar;
class QPrinter;
class QRubberBand;

namespace veska::graphs {

class PlotLegendBox;
class ProgramGraphs;

// The window of one graph definition: the graph with its axes, curves, soil
// layer strip and a legend the user can move, the world values under the
// mouse in the title, zooming by a dragged rectangle and out by a right
// click, and the "&Plot" menu that changes the definition's display
// settings, prints the graph and saves it as a picture. Its ranges and
// legend are computed when it opens and again whenever new results are
// loaded.
class TPlotForm : public QWidget {
    Q_OBJECT

  public:
    // The window of `graph`; nothing when its values give no usable axis
    // ranges. `results`, when given, announces newly loaded results.
    static TPlotForm* create(TGraphPlot& graph, ProgramGraphs* results = nullptr,
                             QWidget* parent = nullptr);
    ~TPlotForm() override;

    TGraphPlot& Owner() const { return *graph_; }
    const PlotView& view() const { return *view_; }
    // The layout of the graph in the window as it is now.
    PlotLayout layout() const;
    const std::vector<LegendEntry>& legend() const { return legend_; }
    PlotLegendBox* legendBox() const { return legendBox_; }
    QWidget* canvas() const { return canvas_; }
    TPageSetupDialog& PageSetupDialog() { return pageSetup_; }

    struct Menu {
        QMenuBar* bar = nullptr;
        QMenu* plot = nullptr;
        QAction* showLegend = nullptr;
        QAction* showSoilLayer = nullptr;
        QAction* showWall = nullptr;
        QMenu* markers = nullptr;
        QList<QAction*> markerItems;
        QMenu* fontSize = nullptr;
        QList<QAction*> fontSizeItems;
        QMenu* lineWidth = nullptr;
        QList<QAction*> lineWidthItems;
        QAction* graphTitle = nullptr;
        QAction* editLegend = nullptr;
        QAction* activeCurves = nullptr;
        QAction* print = nullptr;
        QAction* pageSetup = nullptr;
        QAction* saveToDisk = nullptr;
        QAction* copyToClipboard = nullptr;
        QAction* curveSeparator = nullptr;
        QList<QAction*> curveItems;
    };
    const Menu& menu() const { return menu_; }
    // Checks and visibilities from the definition (the menu opening).
    void refreshMenu();

    // The commands of the menu.
    void toggleLegend();
    void toggleSoilLayer();
    void setMarkers(int interval);
    void setFontSize(int sizeFont);
    void setLineWidth(int widthLine);
    void editGraphTitle();
    void editLegend();
    void editActiveCurves();
    void print();
    void pageSetup();
    void saveToDisk();
    void copyToClipboard();
    // Hides or shows the curve of legend entry `k`.
    void toggleEntry(int k);

    // Computes ranges, legend and curve items from the definition as when
    // the window opens; false when the values give no usable ranges.
    bool rebuild();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    friend class PlotCanvas;

    explicit TPlotForm(TGraphPlot& graph, QWidget* parent);
    void createMenu();
    QMenu* valueMenu(const QString& title, const QList<std::pair<const char*, int>>& items,
                     QList<QAction*>& actions, void (TPlotForm::*command)(int));
    void rebuildLegend();
    void rebuildCurveItems();
    void fitLegend(bool fromNarrow);
    // Lays the graph out again, the legend at the plot's corner when asked,
    // and kept inside the window.
    void relayout(bool placeLegend);
    void repaintGraph();
    void closeWindow();
    QPrinter& printer();
    void printOnPrinter();
    void printToPdfFile();
    GraphPage currentPage() const;
    // Shows the save attributes dialog; the picture sized by it, drawn.
    std::optional<QImage> drawnPicture();

    // Events of the drawing area.
    void paintCanvas(QPainter& painter);
    void canvasResized();
    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

    TGraphPlot* graph_;
    std::unique_ptr<PlotView> view_;
    std::vector<LegendEntry> legend_;
    QWidget* canvas_ = nullptr;
    PlotLegendBox* legendBox_ = nullptr;
    QRubberBand* rubberBand_ = nullptr;
    Menu menu_;
    QActionGroup* markerGroup_ = nullptr;
    TPageSetupDialog pageSetup_;
    std::unique_ptr<QPrinter> printer_;
    bool legendShownAtOpen_ = false;
    bool legendFollowsCorner_ = true;
    bool maximizedOnce_ = false;
    bool zooming_ = false;
    QPoint zoomAnchor_;
};

} // namespace veska::graphs
