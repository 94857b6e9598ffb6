#include "document/file_title.h"
#include "document/project_document.h"
#include "document/run_completion.h"
#include "document/run_file_list.h"
#include "graphs/plot_data_reader.h"
#include "platform/busy_cursor.h"
#include "platform/decimal_separator.h"
#include "platform/message_box.h"
#include "platform/run_folder_lock.h"
#include "platform/shared_library.h"
#include "project/in_out_error.h"
#include "project/input_checks.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

// The analysis run: the project is saved, then the computation library runs
// on it and its plot data are read into the result graphs.
namespace veska::document {

namespace {

const QString reinitializeFailure = QStringLiteral("Attempt to reinitialize DLL");
const QString initializeFailure = QStringLiteral("Attempt to initialize DLL failed");
const QString resultsFailure = QStringLiteral("An error occurred in running the main program.");
const QString unnameable =
    QStringLiteral("The project cannot be analysed under this name: the computation library "
                   "cannot be given the name of its file.\r%1");

const QString notStarted =
    QStringLiteral("The analysis was not started: the computation library refuses these "
                   "values.\r");
const QString moreFaults = QStringLiteral("\r... and %1 more.");
// The most faults one box lists.
constexpr qsizetype shownFaults = 12;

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

// What tells one plot-data file from another: a run writes its results
// beside the old ones and renames them over them when complete, so new plot
// data have another file (and time and size); a run that wrote none leaves
// the earlier ones as they were.
struct FileIdentity {
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;

    bool operator==(const FileIdentity&) const = default;
};

FileIdentity identityOf(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {true,
            info.st_dev,
            info.st_ino,
            qint64(info.st_size),
            qint64(info.st_mtim.tv_sec),
            qint64(info.st_mtim.tv_nsec)};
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
            platform::messageBoxes().error(failure.message());
            saveAs = true;
        }
    }
}

bool ProjectDocument::InputRunsAsItStands() {
    std::vector<project::InputFault> faults = project::inputFaults(*project_);
    std::erase_if(faults, [](const project::InputFault& fault) { return !fault.error; });
    if (faults.empty())
        return true;
    const qsizetype more = qsizetype(faults.size()) - shownFaults;
    if (more > 0)
        faults.resize(shownFaults);
    QString text = notStarted + project::faultLines(faults);
    if (more > 0)
        text += moreFaults.arg(more);
    platform::messageBoxes().warning(text);
    // The layer table shows the cells it marks.
    if (faults.front().layer >= 0)
        tables_.D().ShowWindow();
    return false;
}

void ProjectDocument::RunAnalysis() {
    if (!InputRunsAsItStands())
        return;
    if (!SaveBeforeRun())
        return; // Save As was cancelled
    const platform::FullStopDecimalSeparator fullStop;
    const QString projectPath = QFileInfo(project_->FileName).absoluteFilePath();
    const QString folder = QFileInfo(projectPath).absolutePath();
    const CurrentFolder current(folder);
    const platform::RunFolderLock working(folder);

    const std::optional<QByteArray> names = runFileListText(projectPath);
    if (!names) {
        platform::messageBoxes().warning(unnameable.arg(projectPath));
        return;
    }
    std::optional<RunFileList> list;
    try {
        list.emplace(folder, *names);
    } catch (const project::EInOutError& failure) {
        platform::messageBoxes().error(failure.message());
        return;
    }

    if (runningLibrary != nullptr) {
        platform::messageBoxes().warning(reinitializeFailure);
        return;
    }
    platform::SharedLibrary library;
    EntryPoint entry = nullptr;
    try {
        entry = loadEntry(library, AnalysisLibraryPath());
    } catch (const platform::EDLLError&) {
        platform::messageBoxes().error(initializeFailure);
        return;
    }
    const RunningLibrary running(library);

    // The results of an earlier run stay until this run's are complete; only
    // plot data that this run wrote are loaded as its results.
    const QString plotData = withExtension(projectPath, QStringLiteral(".vkp"));
    const FileIdentity earlierPlotData = identityOf(plotData);
    int status = 0;
    {
        const platform::BusyCursor busy;
        status = entry(analysisCode);
    }
    platform::messageBoxes().message(
        completionSeverity(status),
        completionText(status, withExtension(projectPath, QStringLiteral(".vkr"))));

    SetResultsLoaded(false);
    bool loaded = false;
    // Only plot data this run wrote are its results; a run that ends before
    // its first diameter (an input error, a design load the first diameter
    // cannot carry) leaves them empty: no results, which the completion box
    // and the Results window explain, and no failure to read them.
    if (const FileIdentity written = identityOf(plotData);
        written.exists && written != earlierPlotData && QFileInfo(plotData).size() > 0)
        loaded = LoadPlotData(plotData, true);
    SetResultsLoaded(loaded);
    emit analysisCompleted(status);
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
            platform::messageBoxes().error(resultsFailure);
        return false;
    }
}

} // namespace veska::document
