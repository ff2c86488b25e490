#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace layerkit {

class Layer;
class MediaClock;

// Keeps time for every layer that carries animations: knows the media clock, ends animations
// when their time is up (even in a window that draws no frames), and tells their owners. One per
// process, used on the main thread.
class AnimationEngine {
public:
    static AnimationEngine& shared();

    double now() const;
    // Tests and benchmarks put in a clock they drive; answers the clock that was in use.
    std::shared_ptr<MediaClock> setClock(std::shared_ptr<MediaClock> clock);
    // Ends what is due now; the clock's alarm calls it, a driven clock may too.
    void retireFinished();
    // Calls `due` once, when the media time reaches `time`; a later call for the same owner
    // replaces its alarm. Frame clocks pace their frames by it, so that a clock a test drives
    // drives the frames too.
    void wakeAt(const void* owner, double time, std::function<void()> due);
    void cancelWake(const void* owner);
    // When the owner's alarm rings, if it has one.
    std::optional<double> wakeTime(const void* owner) const;

    void watch(Layer* layer);
    void forget(Layer* layer);

private:
    AnimationEngine();
    void scheduleWake();
    void ring();

    struct Alarm {
        double time;
        std::function<void()> due;
    };

    std::shared_ptr<MediaClock> clock_;
    std::unordered_set<Layer*> layers_;
    std::unordered_map<const void*, Alarm> alarms_;
    bool retiring_ = false;
};

// The engine's media time: seconds on the animation clock.
double mediaTime();

} // namespace layerkit
