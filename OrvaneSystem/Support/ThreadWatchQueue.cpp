/*
 * Runs work items, timers and descriptor handlers one at a time on a single thread that sleeps in
 * poll. Callers change the shared queue and maps under mutex_ and, except when cancelling, write
 * to an eventfd, which ends the poll so that run looks again. Each round of run serves ready
 * descriptors first, then due timers, then queued work. Callbacks run with the mutex released, so
 * they may call back into the queue.
 */
#include "OrvaneSystem/Support/ThreadWatchQueue.h"

#include <algorithm>
#include <cerrno>
#include <system_error>
#include <future>
#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace orvane {

ThreadWatchQueue::ThreadWatchQueue(std::string name) : name_(std::move(name)) {
    wakeDescriptor_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeDescriptor_ < 0) throw std::system_error(errno, std::generic_category(), "eventfd");
    thread_ = std::thread([this] { run(); });
}

ThreadWatchQueue::~ThreadWatchQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake();
    if (thread_.joinable()) thread_.join();
    ::close(wakeDescriptor_);
}

void ThreadWatchQueue::wake() {
    std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeDescriptor_, &one, sizeof one);
}

void ThreadWatchQueue::async(std::function<void()> work) {
    {
        std::lock_guard lock(mutex_);
        work_.push_back(std::move(work));
    }
    wake();
}

void ThreadWatchQueue::sync(std::function<void()> work) {
    // Queued from its own thread, the item could never start while this call waits for it.
    if (onQueue()) {
        work();
        return;
    }
    std::promise<void> done;
    auto finished = done.get_future();
    // The captured references stay valid because this call returns only after the item has set
    // done.
    async([&] {
        work();
        done.set_value();
    });
    finished.wait();
}

WatchQueue::Token ThreadWatchQueue::after(double seconds, std::function<void()> work) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                           std::chrono::duration<double>(std::max(0.0, seconds)));
    Token token;
    {
        std::lock_guard lock(mutex_);
        token = nextToken_++;
        timers_.emplace(token, Timer{deadline, std::move(work)});
    }
    wake();
    return token;
}

void ThreadWatchQueue::cancel(Token token) {
    // No wake is needed: at worst the thread wakes at the old deadline and finds nothing due.
    std::lock_guard lock(mutex_);
    timers_.erase(token);
}

void ThreadWatchQueue::watch(int fd, std::function<void()> onReadable) {
    {
        std::lock_guard lock(mutex_);
        watched_[fd] = std::move(onReadable);
    }
    wake();
}

void ThreadWatchQueue::unwatch(int fd) {
    {
        std::lock_guard lock(mutex_);
        watched_.erase(fd);
    }
    wake();
}

void ThreadWatchQueue::run() {
    ::pthread_setname_np(::pthread_self(), name_.substr(0, 15).c_str());
    for (;;) {
        std::vector<pollfd> descriptors{{wakeDescriptor_, POLLIN, 0}};
        int timeout = -1;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
            for (const auto& [fd, handler] : watched_) descriptors.push_back({fd, POLLIN, 0});
            if (!work_.empty()) timeout = 0;
            else if (!timers_.empty()) {
                auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
                                return a.second.deadline < b.second.deadline;
                            })->second.deadline;
                // Rounded up: 0.4 ms left gives 1, where rounding down to 0 would spin until the
                // deadline.
                auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - std::chrono::steady_clock::now()).count();
                // A timer more than a minute off is reached in several waits: 90 s becomes 60 and
                // then 30.
                timeout = static_cast<int>(std::clamp<long long>(wait, 0, 60'000));
            }
        }
        if (::poll(descriptors.data(), descriptors.size(), timeout) < 0 && errno != EINTR) return;
        std::uint64_t count;
        // The first read resets the counter and the next one fails, as the descriptor does not
        // block. Draining comes before the queues are looked at, so a later wake still ends the
        // next poll.
        while (::read(wakeDescriptor_, &count, sizeof count) > 0) {}

        for (std::size_t i = 1; i < descriptors.size(); ++i) {
            if (!(descriptors[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            std::function<void()> handler;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                // Looked up again by number, since the handler may have been removed or replaced
                // after the list for poll was built.
                auto it = watched_.find(descriptors[i].fd);
                if (it == watched_.end()) continue; // unwatched by an earlier handler
                handler = it->second;
            }
            handler();
        }
        for (;;) {
            std::function<void()> due;
            {
                std::lock_guard lock(mutex_);
                if (stopping_) return;
                auto now = std::chrono::steady_clock::now();
                // Searched afresh each time, since a timer's work may add or cancel others. On
                // equal deadlines the lower token, made first, wins.
                auto it = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
                    return a.second.deadline < b.second.deadline;
                });
                if (it == timers_.end() || it->second.deadline > now) break;
                due = std::move(it->second.work);
                timers_.erase(it);
            }
            due();
        }
        for (;;) {
            std::function<void()> next;
            {
                std::lock_guard lock(mutex_);
                // On stopping this only leaves the inner loop; the check at the top of the next
                // round ends the thread.
                if (stopping_ || work_.empty()) break;
                next = std::move(work_.front());
                work_.pop_front();
            }
            next();
        }
    }
}

} // namespace orvane
