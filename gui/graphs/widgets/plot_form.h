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
class QLabel;
class QMenu;
class QMenuBar;
class QPrinter;
class QRubberBand;

namespace veska::graphs {

class PlotLegendBox;
class ProgramGraphs;

// The window of one graph definition: the graph with its axes, curves, soil
// layer strip and a legend the user can move, the world values under the
// mouse in a read-out below the graph, zooming by a dragged rectangle and
// back step by step by right clicks, and the "&Plot" menu that changes the
// definition's display settings, prints the graph and saves it as a
// picture. The window is named by the graph's caption. Its ranges and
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
    // The world values under the mouse.
    QLabel* readOut() const { return readOut_; }
    // The page setup all graph windows share while the program runs.
    static TPageSetupDialog& PageSetupDialog();
    // The page a graph is printed on unless the page setup says otherwise:
    // landscape when the window is wider than high.
    QPageLayout::Orientation defaultOrientation() const;
    // The page as the next print would draw it.
    GraphPage currentPage() const;

    QSize sizeHint() const override;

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
    // The legend's lines laid out for the plot as it is now.
    void fitLegend();
    // Lays the graph out again, the legend at the plot's corner when asked,
    // and kept inside the window.
    void relayout(bool placeLegend);
    // The legend's place in the plot as it stands now.
    LegendPlace legendPlaceNow() const;
    void repaintGraph();
    void closeWindow();
    QPrinter& printer();
    void printOnPrinter();
    void printToPdfFile();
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
    QLabel* readOut_ = nullptr;
    Menu menu_;
    QActionGroup* markerGroup_ = nullptr;
    std::unique_ptr<QPrinter> printer_;
    bool legendShownAtOpen_ = false;
    // Where the user put the legend; none while it follows the freest
    // corner of the plot.
    std::optional<LegendPlace> legendPlace_;
    bool maximizedOnce_ = false;
    bool zooming_ = false;
    QPoint zoomAnchor_;
};

} // namespace veska::graphs
