#pragma once
#include <QPointer>
#include <QTimer>

#include <functional>

namespace orvane {

// A one-shot timer owned by a view: starting it again drops the pending shot, stopping drops it,
// and it dies with its owner, so a shot never reaches a view that is gone.
class OneShot {
public:
    void start(QObject* owner, double seconds, std::function<void()> fire) {
        stop();
        auto* timer = new QTimer(owner);
        timer->setSingleShot(true);
        QObject::connect(timer, &QTimer::timeout, timer, [timer, fire = std::move(fire)] {
            timer->deleteLater();
            fire();
        });
        timer_ = timer;
        timer->start(int(seconds * 1000));
    }
    void stop() {
        // Deleting waits for the event loop, and a menu's or a drag's own loop would still let
        // the stopped shot fire: it stops at once.
        if (timer_) {
            timer_->stop();
            timer_->deleteLater();
        }
        timer_.clear();
    }
    bool isActive() const { return timer_ && timer_->isActive(); }

private:
    QPointer<QTimer> timer_;
};

} // namespace orvane
