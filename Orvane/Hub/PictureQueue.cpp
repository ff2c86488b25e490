#include "Orvane/Hub/PictureQueue.h"

#include "OrvaneSystem/Support/ThreadNiceness.h"

#include <QPointer>
#include <QThreadPool>

#include <algorithm>

namespace orvane {

PictureQueue::PictureQueue(int workers, QObject* parent)
    : QObject(parent), pool_(std::make_unique<QThreadPool>()), workers_(std::max(1, workers)) {
    pool_->setMaxThreadCount(workers_);
}

PictureQueue::~PictureQueue() {
    waiting_.clear();
    // A running job may use what its owner's environment owns; its answer is dropped with the queue.
    pool_->waitForDone();
}

void PictureQueue::ask(const std::string& key, Job job) {
    if (running_.contains(key)) return;
    drop(key);
    waiting_.push_front({key, std::move(job)});
    // Begun once this turn's asks are all in: cards come into reach farthest first, and idle
    // workers started at each ask took the farthest of them.
    if (startAsked_) return;
    startAsked_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            startAsked_ = false;
            startNext();
        },
        Qt::QueuedConnection);
}

void PictureQueue::drop(const std::string& key) {
    std::erase_if(waiting_, [&](const Entry& entry) { return entry.key == key; });
}

void PictureQueue::keepOnly(const std::unordered_set<std::string>& keys) {
    std::erase_if(waiting_, [&](const Entry& entry) { return !keys.contains(entry.key); });
}

void PictureQueue::startNext() {
    while (static_cast<int>(running_.size()) < workers_ && !waiting_.empty()) {
        Entry next = std::move(waiting_.front());
        waiting_.pop_front();
        running_.insert(next.key);
        QPointer<PictureQueue> self(this);
        pool_->start([self, key = next.key, job = std::move(next.job)] {
            // Below the main thread, which shows what is made.
            lowerCallingThread(interfaceSteps);
            std::function<void()> answer = job();
            QMetaObject::invokeMethod(
                self.data(), [self, key, answer = std::move(answer)] { if (self) self->finished(key, answer); },
                Qt::QueuedConnection);
        });
    }
}

void PictureQueue::finished(const std::string& key, const std::function<void()>& answer) {
    running_.erase(key);
    if (answer) answer();
    startNext();
}

} // namespace orvane
