#pragma once
#include "OrvaneSystem/Support/WatchQueue.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace orvane {

// A serial queue on a thread of its own, which waits in poll() on its watched descriptors until the
// next delayed item is due. Destroying it drops the items still queued and joins the thread.
class ThreadWatchQueue final : public WatchQueue {
public:
    explicit ThreadWatchQueue(std::string name);
    ~ThreadWatchQueue() override;

    void async(std::function<void()> work) override;
    void sync(std::function<void()> work) override;
    Token after(double seconds, std::function<void()> work) override;
    void cancel(Token token) override;
    void watch(int fd, std::function<void()> onReadable) override;
    void unwatch(int fd) override;

private:
    using Deadline = std::chrono::steady_clock::time_point;
    struct Timer {
        Deadline deadline;
        std::function<void()> work;
    };

    void run();
    void wake();
    bool onQueue() const { return std::this_thread::get_id() == thread_.get_id(); }

    std::string name_;
    int wakeDescriptor_ = -1;
    std::mutex mutex_;
    std::deque<std::function<void()>> work_;
    std::map<Token, Timer> timers_;
    std::map<int, std::function<void()>> watched_;
    Token nextToken_ = 1;
    bool stopping_ = false;
    std::thread thread_;
};

} // namespace orvane
