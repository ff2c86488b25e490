/*
 * Runs a timer that asks a detector whether the screen is watched and passes on only changes of
 * the answer; update matches the timer to follows, so it has to be called when that changes.
 */
#include "Orvane/Veil/VeilWatch.h"

#include "OrvaneCore/Capture/ScreenWatchDetecting.h"

#include <QTimer>

namespace orvane {

VeilWatch::VeilWatch(Context context, QObject* parent) : QObject(parent), context_(std::move(context)) {}

VeilWatch::~VeilWatch() = default;

void VeilWatch::update() {
    if (!context_.follows()) {
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
            // deleteLater leaves the timer alive until the event loop runs, so the pointer is
            // cleared now and a following update can start a new one.
            timer_.clear();
        }
        if (context_.watched()) context_.setWatched(false);
        return;
    }
    if (timer_) return;
    timer_ = new QTimer(this);
    timer_->setInterval(interval);
    connect(timer_, &QTimer::timeout, this, [this] { tick(false); });
    timer_->start();
    tick(true);
}

void VeilWatch::tick(bool force) {
    if (!context_.follows()) return;
    ++ticks_;
    if (!force && !context_.stripShown() && ticks_ % hiddenTickStride != 0) return;
    // No watched screen region of our own runs here, so sharing and recording are always asked.
    const bool watched = context_.detector && context_.detector->isWatchedOrMirrored();
    if (watched == context_.watched()) return;
    context_.setWatched(watched);
}

} // namespace orvane
