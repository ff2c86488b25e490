// Stalls of the running application's main thread as a person feels them: the intent
// GetLatestCapture, answered on the main thread, asked every 20 ms over one session-bus connection
// until the seconds are up or the program is told to stop (SIGTERM, SIGINT). Prints the longest
// round trip, how many were answered and how many took more than 50 ms.
// Usage: orvane_bench_round_trips <seconds>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

std::atomic<bool> stopping{false};

void stop(int) { stopping = true; }

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 || std::atof(argv[1]) <= 0) {
        std::fprintf(stderr, "usage: %s <seconds>\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 1;
    }
    std::signal(SIGTERM, stop);
    std::signal(SIGINT, stop);
    const auto seconds = std::chrono::duration<double>(std::atof(argv[1]));
    const auto end = std::chrono::steady_clock::now() + seconds;
    long long answered = 0, slow = 0;
    double longest = 0;
    while (!stopping && std::chrono::steady_clock::now() < end) {
        const auto asked = std::chrono::steady_clock::now();
        const QDBusMessage call = QDBusMessage::createMethodCall("app.orvane.Orvane", "/app/orvane/Orvane",
                                                                 "app.orvane.Orvane.Intents", "GetLatestCapture");
        const QDBusMessage reply = bus.call(call, QDBus::Block, 60'000);
        const double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - asked).count();
        // The application's own refusal (nothing on the strip yet) came from its main thread too;
        // the bus's errors (no such name, no reply) did not.
        const bool fromApp = reply.type() == QDBusMessage::ReplyMessage ||
                             (reply.type() == QDBusMessage::ErrorMessage && reply.errorName().startsWith("app.orvane."));
        if (fromApp) {
            ++answered;
            if (took > longest) longest = took;
            if (took > 50) ++slow;
        }
        std::this_thread::sleep_until(asked + std::chrono::milliseconds(20));
    }
    std::printf("longest %.0f ms, %lld answered, %lld over 50 ms\n", longest, answered, slow);
    return answered > 0 ? 0 : 1;
}
