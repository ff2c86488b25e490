// Starts orvane and tells how long after its start the running application first answered an
// intent on the session bus: a search, which only a started hub answers (until then the intents
// say the application is not running, or nobody owns the name yet). Asked through one connection
// every 2 ms, so the figure holds no process starts of its own. Then, for ten seconds more, the
// intent GetLatestCapture every 20 ms: the longest of all these round trips is the longest the
// start held the main thread, where the intents are answered.
// With a database file it then also tells how long after the start the analyses of gone lanterns
// were cleared: the analysis table, read through one connection every 100 ms, is left with
// `kept` rows.
// Usage: orvane_bench_first_answer <orvane binary> [<database> <kept>]
//   prints "<first answer ms> <longest round trip ms>" and then " <cleared ms>" when asked;
//   exits 1 after 300 s without.
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace {

constexpr qint64 patienceMs = 300'000;

pid_t launch(const char* binary) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    char* argv[] = {const_cast<char*>(binary), nullptr};
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, binary, &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    return failed ? 0 : pid;
}

constexpr qint64 watchAfterAnswerMs = 10'000;

// The longest round trip answered by the application itself; a call nobody owned the name for is
// answered by the bus and left out.
struct RoundTrips {
    double longestMs = 0;

    bool ask(QDBusConnection& bus, QDBusMessage call) {
        QElapsedTimer took;
        took.start();
        const QDBusMessage reply = bus.call(call, QDBus::Block, static_cast<int>(patienceMs));
        const bool fromApplication = reply.type() == QDBusMessage::ReplyMessage ||
                                     (reply.type() == QDBusMessage::ErrorMessage &&
                                      reply.errorName().startsWith(QStringLiteral("app.orvane.")));
        if (fromApplication) longestMs = std::max(longestMs, static_cast<double>(took.nsecsElapsed()) / 1e6);
        return reply.type() == QDBusMessage::ReplyMessage;
    }
};

QDBusMessage intent(const char* name) {
    return QDBusMessage::createMethodCall("app.orvane.Orvane", "/app/orvane/Orvane", "app.orvane.Orvane.Intents",
                                          QString::fromLatin1(name));
}

bool answers(QDBusConnection& bus, RoundTrips& trips) {
    QDBusMessage call = intent("FindCapturesWithText");
    // A word no seeded capture holds: the answer's cost is the start's, not the search's.
    call << QStringLiteral("zeppelin");
    return trips.ask(bus, call);
}

long long analyses(sqlite3* db) {
    sqlite3_stmt* statement = nullptr;
    long long count = -1;
    if (sqlite3_prepare_v2(db, "SELECT count(*) FROM analysis", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW)
        count = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return count;
}

void end(pid_t app) {
    ::kill(app, SIGTERM);
    int status = 0;
    ::waitpid(app, &status, 0);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: %s <orvane binary> [<database> <kept>]\n", argv[0]);
        return 2;
    }
    QCoreApplication application(argc, argv);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        std::fprintf(stderr, "no session bus\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    const pid_t app = launch(argv[1]);
    if (!app) {
        std::fprintf(stderr, "could not start %s\n", argv[1]);
        return 1;
    }
    RoundTrips trips;
    while (!answers(bus, trips)) {
        if (clock.elapsed() > patienceMs) {
            end(app);
            std::fprintf(stderr, "no answer in %lld s\n", patienceMs / 1000);
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    const double firstAnswer = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    sqlite3* db = nullptr;
    const bool watchesClearing = argc == 4 && sqlite3_open_v2(argv[2], &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
    const long long kept = argc == 4 ? std::atoll(argv[3]) : 0;
    std::optional<double> clearedAt;
    const auto checkCleared = [&] {
        if (watchesClearing && !clearedAt && analyses(db) == kept) clearedAt = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    };
    QElapsedTimer watched;
    watched.start();
    for (int round = 0; watched.elapsed() < watchAfterAnswerMs; ++round) {
        const auto asked = std::chrono::steady_clock::now();
        trips.ask(bus, intent("GetLatestCapture"));
        if (round % 5 == 0) checkCleared();
        std::this_thread::sleep_until(asked + std::chrono::milliseconds(20));
    }
    while (watchesClearing && !clearedAt && clock.elapsed() < patienceMs) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        checkCleared();
    }
    sqlite3_close(db);
    end(app);
    if (argc == 2) {
        std::printf("%.0f %.0f\n", firstAnswer, trips.longestMs);
        return 0;
    }
    if (!clearedAt) {
        std::fprintf(stderr, "the analyses of gone lanterns were not cleared in %lld s\n", patienceMs / 1000);
        return 1;
    }
    std::printf("%.0f %.0f %.0f\n", firstAnswer, trips.longestMs, *clearedAt);
    return 0;
}
