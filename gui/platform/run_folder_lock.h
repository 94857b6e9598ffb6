#pragma once

#include <QString>

namespace veska::platform {

// A run of the analysis at work in a folder, for as long as it lives. Runs
// of `veska` and of the program in one folder know of each other through a
// shared lock on the folder: a `veska` run that finds the folder unlocked
// removes the temporary files a killed run left of its outputs, and would
// otherwise take those this run is writing. A folder that cannot be opened
// or locked is run in as before.
class RunFolderLock {
  public:
    explicit RunFolderLock(const QString& folder);
    ~RunFolderLock();
    RunFolderLock(const RunFolderLock&) = delete;
    RunFolderLock& operator=(const RunFolderLock&) = delete;

  private:
    int folder_ = -1;
};

} // namespace veska::platform
