#pragma once
#include <QGuiApplication>
#include <QThreadPool>

#include <gtest/gtest.h>
// The application's tests draw widgets too: their one application object is a widget application.
#ifdef ORVANE_TEST_WIDGETS
#include <QApplication>
#endif

namespace orvane::test {

// The application below is never destroyed, so nothing waits for the work its tests left on the
// shared pool (a canvas still painting its backdrop): after the last test that work would run on
// while the process takes down the font and image caches it draws with. It ends first.
class PoolDrain : public ::testing::Environment {
public:
    void TearDown() override {
        // A test that made and ended an application of its own had its pool waited for then.
        if (QCoreApplication::instance()) QThreadPool::globalInstance()->waitForDone();
    }
};
inline ::testing::Environment* const poolDrain = ::testing::AddGlobalTestEnvironment(new PoolDrain);

// Fonts, icons and pixmaps need a GUI application; tests make one per process, drawn off
// screen (CTest sets QT_QPA_PLATFORM=offscreen).
inline void ensureGuiApplication() {
    if (QCoreApplication::instance()) return;
    static int argc = 1;
    static char name[] = "OrvaneSystemTests";
    static char* argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Never destroyed: tearing it down at exit races the font and icon caches' own statics.
#ifdef ORVANE_TEST_WIDGETS
    // One screen with a name, as every X11 screen has, of the off-screen platform's usual size.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen") qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" ORVANE_TEST_SCREENS);
    new QApplication(argc, argv);
#else
    new QGuiApplication(argc, argv);
#endif
}

} // namespace orvane::test
