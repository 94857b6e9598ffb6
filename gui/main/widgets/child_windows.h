#pragma once

#include <QHash>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

class QDialog;
class QMdiArea;
class QMdiSubWindow;
class QWidget;

namespace veska {

class TGraphPlot;

namespace document {
class ProjectDocument;
}

// The child windows that a command of the main window shows, one of each
// at a time; the window's "open" flag is whether it exists.
enum class ChildWindow {
    Title,           // TdlgTitle
    ShaftProperties, // TfrmShaftpeneta
    ControlOptions,  // TDlgOptions
    DesignLoad,      // TfrmDesignLoad
    ShaftLength,     // TfrmPenetration
    WaterTable,      // TfrmWaterDepth
    SafetyFactor,    // TfrmSafetyFactor
    Elevation,       // TDlgSideView
};

// Makes the widget of a child window; the main window puts it into its
// document area and deletes it when it is closed.
using ChildWindowFactory = std::function<QWidget*(document::ProjectDocument&)>;
// Makes the graph window of a definition.
using GraphWindowFactory = std::function<QWidget*(document::ProjectDocument&, TGraphPlot&)>;
// Makes the about box, which is shown modally.
using AboutBoxFactory = std::function<std::unique_ptr<QDialog>(QWidget* parent)>;

// The child windows of the main window's document area. The windows of
// later parts of the program plug in through the factories (see
// program_windows.cpp); a command whose window has no factory yet does
// nothing.
class ChildWindows : public QObject {
    Q_OBJECT

  public:
    ChildWindows(QMdiArea& area, document::ProjectDocument& document);

    void setFactory(ChildWindow kind, ChildWindowFactory factory);
    void setGraphFactory(GraphWindowFactory factory);
    void setAboutBoxFactory(AboutBoxFactory factory);

    // Creates the window when it is not open, else brings it to the front.
    void show(ChildWindow kind);
    bool isOpen(ChildWindow kind) const;
    // Closes the window if it is open.
    void close(ChildWindow kind);
    // Creates and shows a further window of the kind that no "open" flag
    // tracks (the elevation view of the program's start).
    QMdiSubWindow* showUntracked(ChildWindow kind);
    // The graph window of `plot`: created on first use, else brought to the
    // front and restored when minimised.
    void showGraph(TGraphPlot& plot);
    bool isGraphOpen(const TGraphPlot& plot) const;
    // Shows the about box modally.
    void showAboutBox(QWidget* parent);

    // Puts `widget` into the document area as a child window that deletes
    // itself when closed, and shows it.
    QMdiSubWindow* add(QWidget* widget);
    // The child windows, the topmost first.
    QList<QMdiSubWindow*> windows() const;
    void closeAll();
    // The active child window stores its pending edits (CommittingWindow);
    // false when it refused one (it tells the user which).
    bool commitActive();

  private:
    QMdiSubWindow* create(ChildWindow kind);
    static void bringToFront(QMdiSubWindow* window);

    QMdiArea* area_;
    document::ProjectDocument* document_;
    QHash<ChildWindow, ChildWindowFactory> factories_;
    QHash<ChildWindow, QPointer<QMdiSubWindow>> open_;
    GraphWindowFactory graphFactory_;
    QMap<const TGraphPlot*, QPointer<QMdiSubWindow>> graphs_;
    AboutBoxFactory aboutBoxFactory_;
};

} // namespace veska
