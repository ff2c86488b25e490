#pragma once
#include "OrvaneCore/Support/Date.h"
#include "OrvaneSystem/Support/WatchQueue.h"

#include <deque>
#include <map>
#include <poll.h>
#include <tuple>
#include <vector>

namespace orvane::capturetest {

// A serial queue driven by the test on its own thread, with a time of its own that is also the
// clock the code under test reads: `advance` runs what falls due, in order, and never sleeps.
class ManualWatchQueue final : public WatchQueue, public Clock {
public:
    explicit ManualWatchQueue(double startTime) : time_(startTime) {}

    Date now() const override { return Date{time_}; }
    void async(std::function<void()> work) override { work_.push_back(std::move(work)); }
    void sync(std::function<void()> work) override { work(); }
    Token after(double seconds, std::function<void()> work) override {
        Token token = next_++;
        timers_.emplace(token, std::make_tuple(time_ + seconds, std::move(work)));
        return token;
    }
    void cancel(Token token) override { timers_.erase(token); }
    void watch(int fd, std::function<void()> onReadable) override { watched_[fd] = std::move(onReadable); }
    void unwatch(int fd) override { watched_.erase(fd); }

    // Runs queued work and the handlers of descriptors that are readable now, until none is left.
    void runReady() {
        for (bool ran = true; ran;) {
            ran = false;
            while (!work_.empty()) {
                auto work = std::move(work_.front());
                work_.pop_front();
                work();
                ran = true;
            }
            for (auto& [fd, handler] : std::map(watched_)) {
                pollfd descriptor{fd, POLLIN, 0};
                if (::poll(&descriptor, 1, 0) == 1 && (descriptor.revents & POLLIN) && watched_.contains(fd)) {
                    handler();
                    ran = true;
                }
            }
        }
    }

    void advance(double seconds) {
        double target = time_ + seconds;
        runReady();
        for (;;) {
            auto due = timers_.end();
            for (auto it = timers_.begin(); it != timers_.end(); ++it)
                if (std::get<0>(it->second) <= target && (due == timers_.end() || std::get<0>(it->second) < std::get<0>(due->second)))
                    due = it;
            if (due == timers_.end()) break;
            time_ = std::get<0>(due->second);
            auto work = std::move(std::get<1>(due->second));
            timers_.erase(due);
            work();
            runReady();
        }
        time_ = target;
    }

private:
    double time_;
    Token next_ = 1;
    std::deque<std::function<void()>> work_;
    std::map<Token, std::tuple<double, std::function<void()>>> timers_;
    std::map<int, std::function<void()>> watched_;
};

} // namespace orvane::capturetest
