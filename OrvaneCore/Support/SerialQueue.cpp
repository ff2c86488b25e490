/*
 * Passes blocks to one worker thread through a deque guarded by mutex_, with ready_ waking the
 * worker. async returns once the block is queued; sync queues a wrapper and waits on its promise.
 */
#include "OrvaneCore/Support/SerialQueue.h"

#include <future>
#include <pthread.h>

namespace orvane {

SerialQueue::SerialQueue(std::string label) : label_(std::move(label)), thread_([this] { run(); }) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_one();
    thread_.join();
}

void SerialQueue::async(std::function<void()> block) {
    {
        std::lock_guard lock(mutex_);
        blocks_.push_back(std::move(block));
    }
    ready_.notify_one();
}

void SerialQueue::sync(const std::function<void()>& block) {
    std::promise<void> done;
    // Capturing by reference works because sync does not return before the wrapper has fulfilled
    // the promise; an exception from the block is rethrown to the waiting caller.
    async([&] {
        try {
            block();
            done.set_value();
        } catch (...) {
            done.set_exception(std::current_exception());
        }
    });
    done.get_future().get();
}

void SerialQueue::run() {
    // Thread names are at most 15 characters.
    pthread_setname_np(pthread_self(), label_.substr(0, 15).c_str());
    for (;;) {
        std::function<void()> block;
        {
            std::unique_lock lock(mutex_);
            ready_.wait(lock, [&] { return stopping_ || !blocks_.empty(); });
            // Reached with an empty deque only when stopping, so queued blocks still run first.
            if (blocks_.empty()) return;
            block = std::move(blocks_.front());
            blocks_.pop_front();
        }
        // Runs with the mutex released, so the block itself may call async.
        block();
    }
}

} // namespace orvane
