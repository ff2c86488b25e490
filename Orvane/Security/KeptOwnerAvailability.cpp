/*
 * Serves the last known answer at once while a pool of one thread fetches the next. Each read
 * starts a question unless one is still out. Its result is queued back to the main thread, which
 * alone reads and sets the flags and the answer, so they need no lock.
 */
#include "Orvane/Security/KeptOwnerAvailability.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace orvane {

struct KeptOwnerAvailability::State {
    std::function<Availability()> ask;
    std::function<void()> changed;
    std::optional<Availability> answer;
    bool asking = false;
    bool gone = false;
    QThreadPool pool;
};

KeptOwnerAvailability::KeptOwnerAvailability(std::function<Availability()> ask, std::function<void()> changed)
    : state_(std::make_shared<State>()) {
    state_->ask = std::move(ask);
    state_->changed = std::move(changed);
    state_->pool.setMaxThreadCount(1);
}

KeptOwnerAvailability::~KeptOwnerAvailability() {
    state_->gone = true;
    state_->pool.waitForDone();
}

std::optional<KeptOwnerAvailability::Availability> KeptOwnerAvailability::current() {
    askAgain();
    return state_->answer;
}

void KeptOwnerAvailability::askAgain() {
    if (state_->asking) return;
    state_->asking = true;
    std::weak_ptr<State> weak = state_;
    state_->pool.start([weak, ask = state_->ask] {
        const Availability answer = ask();
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [weak, answer] {
                // This call may run after the object is destroyed; the weak pointer then finds
                // nothing.
                const auto state = weak.lock();
                if (!state || state->gone) return;
                // Cleared before the callback runs, so a callback that reads current() can start
                // the next question.
                state->asking = false;
                const bool changed = state->answer != answer;
                state->answer = answer;
                if (changed && state->changed) state->changed();
            },
            Qt::QueuedConnection);
    });
}

} // namespace orvane
