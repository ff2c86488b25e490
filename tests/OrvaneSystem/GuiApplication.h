#pragma once
#include <QGuiApplication>

namespace orvane::test {

// Fonts, icons and pixmaps need a GUI application; tests make one per process, drawn off
// screen (CTest sets QT_QPA_PLATFORM=offscreen).
inline void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "OrvaneSystemTests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Never destroyed: tearing it down at exit races the font and icon caches' own statics.
    new QGuiApplication(argc, argv);
}

} // namespace orvane::test
