#include "Orvane/Hub/AnalysisQueue.h"

#include "OrvaneSystem/Vision/ReadingPriority.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <exception>
#include <unordered_set>
#include <utility>

namespace orvane {

struct AnalysisQueue::State {
    // A lantern handed to a worker, kept until its completion has run.
    struct Started {
        std::size_t ticket;
        Lantern lantern;
        Completion completion;
        bool finished = false;
    };

    // None while no worker runs; made again for the next lantern.
    std::unique_ptr<QThreadPool> pool;
    // Set once the queue is gone: nothing more starts and nothing more completes.
    bool closed = false;
    // Started whenever the queue runs out of work.
    QTimer* idleTimer = nullptr;
    int workers = 1;
    int onWorkers = 0;
    std::size_t nextTicket = 0;
    std::deque<Lantern> pending;
    // Emptied only for a lantern whose file was written anew, so a lantern is otherwise accepted
    // at most once per run.
    std::unordered_set<LanternID> queued;
    // In acceptance order: completions run from the front only.
    std::deque<Started> started;
};

int AnalysisQueue::enginesAtOnce(int cores, int memoryMiB) {
    return std::max(1, std::min(cores - 1, memoryMiB / engineMiB));
}

int AnalysisQueue::defaultEngines() { return enginesAtOnce(QThread::idealThreadCount(), readingMiB); }

int AnalysisQueue::defaultWorkers() { return 1; }

AnalysisQueue::AnalysisQueue(int workers, std::chrono::milliseconds idleTime, Release releaseEngines)
    : state_(std::make_shared<State>()), idleTimer_(std::make_unique<QTimer>()),
      releaseEngines_(std::move(releaseEngines)) {
    state_->workers = std::max(workers, 1);
    idleTimer_->setSingleShot(true);
    idleTimer_->setInterval(idleTime);
    QObject::connect(idleTimer_.get(), &QTimer::timeout, [this] { releaseIdleWorkers(); });
    state_->idleTimer = idleTimer_.get();
}

AnalysisQueue::~AnalysisQueue() {
    state_->closed = true;
    state_->idleTimer = nullptr;
    state_->pending.clear();
    // The pool's destruction waits for the jobs on the workers; their completions find no queue.
    endWorkers();
}

void AnalysisQueue::releaseIdleWorkers() {
    if (isRunning() || !state_->pending.empty() || !state_->pool) return;
    endWorkers();
}

void AnalysisQueue::endWorkers() {
    if (!state_->pool) return;
    state_->pool.reset();
    // No job runs now, so every engine is free to go; here rather than as the worker threads end,
    // which may be while the process exits.
    if (releaseEngines_) releaseEngines_();
}

bool AnalysisQueue::hasWorkers() const { return state_->pool != nullptr; }

bool AnalysisQueue::isRunning() const { return state_->onWorkers > 0 || !state_->started.empty(); }

std::size_t AnalysisQueue::pendingCount() const { return state_->pending.size(); }

int AnalysisQueue::workers() const { return state_->workers; }

void AnalysisQueue::enqueue(const std::vector<Lantern>& lanterns, Job job, Completion completion) {
    for (const auto& lantern : lanterns) {
        if (lantern.kind != LanternKind::image) continue;
        if (!state_->queued.insert(lantern.id).second) continue;
        state_->pending.push_back(lantern);
    }
    runNext(state_, job, completion);
}

void AnalysisQueue::acceptAgain(const LanternID& id) {
    const bool waiting = std::any_of(state_->pending.begin(), state_->pending.end(),
                                     [&](const Lantern& lantern) { return lantern.id == id; });
    if (!waiting) state_->queued.erase(id);
}

void AnalysisQueue::runNext(const std::shared_ptr<State>& state, const Job& job, const Completion& completion) {
    if (state->closed) return;
    if (!state->pending.empty()) {
        if (state->idleTimer) state->idleTimer->stop();
        if (!state->pool) {
            state->pool = std::make_unique<QThreadPool>();
            state->pool->setMaxThreadCount(state->workers);
            // Workers stay while work comes, so each one's engine is made once per burst.
            state->pool->setExpiryTimeout(-1);
        }
    }
    while (state->onWorkers < state->workers && !state->pending.empty()) {
        Lantern lantern = std::move(state->pending.front());
        state->pending.pop_front();
        const std::size_t ticket = state->nextTicket++;
        state->started.push_back({ticket, lantern, completion});
        ++state->onWorkers;
        std::weak_ptr<State> weak = state;
        state->pool->start([weak, lantern = std::move(lantern), job, completion, ticket] {
            // Reading gives way to the interface; threads the worker starts (a page's second
            // half, its faces) inherit its niceness.
            lowerCallingThread(readingSteps);
            try {
                job(lantern);
            } catch (...) {
                // The job tells of its own failures; what escapes it must not end the worker.
            }
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [weak, ticket, job, completion] {
                    Q_ASSERT(QThread::currentThread() == QCoreApplication::instance()->thread());
                    if (auto alive = weak.lock()) jobFinished(alive, ticket, job, completion);
                },
                Qt::QueuedConnection);
        });
    }
}

void AnalysisQueue::jobFinished(const std::shared_ptr<State>& state, std::size_t ticket, const Job& job,
                                const Completion& completion) {
    if (state->closed) return;
    --state->onWorkers;
    for (auto& started : state->started)
        if (started.ticket == ticket) started.finished = true;
    while (!state->started.empty() && state->started.front().finished) {
        State::Started done = std::move(state->started.front());
        state->started.pop_front();
        done.completion(done.lantern);
        // A completion may have ended the queue's owner, and the queue with it.
        if (state->closed) return;
    }
    runNext(state, job, completion);
    if (state->onWorkers == 0 && state->pending.empty() && state->started.empty() && state->idleTimer)
        state->idleTimer->start();
}

} // namespace orvane
