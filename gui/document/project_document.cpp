#include "document/project_document.h"

#include "document/file_title.h"
#include "document/settings_names.h"
#include "document/table_comments.h"
#include "document/text_editor.h"
#include "platform/file_dialogs.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "project/project_file_reader.h"
#include "project/project_file_writer.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace veska::document {

namespace {

using project::newProjectFileName;
using project::TProgramData;

const QString saveQuestion = QStringLiteral("Do you want to save any changes?");
const QString editorFailure = QStringLiteral("An error occurred in running the Word Processor");

// Filters of the open and save dialogs: the project files first, under the
// same name in both; the second filter of the open dialog reads the older
// layout.
const QString projectFilter = QStringLiteral("VESKA project (*.vkd)");
const QString allFilesFilter = QStringLiteral("All files (*)");
const QStringList openFilters{
    projectFilter, QStringLiteral("VESKA project of the older layout (*.vkd)"), allFilesFilter};
constexpr int olderLayoutFilter = 1;
const QStringList saveFilters{projectFilter, allFilesFilter};

QString plotDataPath(const QString& projectPath) {
    return withExtension(projectPath, QStringLiteral(".vkp"));
}

} // namespace

ProjectDocument::ProjectDocument(QObject* parent)
    : QObject(parent), tables_(registry_), project_(std::make_unique<TProgramData>(tables_)) {
    tables_.D().SetComments(layerTableComments(false));
    tables_.tblDataSand().SetComments(sandTableComments());
    tables_.tblDataClay().SetComments(clayTableComments());
    ConnectTables();
}

ProjectDocument::~ProjectDocument() = default;

void ProjectDocument::ConnectTables() {
    for (tables::TGridTable* table : tables_.all())
        connect(table, &tables::TGridTable::changed, this, &ProjectDocument::RefreshModified);
}

void ProjectDocument::SetResultsLoaded(bool loaded) {
    resultsLoaded_ = loaded;
    emit resultsChanged(loaded);
}

void ProjectDocument::SetModified(bool modified) {
    modified_ = modified;
    if (!modified)
        for (tables::TGridTable* table : tables_.all())
            table->ResetChanged();
    RefreshModified();
}

bool ProjectDocument::IsModified() const {
    if (modified_)
        return true;
    const auto all = tables_.all();
    return std::any_of(all.begin(), all.end(),
                       [](const tables::TGridTable* table) { return table->GetChanged(); });
}

void ProjectDocument::RefreshModified() {
    const bool modified = IsModified();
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
    if (!IsModified() && !DiffersFromStoredText())
        return true;
    switch (platform::messageBoxes().confirm(saveQuestion)) {
    case platform::MessageBoxes::Answer::Cancel:
        return false;
    case platform::MessageBoxes::Answer::No:
        return true;
    case platform::MessageBoxes::Answer::Yes:
        break;
    }
    Save();
    return project_->FileName != newProjectFileName;
}

void ProjectDocument::CommitActiveChild() {
    emit commitRequested();
}

bool ProjectDocument::ReplaceProject(const QString& fileName, bool currentLayout) {
    emit projectAboutToBeReplaced();
    project_.reset();
    project_ = std::make_unique<TProgramData>(tables_);
    modified_ = false;
    std::optional<QString> failure;
    if (!fileName.isEmpty()) {
        project_->FileName = fileName;
        failure = project::readProjectFile(*project_, fileName, currentLayout);
    }
    RememberStoredText();
    emit projectReplaced();
    emit captionChanged(Caption());
    RefreshModified();
    // The project stays as far as it was read; the box comes last, over the
    // windows that show it.
    if (failure)
        platform::messageBoxes().error(*failure);
    return !failure;
}

void ProjectDocument::LoadResultsOfProject() {
    bool loaded = false;
    if (const QString plotData = plotDataPath(project_->FileName); QFileInfo::exists(plotData))
        loaded = LoadPlotData(plotData, false);
    SetResultsLoaded(loaded);
}

void ProjectDocument::New() {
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
    openFilterIndex_ = choice->filterIndex;
    store.writeString(settings_names::openFolder, QFileInfo(choice->path).absolutePath());
    store.sync();
    OpenFileName(choice->path);
}

void ProjectDocument::OpenFileName(const QString& path) {
    const QString file = QFileInfo(path).absoluteFilePath();
    QDir::setCurrent(QFileInfo(file).absolutePath());
    const bool read = ReplaceProject(file, openFilterIndex_ != olderLayoutFilter);
    SetResultsLoaded(false);
    LoadResultsOfProject();
    // A file that failed to open is no file to come back to.
    if (read)
        UpdatePrevFile(file);
    ApplyLrfdColumnRule();
}

void ProjectDocument::OpenRecentFile(int k) {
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
    QDir::setCurrent(QFileInfo(file).absolutePath());
    ReplaceProject(file);
    LoadResultsOfProject();
}

void ProjectDocument::StartWith(const QStringList& arguments) {
    QString file;
    if (!arguments.isEmpty()) {
        file = arguments.front();
        if (!file.contains(u'.'))
            file += QStringLiteral(".") + projectExtension;
    }
    // Only a new project exists yet: no window has anything to lose.
    if (!file.isEmpty() && QFileInfo(file).isFile()) {
        ReplaceProject(QFileInfo(file).absoluteFilePath());
        LoadResultsOfProject();
    } else {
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
    project_->Save();
    RememberStoredText();
    SetModified(false);
}

void ProjectDocument::Save() {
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
    SetResultsLoaded(false);
    if (!chosen)
        return false;
    // The project takes the new name only once a file holds it.
    const QString previous = project_->FileName;
    project_->FileName = *chosen;
    try {
        WriteProject();
    } catch (...) {
        project_->FileName = previous;
        throw;
    }
    emit captionChanged(Caption());
    UpdatePrevFile(QFileInfo(*chosen).absoluteFilePath());
    return true;
}

void ProjectDocument::UpdatePrevFile(const QString& path) {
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
    if (!store.readable()) {
        wordProcessorPath_.clear();
        recent_.clear();
    } else if (store.keyExists()) {
        if (const QString path = store.readString(settings_names::wordProcessor); !path.isEmpty())
            wordProcessorPath_ = path;
        for (int k = 1; k <= RecentFiles::capacity; ++k)
            recent_.setEntry(k, store.readString(settings_names::recentFile(k)));
    }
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
    const int before = project_->UnitSystem;
    project_->SetUnits(system);
    if (project_->UnitSystem == before)
        return;
    SetModified(true);
    emit unitsChanged(project_->UnitSystem);
}

void ProjectDocument::SetDesignMethod(int method) {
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
    const bool lrfd = project_->DesignMethod == project::design_method::lrfd;
    tables::TGridTable& D = tables_.D();
    D.Column(tables::layer_column::lrfdSide).SetVisible(lrfd);
    D.Column(tables::layer_column::lrfdEndBearing).SetVisible(lrfd);
    D.Refresh();
}

void ProjectDocument::OpenInTextEditor(const QString& path) {
    if (!openInTextEditor(wordProcessorPath_, path))
        platform::messageBoxes().error(editorFailure);
}

void ProjectDocument::EditInputText() {
    OpenInTextEditor(project_->FileName);
}

void ProjectDocument::EditRunNotes() {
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
