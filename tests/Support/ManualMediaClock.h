#pragma once
#include "LayerKit/Animation/AnimationEngine.h"
#include "LayerKit/Animation/MediaClock.h"

#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace orvane::test {

// Animation time that moves only when a test says so; its alarm rings inside advance().
class ManualMediaClock final : public layerkit::MediaClock {
public:
    double now() const override { return now_; }
    void wakeAt(double time, std::function<void()> due) override { alarm_ = {time, std::move(due)}; }
    void cancelWake() override { alarm_.reset(); }

    void advance(double seconds) { advanceTo(now_ + seconds); }
    void advanceTo(double time) {
        // Rings at the alarm's own time first, as a real clock would, then goes on.
        while (alarm_ && alarm_->first <= time) {
            now_ = std::max(now_, alarm_->first);
            auto due = std::move(alarm_->second);
            alarm_.reset();
            due();
        }
        now_ = time;
    }

private:
    double now_ = 1000;
    std::optional<std::pair<double, std::function<void()>>> alarm_;
};

// Puts a manual clock into the animation engine for the life of the object.
class ManualAnimationTime {
public:
    ManualAnimationTime()
        : clock_(std::make_shared<ManualMediaClock>()),
          previous_(layerkit::AnimationEngine::shared().setClock(clock_)) {}
    ~ManualAnimationTime() { layerkit::AnimationEngine::shared().setClock(previous_); }
    ManualMediaClock& clock() { return *clock_; }

private:
    std::shared_ptr<ManualMediaClock> clock_;
    std::shared_ptr<layerkit::MediaClock> previous_;
};

} // namespace orvane::test
