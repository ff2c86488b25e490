#include "Orvane/Hub/Timers.h"

#include <QTimer>

#include <cmath>

namespace orvane {

namespace {

class QtHandle final : public Timers::Handle {
public:
    QtHandle(double seconds, bool repeats, Qt::TimerType type, std::function<void()> fire) : timer_(new QTimer) {
        timer_->setSingleShot(!repeats);
        timer_->setTimerType(type);
        QObject::connect(timer_, &QTimer::timeout, timer_, std::move(fire));
        timer_->start(int(std::ceil(seconds * 1000)));
    }
    // A shot may drop its own handle: the timer stops at once and goes once its signal is through.
    ~QtHandle() override {
        timer_->stop();
        timer_->deleteLater();
    }

private:
    QTimer* timer_;
};

class QtTimers final : public Timers {
public:
    std::unique_ptr<Handle> after(double seconds, std::function<void()> fire) override {
        return std::make_unique<QtHandle>(seconds, false, Qt::PreciseTimer, std::move(fire));
    }
    std::unique_ptr<Handle> every(double seconds, double, std::function<void()> fire) override {
        // A coarse timer may fire a few percent early or late, and lets the system bunch wake-ups.
        return std::make_unique<QtHandle>(seconds, true, Qt::CoarseTimer, std::move(fire));
    }
};

} // namespace

std::shared_ptr<Timers> Timers::qt() { return std::make_shared<QtTimers>(); }

} // namespace orvane
