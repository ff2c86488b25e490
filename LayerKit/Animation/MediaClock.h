#pragma once
#include <functional>
#include <memory>

class QTimer;

namespace layerkit {

// The time animations run on: seconds that only go forward, plus one alarm the animation engine
// sets for the next animation to end. Tests and benchmarks put in a clock they drive themselves.
class MediaClock {
public:
    virtual ~MediaClock() = default;
    virtual double now() const = 0;
    // Calls `due` once at or after `time`; a later call replaces the earlier alarm.
    virtual void wakeAt(double time, std::function<void()> due) = 0;
    virtual void cancelWake() = 0;
};

// The monotonic clock of the process; its alarm is a Qt timer on the calling (main) thread.
class SteadyMediaClock final : public MediaClock {
public:
    SteadyMediaClock();
    ~SteadyMediaClock() override;
    double now() const override;
    void wakeAt(double time, std::function<void()> due) override;
    void cancelWake() override;

private:
    std::unique_ptr<QTimer> timer_;
    std::function<void()> due_;
};

} // namespace layerkit
