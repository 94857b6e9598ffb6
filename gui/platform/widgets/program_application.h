#pragma once

#include <QApplication>

namespace veska {

// The application object of the windowed program. A failure that escapes
// the handling of an event is shown in the program's error box, and the
// program goes on with the next event.
class ProgramApplication : public QApplication {
  public:
    ProgramApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Makes the message boxes and file dialogs of the platform layer show
    // real windows (tests install recording ones instead).
    static void installWidgetServices();
};

} // namespace veska
