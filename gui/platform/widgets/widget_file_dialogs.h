#pragma once

#include "platform/file_dialogs.h"

namespace veska::platform {

// Shows the toolkit's file dialogs over the active window.
class WidgetFileDialogs : public FileDialogs {
  public:
    std::optional<OpenFileChoice> openFileName(const OpenFileRequest& request) override;
    std::optional<QString> saveFileName(const SaveFileRequest& request) override;
};

} // namespace veska::platform
