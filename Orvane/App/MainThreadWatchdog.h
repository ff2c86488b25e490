#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

namespace orvane {

// Watches the main thread from a thread of its own: a beat is posted to the main thread's event
// loop every second, and when none has come back for `limit`, every thread's stack is written to
// `log` (through gdb, which attaches, reads and detaches), once per stall. Started only when asked
// for (ORVANE_WATCHDOG_LOG names the file), to find where a rare stall of the strip waits.
class MainThreadWatchdog final {
public:
    MainThreadWatchdog(std::filesystem::path log, std::chrono::milliseconds limit);
    ~MainThreadWatchdog();
    MainThreadWatchdog(const MainThreadWatchdog&) = delete;
    MainThreadWatchdog& operator=(const MainThreadWatchdog&) = delete;

    // The watchdog the environment asks for, or none.
    static std::unique_ptr<MainThreadWatchdog> fromEnvironment();
    // How many stalls it wrote stacks for, each counted once its stacks are in the file.
    int stallsReported() const { return stalls_; }

private:
    void watch();
    void writeStacks(std::chrono::milliseconds silent);

    const std::filesystem::path log_;
    const std::chrono::milliseconds limit_;
    std::atomic<std::int64_t> lastBeat_;
    std::atomic<int> stalls_ = 0;
    std::mutex lock_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace orvane
