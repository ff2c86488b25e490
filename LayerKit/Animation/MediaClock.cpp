/*
 * Reads the steady clock in seconds and keeps one pending alarm on a single-shot timer.
 */
#include "LayerKit/Animation/MediaClock.h"

#include <QTimer>

#include <chrono>
#include <cmath>
#include <utility>

namespace layerkit {

SteadyMediaClock::SteadyMediaClock() : timer_(std::make_unique<QTimer>()) {
    timer_->setSingleShot(true);
    timer_->setTimerType(Qt::PreciseTimer);
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        // Emptied before the call, so that the callback may set the next alarm through wakeAt()
        // without losing it afterwards.
        if (auto due = std::exchange(due_, nullptr)) due();
    });
}

// Defined here because the header only declares QTimer, and deleting it needs the full type.
SteadyMediaClock::~SteadyMediaClock() = default;

double SteadyMediaClock::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void SteadyMediaClock::wakeAt(double time, std::function<void()> due) {
    due_ = std::move(due);
    const double wait = std::max(0.0, time - now());
    // Rounded up to whole milliseconds: 12.3 ms waits 13.
    timer_->start(static_cast<int>(std::ceil(wait * 1000)));
}

void SteadyMediaClock::cancelWake() {
    timer_->stop();
    due_ = nullptr;
}

} // namespace layerkit
