/*
 * Runs a loop on a thread of its own that posts a beat to the main thread about once a second and
 * measures how old the last answered one is. The main thread stores the beat's time in an atomic,
 * while the stop flag is guarded by the mutex and condition variable. Too long a silence makes the
 * loop append gdb's output to the log; destruction sets the flag, wakes the loop and joins it.
 */
#include "Orvane/App/MainThreadWatchdog.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

namespace orvane {

namespace {

std::int64_t steadyMilliseconds() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

// The last beat starts at the present, so the first limit counts from construction. The thread is
// the last member declared, hence the fields its loop reads are initialized before it runs.
MainThreadWatchdog::MainThreadWatchdog(std::filesystem::path log, std::chrono::milliseconds limit)
    : log_(std::move(log)), limit_(limit), lastBeat_(steadyMilliseconds()), thread_([this] { watch(); }) {}

MainThreadWatchdog::~MainThreadWatchdog() {
    {
        std::lock_guard guard(lock_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::unique_ptr<MainThreadWatchdog> MainThreadWatchdog::fromEnvironment() {
    const char* log = std::getenv("ORVANE_WATCHDOG_LOG");
    if (!log || !*log) return nullptr;
    return std::make_unique<MainThreadWatchdog>(log, std::chrono::seconds(5));
}

void MainThreadWatchdog::watch() {
    bool reported = false;
    std::unique_lock guard(lock_);
    // A false result means a second passed without a stop request; a stop ends the wait at once.
    while (!wake_.wait_for(guard, std::chrono::seconds(1), [&] { return stopping_; })) {
        // The beat comes back only once the main thread's event loop has run it.
        if (QCoreApplication* application = QCoreApplication::instance())
            QMetaObject::invokeMethod(application, [this] { lastBeat_ = steadyMilliseconds(); }, Qt::QueuedConnection);
        const auto silent = std::chrono::milliseconds(steadyMilliseconds() - lastBeat_.load());
        if (silent < limit_) {
            reported = false;
            continue;
        }
        // One report per stall: the flag clears only when a beat younger than the limit is seen
        // again.
        if (reported) continue;
        reported = true;
        // Writing can take long, so the lock is released for it and the destructor can set the
        // stop flag meanwhile. Its join still waits for the report to finish.
        guard.unlock();
        writeStacks(silent);
        guard.lock();
    }
}

void MainThreadWatchdog::writeStacks(std::chrono::milliseconds silent) {
    std::ofstream out(log_, std::ios::app);
    const std::time_t now = std::time(nullptr);
    char when[32];
    std::strftime(when, sizeof when, "%FT%TZ", std::gmtime(&now));
    out << "---- orvane " << ::getpid() << ": the main thread has not answered for " << silent.count() << " ms at "
        << when << " ----\n";
    // gdb gets at most 60 seconds and prints up to 40 frames per thread; its error output goes
    // into the log as well.
    const std::string command = "timeout 60 gdb -p " + std::to_string(::getpid()) +
                                " -batch -nx -ex 'set pagination off' -ex 'thread apply all bt 40' 2>&1";
    if (FILE* gdb = ::popen(command.c_str(), "r")) {
        char line[4096];
        while (std::fgets(line, sizeof line, gdb)) out << line;
        ::pclose(gdb);
    }
    out << "---- end of stacks ----\n";
    out.flush();
    // Counted once it is in the file: gdb can take seconds on a busy machine, and a stall counted
    // before then was told of with nothing yet to read.
    ++stalls_;
}

} // namespace orvane
