#pragma once
// Waiting in a widget or hub test: the event loop runs until what the test waits for holds.
#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

namespace orvane::test {

// Serves the event loop until the condition holds; false once the time is up.
inline bool serveUntil(const std::function<bool()>& condition, int milliseconds = 5000) {
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > milliseconds) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Serves the event loop for a while, for what must not happen in that time.
inline void serveFor(int milliseconds) {
    serveUntil([] { return false; }, milliseconds);
}

} // namespace orvane::test
