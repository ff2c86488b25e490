#pragma once
// One QGuiApplication per test process, made on first use and kept for the process. Under CTest
// each test is its own process, so a test may choose the platform before the first use.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>

#include <functional>

namespace orvane::testing {

inline QGuiApplication* guiApplication() {
    if (QCoreApplication::instance()) return qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    static int argc = 1;
    static char name[] = "OrvaneSystemTests";
    static char* argv[] = {name, nullptr};
    return new QGuiApplication(argc, argv);
}

// Runs the event loop until the condition holds: for work on other threads and other processes,
// never for a timer of the code under test.
inline bool processEventsUntil(const std::function<bool()>& condition, int milliseconds = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds) {
        if (condition()) return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return condition();
}

} // namespace orvane::testing
