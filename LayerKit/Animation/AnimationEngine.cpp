#include "LayerKit/Animation/AnimationEngine.h"

#include "LayerKit/Animation/MediaClock.h"
#include "LayerKit/Layers/Layer.h"

#include <limits>
#include <vector>

namespace layerkit {

AnimationEngine& AnimationEngine::shared() {
    static AnimationEngine engine;
    return engine;
}

AnimationEngine::AnimationEngine() : clock_(std::make_shared<SteadyMediaClock>()) {}

double AnimationEngine::now() const { return clock_->now(); }

double mediaTime() { return AnimationEngine::shared().now(); }

std::shared_ptr<MediaClock> AnimationEngine::setClock(std::shared_ptr<MediaClock> clock) {
    clock_->cancelWake();
    std::swap(clock_, clock);
    scheduleWake();
    return clock;
}

void AnimationEngine::watch(Layer* layer) {
    layers_.insert(layer);
    if (!retiring_) scheduleWake();
}

void AnimationEngine::forget(Layer* layer) { layers_.erase(layer); }

void AnimationEngine::retireFinished() {
    const double now = clock_->now();
    std::vector<Layer::Stop> stops;
    retiring_ = true;
    // A copy: a layer without animations left is forgotten on the way.
    const std::vector<Layer*> layers(layers_.begin(), layers_.end());
    for (Layer* layer : layers) {
        if (!layers_.contains(layer)) continue;
        layer->retireFinished(now, stops);
        if (!layer->hasAnimations()) layers_.erase(layer);
    }
    retiring_ = false;
    // Callbacks last, when every layer is consistent: they may add or remove animations.
    for (Layer::Stop& stop : stops) stop.run();
    scheduleWake();
}

void AnimationEngine::wakeAt(const void* owner, double time, std::function<void()> due) {
    alarms_.insert_or_assign(owner, Alarm{time, std::move(due)});
    if (!retiring_) scheduleWake();
}

void AnimationEngine::cancelWake(const void* owner) { alarms_.erase(owner); }

std::optional<double> AnimationEngine::wakeTime(const void* owner) const {
    const auto found = alarms_.find(owner);
    if (found == alarms_.end()) return std::nullopt;
    return found->second.time;
}

void AnimationEngine::ring() {
    retireFinished();
    // A timer may ring a little before its time: it counts whole milliseconds.
    const double now = clock_->now() + 0.001;
    std::vector<std::function<void()>> due;
    std::erase_if(alarms_, [&](auto& entry) {
        if (entry.second.time > now) return false;
        due.push_back(std::move(entry.second.due));
        return true;
    });
    // Called once the alarms are as they stay: a call may set its owner's again.
    for (const auto& call : due) call();
    scheduleWake();
}

void AnimationEngine::scheduleWake() {
    const double now = clock_->now();
    double next = std::numeric_limits<double>::infinity();
    for (const Layer* layer : layers_)
        if (const auto end = layer->nextEnd(now)) next = std::min(next, *end);
    for (const auto& [owner, alarm] : alarms_) next = std::min(next, alarm.time);
    if (next == std::numeric_limits<double>::infinity()) clock_->cancelWake();
    else clock_->wakeAt(next, [this] { ring(); });
}

} // namespace layerkit
