#pragma once
#include <memory>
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

    void watch(Layer* layer);
    void forget(Layer* layer);

private:
    AnimationEngine();
    void scheduleWake();

    std::shared_ptr<MediaClock> clock_;
    std::unordered_set<Layer*> layers_;
    bool retiring_ = false;
};

// The engine's media time: seconds on the animation clock.
double mediaTime();

} // namespace layerkit
