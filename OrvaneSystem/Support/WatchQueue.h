#pragma once
#include <cstdint>
#include <functional>

namespace orvane {

// A serial queue that also keeps time and watches descriptors: work items, delayed work items and
// readiness handlers of file descriptors all run one at a time on the queue, so state touched only
// from them needs no lock. The application uses ThreadWatchQueue; tests drive a queue of their own
// with a fake time. (The core's SerialQueue runs plain blocks and is another type.)
class WatchQueue {
public:
    using Token = std::uint64_t;

    virtual ~WatchQueue() = default;
    virtual void async(std::function<void()> work) = 0;
    // Runs the work on the queue and waits for it; called from the queue itself, it runs at once.
    virtual void sync(std::function<void()> work) = 0;
    virtual Token after(double seconds, std::function<void()> work) = 0;
    // A cancelled item that has not started never runs.
    virtual void cancel(Token token) = 0;
    // Runs `onReadable` on the queue whenever the descriptor has data to read.
    virtual void watch(int fd, std::function<void()> onReadable) = 0;
    virtual void unwatch(int fd) = 0;
};

} // namespace orvane
