#pragma once
#include <QApplication>

namespace orvane::testing {

// One offscreen widget application for the tests of a process, never torn down (its font and
// icon caches outlive the tests' statics).
inline void ensureWidgetApplication() {
    if (QCoreApplication::instance()) return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "OrvaneAppTests";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

} // namespace orvane::testing
