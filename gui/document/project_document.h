#pragma once

#include "document/recent_files.h"
#include "graphs/program_graphs.h"
#include "project/program_data.h"
#include "project/word_reader.h"
#include "tables/program_tables.h"
#include "tables/table_registry.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

// The open project of the program and every command on it, without widgets.
//
// How windows plug in:
// - Windows and dialogs get the document (never a main window) and read and
//   write Project() directly; an input dialog calls SetModified(true) when
//   one of its fields changes.
// - commitRequested() asks the active child window to store its pending
//   edits; every command runs CommitActiveChild() first.
// - projectAboutToBeReplaced() tells windows to close before New, Open and
//   a drop free the project; projectReplaced() follows with the new one.
// - unitsChanged() asks open input dialogs to read their fields again;
//   modifiedChanged(), captionChanged(), resultsChanged() and
//   recentFilesChanged() keep the main window's caption, marker, buttons and
//   menus current; analysisCompleted() follows every run of the library
//   (the Results window and the report viewer listen), textViewRequested()
//   asks for the program's viewer of a file.
// - Table windows come from the table registry's window factory
//   (Registry().setWindowFactory); a table shows itself through it.
// - RunAnalysis() and LoadPlotData() live in analysis_run.cpp: results go
//   into Graphs(), which emits resultsLoaded() after a complete read (graph
//   windows listen to it), and SetResultsLoaded() follows.
namespace veska::document {

// The graph definitions the document holds (the name its windows know).
using ResultGraphs = graphs::ProgramGraphs;

class ProjectDocument : public QObject {
    Q_OBJECT

  public:
    explicit ProjectDocument(QObject* parent = nullptr);
    ~ProjectDocument() override;

    tables::TableRegistry& Registry() { return registry_; }
    tables::ProgramTables& Tables() { return tables_; }
    // The current project; replaced by New, Open and drops.
    project::TProgramData& Project() { return *project_; }
    const project::TProgramData& Project() const { return *project_; }
    ResultGraphs& Graphs() { return graphs_; }
    const ResultGraphs& Graphs() const { return graphs_; }
    const RecentFiles& Recent() const { return recent_; }

    // The program that opens the project file, report and run notes; empty
    // means the program's own viewer (textViewRequested).
    const QString& WordProcessorPath() const { return wordProcessorPath_; }
    void SetWordProcessorPath(const QString& path) { wordProcessorPath_ = path; }

    // The plot data of the current project were read successfully.
    bool ResultsLoaded() const { return resultsLoaded_; }
    void SetResultsLoaded(bool loaded);

    // The project's modified flag; false also clears the change flag of
    // every table and takes the project as it stands as the unchanged one.
    void SetModified(bool modified);
    // The flag, or a change reported by any table.
    bool IsModified() const;
    // Tells the caption's modified mark of a change to the project that
    // came without SetModified (a window stored a value).
    void RefreshModified();
    // Asks to save a modified project: false when the calling command is to
    // stop (Cancel, or a Save As that was cancelled).
    bool QuerySaveChanges();
    // The active child window stores its pending edits (commitRequested).
    void CommitActiveChild();
    // Opens a project file: the folder becomes the current folder, the file
    // is read (in the older layout when the open dialog's chosen filter is
    // "VESKA project of the older layout"), results are loaded from its plot
    // data, a file read whole goes to the top of the recent list, and the
    // LRFD column rule applies.
    void OpenFileName(const QString& path);
    // Reads a plot-data file into Graphs(); true when all of it was read.
    bool LoadPlotData(const QString& path, bool afterRun);
    // Puts `path` at the top of the recent list and writes the settings.
    void UpdatePrevFile(const QString& path);

    // Settings of the user: read when the main window is made, read again
    // when it is first shown, written after each change of the recent list
    // and when the main window closes.
    void ReadSettingsAtCreation();
    void ReadSettingsAtFirstShow();
    void UpdateRegistry();

    // Commands of the menus and the tool bar (the caller commits first).
    void New();
    void Open();
    void Save();
    // True when a file was chosen and written, which then goes to the top of
    // the recent list; a failed write keeps the project's name and raises
    // project::EInOutError.
    bool SaveAs();
    // Entry k (1-based) of the recent list.
    void OpenRecentFile(int k);
    // A file dropped on the main window.
    void OpenDroppedFile(const QString& path);
    // The start of the program: the project named by the first argument
    // (held as project/file_name_text.h holds names), or a new one; a name
    // that cannot be opened is told, with the file and the reason.
    void StartWith(const QStringList& arguments);
    // Closing the main window: commits and asks to save; false keeps the
    // program running.
    bool QueryClose();
    void SetUnits(int system);
    void SetDesignMethod(int method);
    void SetDesignControl(int control);
    // Saves the project, runs the computation library on it, tells the user
    // how it ended and loads the results (analysis_run.cpp). A value the
    // library would refuse stops it first, named by its window and field.
    void RunAnalysis();
    // The computation library the run loads: libveskacalc.so beside the
    // program (a build folder), else the one of the installed layout, unless
    // another path was set.
    QString AnalysisLibraryPath() const;
    void SetAnalysisLibraryPath(const QString& path) { analysisLibraryPath_ = path; }
    void EditInputText();
    void EditRunNotes();
    void EditOutputText();
    void CheckForUpdates();

    // Enabling rules of the menus.
    bool InputTextExists() const;
    bool RunNotesExist() const;
    bool OutputTextExists() const;
    // Results are loaded and the plot-data file exists.
    bool GraphicsAvailable() const;
    // The same, and the results hold settlement bounds.
    bool SettlementBoundsAvailable() const;

    // The main window's caption.
    QString Caption() const;
    // Shows D's two LRFD columns exactly under the LRFD design method.
    void ApplyLrfdColumnRule();

  signals:
    void commitRequested();
    void projectAboutToBeReplaced();
    void projectReplaced();
    void captionChanged(const QString& caption);
    void modifiedChanged(bool modified);
    void unitsChanged(int system);
    void designMethodChanged(int method);
    void resultsChanged(bool loaded);
    void recentFilesChanged();
    // A file to show in the program's read-only viewer: no text editor is
    // chosen, or the chosen one could not be started.
    void textViewRequested(const QString& path);
    // A run of the computation library ended with `status`; its results are
    // loaded when it left any (ResultsLoaded()).
    void analysisCompleted(int status);

  private:
    // Frees the project and makes a new one; with a file name, reads it.
    // A file that does not read in full replaces nothing: the user is told,
    // and the result is false.
    bool ReplaceProject(const QString& fileName = {}, bool currentLayout = true);
    // The words of a file that reads in full, or nothing after the user was
    // told why it does not.
    std::optional<project::TWordReader> ReadableProject(const QString& fileName,
                                                        bool currentLayout);
    // Loads the results of the project's plot-data file, if there is one.
    void LoadResultsOfProject();
    void WriteProject();
    // The values a run would be refused for, told before anything is
    // saved or run: false (after the user was told, by window and field)
    // when there is one.
    bool InputRunsAsItStands();
    // Save before a run: a write that fails shows the platform's text and
    // offers Save As until a write succeeds; false when it was cancelled.
    bool SaveBeforeRun();
    void OpenInTextEditor(const QString& path);
    void ConnectTables();
    void TableChanged();
    // Some inputs (the type of loading, the control options) change the
    // project without setting the modified flag; a project whose file text
    // differs from the one last read or written counts as modified, so such
    // a change is never dropped without asking.
    void RememberStoredText();
    bool DiffersFromStoredText() const;

    tables::TableRegistry registry_;
    tables::ProgramTables tables_;
    std::unique_ptr<project::TProgramData> project_;
    ResultGraphs graphs_;
    RecentFiles recent_;
    QString wordProcessorPath_;
    QString analysisLibraryPath_;
    QByteArray storedText_;
    bool modified_ = false;
    bool resultsLoaded_ = false;
    bool shownModified_ = false;
    bool replacing_ = false;
    bool refreshPending_ = false;
    int openFilterIndex_ = 0;
};

} // namespace veska::document
