// An output file of a run, written whole or not at all. The text goes to a
// new temporary file in the folder of the final name; only commit() puts it
// in place, by renaming it over the final name once every write and the
// close have succeeded. So a run that fails leaves the previous file as it
// was, and a symbolic link planted at the final name is replaced rather than
// written through.
#pragma once

#include <string>
#include <string_view>

namespace veska {

class OutputFile {
  public:
    OutputFile() = default;
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile(); // discards a file that was not committed

    // Starts the file that will replace `path`. False, with error() saying
    // why, when `path` names a folder, a device or a pipe, or when no
    // temporary file can be created beside it.
    bool open(const std::string& path);
    bool is_open() const { return fd_ >= 0; }

    // Appends `text`. After the first failed write, writes are dropped and
    // error() holds the reason.
    void write(std::string_view text);
    // Hands the buffered text to the temporary file.
    bool flush();
    // Ends the writing: flushes and closes the temporary file, which still
    // waits for commit(). Harmless when already closed.
    void close();
    // Closes the file and, when everything was written, renames it over the
    // final name. False, with error() saying why, otherwise; the temporary
    // file is then removed and the final name left as it was.
    bool commit();
    // Removes the temporary file; the final name stays as it was.
    void discard();

    bool failed() const { return !error_.empty(); }
    // The reason of the first failure, empty when none.
    const std::string& error() const { return error_; }
    const std::string& path() const { return path_; }
    // Where the text is until commit().
    const std::string& temporaryPath() const { return temporary_; }

  private:
    void fail(int systemError);
    // Hands `text` to the temporary file: all of it, or up to a failure.
    void writeOut(std::string_view text);

    std::string path_;
    std::string temporary_;
    std::string buffer_;
    std::string error_;
    int fd_ = -1;
};

} // namespace veska
