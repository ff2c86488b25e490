#include "Orvane/Tools/BackgroundWork.h"

#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>

namespace orvane {

namespace {

class BackgroundQueue {
public:
    static BackgroundQueue& shared() {
        // Never destroyed: jobs may still be handed over while statics go at exit.
        static BackgroundQueue* const queue = new BackgroundQueue;
        return *queue;
    }

    void start(std::function<void()> job, int priority) {
        const std::scoped_lock held(lock_);
        waiting_.emplace(priority, std::move(job));
        if (runners_ >= limit_) return;
        ++runners_;
        QThreadPool::globalInstance()->start([this] { run(); });
    }

    void waitForDone() {
        std::unique_lock held(lock_);
        done_.wait(held, [&] { return runners_ == 0 && waiting_.empty(); });
    }

    int limit() {
        const std::scoped_lock held(lock_);
        return limit_;
    }

    void setLimit(int threads) {
        const std::scoped_lock held(lock_);
        const int widened = std::max(1, threads) - limit_;
        limit_ += widened;
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(pool->maxThreadCount() + widened);
        while (runners_ < limit_ && runners_ < int(waiting_.size())) {
            ++runners_;
            pool->start([this] { run(); });
        }
    }

private:
    BackgroundQueue() : limit_(std::max(1, QThread::idealThreadCount())) {
        // The threads the jobs take come on top of those the pool keeps for Qt's own pieces.
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(pool->maxThreadCount() + limit_);
    }

    // One of the pool's threads takes jobs until none waits, or until the limit was narrowed.
    void run() {
        std::unique_lock held(lock_);
        while (!waiting_.empty() && runners_ <= limit_) {
            auto next = waiting_.begin();
            std::function<void()> job = std::move(next->second);
            waiting_.erase(next);
            held.unlock();
            job();
            // What the job held goes before the lock is taken again.
            job = nullptr;
            held.lock();
        }
        --runners_;
        done_.notify_all();
    }

    std::mutex lock_;
    std::condition_variable done_;
    // Highest priority first; a multimap keeps jobs of one priority in the order they came.
    std::multimap<int, std::function<void()>, std::greater<>> waiting_;
    int runners_ = 0;
    int limit_;
};

} // namespace

void runInBackground(std::function<void()> job, int priority) {
    BackgroundQueue::shared().start(std::move(job), priority);
}

void waitForBackgroundWork() { BackgroundQueue::shared().waitForDone(); }

int backgroundThreads() { return BackgroundQueue::shared().limit(); }

void setBackgroundThreads(int threads) { BackgroundQueue::shared().setLimit(threads); }

} // namespace orvane
