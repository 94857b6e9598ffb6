#pragma once

namespace veska {

// A child window that holds edits not yet stored in the project (an input
// dialog whose field is being typed in). Before every command the main
// window asks its active child to store them.
class CommittingWindow {
  public:
    virtual ~CommittingWindow() = default;
    // Stores the pending edits into the project, as on deactivation.
    virtual void commitEdits() = 0;
};

} // namespace veska
