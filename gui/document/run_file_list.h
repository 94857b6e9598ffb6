#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The run-file list names.dat: the computation library reads it from the
// current folder to learn the version and the project's four files.
namespace veska::document {

inline const QString runFileListName = QStringLiteral("names.dat");

// The five lines for the project at `projectPath` (a full path): the
// version, the project file, the report (.vko), the plot data (.vkp) and the
// run notes (.vkr), each ended by a line feed. The library takes at most 255
// bytes of a line and drops its trailing blanks, so a path it would cut or
// split is handed over as its bare file name, which the library finds in the
// current folder (the project's folder during a run). Nothing when even
// that does not fit.
std::optional<QByteArray> runFileListText(const QString& projectPath);

// names.dat in `folder` for the length of a run. A file or link of that name
// that is there is set aside under another name, and put back when the run
// ends; the run's own list is created anew (never written through a link)
// and removed again. A list that cannot be written raises
// project::EInOutError with the platform's text.
class RunFileList {
  public:
    RunFileList(const QString& folder, const QByteArray& text);
    ~RunFileList();
    RunFileList(const RunFileList&) = delete;
    RunFileList& operator=(const RunFileList&) = delete;

    const QString& path() const { return path_; }

  private:
    void restoreKept();

    QString path_;
    QString kept_; // where a file that was there waits, or empty
};

} // namespace veska::document
