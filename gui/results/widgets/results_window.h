#pragma once

#include "results/run_results.h"

#include <QWidget>
#include <functional>
#include <optional>

class QLabel;
class QMenu;
class QPushButton;
class QTableWidget;
class QTextBrowser;

namespace veska {
class TGraphPlot;
}

namespace veska::document {
class ProjectDocument;
}

namespace veska::results {

// The "Results" window that follows every run: per diameter the stem and
// base diameter, the length (the shortest one carrying the design load, or
// the one given), QS, QB, QU and the allowable or factored total there and
// the concrete volume, as the report prints them; under it the outcome in
// words and the run notes in plain sentences. A selected diameter offers
// its graphs; the table copies as tab-separated text.
class ResultsWindow : public QWidget {
    Q_OBJECT

  public:
    // Opens (or brings up) the graph window of a graph definition.
    using GraphOpener = std::function<void(TGraphPlot&)>;

    ResultsWindow(document::ProjectDocument& document, GraphOpener opener,
                  QWidget* parent = nullptr);

    // Reads the results of the project's last run again; `status` is the
    // run's status when this program ran it.
    void showRun(std::optional<int> status);
    const RunResults& results() const { return results_; }

    // The selected diameter (0-based), or -1.
    int selectedDiameter() const;
    void selectDiameter(int index);
    // The graph buttons: capacity, design capacity and load-settlement of
    // the selected diameter.
    QPushButton& capacityButton() { return *capacity_; }
    QPushButton& designButton() { return *design_; }
    QPushButton& settlementButton() { return *settlement_; }
    // The menu of every graph for the selected diameter, as the table's
    // context menu shows it.
    QMenu* graphMenu();
    // The table as tab-separated text onto the clipboard.
    void copyTable();

    // Room for the whole table and a few lines of messages.
    QSize sizeHint() const override;

    QTableWidget& table() { return *table_; }
    QTextBrowser& messages() { return *messages_; }
    QLabel& heading() { return *heading_; }

  private:
    void fill();
    void updateButtons();
    // Shows `plot`; the combined graphs show the selected diameter.
    void openGraph(TGraphPlot& plot);
    void offer(QPushButton* button, TGraphPlot& plot, const QString& what);
    TGraphPlot& settlementGraph();

    document::ProjectDocument* document_;
    GraphOpener openGraph_;
    RunResults results_;
    QLabel* heading_;
    QTableWidget* table_;
    QPushButton* capacity_;
    QPushButton* design_;
    QPushButton* settlement_;
    QTextBrowser* messages_;
    QMenu* menu_ = nullptr;
};

} // namespace veska::results
