/*
 * Holds the open project with its tables and results and carries out the program's file and
 * settings commands, telling windows through signals. Whether the project is modified comes from
 * the explicit flag, each table's change flag, and a comparison of the project's file text with
 * the text last read or written; RefreshModified combines them and emits modifiedChanged only when
 * the shown state flips. Replacing a project reads the file in full first, then emits
 * projectAboutToBeReplaced, rebuilds the project on the same tables and emits projectReplaced.
 * Commands that would discard the project call QuerySaveChanges first.
 */
#include "document/project_document.h"

#include "document/file_title.h"
#include "document/settings_names.h"
#include "document/table_comments.h"
#include "document/text_editor.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "project/file_name_text.h"
#include "project/in_out_error.h"
#include "project/input_checks.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <QScopedValueRollback>
#include <algorithm>

namespace veska::document {

namespace {

using project::newProjectFileName;
using project::TProgramData;

const QString saveQuestion = QStringLiteral("Do you want to save any changes?");
const QString notOpened = QStringLiteral("The project file \"%1\" was not opened:\r%2");
const QString unnamed = QStringLiteral(
    "The name of the project file \"%1\" is no UTF-8 text, under which the program cannot save "
    "it: the project was opened without a name, and Save asks for one.");

// Filters of the open and save dialogs: the project files first, under the
// same name in both; the second filter of the open dialog reads the older
// layout.
const QString projectFilter = QStringLiteral("VESKA project (*.vkd)");
const QString allFilesFilter = QStringLiteral("All files (*)");
const QStringList openFilters{
    projectFilter, QStringLiteral("VESKA project of the older layout (*.vkd)"), allFilesFilter};
// Index of the older-layout entry in openFilters; the filter last chosen in the open dialog
// decides which layout OpenFileName reads.
constexpr int olderLayoutFilter = 1;
const QStringList saveFilters{projectFilter, allFilesFilter};

QString plotDataPath(const QString& projectPath) {
    // The plot-data path is derived from the project path with the .vkp extension.
    return withExtension(projectPath, QStringLiteral(".vkp"));
}

} // namespace

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent), tables_(registry_), project_(std::make_unique<TProgramData>(tables_)) {
    tables_.D().SetComments(layerTableComments(false));
    tables_.tblDataSand().SetComments(sandTableComments());
    tables_.tblDataClay().SetComments(clayTableComments());
    // The layer table marks a bottom that is not below the one above it: the
    // user may put the rows in order in any order, so it is no refusal.
    tables_.D().SetCellNotes([](const tables::TGridTable& D, int column,
                                int row) -> std::optional<tables::TGridTable::CellNote> {
        // Only the depth column gets notes; the text says whether the analysis refuses or only
        // warns, and the note carries the error flag.
        if (column != tables::layer_column::depth)
            return std::nullopt;
        const auto fault = project::layerDepthFault(D, row);
        if (!fault)
            return std::nullopt;
        QString text =
            fault->problem + (fault->error ? QStringLiteral(": the analysis refuses the profile.")
                                           : QStringLiteral(": the analysis warns of it."));
        text[0] = text[0].toUpper();
        return tables::TGridTable::CellNote{text, fault->error};
    });
    // Every table's changed signal reaches TableChanged, which coalesces bursts of changes.
    ConnectTables();
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::ConnectTables() {
    for (tables::TGridTable* table : tables_.all())
        connect(table, &tables::TGridTable::changed, this, &ProjectDocument::TableChanged);
}

void ProjectDocument::TableChanged() {
    // A table tells of a change while it is still making it (rows half
    // inserted): the project's text is compared once the change is done.
    if (refreshPending_)
        return;
    // At most one refresh is queued: many change signals during one edit give a single
    // RefreshModified once control returns to the event loop.
    refreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refreshPending_ = false;
            RefreshModified();
        },
        Qt::QueuedConnection);
}

void ProjectDocument::SetResultsLoaded(bool loaded) {
    resultsLoaded_ = loaded;
    emit resultsChanged(loaded);
}

void ProjectDocument::SetModified(bool modified) {
    modified_ = modified;
    // Clearing the flag also clears every table's change flag and takes the current file text as
    // the stored one, so IsModified turns false until the next change.
    if (!modified) {
        for (tables::TGridTable* table : tables_.all())
            table->ResetChanged();
        RememberStoredText();
    }
    RefreshModified();
}

bool ProjectDocument::IsModified() const {
    if (modified_)
        return true;
    const auto all = tables_.all();
    return std::any_of(all.begin(), all.end(),
                       [](const tables::TGridTable* table) { return table->GetChanged(); }) ||
           DiffersFromStoredText();
}

void ProjectDocument::RefreshModified() {
    // While ReplaceProject runs, the project is half built and nothing is computed; ReplaceProject
    // calls this again once it is done.
    if (replacing_)
        return;
    const bool modified = IsModified();
    // Only a flip of the shown state emits, so repeated calls stay quiet.
    if (modified == shownModified_)
        return;
    shownModified_ = modified;
    emit modifiedChanged(modified);
}

void ProjectDocument::RememberStoredText() {
    storedText_ = project::projectFileText(*project_);
}

bool ProjectDocument::DiffersFromStoredText() const {
    return project::projectFileText(*project_) != storedText_;
}

bool ProjectDocument::QuerySaveChanges() {
    // Refreshed first so that the caption's mark agrees with the question asked.
    RefreshModified();
    if (!IsModified())
        return true;
    switch (platform::messageBoxes().confirm(saveQuestion)) {
    case platform::MessageBoxes::Answer::Cancel:
        return false;
    case platform::MessageBoxes::Answer::No:
        return true;
    case platform::MessageBoxes::Answer::Yes:
        break;
    }
    // After Yes, an unnamed project goes through SaveAs; if that was cancelled the name is still
    // newProjectFileName and false stops the calling command.
    Save();
    return project_->FileName != newProjectFileName;
}

void ProjectDocument::CommitActiveChild() {
    emit commitRequested();
    RefreshModified();
}

std::optional<project::TWordReader> ProjectDocument::ReadableProject(const QString& fileName,
                                                                     bool currentLayout) {
    std::optional<project::TWordReader> words;
    std::optional<QString> failure;
    // A reading exception and a reported failure end in the same message naming the file; only a
    // file that read in full returns its words.
    try {
        words.emplace(fileName);
        failure = project::readingFailure(*words, currentLayout);
    } catch (const project::EInOutError& error) {
        failure = error.message();
    }
    if (!failure)
        return words;
    platform::messageBoxes().error(notOpened.arg(project::shownFileName(fileName), *failure));
    return std::nullopt;
}

bool ProjectDocument::ReplaceProject(const QString& fileName, bool currentLayout) {
    std::optional<project::TWordReader> words;
    if (!fileName.isEmpty()) {
        // Read in full before anything is replaced: a file that fails to read
        // leaves the project as it was, and its own name never becomes the
        // project's, so nothing is ever saved over it.
        words = ReadableProject(fileName, currentLayout);
        if (!words)
            return false;
    }
    {
        // replacing_ is true only inside this block and is restored even when an exception leaves
        // it, so RefreshModified ignores the interim states.
        const QScopedValueRollback replacing(replacing_, true);
        emit projectAboutToBeReplaced();
        // The old project is freed only after windows were told to close, and before the new one
        // is built on the same tables.
        project_.reset();
        project_ = std::make_unique<TProgramData>(tables_);
        modified_ = false;
        if (words) {
            project_->FileName = fileName;
            // On this second failure the project becomes a fresh unnamed one; resetting words
            // makes the result false and skips the name warning.
            if (const auto failure = project::readProjectFile(*project_, *words, currentLayout)) {
                // The same words read without failure a moment ago; should
                // they not, the project does not stand under the file's name.
                platform::messageBoxes().error(
                    notOpened.arg(project::shownFileName(fileName), *failure));
                project_ = std::make_unique<TProgramData>(tables_);
                words.reset();
            }
        }
        // The toolkit cannot write to a name that is no UTF-8 text: such a
        // project is opened without a name, and Save asks for one.
        if (words && project::holdsForeignBytes(fileName))
            project_->FileName = newProjectFileName;
        // The text as read becomes the baseline, so an opened project starts unmodified.
        RememberStoredText();
    }
    emit projectReplaced();
    emit captionChanged(Caption());
    RefreshModified();
    if (words && project::holdsForeignBytes(fileName))
        platform::messageBoxes().warning(unnamed.arg(project::shownFileName(fileName)));
    // True for a new empty project and for a file read in full; false after either reading
    // failure.
    return words.has_value() || fileName.isEmpty();
}

void ProjectDocument::LoadResultsOfProject() {
    bool loaded = false;
    // An unnamed project has no plot data; otherwise the .vkp file beside it is read with afterRun
    // false, and a failed read leaves the results unloaded.
    if (const QString plotData = plotDataPath(project_->FileName);
        project_->FileName != newProjectFileName && QFileInfo::exists(plotData))
        loaded = LoadPlotData(plotData, false);
    SetResultsLoaded(loaded);
}

void ProjectDocument::New() {
    // The results flag and the column rule are reset whether or not the project was replaced.
    if (QuerySaveChanges())
        ReplaceProject();
    SetResultsLoaded(false);
    ApplyLrfdColumnRule();
}

void ProjectDocument::Open() {
    if (!QuerySaveChanges())
        return;
    platform::SettingsStore store;
    platform::OpenFileRequest request;
    request.filters = openFilters;
    request.filterIndex = openFilterIndex_;
    request.folder = store.readString(settings_names::openFolder);
    request.defaultSuffix = projectExtension;
    const auto choice = platform::fileDialogs().openFileName(request);
    if (!choice)
        return;
    // The chosen filter is remembered for the next dialog and for the layout OpenFileName reads;
    // the folder is stored so the next dialog starts there.
    openFilterIndex_ = choice->filterIndex;
    store.writeString(settings_names::openFolder, QFileInfo(choice->path).absolutePath());
    store.sync();
    OpenFileName(choice->path);
}

void ProjectDocument::OpenFileName(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    // A file that failed to read changes nothing further: the current folder, results and recent
    // list stay.
    if (!ReplaceProject(file, openFilterIndex_ != olderLayoutFilter))
        return;
    QDir::setCurrent(QFileInfo(file).absolutePath());
    SetResultsLoaded(false);
    LoadResultsOfProject();
    UpdatePrevFile(file);
    ApplyLrfdColumnRule();
}

void ProjectDocument::OpenRecentFile(int k) {
    // k is 1-based; an entry out of range is ignored before any question is asked.
    if (k < 1 || k > recent_.count())
        return;
    const QString path = recent_.entry(k);
    if (QuerySaveChanges())
        OpenFileName(path);
}

void ProjectDocument::OpenDroppedFile(const QString& path) {
    if (!QuerySaveChanges())
        return;
    const QString file = QFileInfo(path).absoluteFilePath();
    // A dropped file is always read in the current layout and does not enter the recent list.
    if (!ReplaceProject(file))
        return;
    QDir::setCurrent(QFileInfo(file).absolutePath());
    LoadResultsOfProject();
}

void ProjectDocument::StartWith(const QStringList& arguments) {
    QString file;
    if (!arguments.isEmpty()) {
        file = arguments.front();
        // A name without any dot gets "." and projectExtension appended; a dot anywhere, even in a
        // folder part, counts as an extension.
        if (!file.contains(u'.'))
            file += QStringLiteral(".") + projectExtension;
        // Made absolute as text: the name may hold bytes that are no UTF-8.
        file =
            QDir::cleanPath(QDir::isRelativePath(file) ? QDir::currentPath() + u'/' + file : file);
    }
    // Only a new project exists yet: no window has anything to lose. A name
    // that cannot be opened is told, naming the file and why, and a new
    // project stays.
    if (!file.isEmpty() && ReplaceProject(file)) {
        LoadResultsOfProject();
    } else {
        // The fallback makes a fresh project both for no argument and for a name that failed to
        // read.
        ReplaceProject();
        SetResultsLoaded(false);
    }
    ApplyLrfdColumnRule();
}

bool ProjectDocument::QueryClose() {
    CommitActiveChild();
    return QuerySaveChanges();
}

void ProjectDocument::WriteProject() {
    // If the write throws, SetModified(false) is skipped and the project stays modified.
    project_->Save();
    SetModified(false);
}

void ProjectDocument::Save() {
    // An unnamed project goes to SaveAs, so nothing is written under the placeholder name.
    if (project_->FileName != newProjectFileName)
        WriteProject();
    else
        SaveAs();
}

bool ProjectDocument::SaveAs() {
    platform::SaveFileRequest request;
    request.title = QStringLiteral("Save ") + FileTitle(project_->FileName) + QStringLiteral(" As");
    request.filters = saveFilters;
    request.fileName = project_->FileName;
    request.defaultSuffix = projectExtension;
    const auto chosen = platform::fileDialogs().saveFileName(request);
    // The results are marked unloaded even when the dialog is cancelled.
    SetResultsLoaded(false);
    if (!chosen)
        return false;
    // The project takes the new name only once a file holds it.
    const QString previous = project_->FileName;
    project_->FileName = *chosen;
    try {
        WriteProject();
    } catch (...) {
        // The old name is restored before the error propagates, so a failed write leaves the name
        // and caption unchanged.
        project_->FileName = previous;
        throw;
    }
    // Only after a successful write do the caption change and the file enter the recent list.
    emit captionChanged(Caption());
    UpdatePrevFile(QFileInfo(*chosen).absoluteFilePath());
    return true;
}

void ProjectDocument::UpdatePrevFile(const QString& path) {
    // When moveToTop returns false, neither the settings nor the menus are touched.
    if (!recent_.moveToTop(path))
        return;
    UpdateRegistry();
    recent_.recount();
    emit recentFilesChanged();
}

void ProjectDocument::ReadSettingsAtCreation() {
    platform::SettingsStore store;
    wordProcessorPath_ = store.readString(settings_names::wordProcessor);
    recent_.clear();
    emit recentFilesChanged();
}

void ProjectDocument::ReadSettingsAtFirstShow() {
    platform::SettingsStore store;
    // An unreadable store clears the word processor and the recent list; when keyExists() is false
    // nothing is read and the current values stay; otherwise an empty stored path keeps the
    // current word processor and each of the capacity recent entries is read.
    if (!store.readable()) {
        wordProcessorPath_.clear();
        recent_.clear();
    } else if (store.keyExists()) {
        if (const QString path = store.readString(settings_names::wordProcessor); !path.isEmpty())
            wordProcessorPath_ = path;
        for (int k = 1; k <= RecentFiles::capacity; ++k)
            recent_.setEntry(k, store.readString(settings_names::recentFile(k)));
    }
    // recount runs on every path, and the signal follows, so the menus match the list.
    recent_.recount();
    emit recentFilesChanged();
}

void ProjectDocument::UpdateRegistry() {
    platform::SettingsStore store;
    store.writeString(settings_names::wordProcessor, wordProcessorPath_);
    for (int k = 1; k <= RecentFiles::capacity; ++k)
        store.writeString(settings_names::recentFile(k), recent_.entry(k));
    store.sync(); // a store that cannot be written is no reason to stop
}

void ProjectDocument::SetUnits(int system) {
    // SetUnits may leave UnitSystem as it was; only a real change marks the project modified and
    // asks open dialogs to reread their fields.
    const int before = project_->UnitSystem;
    project_->SetUnits(system);
    if (project_->UnitSystem == before)
        return;
    SetModified(true);
    emit unitsChanged(project_->UnitSystem);
}

void ProjectDocument::SetDesignMethod(int method) {
    // The comments and column rule are applied even when the method is the same; only a change
    // marks the project modified and emits.
    const bool changed = project_->DesignMethod != method;
    project_->DesignMethod = method;
    // The comments first, so that an open window of D shows them with the
    // columns that the rule shows or hides.
    tables_.D().SetComments(layerTableComments(method == project::design_method::lrfd));
    ApplyLrfdColumnRule();
    if (changed) {
        SetModified(true);
        emit designMethodChanged(method);
    }
}

void ProjectDocument::SetDesignControl(int control) {
    if (project_->DesignControl == control)
        return;
    project_->DesignControl = control;
    SetModified(true);
}

void ProjectDocument::ApplyLrfdColumnRule() {
    // Both LRFD columns of D follow the design method; Refresh makes an open view show the change.
    const bool lrfd = project_->DesignMethod == project::design_method::lrfd;
    tables::TGridTable& D = tables_.D();
    D.Column(tables::layer_column::lrfdSide).SetVisible(lrfd);
    D.Column(tables::layer_column::lrfdEndBearing).SetVisible(lrfd);
    D.Refresh();
}

void ProjectDocument::OpenInTextEditor(const QString& path) {
    // With an editor that started nothing more happens; a failed start is reported and then, as
    // with no editor, the built-in viewer is requested.
    switch (openTextFile(wordProcessorPath_, path)) {
    case TextFileOpening::Editor:
        return;
    case TextFileOpening::EditorFailed:
        platform::messageBoxes().error(editorFailureText(wordProcessorPath_));
        break;
    case TextFileOpening::Viewer:
        break;
    }
    emit textViewRequested(path);
}

void ProjectDocument::EditInputText() {
    OpenInTextEditor(project_->FileName);
}

void ProjectDocument::EditRunNotes() {
    // Run notes and output text are looked for beside the project file under .vkr and .vko.
    OpenInTextEditor(withExtension(project_->FileName, QStringLiteral(".vkr")));
}

void ProjectDocument::EditOutputText() {
    OpenInTextEditor(withExtension(project_->FileName, QStringLiteral(".vko")));
}

bool ProjectDocument::InputTextExists() const {
    return QFileInfo(project_->FileName).isFile();
}

bool ProjectDocument::RunNotesExist() const {
    return QFileInfo(withExtension(project_->FileName, QStringLiteral(".vkr"))).isFile();
}

bool ProjectDocument::OutputTextExists() const {
    return QFileInfo(withExtension(project_->FileName, QStringLiteral(".vko"))).isFile();
}

bool ProjectDocument::GraphicsAvailable() const {
    // Both must hold: results were read, and the plot-data file still exists on disk.
    return resultsLoaded_ && QFileInfo(plotDataPath(project_->FileName)).isFile();
}

bool ProjectDocument::SettlementBoundsAvailable() const {
    return GraphicsAvailable() && project_->SettlementCurves != 0;
}

void ProjectDocument::CheckForUpdates() {
    platform::messageBoxes().information(
        QStringLiteral("VESKA is updated through the package system of this computer.\r"
                       "Please look for a newer version with its software updater."));
}

QString ProjectDocument::Caption() const {
    return mainWindowCaption(project_->FileName);
}

} // namespace veska::document
