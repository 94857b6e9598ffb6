#pragma once

namespace veska {

// A child window that holds edits not yet stored in the project (an input
// dialog whose field is being typed in). Before every command the main
// window asks its active child to store them.
class CommittingWindow {
  public:
    virtual ~CommittingWindow() = default;
    // Stores the pending edits into the project, as on deactivation. False
    // when an entry is refused: the window has told the user which one and
    // keeps it, and the command does not run.
    virtual bool commitEdits() = 0;
};

} // namespace veska
