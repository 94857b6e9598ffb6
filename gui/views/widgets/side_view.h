#pragma once

#include "views/side_view_model.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QPushButton;

namespace veska::document {
class ProjectDocument;
}

namespace veska {

// The child window that draws the shaft in elevation against the soil
// profile of the current project. It reads the project, the layer table and
// the loaded results again whenever it becomes active, and follows them
// while it is open: a change of the layer table, a value a dialog stores
// (when any child window is activated or a command commits the active one),
// a switch of units, new results or another project redraws it. A read-out
// at its foot shows the depth below the ground line under the mouse; "Print"
// puts the drawing on one landscape page (into a PDF file when no printer is
// set up), and the context menu also saves it as a PNG picture.
class TDlgSideView : public QWidget {
    Q_OBJECT

  public:
    explicit TDlgSideView(document::ProjectDocument& document, QWidget* parent = nullptr);

    const views::SideViewModel& Model() const { return model_; }
    QLabel* GeometryLabel() const { return geometryLabel_; }
    QPushButton* PrintButton() const { return printButton_; }
    // The depth under the mouse.
    QLabel* ReadOut() const { return readOut_; }

    // Reads the project and the layer table and draws them again. A list
    // error shows "One or more Pile Types does not have any sections" and an
    // arithmetic fault its own text; the view then closes.
    void Rebuild();
    // Prints on the printer, or into a PDF file chosen in the save dialog
    // when there is none.
    void Print();
    // Saves the drawing as a PNG file chosen in the save dialog.
    void SaveToDisk();

    // Whether a printer is set up; the platform is asked unless another
    // answer is installed.
    void setPrinterPresent(std::function<bool()> present) { printerPresent_ = std::move(present); }

    QSize sizeHint() const override { return {420, 540}; }

  protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

  private:
    // Coalesces the project's change signals into one rebuild once the
    // change is complete (a project being replaced has none for a moment).
    void scheduleRebuild();
    void followSubWindow();
    void placeControls();
    // The drawing keeps clear of the label above it and the button below.
    QMargins drawingInsets() const;
    void printOnPrinter();
    void printToPdf();
    // Closes the window the view lives in.
    void closeView();
    // Asks the save dialog for a file with one filter and writes it with
    // `write`; a failure to write shows its text.
    void writeChosenFile(const QString& title, const QString& filter, const QString& suffix,
                         const std::function<void(const QString&)>& write);
    // A proposed file beside the project, with `extension` (".png").
    QString besideProject(const QString& extension) const;

    document::ProjectDocument* document_;
    views::SideViewModel model_;
    QLabel* geometryLabel_;
    QPushButton* printButton_;
    QLabel* readOut_;
    QPointer<QMdiSubWindow> subWindow_;
    QPointer<QMdiArea> area_;
    std::function<bool()> printerPresent_;
    bool rebuildPending_ = false;
    bool closing_ = false;
};

} // namespace veska
