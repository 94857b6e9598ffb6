#include "document/file_title.h"
#include "document/project_document.h"
#include "document/run_completion.h"
#include "document/run_file_list.h"
#include "graphs/plot_data_reader.h"
#include "platform/busy_cursor.h"
#include "platform/decimal_separator.h"
#include "platform/message_box.h"
#include "platform/shared_library.h"
#include "project/in_out_error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

// The analysis run: the project is saved, then the computation library runs
// on it and its plot data are read into the result graphs.
namespace veska::document {

namespace {

const QString reinitializeFailure = QStringLiteral("Attempt to reinitialize DLL");
const QString initializeFailure = QStringLiteral("Attempt to initialize DLL failed");
const QString resultsFailure = QStringLiteral("An error occured in running the main program.");
const QString unnameable =
    QStringLiteral("The project cannot be analysed under this name: the computation library "
                   "cannot be given the name of its file.\r%1");

const QString libraryFileName = QStringLiteral("libveskacalc.so");
const char* const entryName = "_IVESKA";
constexpr int analysisCode = 11;
using EntryPoint = int (*)(int);

// The library of the run in progress: its entry point is not re-entrant, so
// the program runs one analysis at a time.
const platform::SharedLibrary* runningLibrary = nullptr;

class RunningLibrary {
  public:
    explicit RunningLibrary(const platform::SharedLibrary& library) { runningLibrary = &library; }
    ~RunningLibrary() { runningLibrary = nullptr; }
    RunningLibrary(const RunningLibrary&) = delete;
    RunningLibrary& operator=(const RunningLibrary&) = delete;
};

// The project's folder is the current folder for the run (the library finds
// names.dat and writes its load-transfer file there); the folder before
// comes back afterwards, so later relative paths mean what they meant.
class CurrentFolder {
  public:
    explicit CurrentFolder(const QString& folder) : previous_(QDir::currentPath()) {
        QDir::setCurrent(folder);
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    QString previous_;
};

// The loaded library's entry point; a library without it counts as one
// that failed to load.
EntryPoint loadEntry(platform::SharedLibrary& library, const QString& path) {
    library.setPath(path);
    library.load();
    const auto entry = reinterpret_cast<EntryPoint>(library.entry(entryName));
    if (entry == nullptr)
        throw platform::EInitError();
    return entry;
}

// Plot data of an earlier run must not pass for this run's: they go before
// the call, so a run that cannot write its own leaves none. False when they
// are still there.
bool clearEarlierPlotData(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    return QFile::remove(path);
}

} // namespace

QString ProjectDocument::AnalysisLibraryPath() const {
    if (!analysisLibraryPath_.isEmpty())
        return analysisLibraryPath_;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString beside = programFolder.filePath(libraryFileName);
#ifdef VESKA_INSTALLED_CALC_LIBRARY
    // Installed, the library lies in VESKA's private folder, at a path the
    // build gives relative to the program's folder.
    const QString installed =
        QDir::cleanPath(programFolder.filePath(QStringLiteral(VESKA_INSTALLED_CALC_LIBRARY)));
    if (!QFileInfo::exists(beside) && QFileInfo::exists(installed))
        return installed;
#endif
    return beside;
}

bool ProjectDocument::SaveBeforeRun() {
    bool saveAs = false;
    for (;;) {
        try {
            if (saveAs)
                return SaveAs();
            Save();
            return project_->FileName != project::newProjectFileName;
        } catch (const project::EInOutError& failure) {
            platform::messageBoxes().information(failure.message());
            saveAs = true;
        }
    }
}

void ProjectDocument::RunAnalysis() {
    if (!SaveBeforeRun())
        return; // Save As was cancelled
    const platform::FullStopDecimalSeparator fullStop;
    const QString projectPath = QFileInfo(project_->FileName).absoluteFilePath();
    const QString folder = QFileInfo(projectPath).absolutePath();
    const CurrentFolder current(folder);

    const std::optional<QByteArray> names = runFileListText(projectPath);
    if (!names) {
        platform::messageBoxes().information(unnameable.arg(projectPath));
        return;
    }
    std::optional<RunFileList> list;
    try {
        list.emplace(folder, *names);
    } catch (const project::EInOutError& failure) {
        platform::messageBoxes().information(failure.message());
        return;
    }

    if (runningLibrary != nullptr) {
        platform::messageBoxes().information(reinitializeFailure);
        return;
    }
    platform::SharedLibrary library;
    EntryPoint entry = nullptr;
    try {
        entry = loadEntry(library, AnalysisLibraryPath());
    } catch (const platform::EDLLError&) {
        platform::messageBoxes().information(initializeFailure);
        return;
    }
    const RunningLibrary running(library);

    const QString plotData = withExtension(projectPath, QStringLiteral(".vkp"));
    const bool earlierPlotDataCleared = clearEarlierPlotData(plotData);
    int status = 0;
    {
        const platform::BusyCursor busy;
        status = entry(analysisCode);
    }
    platform::messageBoxes().information(
        completionText(status, withExtension(projectPath, QStringLiteral(".vkr"))));

    SetResultsLoaded(false);
    bool loaded = false;
    if (earlierPlotDataCleared && QFileInfo::exists(plotData))
        loaded = LoadPlotData(plotData, true);
    SetResultsLoaded(loaded);
    // The library is unloaded, names.dat goes, and the folder and the
    // decimal separator come back as the objects above end.
}

bool ProjectDocument::LoadPlotData(const QString& path, bool afterRun) {
    try {
        graphs::readPlotData(path, *project_, graphs_);
        return true;
    } catch (const project::EInOutError&) {
        // Opening a project says nothing of its results.
        if (afterRun)
            platform::messageBoxes().information(resultsFailure);
        return false;
    }
}

} // namespace veska::document
