#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QMdiSubWindow;

namespace veska {

class ChildWindows;

namespace document {
class ProjectDocument;
}

namespace results {
class ReportViewer;
class ResultsWindow;
} // namespace results

// The windows of a run's results in the main window's document area: the
// Results window, which comes up after every run, and the report viewer
// of each text file the document asks to show (one window per file).
class ResultWindows : public QObject {
    Q_OBJECT

  public:
    ResultWindows(document::ProjectDocument& document, ChildWindows& children);

    // Shows the Results window (Computation > Show Results), creating it
    // when it is not open.
    void showResults();
    // Shows `path` in its viewer, creating it when it is not open.
    void showText(const QString& path);

    // The open windows, or nullptr.
    results::ResultsWindow* resultsWindow() const;
    results::ReportViewer* viewer(const QString& path) const;

  private:
    void analysisCompleted(int status);

    document::ProjectDocument* document_;
    ChildWindows* children_;
    QPointer<QMdiSubWindow> results_;
    QMap<QString, QPointer<QMdiSubWindow>> viewers_;
    // The status of the last run of the current project in this program.
    std::optional<int> lastStatus_;
};

} // namespace veska
