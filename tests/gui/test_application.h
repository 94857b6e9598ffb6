#pragma once

#include "platform/widgets/program_application.h"

#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace veska::test {

// Deletes the application once every test has run: it then gives back the
// font configuration it read, whose blocks the leak checker of the
// sanitizer builds cannot follow while it is held.
class ApplicationEnd : public ::testing::Environment {
  public:
    void TearDown() override { delete QCoreApplication::instance(); }
};

// Widget tests need one application object; it is made on first use and
// lives until the test program ends. Without a chosen platform the widgets
// are drawn offscreen. The user's settings go to a temporary folder, so no
// test reads or changes the settings of the person running it.
inline void ensureApplication() {
    if (QApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "veska_gui_tests";
    static char* argv[] = {name, nullptr};
    new ProgramApplication(argc, argv);
    ::testing::AddGlobalTestEnvironment(new ApplicationEnd);
    QApplication::setQuitOnLastWindowClosed(false);
    static QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
}

// A first member of a widget fixture, so the application exists before the
// fixture's widgets are made.
struct ApplicationReady {
    ApplicationReady() { ensureApplication(); }
};

} // namespace veska::test
