#pragma once

#include "platform/message_box.h"

namespace veska::platform {

// Shows real message boxes over the active window, titled with the
// program's name.
class WidgetMessageBoxes : public MessageBoxes {
  public:
    void message(Severity severity, const QString& text) override;
    Answer confirm(const QString& text) override;
};

} // namespace veska::platform
