// How long the running application's main thread kept someone waiting: the intent
// GetLatestCapture, which the main thread answers (with an error of its own while there is no
// capture), asked every 20 ms over one session-bus
// connection until the seconds given have passed or SIGTERM or SIGINT comes.
// Usage: orvane_bench_round_trips [seconds]
//   prints "<longest ms> <answered> <over 50 ms>" when it ends.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<bool> stopped{false};

void stop(int) { stopped = true; }

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3600;
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    long long longest = 0, answered = 0, slow = 0;
    while (!stopped && clock.elapsed() < seconds * 1000) {
        const auto asked = std::chrono::steady_clock::now();
        const QDBusMessage call = QDBusMessage::createMethodCall("app.orvane.Orvane", "/app/orvane/Orvane",
                                                                 "app.orvane.Orvane.Intents", "GetLatestCapture");
        const QDBusMessage reply = bus.call(call, QDBus::Block, 30000);
        // With no capture yet the application answers with an error of its own: answered all the same.
        const bool replied = reply.type() == QDBusMessage::ReplyMessage || reply.errorName().startsWith("app.orvane.Orvane.");
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - asked).count();
        if (replied) {
            ++answered;
            longest = std::max<long long>(longest, took);
            if (took > 50) ++slow;
        }
        std::this_thread::sleep_until(asked + std::chrono::milliseconds(20));
    }
    std::printf("%lld %lld %lld\n", longest, answered, slow);
    return 0;
}
